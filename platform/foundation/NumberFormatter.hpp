#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Locale.hpp"

namespace platform {

enum class NumberRoundingMode { Ceiling, Floor, Down, Up, HalfEven, HalfDown, HalfUp };

// Decimal-style number text in a locale ("1,234.5" in en_US, "1.234,5" in
// de_DE). Defaults follow the platform's decimal style: 0 to 3 fraction
// digits, grouping on, half-even rounding. The formatting calls may run on
// several threads at once; the setters may not run alongside them.
class NumberFormatter {
public:
    explicit NumberFormatter(Locale locale = Locale::current());
    NumberFormatter(const NumberFormatter&);
    NumberFormatter& operator=(const NumberFormatter&);
    ~NumberFormatter();

    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);
    int minimumFractionDigits() const { return minFraction_; }
    void setMinimumFractionDigits(int digits);  // raises the maximum when needed
    int maximumFractionDigits() const { return maxFraction_; }
    void setMaximumFractionDigits(int digits);  // lowers the minimum when needed
    int minimumIntegerDigits() const { return minInteger_; }
    void setMinimumIntegerDigits(int digits);
    bool usesGroupingSeparator() const { return grouping_; }
    void setUsesGroupingSeparator(bool on);
    NumberRoundingMode roundingMode() const { return rounding_; }
    void setRoundingMode(NumberRoundingMode mode);

    // A double is taken at its shortest round-trip value, so 2.675 rounds as
    // 2.675 and not as its binary neighbour 2.67499...
    std::string string(double value) const;
    // Exact decimal text ("0.10000000000000001", "123456789012345678901.5")
    // formatted without passing through a double; nothing when not a number.
    std::optional<std::string> stringFromDecimalText(std::string_view decimalText) const;
    // Reads localised text back; the whole text must be a number.
    std::optional<double> number(std::string_view text) const;

    std::string decimalSeparator() const;
    std::string groupingSeparator() const;

    struct Impl;

private:
    void rebuild();

    Locale locale_;
    int minFraction_ = 0;
    int maxFraction_ = 3;
    int minInteger_ = 1;
    bool grouping_ = true;
    NumberRoundingMode rounding_ = NumberRoundingMode::HalfEven;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace platform
