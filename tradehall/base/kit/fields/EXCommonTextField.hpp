#pragma once

#include <memory>
#include <vector>

#include "keelbase/ui/base/EXStackView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

namespace Tradehall {

// A basic field with an optional caption above and note below. The caption
// and note exist, and take room, only once a caller has read them.
class EXCommonTextField : public platform::UIView, public EXTextFieldProtocol {
public:
    static std::shared_ptr<EXCommonTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCommonTextField(const platform::CGRect& frame = platform::CGRect{});

    platform::UIEdgeInsets contentInset() const { return contentInset_; }
    // Pins the stack again with the new insets.
    void setContentInset(platform::UIEdgeInsets inset);
    const std::shared_ptr<EXBasicTextField> basicTextField;
    const std::shared_ptr<Keelbase::EXStackView>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::UILabel>& topLabel();
    const std::shared_ptr<platform::UILabel>& bottomLabel();

    std::shared_ptr<platform::UITextField> textField() const { return basicTextField->textField(); }
    std::shared_ptr<platform::UITextField> baseField() const override { return textField(); }
    bool hasText() const override { return textField()->hasText(); }
    void insertText(const std::string& text) override { textField()->insertText(text); }
    void deleteBackward() override { textField()->deleteBackward(); }

protected:
    platform::UIView& highlightView() override { return *this; }
    // Makes a field of a subclass with its stack in place.
    template <typename T>
    static std::shared_ptr<T> makeCommon(const platform::CGRect& frame) {
        auto field = std::make_shared<T>(frame);
        field->addSubview(field->contentView_);
        field->pinContent();
        return field;
    }

private:
    static std::shared_ptr<platform::UILabel> makeCaption();
    void pinContent();

    platform::UIEdgeInsets contentInset_{};
    std::shared_ptr<Keelbase::EXStackView> contentView_;
    std::shared_ptr<platform::UILabel> topLabel_;
    std::shared_ptr<platform::UILabel> bottomLabel_;
    std::vector<constraints::ConstraintPtr> edges_;
};

// A basic field for passwords: an eye button shows or hides the text, and at
// most 32 characters are taken whatever a caller sets.
class EXSecureTextField : public EXBasicTextField {
public:
    static std::shared_ptr<EXSecureTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSecureTextField(const platform::CGRect& frame = platform::CGRect{});

    const platform::UIImagePtr secureOffImage;
    const platform::UIImagePtr secureOnImage;
    const std::shared_ptr<platform::UIButton>& secureButton() const { return secureButton_; }

    std::int64_t maxLength() const override { return 32; }
    void setMaxLength(std::int64_t) override {}

private:
    void setUpSecure();
    std::shared_ptr<platform::UIButton> secureButton_;
};

}  // namespace Tradehall
