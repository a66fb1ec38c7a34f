#pragma once

#include <string_view>
#include <vector>

#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSDirectionButton.hpp"

namespace Swap {

// The orders of the contract lists; `rose` and `falls` are the change
// ascending and descending, `normal` the list's own order.
enum class EXCOMarketSortType { nameUp = 0, nameDown = 1, priceUp = 2, priceDown = 3, rose = 4, falls = 5, normal = 6 };

enum class EXCOSortColumn { name, price, change };

// The sort a header tap asks for: `none` is `normal` whatever the column.
EXCOMarketSortType exsSortType(EXCOSortColumn column, EXSDirectionActionType state);

// A row's figure as its sort key: a text that is not wholly a finite number
// ("--", "", "nan", "inf", spaces) counts as 0, so every pair compares.
double exsSortKey(std::string_view text);

// The rows in the order of `type`, stable: equal rows keep their order. Each
// row's key is read once. `normal` returns the rows as they are.
std::vector<EXSwapItemModel> exsSortCoins(const std::vector<EXSwapItemModel>& rows, EXCOMarketSortType type);

}  // namespace Swap
