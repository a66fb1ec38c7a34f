#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// What a field wants to hear from its text field.
class EXTextFieldPresenterProtocol : public Keelbase::TextFieldEventTarget {};

// Turns a text field's events into calls on the field that owns it. The
// field owns its presenter and the presenter refers back weakly, so the
// pair is freed with the field.
class EXTextFieldPresenter {
public:
    static std::shared_ptr<EXTextFieldPresenter> create(std::weak_ptr<EXTextFieldPresenterProtocol> presenter);

    std::weak_ptr<EXTextFieldPresenterProtocol> presenter;
    rx::DisposeBag disposebg;

    // Delivers the text (the current one at once, repeats dropped) and the
    // begin and end of editing. Bind a text field once: twice would deliver
    // every event twice.
    void configWithTextField(const std::shared_ptr<platform::UITextField>& input);
};

using EXTextFieldPresenterPtr = std::shared_ptr<EXTextFieldPresenter>;

// Placeholder, text and error look for a view that shows its text field and line.
class EXTextFieldConfigurable {
public:
    virtual ~EXTextFieldConfigurable() = default;
    virtual std::shared_ptr<platform::UITextField> input() const = 0;
    virtual std::shared_ptr<platform::UIView> baseLine() const = 0;

    // The placeholder in "label.colorDark" at 14 points.
    virtual void configPlaceHolder(const std::string& placeHolder);
    // Sets the text and sends the value-changed event, so observers see it like typing.
    virtual void configText(const std::string& text);
    // The line in the failure colour; a placeholder too, when there is one.
    virtual void showError();
    std::shared_ptr<platform::UITextField> currentTxtField() const { return input(); }
};

}  // namespace Tradehall
