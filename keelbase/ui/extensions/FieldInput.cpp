/*
 * Passes a text field's events on to a target, and lets text set by code reach the same observers
 * as typing.
 */
#include "keelbase/ui/extensions/FieldInput.hpp"

#include "libs/rx/UIBindings.hpp"

namespace Keelbase {

void forwardTextFieldEvents(const std::shared_ptr<platform::UITextField>& input,
                            std::weak_ptr<TextFieldEventTarget> target, rx::DisposeBag& bag) {
    rx::ui::text(input)
        .subscribe([target](const std::string& value) {
            // The lock keeps the target alive for the call; a strong capture would form a cycle,
            // since the target owns the bag holding this handler.
            if (auto to = target.lock()) to->textValueChanged(value);
        })
        .disposed(bag);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidBegin)
        .subscribe([target](const rx::Unit&) {
            if (auto to = target.lock()) to->inputDidBeginEditing();
        })
        .disposed(bag);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidEnd)
        .subscribe([target](const rx::Unit&) {
            if (auto to = target.lock()) to->inputDidEndEditing();
        })
        .disposed(bag);
}

void setTextAsTyped(platform::UITextField& field, const std::string& text) {
    // The text goes in first, so observers of the event read the new value.
    field.setText(text);
    field.sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

}  // namespace Keelbase
