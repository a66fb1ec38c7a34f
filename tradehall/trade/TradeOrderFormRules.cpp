/*
 * Holds the order form's calculations as free functions without state, so each result depends on
 * the arguments alone. A market buy is the special case running through them, since its amount is
 * money and not coins. An empty optional tells the caller to leave what it shows.
 */
#include "tradehall/trade/TradeOrderFormRules.hpp"

#include <charconv>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall::TradeOrderForm {

namespace {

bool isMarketBuy(EXTradeOrderWay way, EXTradeOrderAction action) {
    return way == EXTradeOrderWay::market && action == EXTradeOrderAction::buy;
}

}  // namespace

std::string amountDecimals(const CoinMapEntity& entity, EXTradeOrderWay way, EXTradeOrderAction action) {
    return isMarketBuy(way, action) ? entity.price : entity.volume;
}

std::string amountUnit(const CoinMapEntity& entity, EXTradeOrderWay way, EXTradeOrderAction action) {
    return isMarketBuy(way, action) ? entity.marketName : entity.coinName;
}

std::optional<std::string> percentMax(EXTradeOrderWay way, EXTradeOrderAction action,
                                      const EXCurrentEntrustArr& balances, const std::optional<std::string>& priceText,
                                      const CoinMapEntity& entity) {
    // A sell spends the coin itself, so neither the price nor the way matters. For a limit buy, a
    // balance of 100 at price "3" and two decimals gives "33.33".
    if (action == EXTradeOrderAction::sell) return balances.baseCoinBalance;
    if (way == EXTradeOrderWay::market) return balances.countCoinBalance;
    if (!priceText) return std::nullopt;
    // A zero or empty price divides to "0".
    return Keelbase::stringByDividingRoundDownBy(balances.countCoinBalance, *priceText, entity.volDecimal());
}

std::optional<std::string> sliderAmount(const std::string& maxValue, int percent, const std::string& decimals) {
    const auto places = Swap::decimalsText(decimals);
    if (!places) return std::nullopt;
    // The fraction as the shortest text of a float: 33 -> "0.33".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(percent) / 100.0f).ptr;
    // The product is cut, not rounded: 33 % of "2.5" is 0.825, which gives "0.82" at two decimals.
    return Keelbase::stringByMultiplyingBy(maxValue, std::string(buffer, end), *places);
}

std::optional<std::string> orderTotal(const std::string& price, const std::string& volume,
                                      const std::string& decimals) {
    if (price.empty() || volume.empty()) return "--";
    const auto places = Swap::decimalsText(decimals);
    if (!places) return std::nullopt;
    // Multiplying cuts the figure and the second call fills it up: "1.5" times "2" at four
    // decimals reads "3.0000".
    return Keelbase::DecimalString1(Keelbase::stringByMultiplyingBy(price, volume, *places), *places);
}

std::string fiatValue(const std::string& price, const std::string& sign, const std::string& rate, int decimals) {
    // A price not typed is worth 0; a rate that is none leaves the worth unknown.
    return "≈" + sign +
           Keelbase::fiatFigure(price.empty() ? "0" : price, rate, decimals, false, Keelbase::AmountSign::nonNegative);
}

}  // namespace Tradehall::TradeOrderForm
