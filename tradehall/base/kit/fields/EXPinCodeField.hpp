#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/CAAnimation.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

class EXPinCodeField;

class EXPinCodeFieldDataSource {
public:
    virtual ~EXPinCodeFieldDataSource() = default;
    // The number of boxes and the most digits typing accepts.
    virtual int numberOfDigits(EXPinCodeField& field) = 0;
    // Whether a pasted text is taken.
    virtual bool canPasteFromPasteBoard(EXPinCodeField& field, const std::string& pasteboard) = 0;
};

class EXPinCodeFieldDelegate {
public:
    virtual ~EXPinCodeFieldDelegate() = default;
    virtual void pinCodeField(EXPinCodeField& field, const std::string& didChangeText) = 0;
};

// One box of the code: empty, showing a character, or showing the blinking cursor.
class DigitView : public platform::UIView {
public:
    struct State {
        enum class Kind { filled, empty, focus };
        Kind kind = Kind::empty;
        std::string character;
        static State filled(std::string c) { return {Kind::filled, std::move(c)}; }
        static State empty() { return {Kind::empty, {}}; }
        static State focus() { return {Kind::focus, {}}; }
    };
    static constexpr const char* kHighlightAnimationKey = "highlightAnimation";

    static std::shared_ptr<DigitView> create();
    DigitView();

    State state;
    const std::shared_ptr<platform::UIImageView> focusView;
    const std::shared_ptr<platform::UILabel> label;
    std::shared_ptr<platform::CABasicAnimation> highlightAnimation;

    void updateState();
    // The platform drops running animations in the background: blink again.
    void resumeHighlightAnimation();

private:
    platform::ObserverToken foregroundObserver_;
};

// A row of boxes, one character each, with a blinking cursor in the box that
// takes the next digit. The control itself is the key input.
class EXPinCodeField : public platform::UIControl {
public:
    static std::shared_ptr<EXPinCodeField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXPinCodeField(const platform::CGRect& frame = platform::CGRect{});

    std::weak_ptr<EXPinCodeFieldDelegate> delegate;
    std::weak_ptr<EXPinCodeFieldDataSource> dataSource;
    const std::shared_ptr<platform::UIStackView> stackView;
    std::vector<std::shared_ptr<DigitView>> digitsView;
    platform::UIKeyboardType keyboardType = platform::UIKeyboardType::numberPad;
    platform::UIReturnKeyType returnKeyType = platform::UIReturnKeyType::done;
    bool enablesReturnKeyAutomatically = false;
    std::shared_ptr<platform::UIView> inputAccessoryView;
    std::string digits;
    bool didLayoutSubview = false;

    // Style, applied to the built boxes as it is set.
    const platform::UIColorPtr& textColor() const { return textColor_; }
    void setTextColor(platform::UIColorPtr color);
    const platform::UIColorPtr& borderColor() const { return borderColor_; }
    void setBorderColor(platform::UIColorPtr color);
    const platform::UIColorPtr& itemBgColor() const { return itemBgColor_; }
    void setItemBgColor(platform::UIColorPtr color);
    const platform::UIColorPtr& itemFocusColor() const { return itemFocusColor_; }
    void setItemFocusColor(platform::UIColorPtr color);
    const platform::UIColorPtr& itemFocusborderColor() const { return itemFocusborderColor_; }
    void setItemFocusborderColor(platform::UIColorPtr color);
    platform::CGFloat cornerRadius() const { return cornerRadius_; }
    // Rounds the boxes; their focus overlays keep the radius they were built with.
    void setCornerRadius(platform::CGFloat radius);
    platform::CGFloat itemsSpacing() const { return itemsSpacing_; }
    void setItemsSpacing(platform::CGFloat spacing);
    const std::shared_ptr<platform::UIFont>& textFont() const { return textFont_; }
    void setTextFont(std::shared_ptr<platform::UIFont> font);

    void layoutSubviews() override;
    bool canBecomeFirstResponder() const override { return true; }
    bool isTextInput() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool hasText() const override { return !digits.empty(); }
    // Takes one digit while the code is not complete.
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    // The pasteboard's text, whole, when the data source takes it.
    void paste() override;
    // The code from the owner; refused when longer than the boxes.
    void set(const std::string& code);
    void reset();
    void updateDigitViews();

private:
    void build();
    int numberOfDigits();
    void forEachBox(const std::function<void(DigitView&)>& apply);

    platform::UIColorPtr textColor_;
    platform::UIColorPtr borderColor_;
    platform::UIColorPtr itemBgColor_;
    platform::UIColorPtr itemFocusColor_;
    platform::UIColorPtr itemFocusborderColor_;
    platform::CGFloat cornerRadius_ = 4;
    platform::CGFloat itemsSpacing_ = 8;
    std::shared_ptr<platform::UIFont> textFont_;
};

using EXPinCodeFieldPtr = std::shared_ptr<EXPinCodeField>;

}  // namespace Tradehall
