#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace platform {
class UIColor;
}  // namespace platform

// What a contract ticker row shows beyond its raw fields: the change's
// direction, the last price in the user's fiat currency and the 24-hour
// volume in its several forms.
namespace Swap::EXSwapItemFormats {

enum class EXPriceFluctuationType { normal = 0, up = 1, down = 2 };

EXPriceFluctuationType trendType(std::string_view change_rate);
// The theme's faint fall colour for a fall, the rise colour otherwise.
std::shared_ptr<platform::UIColor> bgColor(std::string_view change_rate);

// The usable rate of the fiat currency: the first entry for the symbol, when
// its rate is neither empty nor "0".
std::optional<std::string> getCurRate(std::string_view fiatCoinSymbol, const std::optional<EXSymboRateList>& rates);
// The same of a list held, read in place.
std::optional<std::string> getCurRate(std::string_view fiatCoinSymbol, const EXSymboRateList& rates);

// "≈" + the fiat sign + the last price at the fiat rate, two decimals; "" when
// the symbol, the list or a usable rate is missing. A "usd" quote converts at
// the list's USDT rate first, and only the result is rounded.
std::string showRatePrice(std::string_view last_px, const EXContractsModel* contract, std::string_view fiatCoinSymbol,
                          std::string_view fiatSign, const std::optional<EXSymboRateList>& rates);
// The same at a usable rate already read, with the list's USDT rate: for a
// list pass, which reads the rate once for all its rows.
std::string showRatePriceAt(std::string_view last_px, const EXContractsModel* contract, std::string_view fiatSign,
                            std::string_view rate, std::string_view usdtToUsdRate);

std::string qty24UsdValue(std::string_view qty24, const EXContractsModel* contract, std::string_view rate);
std::string qty24Volume(std::string_view qty24, const EXContractsModel* contract);
std::string qty24VolumeDisplay(std::string_view qty24, const EXContractsModel* contract);
std::string qty24BaseCoinUnit(std::string_view qty24, const EXContractsModel* contract);

// Items of the stored contracts whose shown name holds the keyword, any case;
// none before contracts were stored. Ordered by the contracts' `sort`, the
// store's order kept among equals.
std::optional<std::vector<EXSwapItemModel>> getItemsWithkeyWord(std::string_view kw);

// Fills the item's change, last price and volume from the stream's cached
// market review; an item without contract or review entry stays as it was.
void setDefaultTicerData(EXSwapItemModel& item);
void refreshMaketInfo(std::vector<EXSwapItemModel>& list);

}  // namespace Swap::EXSwapItemFormats

namespace Swap {
// The name a contract is shown under.
std::string exsContractShowName(const EXContractsModel& contract);
}  // namespace Swap
