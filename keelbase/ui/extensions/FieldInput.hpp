#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

// What a field hears of its inner text field.
class TextFieldEventTarget {
public:
    virtual ~TextFieldEventTarget() = default;
    virtual void textValueChanged(const std::string& value) = 0;
    virtual void inputDidBeginEditing() = 0;
    virtual void inputDidEndEditing() = 0;
};

// Delivers the input's text (the current one at once, repeats dropped) and
// the begin and end of its editing to `target`, held weakly: the target owns
// the subscriptions, which live in `bag`. Bind an input once: twice would
// deliver every event twice.
void forwardTextFieldEvents(const std::shared_ptr<platform::UITextField>& input,
                            std::weak_ptr<TextFieldEventTarget> target, rx::DisposeBag& bag);

// Sets the text and sends value-changed, so its observers see it as typing.
void setTextAsTyped(platform::UITextField& field, const std::string& text);

// The typing limits and the callbacks every field base of the framework and
// the program carries; each applies the limits by its own rules, as the
// delegate of its inputs.
class FieldInput : public platform::UITextFieldDelegate {
public:
    // The amount's unit and precision.
    std::string symbol;
    std::string decimal;
    int maxLenth = 32;
    // Applies `maxLenth` to other keyboards too.
    bool forceInputLenth = false;
    rx::BehaviorRelay<bool> rxhasError{false};
    std::function<void()> textfieldDidBeginBlock;
    std::function<void()> textfieldDidEndBlock;
    std::function<void(const std::string&)> textfieldValueChangeBlock;

protected:
    void tellBeginEditing() {
        if (textfieldDidBeginBlock) textfieldDidBeginBlock();
    }
    void tellValueChanged(const std::string& value) {
        if (textfieldValueChangeBlock) textfieldValueChangeBlock(value);
    }
    void tellEndEditing() {
        if (textfieldDidEndBlock) textfieldDidEndBlock();
    }
};

}  // namespace Keelbase
