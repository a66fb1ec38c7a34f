#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/ui/fields/InputField.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXInputRule.hpp"

namespace Tradehall {

// The program's base of the titled input fields: the kit's input field with
// the program's typing rules for amounts, phone digits and length (as the
// delegate of its text field) and the precision source.
class EXBaseField : public Keelbase::InputField {
public:
    EXBaseField(Keelbase::InputFieldConfig config, std::shared_ptr<Keelbase::FieldStyle> style,
                const platform::CGRect& frame = platform::CGRect{});

    DecimalType decimalType = DecimalType::coin;

    // The rule this field applies to an edit of a text field with `keyboard`.
    EXInputRule inputRule(platform::UIKeyboardType keyboard) const;
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;
};

// A small message view: a label on a background. It has no behaviour of its
// own; its owner fills and places it.
class EXDropMessage : public platform::UIView {
public:
    static std::shared_ptr<EXDropMessage> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXDropMessage(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> messageLabel;
    std::shared_ptr<platform::UIView> bgView;
    Keelbase::DropMessageType messageType = Keelbase::DropMessageType::success;
    std::string message;
};

}  // namespace Tradehall
