#pragma once

#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

namespace Tradehall {

// How a market list orders its rows; `normal` keeps the zone's own order.
// `rose` is the ascending change, `falls` the descending one.
enum class EXMarketSortType { nameUp, nameDown, priceUp, priceDown, rose, falls, normal };

// The arrow state of a sort header button (none, ascending, descending).
enum class DirectionActionType : int;

// Which header button was tapped.
enum class EXMarketSortColumn { name, price, change };

// The sort a tapped header button asks for in its state after the tap.
EXMarketSortType sortTypeFor(EXMarketSortColumn column, DirectionActionType state);

// Sorts whose order a ticker can change, so a list re-sorts them live.
bool sortFollowsTickers(EXMarketSortType type);

// Stable in-place sort of market rows by the type's key; `normal` leaves the
// list as it is. Rows without a ticker carry price and change 0 and sort so.
void sortMarketRows(CoinDetailsList& rows, EXMarketSortType type);

}  // namespace Tradehall
