#pragma once

#include <memory>

#include "keelbase/ui/fields/InputField.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

using EXFieldPart = Keelbase::FieldPart;
using EXInputFieldConfig = Keelbase::InputFieldConfig;

// The program's input field: the kit's with the program's typing rules and
// style (its own one when the config asks), and its placeholder, text and
// error look for the forms that treat every field alike.
class EXInputField : public EXBaseField, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXInputField> create(EXInputFieldConfig config,
                                                const platform::CGRect& frame = platform::CGRect{});
    explicit EXInputField(EXInputFieldConfig config, const platform::CGRect& frame = platform::CGRect{});

    void setInputText(const std::string& text) override { configText(text); }

    std::shared_ptr<platform::UITextField> input() const override { return EXBaseField::input(); }
    std::shared_ptr<platform::UIView> baseLine() const override { return EXBaseField::baseLine(); }
};

}  // namespace Tradehall
