#include "swap/ui/EXSTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UITextField.hpp"

namespace Swap {

namespace {

struct SwapTextFieldStyleSlot {
    std::shared_ptr<EXSTextFieldStyle> style = EXSTextFieldStyle::create();
};

}  // namespace

Keelbase::FieldIdleColors EXSTextFieldStyle::idle() {
    return {[] { return platform::UIColorPtr(Keelbase::ThemeView::bgIcon()); },
            [] { return platform::UIColorPtr(Keelbase::ThemeTextField::seperator()); }};
}

EXSTextFieldStyle::EXSTextFieldStyle() : Keelbase::FieldStyle(idle()) {}

const std::shared_ptr<EXSTextFieldStyle>& EXSTextFieldStyle::style() {
    return platform::AppContext::current().get<SwapTextFieldStyleSlot>().style;
}

std::shared_ptr<EXSTextFieldStyle> EXSTextFieldStyle::create() {
    return std::make_shared<EXSTextFieldStyle>();
}

EXSTextFieldPresenter::EXSTextFieldPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter)
    : Keelbase::FieldPresenter(std::move(presenter), {.validity = true}) {}

}  // namespace Swap
