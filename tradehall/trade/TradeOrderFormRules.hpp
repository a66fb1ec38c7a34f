#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXTradeEnums.hpp"

// The arithmetic of the order form, apart from its views: every amount is a
// decimal text and is cut toward zero, never rounded up.
namespace Tradehall::TradeOrderForm {

// A market buy is entered as quote money, so it takes the price's decimals;
// every other order the volume's.
std::string amountDecimals(const CoinMapEntity& entity, EXTradeOrderWay way, EXTradeOrderAction action);
// The coin the amount is counted in.
std::string amountUnit(const CoinMapEntity& entity, EXTradeOrderWay way, EXTradeOrderAction action);

// What 100 % of the slider stands for: the balance of the coin the order
// spends, for a limit buy that money divided by the price at the volume's
// decimals. None (keep the old maximum) for a limit buy whose price field
// holds no text at all.
std::optional<std::string> percentMax(EXTradeOrderWay way, EXTradeOrderAction action,
                                      const EXCurrentEntrustArr& balances, const std::optional<std::string>& priceText,
                                      const CoinMapEntity& entity);

// The amount a slider position stands for, cut to the amount field's own
// decimals and without trailing zeros. None when the decimals are no integer.
std::optional<std::string> sliderAmount(const std::string& maxValue, int percent, const std::string& decimals);

// The order total at `decimals`, zero-filled; "--" while the price or the
// amount is empty; none (keep the old text) when the decimals are no integer.
std::optional<std::string> orderTotal(const std::string& price, const std::string& volume, const std::string& decimals);

// "≈" + sign + the price in fiat at its decimals, trailing zeros removed.
std::string fiatValue(const std::string& price, const std::string& sign, const std::string& rate, int decimals);

}  // namespace Tradehall::TradeOrderForm
