#pragma once

#include <string_view>
#include <utility>

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

// Which way a figure moved, or the side of an order or a position: buying
// and long sides rise, selling and short sides fall.
enum class RiseFall { rise, fall, flat };

// The one place that turns a direction into a colour under the user's
// setting of which direction is red. Screens say what moved; they never
// choose red or green themselves.
class RiseFallColor {
public:
    // Rises are drawn in the theme's "up" colour: the current convention is
    // the reference one. When it differs, rise and fall keys trade places.
    static bool risesGreen();

    static RiseFall of(bool rises) { return rises ? RiseFall::rise : RiseFall::fall; }
    // Above zero rises, below zero falls; zero and NaN are flat.
    static RiseFall ofSign(double value);
    // The same for a decimal text, compared by value ("-0.00" is flat);
    // a text that is not a number is flat.
    static RiseFall ofDecimal(std::string_view text);

    // The rise or fall colour ("kline.up", "kline.down") in the chart scope.
    static const ThemeColor& color(bool rises);
    // Flat takes `flat`, by default the neutral label colour "label.colorLite".
    static const ThemeColor& color(RiseFall direction);
    static const ThemeColor& color(RiseFall direction, const ThemeColor& flat);
    // The same keys read in a scope's own mode (the detail screens read theirs in the global one).
    static const ThemeColor& color(bool rises, UIColorEx scope);
    // The light tint behind a rise or fall ("kline.up15", "kline.down15").
    static const ThemeColor& light(bool rises);
    static const ThemeColor& light(bool rises, UIColorEx scope);
    // The palette's graded rise and fall ("rise1".."rise3", "fall1".."fall3",
    // grade 1 to 3) of a scope: they trade places while the convention is reversed.
    static const ThemeColor& graded(bool rises, int grade, UIColorEx scope = UIColorEx());

    // Of a thing drawn in green and one drawn in red (fixed colours, images),
    // the one a direction shows.
    template <typename T>
    static T pick(bool rises, T green, T red) {
        return rises == risesGreen() ? std::move(green) : std::move(red);
    }
};

}  // namespace Keelbase
