#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/NotificationCenter.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UITextView.hpp"

namespace Tradehall {

class EXExpandTextView;

// What a text view's delegate may also adopt to hear of height changes.
class EXExpandTextViewDelegate {
public:
    virtual ~EXExpandTextViewDelegate() = default;
    virtual void textViewDidChangeHeight(EXExpandTextView& textView, platform::CGFloat height) = 0;
};

// A multi-line input that grows with its text between a minimum and a
// maximum height, draws a placeholder while empty, cuts input at a maximum
// length and trims white space when editing ends.
class EXExpandTextView : public platform::UITextView {
public:
    static std::shared_ptr<EXExpandTextView> create(const platform::CGRect& frame = {});
    explicit EXExpandTextView(const platform::CGRect& frame);

    platform::NSLayoutConstraintPtr heightConstraint;
    // In user-perceived characters; 0 or less: no limit.
    int maxLength = 0;
    bool trimWhiteSpaceWhenEndEditing = true;
    std::string oldText;
    platform::CGSize oldSize{};
    bool shouldScrollAfterHeightChanged = false;

    platform::CGFloat minHeight() const { return minHeight_; }
    void setMinHeight(platform::CGFloat height);
    platform::CGFloat maxHeight() const { return maxHeight_; }
    void setMaxHeight(platform::CGFloat height);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::shared_ptr<platform::UIColor>& placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::NSAttributedString>& attributedPlaceholder() const {
        return attributedPlaceholder_;
    }
    void setAttributedPlaceholder(std::shared_ptr<platform::NSAttributedString> placeholder);

    void setText(std::string text) override;
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(const platform::CGRect& rect) override;

    // The placeholder a draw into `rect` shows and where; none while there is text.
    struct Placeholder {
        std::shared_ptr<platform::NSAttributedString> text;
        platform::CGRect rect;
    };
    std::optional<Placeholder> placeholderToDraw(const platform::CGRect& rect) const;

    virtual void textDidChange(const platform::Notification& notification);
    virtual void textDidEndEditing(const platform::Notification& notification);

private:
    void build();
    void measure();
    void scrollToInsertion();

    platform::CGFloat minHeight_ = 0;
    platform::CGFloat maxHeight_ = 0;
    std::optional<std::string> placeholder_;
    std::shared_ptr<platform::UIColor> placeholderColor_;
    std::shared_ptr<platform::NSAttributedString> attributedPlaceholder_;
    platform::ObserverToken changeToken_;
    platform::ObserverToken endToken_;
};

}  // namespace Tradehall
