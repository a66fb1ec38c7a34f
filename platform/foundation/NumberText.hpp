#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reading and writing numbers as the platform's value types do, always in
// the C locale ("." decimal point) whatever the process locale is.
class NumberText {
public:
    // The shortest text that reads back as the same value, in whichever of
    // plain or exponent form is shorter: "0.1", "100", "1e-07". "nan", "inf",
    // "-inf" when not finite.
    static std::string shortest(double value);
    static std::string shortest(float value);
    // The platform's description of a value: the same shortest digits, in
    // exponent form below 1e-4 and from 2^53 (2^24 for a float) up, else plain
    // with ".0" on whole numbers: "1e-07", "0.1", "12.0", "1.2345679e+08".
    static std::string description(double value);
    static std::string description(float value);

    // The whole text as a double: sign, decimal or exponent form, hex floats,
    // "nan", "inf", "infinity". No blank before or after. Out-of-range
    // magnitudes give infinity or zero as their sign says.
    static std::optional<double> parseDouble(std::string_view text);
    // The number at the start of the text: leading white space skipped, the
    // longest decimal or exponent number read, 0 when there is none.
    static double leadingDouble(std::string_view text);

    // A decimal number in exponent form written out positionally, digit for
    // digit and never through a double: "8E-1" -> "0.8", "1E+2" -> "100",
    // "1.50e1" -> "15.0". Text without an exponent, text that is not such a
    // number, and an exponent that would need more than kMaxPlainPadding
    // zeros come back as they are.
    static std::string plainDecimal(std::string_view text);
    static constexpr std::size_t kMaxPlainPadding = 1000;

    // Optional "+" or "-" then decimal digits only, within 64 bits.
    static std::optional<std::int64_t> parseInt64(std::string_view text);

    // Leading white space skipped, an optional "0x"/"0X", then the hex digits
    // up to the first other character. Nothing when no digit starts the text;
    // saturates at the largest value on overflow.
    static std::optional<std::uint64_t> scanHexUInt64(std::string_view text);
};

}  // namespace platform
