#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/TextEditor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"

namespace platform {

class UITextField;
class NSTextLayout;

enum class UIKeyboardType {
    defaultType,
    asciiCapable,
    numbersAndPunctuation,
    URL,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
    twitter,
    webSearch,
    asciiCapableNumberPad,
};
enum class UIReturnKeyType { defaultType, go, next, done, search, send };
enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class UITextBorderStyle { none, line, bezel, roundedRect };

// Posted with the field as the object.
inline constexpr const char* UITextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* UITextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
inline constexpr const char* UITextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

// Each hook has the platform's default answer.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
    virtual void textFieldDidEndEditing(UITextField&) {}
    // `range` is in UTF-16 units of the current text; `replacement` is UTF-8.
    virtual bool shouldChangeCharactersIn(UITextField&, NSRange /*range*/, const std::string& /*replacement*/) {
        return true;
    }
    virtual bool textFieldShouldClear(UITextField&) { return true; }
    virtual bool textFieldShouldReturn(UITextField&) { return true; }
};

// One line of editable text. While it is first responder a blinking caret
// shows where typing goes; arrows, Home, End, a tap or a drag move it or
// select (with Shift), typing replaces the selection, Backspace and Delete
// remove, and the pasteboard commands copy, cut, paste and select all. Each
// edit is offered to the delegate first with its real UTF-16 range. Text an
// input method composes shows in place until it is committed. A typed line
// break is the return key: the delegate's should-return and
// editingDidEndOnExit, no text. Setting `text` in code sends no events.
class UITextField : public UIControl {
public:
    static std::shared_ptr<UITextField> create(const CGRect& frame = CGRect{});
    explicit UITextField(const CGRect& frame = CGRect{});
    ~UITextField() override;

    // The text as code reads it: the stored text passed through the text read hook.
    std::string text() const;
    // The text exactly as typed or set.
    const std::string& storedText() const { return text_; }
    virtual void setText(std::string text);
    // A process-wide filter over every read of `text` (the kit uses it to read
    // decimal commas as points); empty for none. Main thread only.
    using TextReadHook = std::function<std::string(const UITextField& field, const std::string& stored)>;
    static void setTextReadHook(TextReadHook hook);
    std::shared_ptr<NSAttributedString> attributedText() const;
    void setAttributedText(const std::shared_ptr<NSAttributedString>& text);
    const std::string& placeholder() const;
    void setPlaceholder(std::string placeholder);
    const std::shared_ptr<NSAttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::shared_ptr<NSAttributedString> placeholder);

    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style);

    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    // What is drawn: the text, or one bullet per character when secure.
    std::string displayedText() const;
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode);
    bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }
    // The built-in clear button, shown by `clearButtonMode` while there is text.
    const std::shared_ptr<UIButton>& clearButton() const { return clearButton_; }
    bool isClearButtonVisible() const;
    // What the clear button does: asks the delegate, empties the text, sends editingChanged.
    void clear();

    const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(UITextFieldViewMode mode);
    const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(UITextFieldViewMode mode);

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }

    // The selection (the caret when empty), in UTF-16 units of the text.
    NSRange selectedRange() const;
    void setSelectedRange(NSRange range);
    // The text an input method is composing, and where it stands (UTF-16 units
    // of the text it will replace); nothing when none is composed.
    std::optional<NSRange> markedTextRange() const;
    const std::string& markedText() const { return editor_.markedText(); }
    // The caret shows now (it blinks on the main clock while editing).
    bool isCaretVisible() const { return editor_.caretShown() && !editor_.hasSelection(); }
    // Where the caret stands, in the field's coordinates.
    CGRect caretRect() const;

    // Layout of the parts, overridable like the platform's.
    virtual CGRect borderRectForBounds(const CGRect& bounds) const { return bounds; }
    virtual CGRect textRectForBounds(const CGRect& bounds) const;
    virtual CGRect placeholderRectForBounds(const CGRect& bounds) const { return textRectForBounds(bounds); }
    virtual CGRect editingRectForBounds(const CGRect& bounds) const { return textRectForBounds(bounds); }
    virtual CGRect clearButtonRectForBounds(const CGRect& bounds) const;
    virtual CGRect leftViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect rightViewRectForBounds(const CGRect& bounds) const;

    // --- Responder ---
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool isTextInput() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    bool hasText() const override { return !text_.empty(); }
    void setMarkedText(const std::string& text, std::size_t cursor) override;
    void unmarkText() override;
    void pressesBegan(const UIKey& key) override;
    void copy() override { editor_.copy(); }
    void cut() override { editor_.cut(); }
    void paste() override { editor_.paste(); }
    void selectAll() override { editor_.selectAll(); }

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

private:
    // What is drawn while editing: the text (or its bullets) with the
    // composition in place, and the maps between its offsets and the text's.
    struct Shown {
        std::string text;
        std::size_t markStart = 0, markEnd = 0;  // the composition's bytes in `text`
        std::size_t toShown(std::size_t textOffset) const;
        std::size_t toText(std::size_t shownOffset) const;
        std::vector<std::size_t> bounds;  // secure: where each character starts in the text
        std::size_t replacedStart = 0, replacedEnd = 0;
        bool secure = false;
    };
    Shown shown() const;
    // The line as laid out in the text rect: where it starts and its layout.
    struct LineGeometry {
        CGRect rect;
        CGPoint origin;
        CGFloat width = 0, height = 0;
    };
    LineGeometry lineGeometry(const Shown& shown, const NSTextLayout& layout) const;
    std::size_t offsetAtPoint(CGPoint point) const;

    // What the editor asks of this view, through `editorClient_`.
    const std::string& editorText() const { return text_; }
    bool editorReplace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length, const std::string& replacement) {
        return replace(range, utf8Offset, utf8Length, replacement);
    }
    bool editorIsMultiline() const { return false; }
    bool editorAllowsCopy() const { return !secure_; }
    void editorStateDidChange();

    bool modeShows(UITextFieldViewMode mode) const;
    // Offers the edit to the delegate; applies it and reports the change when allowed.
    bool replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length, const std::string& replacement);
    void didChangeText();
    void updateAccessoryViews();
    NSTextAttributes textAttributes() const;

    std::string text_;
    std::shared_ptr<NSAttributedString> attributedText_;  // as set, until the text changes
    std::shared_ptr<NSAttributedString> attributedPlaceholder_;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
    bool secure_ = false;
    UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::defaultType;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::never;
    bool clearsOnBeginEditing_ = false;
    std::shared_ptr<UIButton> clearButton_;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::never;
    UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::never;
    std::weak_ptr<UITextFieldDelegate> delegate_;
    bool editing_ = false;
    // Forwards the editor's questions; a member rather than a base, so
    // subclasses in other libraries see no extra base in their vtables.
    struct EditorClient final : TextEditorClient {
        explicit EditorClient(UITextField& o) : owner(o) {}
        UITextField& owner;
        const std::string& editorText() const override { return owner.editorText(); }
        bool editorReplace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                           const std::string& replacement) override {
            return owner.editorReplace(range, utf8Offset, utf8Length, replacement);
        }
        bool editorIsMultiline() const override { return owner.editorIsMultiline(); }
        bool editorAllowsCopy() const override { return owner.editorAllowsCopy(); }
        void editorStateDidChange() override { owner.editorStateDidChange(); }
    };
    EditorClient editorClient_{*this};
    TextEditor editor_{editorClient_};
    CGFloat scrollX_ = 0;  // how far a line wider than the field is moved to keep the caret in view
    bool dragging_ = false;
};

using UITextFieldPtr = std::shared_ptr<UITextField>;

}  // namespace platform
