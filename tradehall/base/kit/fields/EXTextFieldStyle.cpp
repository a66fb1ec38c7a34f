/*
 * Builds a field style whose idle colours are lambdas rather than fixed values, so the theme is
 * asked each time one runs; the constructor passes them on to the base style.
 */
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

Keelbase::FieldIdleColors EXTextFieldStyle::idle() {
    return {[] { return platform::UIColorPtr(Keelbase::ThemeView::border()); },
            [] { return platform::UIColorPtr(Keelbase::ThemeTextField::seperator()); }};
}

EXTextFieldStyle::EXTextFieldStyle() : Keelbase::FieldStyle(idle()) {}

std::shared_ptr<EXTextFieldStyle> EXTextFieldStyle::create() {
    return std::make_shared<EXTextFieldStyle>();
}

const std::shared_ptr<EXTextFieldStyle>& EXTextFieldStyle::shared() {
    return sharedOf<EXTextFieldStyle>();
}

}  // namespace Tradehall
