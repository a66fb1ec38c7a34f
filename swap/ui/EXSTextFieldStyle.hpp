#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "keelbase/ui/fields/FieldPresenter.hpp"
#include "keelbase/ui/fields/FieldStyle.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Observable.hpp"

namespace platform {
class UITextField;
class UIView;
}  // namespace platform

namespace Swap {

// The framework's field style: after editing a border takes "view.bgIcon", a
// background "textfield.seperator".
class EXSTextFieldStyle : public Keelbase::FieldStyle {
public:
    // The shared style of every field that makes none of its own.
    static const std::shared_ptr<EXSTextFieldStyle>& style();
    static std::shared_ptr<EXSTextFieldStyle> create();
    // The idle colours above.
    static Keelbase::FieldIdleColors idle();

    EXSTextFieldStyle();

    void bindHighlight(const std::shared_ptr<platform::UITextField>& textField,
                       const std::shared_ptr<platform::UIView>& effectView, bool isBorder) {
        bind(textField, effectView, isBorder);
    }
};

using EXSTextFieldStylePtr = std::shared_ptr<EXSTextFieldStyle>;

// What a field object hears of its inner text field.
class EXSTextFieldProtocol : public Keelbase::TextFieldEventTarget {};

// The kit's presenter with its `vailded()` observable, made for a framework field.
class EXSTextFieldPresenter : public Keelbase::FieldPresenter {
public:
    explicit EXSTextFieldPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter);

    std::shared_ptr<EXSTextFieldProtocol> presenter() const {
        return std::static_pointer_cast<EXSTextFieldProtocol>(target());
    }
    void setPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter) { setTarget(std::move(presenter)); }
};

// The kit's placeholder, text and error look over a framework field's text
// field and highlight view; the placeholder in the shade that reads on what
// the field shows on.
class EXSTextFieldConfigurable : public Keelbase::FieldConfigurable {
public:
    EXSTextFieldConfigurable() : Keelbase::FieldConfigurable(Keelbase::PlaceholderShade::readableOnSurface) {}
    virtual std::shared_ptr<platform::UITextField> baseField() const = 0;
    virtual std::shared_ptr<platform::UIView> baseHighlight() const = 0;
    std::shared_ptr<platform::UITextField> currentTxtField() const { return baseField(); }

protected:
    std::shared_ptr<platform::UITextField> configuredField() const override { return baseField(); }
    std::shared_ptr<platform::UIView> configuredLine() const override { return baseHighlight(); }
};

}  // namespace Swap
