#include "swap/ui/EXSTextFieldStyle.hpp"

#include <vector>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "keelbase/ui/extensions/EditingHighlight.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITextField.hpp"

namespace Swap {

namespace {

struct SwapTextFieldStyleSlot {
    std::shared_ptr<EXSTextFieldStyle> style = EXSTextFieldStyle::create();
};

}  // namespace

const std::shared_ptr<EXSTextFieldStyle>& EXSTextFieldStyle::style() {
    return platform::AppContext::current().get<SwapTextFieldStyleSlot>().style;
}

std::shared_ptr<EXSTextFieldStyle> EXSTextFieldStyle::create() {
    return std::make_shared<EXSTextFieldStyle>();
}

void EXSTextFieldStyle::bindHighlight(const std::shared_ptr<platform::UITextField>& textField,
                                      const std::shared_ptr<platform::UIView>& effectView, bool isBorder) {
    if (!textField) return;
    Keelbase::bindEditingHighlight(textField, effectView, isBorder,
                                   {[] { return platform::UIColorPtr(Keelbase::ThemeView::highlight()); },
                                    [] { return platform::UIColorPtr(Keelbase::ThemeView::bgIcon()); },
                                    [] { return platform::UIColorPtr(Keelbase::ThemeTextField::seperator()); }},
                                   weak_from_this(), Keelbase::disposeBag(*textField));
}

EXSTextFieldPresenter::EXSTextFieldPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter)
    : presenter_(std::move(presenter)) {}

void EXSTextFieldPresenter::configWithTextField(const std::shared_ptr<platform::UITextField>& input) {
    if (!input) return;
    std::weak_ptr<platform::UITextField> weakInput = input;
    vailded_ = rx::ui::text(input).map([weakInput](const std::string& text) {
        const bool filled = !text.empty();
        if (auto field = weakInput.lock())
            if (field->rightView()) field->rightView()->setHidden(!filled);
        return filled;
    });
    Keelbase::forwardTextFieldEvents(input, presenter_, disposebg);
}

void exsStylePlaceholder(platform::UITextField& field, bool failed) {
    const platform::UIColorPtr grey = failed ? platform::UIColorPtr(Keelbase::ThemeState::fail())
                                             : platform::UIColorPtr(Keelbase::ThemeLabel::colorDark());
    field.setAttributedPlaceholder(platform::NSAttributedString::create(
        field.placeholder(), {.font = Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::regular),
                              .foregroundColor = Keelbase::readableShade(grey, exsSurfaceUnder(field), 14)}));
}

platform::UIColorPtr exsSurfaceUnder(const platform::UIView& view) {
    std::vector<platform::UIColorPtr> layers;
    for (auto v = const_cast<platform::UIView&>(view).shared_from_this(); v; v = v->superview()) {
        const auto& color = v->backgroundColor();
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        if (!color || !color->getRed(&r, &g, &b, &a) || a <= 0.01) continue;
        layers.push_back(color);
        if (a >= 0.99) break;
    }
    platform::UIColorPtr surface = Keelbase::ThemeView::bg();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) surface = Keelbase::add(*surface, **it);
    return surface;
}

void EXSTextFieldConfigurable::configPlaceHolder(const std::string& placeHolder) {
    auto field = baseField();
    if (!field) return;
    field->setPlaceholder(placeHolder);
    exsStylePlaceholder(*field, false);
}

void EXSTextFieldConfigurable::configText(const std::string& text) {
    auto field = baseField();
    if (!field) return;
    Keelbase::setTextAsTyped(*field, text);
}

void EXSTextFieldConfigurable::showError() {
    if (auto highlight = baseHighlight()) highlight->setBackgroundColor(Keelbase::ThemeState::fail());
    auto field = baseField();
    if (field && !field->placeholder().empty()) exsStylePlaceholder(*field, true);
}

}  // namespace Swap
