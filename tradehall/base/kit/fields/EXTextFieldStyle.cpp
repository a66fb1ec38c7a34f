#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

struct SharedFieldStyle {
    std::shared_ptr<EXTextFieldStyle> style = EXTextFieldStyle::create();
};

}  // namespace

Keelbase::FieldIdleColors EXTextFieldStyle::idle() {
    return {[] { return platform::UIColorPtr(Keelbase::ThemeView::border()); },
            [] { return platform::UIColorPtr(Keelbase::ThemeTextField::seperator()); }};
}

EXTextFieldStyle::EXTextFieldStyle() : Keelbase::FieldStyle(idle()) {}

std::shared_ptr<EXTextFieldStyle> EXTextFieldStyle::create() {
    return std::make_shared<EXTextFieldStyle>();
}

const std::shared_ptr<EXTextFieldStyle>& EXTextFieldStyle::shared() {
    return platform::AppContext::current().get<SharedFieldStyle>().style;
}

}  // namespace Tradehall
