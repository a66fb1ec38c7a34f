#pragma once

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/graphics/Geometry.hpp"

namespace Keelbase {

// Text that is read: every colour a text is drawn in is held to 4.5:1 against
// what it is drawn on, 3:1 from 18 points, in the day and the night theme.

// The contrast (1 to 21) of a text colour over its surface, the text laid
// over the surface by its own alpha.
double contrastRatio(const platform::UIColor& text, const platform::UIColor& surface);
// The least contrast a text of that size needs.
double neededContrast(platform::CGFloat pointSize);

// The title of a face filled in `face` (a brand, rise or fall button, a tag):
// white where white reads on it, else the theme's text on brand faces ("text4").
ThemeColor titleColorOn(const ThemeColor& face, platform::CGFloat pointSize = 0);

// A fixed colour a screen is given for a text, in the nearest shade that reads
// on `surface`: itself when it does, else moved toward black on a light
// surface (toward white on a dark one) by the least step that reads. Kept
// as it is on a see-through surface.
ThemeColor readableShade(const ThemeColor& color, const ThemeColor& surface, platform::CGFloat pointSize = 0);

}  // namespace Keelbase
