#include "keelbase/foundation/AmountText.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

std::optional<Decimal> finiteAmount(std::string_view text) {
    auto value = Decimal::parseExact(text);
    if (!value || !isFiniteAmount(*value)) return std::nullopt;
    return value;
}

bool isFiniteAmount(const Decimal& value) {
    if (value.isNaN()) return false;
    // Past a double's range the rest of the system (charts, bars, sums) cannot
    // follow it. Under 10^308 it is in range; only larger exponents convert.
    constexpr int kSurelyInRange = 308 - Decimal::kMaxDigits;
    return value.exponent() <= kSurelyInRange || std::isfinite(value.toDouble());
}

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

std::optional<double> bookLevelNumber(std::string_view text) {
    // Plain digits with an optional fraction, as books write them, are read
    // in place; any other form goes through the exact decimal's rules.
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    bool plain = i > 0;
    if (plain && i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        plain = i > fraction;
    }
    if (plain && i == text.size()) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
        return value;
    }
    const auto exact = finiteAmount(text);
    if (!exact || exact->sign() <= 0) return std::nullopt;
    return platform::NumberText::leadingDouble(text);
}

bool isBookLevel(std::string_view price, std::string_view amount) {
    return bookLevelNumber(price) && bookLevelNumber(amount);
}

bool isBookLevel(double price, double amount) {
    return std::isfinite(price) && std::isfinite(amount) && price > 0 && amount > 0;
}

std::string amountOrNoValue(std::string_view raw, AmountSign sign, const std::string& formatted) {
    if (raw.empty()) return {};
    return isShowableAmount(raw, sign) ? formatted : std::string(kNoAmount);
}

}  // namespace Keelbase
