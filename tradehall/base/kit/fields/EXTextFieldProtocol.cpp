/*
 * Implements the placeholder, font and text-signal operations that input views share, all acting
 * on the text field returned by baseField. No state is kept here, so each call reads the field
 * afresh.
 */
#include "tradehall/base/kit/fields/EXTextFieldProtocol.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/rx/UIBindings.hpp"

namespace Tradehall {

// Gives no value only if the plain text is empty and no attributed placeholder is set; an
// attributed one with empty text gives "".
std::optional<std::string> EXTextFieldProtocol::placeholder() const {
    const std::string text = baseField()->placeholder();
    if (text.empty() && !baseField()->attributedPlaceholder()) return std::nullopt;
    return text;
}

void EXTextFieldProtocol::setPlaceholder(const std::optional<std::string>& text) {
    setAttributedPlaceholder(text, Keelbase::UIFontEx::regular(14), Keelbase::UIColorEx().bText2());
}

void EXTextFieldProtocol::setFont(std::shared_ptr<platform::UIFont> font) {
    auto field = baseField();
    field->setFont(font);
    if (const auto& current = field->attributedPlaceholder()) {
        // Works on a mutable copy and adds only the font, so the colour and other attributes
        // survive. The range is counted by NSString length, in UTF-16 units, not in the bytes of
        // the std::string.
        auto copy = std::make_shared<platform::NSMutableAttributedString>(*current);
        platform::NSTextAttributes attributes;
        attributes.font = font;
        copy->addAttributes(attributes, {0, platform::NSString::length(copy->string())});
        field->setAttributedPlaceholder(copy);
    } else {
        setAttributedPlaceholder(placeholder(), Keelbase::UIFontEx::regular(14), Keelbase::UIColorEx().bText2());
    }
}

void EXTextFieldProtocol::setAttributedPlaceholder(const std::optional<std::string>& text,
                                                   std::shared_ptr<platform::UIFont> font, platform::UIColorPtr color) {
    auto field = baseField();
    if (!text) {
        // No text removes the placeholder, whereas "" goes on to set an empty attributed one.
        field->setAttributedPlaceholder(nullptr);
        return;
    }
    platform::NSTextAttributes attributes;
    // Without a font, the field's font at this moment is used.
    attributes.font = font ? std::move(font) : field->font();
    attributes.foregroundColor = std::move(color);
    field->setAttributedPlaceholder(platform::NSAttributedString::create(*text, attributes));
}

rx::Observable<std::string> EXTextFieldProtocol::textDidChangeSignal() const {
    return rx::ui::text(baseField());
}

}  // namespace Tradehall
