#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/base/EXBasicBoxedView.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldProtocol.hpp"

namespace Tradehall {

// The boxed single-line input: a rounded, bordered box around one text field
// whose border takes a highlight colour while the field is edited. It applies
// its own length and decimal rules and reports through callbacks.
class EXBasicTextField : public Keelbase::EXBasicBoxedView,
                         public EXTextFieldProtocol,
                         public EXTextFieldPresenterProtocol,
                         public EXTextFieldConfigurable,
                         public platform::UITextFieldDelegate {
public:
    static std::shared_ptr<EXBasicTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXBasicTextField(const platform::CGRect& frame = platform::CGRect{});

    // Allowed decimal places; empty (or no whole number) means no amount rule.
    std::string decimal;
    virtual std::int64_t maxLength() const { return maxLength_; }
    virtual void setMaxLength(std::int64_t length) { maxLength_ = length; }
    const std::shared_ptr<platform::UITextField>& textField() const { return textField_; }
    const platform::UIColorPtr& highlightColor() const { return highlightColor_; }
    // None stops the border from following focus.
    void setHighlightColor(platform::UIColorPtr color);
    std::function<void()> textfieldDidBeginBlock;
    std::function<void()> textfieldDidEndBlock;
    std::function<void(const std::string&)> textfieldValueChangeBlock;
    const std::optional<platform::CGSize>& preferedContentSize() const { return preferedContentSize_; }
    void setPreferedContentSize(std::optional<platform::CGSize> size);

    // Undoes the placeholder part of `showError`.
    void hideError(platform::UITextField& field);

    platform::CGSize intrinsicContentSize() const override;
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;

    std::shared_ptr<platform::UITextField> baseField() const override { return textField_; }
    std::shared_ptr<platform::UITextField> input() const override { return textField_; }
    std::shared_ptr<platform::UIView> baseLine() const override;
    bool hasText() const override { return textField_->hasText(); }
    void insertText(const std::string& text) override { textField_->insertText(text); }
    void deleteBackward() override { textField_->deleteBackward(); }

    void textValueChanged(const std::string& value) override;
    void inputDidBeginEditing() override;
    void inputDidEndEditing() override;

protected:
    platform::UIView& highlightView() override { return *this; }
    // The set-up that needs the field shared: run once by `create`.
    void setUp();

    template <typename T>
    static std::shared_ptr<T> makeField(const platform::CGRect& frame) {
        auto field = Keelbase::EXBasicBoxedView::create<T>(frame);
        field->setUp();
        return field;
    }

private:
    std::int64_t maxLength_ = std::numeric_limits<std::int64_t>::max();
    std::shared_ptr<platform::UITextField> textField_;
    EXTextFieldPresenterPtr presenter_;
    platform::UIColorPtr highlightColor_;
    std::optional<platform::CGSize> preferedContentSize_;
};

using EXBasicTextFieldPtr = std::shared_ptr<EXBasicTextField>;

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
