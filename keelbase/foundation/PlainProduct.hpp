#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/DecimalPlain.hpp"

namespace Keelbase {

// a x b cut toward zero to `places` decimals (0 to 18), as a whole number of
// 10^-places: the decimal arithmetic's product of two unsigned plain figures
// of at most 18 digits each, worked out in whole numbers, as list rows price
// one figure each in fiat money. Nothing for a minus, a longer figure, other
// places, or where the product grown to the places could pass 38 digits.
std::optional<DecimalWide> plainProductCut(const PlainDecimal& a, const PlainDecimal& b, int places);

// How writePlainUnits shows a figure.
struct PlainUnitsForm {
    // Written before the figure, in two parts as callers hold them ("≈", "$").
    std::string_view lead = {}, sign = {};
    // Zeros kept to every place; otherwise trailing zeros and a bare point go.
    bool keepZeros = true;
    // "," between groups of three whole digits.
    bool grouping = false;
};

// units x 10^-places (places 0 to 38) as the decimal arithmetic prints a cut
// figure (at least one whole digit, no exponent), written over `out`, whose
// room it keeps. Nothing is written for other places.
void writePlainUnits(std::string& out, DecimalWide units, int places, const PlainUnitsForm& form);

// units x 10^-places (places 0 to 38) with trailing zeros and a bare point
// dropped, written at `out`, which has room for 40; returns where it ends.
// For texts put together in a buffer before they are copied out once.
char* writePlainFigure(char* out, std::uint64_t units, int places);

}  // namespace Keelbase
