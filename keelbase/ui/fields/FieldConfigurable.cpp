#include "keelbase/ui/fields/FieldConfigurable.hpp"

#include <vector>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/FieldInput.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

void stylePlaceholder(platform::UITextField& field, const std::string& text, bool failed, PlaceholderShade shade,
                      platform::CGFloat points) {
    platform::UIColorPtr color = failed ? platform::UIColorPtr(ThemeState::fail())
                                        : platform::UIColorPtr(ThemeLabel::colorDark());
    if (shade == PlaceholderShade::readableOnSurface) color = readableShade(color, surfaceUnder(field), points);
    field.setAttributedPlaceholder(platform::NSAttributedString::create(
        text, {.font = UIFontEx::fontWith(points, platform::UIFontWeight::regular), .foregroundColor = color}));
}

platform::UIColorPtr surfaceUnder(const platform::UIView& view) {
    std::vector<platform::UIColorPtr> layers;
    for (auto v = const_cast<platform::UIView&>(view).shared_from_this(); v; v = v->superview()) {
        const auto& color = v->backgroundColor();
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        if (!color || !color->getRed(&r, &g, &b, &a) || a <= 0.01) continue;
        layers.push_back(color);
        if (a >= 0.99) break;
    }
    platform::UIColorPtr surface = ThemeView::bg();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) surface = add(*surface, **it);
    return surface;
}

void FieldConfigurable::configPlaceHolder(const std::string& placeHolder) {
    if (auto field = configuredField()) stylePlaceholder(*field, placeHolder, false, shade_);
}

void FieldConfigurable::configText(const std::string& text) {
    if (auto field = configuredField()) setTextAsTyped(*field, text);
}

void FieldConfigurable::showError() {
    if (auto line = configuredLine()) line->setBackgroundColor(ThemeState::fail());
    auto field = configuredField();
    if (!field) return;
    const std::string placeholder = field->placeholder();
    if (!placeholder.empty()) stylePlaceholder(*field, placeholder, true, shade_);
}

}  // namespace Keelbase
