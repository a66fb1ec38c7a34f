#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace Tradehall {

std::shared_ptr<EXTextFieldPresenter> EXTextFieldPresenter::create(
    std::weak_ptr<EXTextFieldPresenterProtocol> presenter) {
    auto made = std::make_shared<EXTextFieldPresenter>();
    made->presenter = std::move(presenter);
    return made;
}

void EXTextFieldPresenter::configWithTextField(const std::shared_ptr<platform::UITextField>& input) {
    Keelbase::forwardTextFieldEvents(input, presenter, disposebg);
}

void EXTextFieldConfigurable::configPlaceHolder(const std::string& placeHolder) {
    if (auto field = input()) Keelbase::setPlaceHolderAtt(*field, placeHolder, Keelbase::ThemeLabel::colorDark(), 14);
}

void EXTextFieldConfigurable::configText(const std::string& text) {
    auto field = input();
    if (!field) return;
    Keelbase::setTextAsTyped(*field, text);
}

void EXTextFieldConfigurable::showError() {
    if (auto line = baseLine()) line->setBackgroundColor(Keelbase::ThemeState::fail());
    auto field = input();
    if (!field) return;
    const std::string placeholder = field->placeholder();
    if (!placeholder.empty()) Keelbase::setPlaceHolderAtt(*field, placeholder, Keelbase::ThemeState::fail(), 14);
}

}  // namespace Tradehall
