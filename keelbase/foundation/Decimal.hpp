#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keelbase {

// How a result is brought to its scale.
enum class RoundingMode {
    Plain,    // nearest, halves away from zero
    Down,     // toward minus infinity
    Up,       // toward plus infinity
    Bankers,  // nearest, halves to the even neighbour
};

// A scale (decimals kept; negative rounds left of the point) and a mode.
struct DecimalRounding {
    std::int16_t scale = 0;
    RoundingMode mode = RoundingMode::Plain;
};

// The one exact decimal of the system: a sign, up to 38 significant digits,
// a 16-bit decimal exponent, and a value that stands for not a number.
//
// Every operation is exact up to 38 significant digits; beyond them, and at a
// given scale, it rounds as asked. Nothing passes through floating point.
// Failures are values: an undefined or overflowing result is not a number.
class Decimal {
public:
    static constexpr int kMaxDigits = 38;
    static constexpr int kMinExponent = -32768;
    static constexpr int kMaxExponent = 32767;

    // Zero.
    Decimal() = default;
    static Decimal notANumber();
    static Decimal fromInt64(std::int64_t value);

    // Reads the longest leading decimal number of the text: white space at
    // the start skipped, an optional sign, digits with at most one ".", an
    // optional exponent ("e"/"E", optional sign, digits); the rest is ignored.
    // A text that does not start with a number is not a number.
    static Decimal parse(std::string_view text);
    // Reads the whole text as a number (no white space, nothing after it).
    static std::optional<Decimal> parseExact(std::string_view text);

    bool isNaN() const { return nan_; }
    bool isZero() const { return !nan_ && hi_ == 0 && lo_ == 0; }
    bool isNegative() const { return negative_; }
    // -1, 0 or 1; 0 for not a number.
    int sign() const;

    // Positional text without exponent: "-0.0015", "1500000000", "0", "NaN".
    std::string toString() const;
    // The nearest double (NaN for not a number).
    double toDouble() const;

    // Without a rounding the result is exact to 38 significant digits and
    // rounds halves away from zero beyond them.
    Decimal add(const Decimal& other, std::optional<DecimalRounding> rounding = std::nullopt) const;
    Decimal subtract(const Decimal& other, std::optional<DecimalRounding> rounding = std::nullopt) const;
    Decimal multiply(const Decimal& other, std::optional<DecimalRounding> rounding = std::nullopt) const;
    // Division by zero is not a number.
    Decimal divide(const Decimal& other, std::optional<DecimalRounding> rounding = std::nullopt) const;
    // this x 10^power (a negative power divides).
    Decimal multiplyByPowerOf10(int power, std::optional<DecimalRounding> rounding = std::nullopt) const;
    Decimal rounded(DecimalRounding rounding) const;
    Decimal negated() const;

    // Orders by value; not a number orders below every number and equals itself.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

    // The parts, for callers that store or inspect the value.
    int exponent() const { return exponent_; }
    // The significant digits as text ("0" for zero, "" for not a number).
    std::string coefficientDigits() const;
    // How many digits left of the point the value is written with: 0 below
    // one, for zero and for not a number.
    int wholeDigits() const;

private:
    friend struct DecimalAccess;

    std::uint64_t hi_ = 0;  // coefficient, below 10^38
    std::uint64_t lo_ = 0;
    std::int16_t exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};

}  // namespace Keelbase
