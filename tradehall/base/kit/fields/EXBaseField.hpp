#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXInputRule.hpp"

namespace Tradehall {

// The base of the titled input fields: the typing rules for amounts, phone
// digits and length (as the delegate of the subclass's own text field), the
// precision source, an error flag and three callbacks the subclasses fire.
// Subclasses build their views in `onCreate`, which their `create` runs once.
class EXBaseField : public platform::UIView, public Keelbase::FieldInput {
public:
    explicit EXBaseField(const platform::CGRect& frame = platform::CGRect{});

    DecimalType decimalType = DecimalType::coin;

    // The set-up of the subclass; subclasses call the base first.
    virtual void onCreate() {}

    // Text operations forms use without knowing the subclass.
    virtual void setPlaceholderText(const std::string& /*text*/, platform::CGFloat /*fontSize*/) {}
    virtual void setInputText(const std::string& /*text*/) {}
    virtual void setTitleText(const std::string& /*text*/) {}

    // The rule this field applies to an edit of a text field with `keyboard`.
    EXInputRule inputRule(platform::UIKeyboardType keyboard) const;
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;

protected:
    // What the titled fields do when their presenter reports the start of
    // editing: the placeholder back in "label.colorDark" at 14 points, then
    // the begin callback.
    void reportBeginEditing(platform::UITextField* input);
    void reportValueChanged(const std::string& value);
    void reportEndEditing();

    // Makes a subclass's view and runs its set-up once.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->onCreate();
        return view;
    }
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
