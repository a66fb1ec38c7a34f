/*
 * Turns a direction, or the sign of a figure, into a theme colour by choosing one key of a rise
 * and fall pair and looking it up. The plain and light colours choose through `trendKey`, which
 * asks `risesGreen` on each call; nothing is kept here, so a changed setting shows at the next
 * lookup. Graded colours test `isReversed` instead. Callers holding a returned reference across a
 * change of setting must ask again.
 */
#include "keelbase/foundation/RiseFallColor.hpp"

#include <algorithm>
#include <array>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Keelbase {

namespace {

// The key a direction reads: the rise key while rises are green, else the fall key.
std::string_view trendKey(bool rises, std::string_view up, std::string_view down) {
    // Equal flags take the up key, so a fall while rises are not green (false == false) reads
    // `up`.
    return rises == RiseFallColor::risesGreen() ? up : down;
}

}  // namespace

bool RiseFallColor::risesGreen() {
    // Against the reference convention, not `normal`: a host whose default
    // is reversed keeps its own key meaning.
    return EXTheme::KLineTrend::current() == EXTheme::KLineTrend::defaultTrend();
}

RiseFall RiseFallColor::ofSign(double value) {
    // NaN fails both comparisons and so ends at flat with zero.
    if (value > 0) return RiseFall::rise;
    if (value < 0) return RiseFall::fall;
    return RiseFall::flat;
}

RiseFall RiseFallColor::ofDecimal(std::string_view text) {
    if (isBig(text, "0")) return RiseFall::rise;
    if (isSmall(text, "0")) return RiseFall::fall;
    return RiseFall::flat;
}

const ThemeColor& RiseFallColor::color(bool rises) {
    return themeColor(trendKey(rises, kline_up_key, kline_down_key));
}

const ThemeColor& RiseFallColor::color(RiseFall direction) {
    return color(direction, ThemeLabel::colorLite());
}

// May return `flat` itself by reference, so the caller's object must outlive the use of the
// result.
const ThemeColor& RiseFallColor::color(RiseFall direction, const ThemeColor& flat) {
    return direction == RiseFall::flat ? flat : color(direction == RiseFall::rise);
}

const ThemeColor& RiseFallColor::color(bool rises, UIColorEx scope) {
    return scope.named(trendKey(rises, kline_up_key, kline_down_key));
}

const ThemeColor& RiseFallColor::light(bool rises) {
    return themeColor(trendKey(rises, kline_up15_key, kline_down15_key));
}

const ThemeColor& RiseFallColor::light(bool rises, UIColorEx scope) {
    return scope.named(trendKey(rises, kline_up15_key, kline_down15_key));
}

const ThemeColor& RiseFallColor::graded(bool rises, int grade, UIColorEx scope) {
    static constexpr std::array<std::string_view, 3> kRise{"rise1", "rise2", "rise3"};
    static constexpr std::array<std::string_view, 3> kFall{"fall1", "fall2", "fall3"};
    // Clamped before the cast: grade 0 gives index 0 and grade 7 gives 2, where a negative number
    // cast to size_t would index far outside the arrays.
    const auto index = static_cast<std::size_t>(std::clamp(grade, 1, 3) - 1);
    // The palette's grades follow the reversed convention itself.
    const bool shown = rises != EXTheme::KLineTrend::isReversed();
    return scope.named(shown ? kRise[index] : kFall[index]);
}

}  // namespace Keelbase
