#include "keelbase/foundation/AmountText.hpp"

#include <cmath>

#include "keelbase/foundation/Decimal.hpp"

namespace Keelbase {

bool isFiniteAmount(std::string_view text) {
    const auto value = Decimal::parseExact(text);
    // Past a double's range the rest of the system (charts, bars, sums) cannot follow it.
    return value && !value->isNaN() && std::isfinite(value->toDouble());
}

bool isShowableAmount(std::string_view text, AmountSign sign) {
    if (!isFiniteAmount(text)) return false;
    return sign == AmountSign::signedValue || !Decimal::parse(text).isNegative();
}

bool isShowableAmount(double value, AmountSign sign) {
    return std::isfinite(value) && (sign == AmountSign::signedValue || value >= 0);
}

bool isBookLevel(std::string_view price, std::string_view amount) {
    return isFiniteAmount(price) && isFiniteAmount(amount) && Decimal::parse(price).sign() > 0 &&
           Decimal::parse(amount).sign() > 0;
}

bool isBookLevel(double price, double amount) {
    return std::isfinite(price) && std::isfinite(amount) && price > 0 && amount > 0;
}

std::string amountOrNoValue(std::string_view raw, AmountSign sign, const std::string& formatted) {
    if (raw.empty()) return {};
    return isShowableAmount(raw, sign) ? formatted : std::string(kNoAmount);
}

}  // namespace Keelbase
