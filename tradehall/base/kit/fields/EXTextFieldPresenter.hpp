#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "keelbase/ui/fields/FieldPresenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// What a field wants to hear from its text field.
using EXTextFieldPresenterProtocol = Keelbase::TextFieldEventTarget;

// The kit's presenter, without the validity option.
using EXTextFieldPresenter = Keelbase::FieldPresenter;
using EXTextFieldPresenterPtr = std::shared_ptr<EXTextFieldPresenter>;

// The kit's placeholder, text and error look over a program field's text
// field and line; the placeholder in "label.colorDark" as the theme gives it.
class EXTextFieldConfigurable : public Keelbase::FieldConfigurable {
public:
    virtual std::shared_ptr<platform::UITextField> input() const = 0;
    virtual std::shared_ptr<platform::UIView> baseLine() const = 0;
    std::shared_ptr<platform::UITextField> currentTxtField() const { return input(); }

protected:
    std::shared_ptr<platform::UITextField> configuredField() const override { return input(); }
    std::shared_ptr<platform::UIView> configuredLine() const override { return baseLine(); }
};

}  // namespace Tradehall
