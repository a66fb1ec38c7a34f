/*
 * Holds the highlight colour for text fields and ties a field's editing state to the colours of
 * its view. One shared style is made on first use and can be dropped, after which the next request
 * makes a new one.
 */
#include "tradehall/fields/EXTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/EditingHighlight.hpp"
#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

namespace {
std::shared_ptr<EXTextFieldStyle>& fieldStyleSlot() {
    static platform::NoDestructor<std::shared_ptr<EXTextFieldStyle>> style;
    return *style;
}
}  // namespace

EXTextFieldStyle::EXTextFieldStyle() : highlightColor(Keelbase::ThemeView::highlight()) {}

std::shared_ptr<EXTextFieldStyle> EXTextFieldStyle::create() {
    return std::make_shared<EXTextFieldStyle>();
}

// The reference is to the slot itself, so it reads null after resetShared; keep a copy of the
// pointer to hold on to a style.
const std::shared_ptr<EXTextFieldStyle>& EXTextFieldStyle::shared() {
    auto& slot = fieldStyleSlot();
    if (!slot) slot = create();
    return slot;
}

void EXTextFieldStyle::resetShared() {
    fieldStyleSlot().reset();
}

void EXTextFieldStyle::bind(const std::shared_ptr<platform::UITextField>& input,
                            const std::shared_ptr<platform::UIView>& view, bool borderMode) {
    // shared_from_this needs a style owned by a shared_ptr, so make it with create. The weak
    // pointer keeps the colour closures from holding the style alive.
    std::weak_ptr<EXTextFieldStyle> weakSelf = shared_from_this();
    Keelbase::EditingHighlightColors colors{
        [weakSelf] {
            auto self = weakSelf.lock();
            // The colour is read at each call, so a later change to highlightColor is seen; once
            // the style is gone, the theme's colour is used.
            return self ? self->highlightColor : Keelbase::ThemeView::highlight();
        },
        [] { return Keelbase::ThemeView::border(); }, [] { return Keelbase::ThemeTextField::seperator(); }};
    Keelbase::bindEditingHighlight(input, view, borderMode, std::move(colors), weakSelf, disposebg);
}

}  // namespace Tradehall
