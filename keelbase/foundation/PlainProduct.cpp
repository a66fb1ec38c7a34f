#include "keelbase/foundation/PlainProduct.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "keelbase/foundation/ShortText.hpp"

namespace Keelbase {

namespace {

constexpr int kMostFactorDigits = 18;
constexpr int kMostProductDigits = 38;

// "00" to "99": two digits a step, as the standard's own integer writing does.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The last `count` digits of v, zeros in front, ending at `end`; returns
// where they start.
char* writeDigitsBefore(char* end, std::uint64_t v, int count) {
    for (; count >= 2; count -= 2, v /= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(v % 100) * 2], 2);
    }
    if (count == 1) *--end = static_cast<char>('0' + v % 10);
    return end;
}

// A figure that fits 64 bits, written from its right end: the places, the
// point, then the whole digits grouped in threes where asked. Every step
// divides by a constant, which costs a multiply.
void writeNarrowUnits(char* end, std::uint64_t v, int places, int wholeDigits, bool grouping) {
    char* p = end;
    for (int left = places; left > 0; left -= 2, v /= 100) {
        if (left == 1) {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
            break;
        }
        p -= 2;
        std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(v % 100) * 2], 2);
    }
    if (places > 0) *--p = '.';
    int left = wholeDigits;
    if (grouping) {
        for (; left > 3; left -= 3, v /= 1000) {
            p = writeDigitsBefore(p, v % 1000, 3);
            *--p = ',';
        }
    }
    writeDigitsBefore(p, v, left);
}

// Any figure, a digit a step from the right; the 128-bit division it takes
// is left to figures past 64 bits.
void writeWideUnits(char* end, DecimalWide v, int places, int whole, bool grouping) {
    char* p = end;
    for (int i = 0; i < places; ++i, v /= 10) *--p = static_cast<char>('0' + static_cast<int>(v % 10));
    if (places > 0) *--p = '.';
    for (int i = 0; i < whole; ++i, v /= 10) {
        if (grouping && i > 0 && i % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + static_cast<int>(v % 10));
    }
}

template <typename Whole>
void dropTrailingZeros(Whole& v, int& places) {
    while (places > 0 && v % 10 == 0) {
        v /= 10;
        --places;
    }
}

}  // namespace

std::optional<DecimalWide> plainProductCut(const PlainDecimal& a, const PlainDecimal& b, int places) {
    if (a.negative || b.negative || a.count > kMostFactorDigits || b.count > kMostFactorDigits || places < 0 ||
        places > kMostFactorDigits) {
        return std::nullopt;
    }
    const int scale = a.places + b.places;
    const int grown = a.count + b.count + std::max(0, places - scale);
    if (grown <= 19) {
        // Below 10^19 even when grown to the places: 64 bits hold it.
        std::uint64_t product = a.digits * b.digits;
        if (scale > places) {
            const int cut = scale - places;
            return cut > 19 ? 0 : product / powerOf10(static_cast<std::size_t>(cut));
        }
        return product * powerOf10(static_cast<std::size_t>(places - scale));
    }
    if (grown > kMostProductDigits) return std::nullopt;
    const DecimalWide product = DecimalWide(a.digits) * b.digits;
    if (scale > places) return product / kPowersOf10[static_cast<std::size_t>(scale - places)];
    return product * kPowersOf10[static_cast<std::size_t>(places - scale)];
}

void writePlainUnits(std::string& out, DecimalWide units, int places, const PlainUnitsForm& form) {
    if (places < 0 || places > kMostProductDigits) return;
    const bool narrow = units <= UINT64_MAX;
    auto small = static_cast<std::uint64_t>(units);
    if (!form.keepZeros) {
        if (narrow) {
            dropTrailingZeros(small, places);
        } else {
            dropTrailingZeros(units, places);
        }
    }
    const int digits = decimalDigitCount(narrow ? small : units);
    const int wholeDigits = std::max(1, digits - places);
    const int separators = form.grouping ? (wholeDigits - 1) / 3 : 0;
    const std::size_t lead = form.lead.size() + form.sign.size();
    const std::size_t size =
        lead + static_cast<std::size_t>(wholeDigits + separators + (places > 0 ? 1 + places : 0));
    if (out.size() != size) out.resize(size);
    char* const text = out.data();
    copyShortText(text, form.lead.data(), form.lead.size());
    copyShortText(text + form.lead.size(), form.sign.data(), form.sign.size());
    if (narrow) {
        writeNarrowUnits(text + size, small, places, wholeDigits, form.grouping);
    } else {
        writeWideUnits(text + size, units, places, wholeDigits, form.grouping);
    }
}

char* writePlainFigure(char* out, std::uint64_t units, int places) {
    if (places < 0 || places > kMostProductDigits) return out;
    dropTrailingZeros(units, places);
    const int wholeDigits = std::max(1, decimalDigitCount(units) - places);
    char* const end = out + wholeDigits + (places > 0 ? 1 + places : 0);
    writeNarrowUnits(end, units, places, wholeDigits, false);
    return end;
}

}  // namespace Keelbase
