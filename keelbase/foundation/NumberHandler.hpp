#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// Number display for tickers, the order book and the depth charts: volumes
// shortened with K, M and B, values cut to a width, the step of one unit at
// a precision. All of it works on decimal texts (NSStringCaculate.hpp).
class NumberHandler {
public:
    // A double from a value of any kind: numbers convert, texts read their
    // leading number (0 when none); anything else prints "error double" and gives 0.
    static double handleDouble(double value) { return value; }
    static double handleDouble(float value) { return value; }
    static double handleDouble(std::int64_t value) { return static_cast<double>(value); }
    static double handleDouble(int value) { return value; }
    static double handleDouble(std::string_view text);
    static double handleDouble(const char* text) { return handleDouble(std::string_view(text)); }
    static double handleDouble(const std::string& text) { return handleDouble(std::string_view(text)); }
    static double handleDouble(const platform::Value& value);

    // One unit in the n-th decimal place: "1" for n below 1, else "0.0...1"
    // (n 3 gives 0.001). Counts beyond the decimal's 32767 places are held there.
    static std::string depthToDouble(std::int64_t n);
    // The same for a count given as text (cut toward zero: "2.9" counts 2).
    static std::string strToPrecision(std::string_view text);

    // An order-book volume: "0.0000" below 0.0001, shortened from 1010 up,
    // otherwise four decimals within six characters.
    static std::string dealPanKouVolume(std::string_view text);
    // The same with "0" for zero, "0.000" below 0.001, three decimals within five characters.
    static std::string dealVolumFormate(std::string_view text);
    // K, M or B shortening to four characters; values below 1000 (and
    // negative ones) come back unchanged.
    static std::string dealDataFormate(std::string_view text);
    // K, M or B shortening with two decimals; otherwise the text with two decimals.
    static std::string privateDealDataFormate(std::string_view text);
    // The same of the text cut to `decimals` first (DecimalString), read once:
    // a row formats its volume so on every ticker.
    static std::string privateDealDataFormate(std::string_view text, std::int64_t decimals);
    // The text cut toward zero to `precision` decimals, zero-filled, then cut
    // to `digits` characters of which the integer part always stays whole;
    // a trailing point is removed.
    static std::string dealDecimalPoint(std::string_view text, std::int64_t digits, std::int64_t precision);
    // The fall colour for a text with "-" anywhere, the rise colour for a
    // whole number above 0, the neutral text colour otherwise.
    static ThemeColor dealNumColor(std::string_view text);
};

// The rise colour above zero, the neutral text colour at zero (and for the
// empty text), the fall colour below zero and for texts that are not numbers.
ThemeColor getValueColor(std::string_view self);

// Self with "+" in front when it is above zero; otherwise self unchanged.
std::string plusSymbolStr(std::string_view self);

}  // namespace Keelbase
