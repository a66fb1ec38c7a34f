/*
 * Provides the idle colours of the framework's text fields, one shared style object beside freshly
 * made ones, and a presenter that has validity tracking switched on.
 */
#include "swap/ui/EXSTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UITextField.hpp"

namespace Swap {

// The colours are given as functions, so each is looked up when called, not when the style is
// built.
Keelbase::FieldIdleColors EXSTextFieldStyle::idle() {
    return {[] { return platform::UIColorPtr(Keelbase::ThemeView::bgIcon()); },
            [] { return platform::UIColorPtr(Keelbase::ThemeTextField::seperator()); }};
}

EXSTextFieldStyle::EXSTextFieldStyle() : Keelbase::FieldStyle(idle()) {}

const std::shared_ptr<EXSTextFieldStyle>& EXSTextFieldStyle::style() {
    return sharedOf<EXSTextFieldStyle>();
}

std::shared_ptr<EXSTextFieldStyle> EXSTextFieldStyle::create() {
    return std::make_shared<EXSTextFieldStyle>();
}

EXSTextFieldPresenter::EXSTextFieldPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter)
    : Keelbase::FieldPresenter(std::move(presenter), {.validity = true}) {}

}  // namespace Swap
