/*
 * Reads amounts out of request parameters as decimals and writes decimals back as text. The
 * optional readers answer none for what they do not accept, and the writers turn a NaN into "0".
 */
#include "exchange-sim/core/Money.hpp"

#include <algorithm>

#include <boost/json/value.hpp>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

namespace Money {

std::optional<Decimal> read(std::string_view text) {
    // An exponent is refused before parsing, so "1e3" yields none.
    if (text.empty() || text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    auto value = Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::nullopt;
    return value;
}

std::optional<Decimal> param(const Request& request, std::string_view key) {
    if (!request.params.is_object()) return std::nullopt;
    const auto* value = request.params.as_object().if_contains(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return read(value->as_string());
    // A JSON 1.5 has already become a double and yields none, while the text "1.5" is read.
    if (value->is_int64()) return Decimal::fromInt64(value->as_int64());
    return std::nullopt;
}

std::string fixed(const Decimal& value, int scale, Keelbase::RoundingMode mode) {
    if (value.isNaN()) return "0";
    std::string text = value.rounded({static_cast<std::int16_t>(scale), mode}).toString();
    if (scale <= 0) return text;
    auto point = text.find('.');
    if (point == std::string::npos) {
        text += '.';
        point = text.size() - 1;
    }
    const auto have = static_cast<int>(text.size() - point - 1);
    // With scale 3, "1.5" has one decimal and gets two zeros: "1.500".
    if (have < scale) text.append(static_cast<std::size_t>(scale - have), '0');
    return text;
}

std::string plain(const Decimal& value) {
    return value.isNaN() ? "0" : value.toString();
}

int decimalsOf(const Decimal& value) {
    // An exponent of -2 means two decimals; a positive one means none, hence the floor at 0.
    return std::max(0, -value.exponent());
}

Decimal number(std::string_view text) {
    return Decimal::parse(text);
}

}  // namespace Money

}  // namespace ExchangeSim
