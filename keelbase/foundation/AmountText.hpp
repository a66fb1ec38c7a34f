#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

namespace Keelbase {

// What an amount shown on screen may be: a balance, a volume, a book level or
// a position's size cannot be below zero; a profit, a change or a rate can.
enum class AmountSign { nonNegative, signedValue };

// Shown in place of an amount that is no finite number or has the wrong sign.
inline constexpr std::string_view kNoAmount = "--";

// The whole text is a decimal number a double can hold ("1e400", "NaN",
// "inf", "12abc" and "" are not): servers send amounts that became such.
bool isFiniteAmount(std::string_view text);
// The same text as its exact decimal, read once for every check on it.
std::optional<Decimal> finiteAmount(std::string_view text);
// The same check of a decimal already read.
bool isFiniteAmount(const Decimal& value);
bool isShowableAmount(std::string_view text, AmountSign sign);
bool isShowableAmount(double value, AmountSign sign);
// A book level worth a row: both price and amount finite and above zero.
bool isBookLevel(std::string_view price, std::string_view amount);
// One side of a book level as a number: the value when the text is a finite
// amount above zero, else nothing. Books bring hundreds of these a frame.
std::optional<double> bookLevelNumber(std::string_view text);
bool isBookLevel(double price, double amount);

// The formatter's text when the raw amount may be shown, else "--"; an empty
// raw amount stays empty (nothing to show yet).
std::string amountOrNoValue(std::string_view raw, AmountSign sign, const std::string& formatted);

}  // namespace Keelbase
