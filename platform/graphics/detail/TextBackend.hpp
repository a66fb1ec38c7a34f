#pragma once

// Private to the graphics and text sources: the one place that holds the
// process's font map. Pango and fontconfig are not thread-safe, so every use
// of the font map, contexts and layouts happens under textMutex().

#include <mutex>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/graphics/UIFont.hpp"

namespace platform::detail {

std::recursive_mutex& textMutex();

// The font map over the process's private font set (bundled fonts plus
// registered ones). Call with textMutex() held.
PangoFontMap* fontMap();

// A context with unhinted metrics and no glyph-position rounding, so layout
// does not depend on the scale it is drawn at. Shared; call with textMutex() held.
PangoContext* layoutContext();

// A new description of the font (caller frees with pango_font_description_free).
PangoFontDescription* newFontDescription(const UIFont& font);

// Moves on whenever a registered font changes what text can be set in, so
// sizes kept by text can tell they are stale.
unsigned fontSetGeneration();

// Font options for rendering text into a Cairo context.
void applyTextRenderOptions(cairo_t* cr);

}  // namespace platform::detail
