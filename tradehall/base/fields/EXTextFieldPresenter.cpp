/*
 * Forwards a text field's typing and focus events to a weakly held presenter, and gives views with
 * an input and a base line shared ways to set the placeholder, the text and the error look.
 */
#include "tradehall/base/fields/EXTextFieldPresenter.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace Tradehall {

std::shared_ptr<EXTextFieldPresenter> EXTextFieldPresenter::create(
    std::weak_ptr<EXTextFieldPresenterProtocol> presenter) {
    auto made = std::make_shared<EXTextFieldPresenter>();
    made->presenter = std::move(presenter);
    return made;
}

void EXTextFieldPresenter::configWithTextField(const std::shared_ptr<platform::UITextField>& input) {
    // The subscriptions capture a weak copy of presenter, so they neither keep it alive nor touch
    // this object; a presenter assigned later is not seen by them.
    auto target = presenter;
    rx::ui::text(input)
        .subscribe([target](const std::string& text) {
            if (auto p = target.lock()) p->textValueChanged(text);
        })
        .disposed(disposebg);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidBegin)
        .subscribe([target](const rx::Unit&) {
            if (auto p = target.lock()) p->inputDidBeginEditing();
        })
        .disposed(disposebg);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidEnd)
        .subscribe([target](const rx::Unit&) {
            if (auto p = target.lock()) p->inputDidEndEditing();
        })
        .disposed(disposebg);
}

void EXTextFieldConfigurable::configPlaceHolder(const std::string& placeHolder) {
    if (auto field = input()) Keelbase::setPlaceHolderAtt(*field, placeHolder, Keelbase::ThemeLabel::colorDark(), 14);
}

void EXTextFieldConfigurable::configText(const std::string& text) {
    auto field = input();
    if (!field) return;
    field->setText(text);
    // Setting text in code sends no control event in UIKit, so one is sent by hand, after setText
    // so that listeners read the new text.
    field->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXTextFieldConfigurable::showError() {
    if (auto line = baseLine()) line->setBackgroundColor(Keelbase::ThemeState::fail());
    auto field = input();
    if (!field) return;
    const std::string placeholder = field->placeholder();
    // An empty placeholder has nothing to recolour. A later configPlaceHolder brings back the dark
    // colour, but does not touch the line.
    if (!placeholder.empty()) Keelbase::setPlaceHolderAtt(*field, placeholder, Keelbase::ThemeState::fail(), 14);
}

}  // namespace Tradehall
