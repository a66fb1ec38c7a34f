#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

// The text operations' values before their text, for callers that write the
// result once in their own form.
namespace Keelbase {

// What stringByMultiplyingBy and stringByDividingBy write, as values.
Decimal productOfTexts(std::string_view self, std::string_view other, std::int64_t decimals);
Decimal quotientOfTexts(std::string_view self, std::string_view other, std::int64_t decimals);
// DecimalString1 of the text of a value already computed, written over `out`,
// whose room it keeps.
void writeDecimalString1(std::string& out, const Decimal& value, std::int64_t decimals);
// The value DecimalString1 writes the text of: the text read and rounded as
// DecimalString1 rounds it; not a number where it writes "--".
Decimal decimalString1Value(std::string_view self, std::int64_t decimals);
// stringByMultiplyingBy1(shown, other, decimals, true), where `shown` is the
// DecimalString1 text of `value` at `shownDecimals` and `factor` is `other`
// read: a figure shown and then multiplied is read once.
std::string multipliedShownValue(const Decimal& value, std::string_view shown, std::int64_t shownDecimals,
                                 const Decimal& factor, std::string_view other, std::int64_t decimals);
// The factor a text operation reads from `other`.
Decimal operandOfText(std::string_view other);

}  // namespace Keelbase
