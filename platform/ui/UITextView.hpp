#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/TextEditor.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class NSTextLayout;

class UITextView;

// Posted with the text view as the object.
inline constexpr const char* UITextViewTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
inline constexpr const char* UITextViewTextDidChangeNotification = "UITextViewTextDidChangeNotification";
inline constexpr const char* UITextViewTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";

class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual bool textViewShouldEndEditing(UITextView&) { return true; }
    virtual void textViewDidEndEditing(UITextView&) {}
    // `range` is in UTF-16 units of the current text; `replacement` is UTF-8.
    virtual bool shouldChangeTextIn(UITextView&, NSRange /*range*/, const std::string& /*replacement*/) { return true; }
    virtual void textViewDidChange(UITextView&) {}
};

// Multi-line editable text, edited as a text field is (caret, selection,
// pasteboard, composition; line breaks are text here, and Up, Down, Home and
// End keep to lines). Each edit is offered to the delegate first as a UTF-16
// range, then reported by textViewDidChange and the change notification.
// Setting `text` in code reports nothing.
class UITextView : public UIView {
public:
    static std::shared_ptr<UITextView> create(const CGRect& frame = CGRect{});
    explicit UITextView(const CGRect& frame = CGRect{});
    ~UITextView() override;

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);
    std::shared_ptr<NSAttributedString> attributedText() const;
    void setAttributedText(const std::shared_ptr<NSAttributedString>& text);
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // Space around the text inside the bounds; lines also keep
    // `lineFragmentPadding` from each side.
    UIEdgeInsets textContainerInset() const { return inset_; }
    void setTextContainerInset(UIEdgeInsets inset);
    CGFloat lineFragmentPadding() const { return padding_; }
    void setLineFragmentPadding(CGFloat padding);

    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);

    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { delegate_ = delegate; }

    // Brings a range into view. Text that does not fit is clipped, so this
    // records the request, clamped to the text; a location past the end
    // (such as all bits set) means the end.
    void scrollRangeToVisible(NSRange range);
    NSRange lastScrolledRange() const { return lastScrolled_; }

    // The selection (the caret when empty), in UTF-16 units of the text.
    NSRange selectedRange() const;
    void setSelectedRange(NSRange range);
    bool isCaretVisible() const { return editor_.caretShown() && !editor_.hasSelection(); }
    // Where the caret stands, in the view's coordinates.
    CGRect caretRect() const;

    // --- Responder ---
    bool canBecomeFirstResponder() const override { return editable_; }
    bool isTextInput() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    bool hasText() const override { return !text_.empty(); }
    void setMarkedText(const std::string& text, std::size_t cursor) override { editor_.setMarkedText(text, cursor); }
    void unmarkText() override { editor_.unmarkText(); }
    void pressesBegan(const UIKey& key) override;
    void copy() override { editor_.copy(); }
    void cut() override { editor_.cut(); }
    void paste() override { editor_.paste(); }
    void selectAll() override { editor_.selectAll(); }
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    // The height the text needs at the given width (the width is kept).
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;

private:
    // The text as drawn while editing: the composition in place of the selection.
    std::string shownText(std::size_t* markStart = nullptr) const;
    std::size_t shownOffset(std::size_t textOffset) const;
    CGPoint textOrigin() const;
    std::size_t offsetAtPoint(CGPoint point) const;

    // What the editor asks of this view, through `editorClient_`.
    const std::string& editorText() const { return text_; }
    bool editorReplace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length, const std::string& replacement) {
        return replace(range, utf8Offset, utf8Length, replacement);
    }
    bool editorIsMultiline() const { return true; }
    std::optional<std::size_t> editorPositionOnAdjacentLine(std::size_t offset, bool up) const;
    void editorStateDidChange() { setNeedsDisplay(); }

    bool replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length, const std::string& replacement);
    NSAttributedString displayText() const;
    CGFloat textWidthFor(CGFloat width) const;
    // The text, font, colour or alignment changed: the kept layout no longer draws it.
    void textLookDidChange();

    std::string text_;
    std::shared_ptr<NSAttributedString> attributedText_;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UIEdgeInsets inset_{8, 0, 8, 0};
    CGFloat padding_ = 5;
    bool editable_ = true;
    bool selectable_ = true;
    bool scrollEnabled_ = true;
    bool editing_ = false;
    NSRange lastScrolled_{};
    std::weak_ptr<UITextViewDelegate> delegate_;
    // The text as last drawn (without a composition), kept while it and its
    // width stay: laying it out again each paint is most of the paint.
    struct DrawnLayout {
        std::unique_ptr<NSTextLayout> layout;
        CGFloat width = 0;
        UIUserInterfaceStyle style = UIUserInterfaceStyle::unspecified;
    };
    DrawnLayout drawn_;
    // Forwards the editor's questions; a member rather than a base, so
    // subclasses in other libraries see no extra base in their vtables.
    struct EditorClient final : TextEditorClient {
        explicit EditorClient(UITextView& o) : owner(o) {}
        UITextView& owner;
        const std::string& editorText() const override { return owner.editorText(); }
        bool editorReplace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                           const std::string& replacement) override {
            return owner.editorReplace(range, utf8Offset, utf8Length, replacement);
        }
        bool editorIsMultiline() const override { return owner.editorIsMultiline(); }
        std::optional<std::size_t> editorPositionOnAdjacentLine(std::size_t offset, bool up) const override {
            return owner.editorPositionOnAdjacentLine(offset, up);
        }
        void editorStateDidChange() override { owner.editorStateDidChange(); }
    };
    EditorClient editorClient_{*this};
    TextEditor editor_{editorClient_};
    bool dragging_ = false;
};

using UITextViewPtr = std::shared_ptr<UITextView>;

}  // namespace platform
