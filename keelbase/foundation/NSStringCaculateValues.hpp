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

}  // namespace Keelbase
