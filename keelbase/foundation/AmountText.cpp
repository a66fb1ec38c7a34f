#include "keelbase/foundation/AmountText.hpp"

#include <cmath>
#include <optional>

#include "keelbase/foundation/Decimal.hpp"

namespace Keelbase {

namespace {

// The text as a finite exact decimal, read once for every check on it.
std::optional<Decimal> finiteAmount(std::string_view text) {
    auto value = Decimal::parseExact(text);
    // Past a double's range the rest of the system (charts, bars, sums) cannot follow it.
    if (!value || value->isNaN() || !std::isfinite(value->toDouble())) return std::nullopt;
    return value;
}

}  // namespace

bool isFiniteAmount(std::string_view text) {
    return finiteAmount(text).has_value();
}

bool isShowableAmount(std::string_view text, AmountSign sign) {
    const auto value = finiteAmount(text);
    return value && (sign == AmountSign::signedValue || !value->isNegative());
}

bool isShowableAmount(double value, AmountSign sign) {
    return std::isfinite(value) && (sign == AmountSign::signedValue || value >= 0);
}

bool isBookLevel(std::string_view price, std::string_view amount) {
    const auto p = finiteAmount(price);
    if (!p || p->sign() <= 0) return false;
    const auto a = finiteAmount(amount);
    return a && a->sign() > 0;
}

bool isBookLevel(double price, double amount) {
    return std::isfinite(price) && std::isfinite(amount) && price > 0 && amount > 0;
}

std::string amountOrNoValue(std::string_view raw, AmountSign sign, const std::string& formatted) {
    if (raw.empty()) return {};
    return isShowableAmount(raw, sign) ? formatted : std::string(kNoAmount);
}

}  // namespace Keelbase
