#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/Observable.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/fields/EXViewStateUpdater.hpp"

namespace Tradehall {

// An input view built around one text field: every text property and
// operation acts on that field, so forms treat all such views alike. A
// conformer supplies `baseField` and the view its highlight falls back to.
class EXTextFieldProtocol : public EXInputHighlightable {
public:
    virtual std::shared_ptr<platform::UITextField> baseField() const = 0;

    // --- Text input ---
    std::string text() const { return baseField()->text(); }
    void setText(const std::string& text) { baseField()->setText(text); }
    platform::UIColorPtr textColor() const { return baseField()->textColor(); }
    void setTextColor(platform::UIColorPtr color) { baseField()->setTextColor(std::move(color)); }
    platform::NSTextAlignment textAlignment() const { return baseField()->textAlignment(); }
    void setTextAlignment(platform::NSTextAlignment alignment) { baseField()->setTextAlignment(alignment); }
    std::shared_ptr<platform::UIFont> font() const { return baseField()->font(); }
    // The placeholder takes the new font too, keeping its colour.
    void setFont(std::shared_ptr<platform::UIFont> font);
    std::shared_ptr<platform::NSAttributedString> attributedText() const { return baseField()->attributedText(); }
    void setAttributedText(const std::shared_ptr<platform::NSAttributedString>& text) {
        baseField()->setAttributedText(text);
    }
    platform::UIKeyboardType keyboardType() const { return baseField()->keyboardType(); }
    void setKeyboardType(platform::UIKeyboardType type) { baseField()->setKeyboardType(type); }
    platform::UIReturnKeyType returnKeyType() const { return baseField()->returnKeyType(); }
    void setReturnKeyType(platform::UIReturnKeyType type) { baseField()->setReturnKeyType(type); }
    bool isSecureTextEntry() const { return baseField()->isSecureTextEntry(); }
    void setSecureTextEntry(bool secure) { baseField()->setSecureTextEntry(secure); }
    // `hasText`, `insertText` and `deleteBackward` are the responder's own:
    // conformers answer them from `baseField`.
    bool isEmpty() const { return !baseField()->hasText(); }

    // --- Text field ---
    // The plain text of the attributed placeholder, else the plain one; none when empty.
    std::optional<std::string> placeholder() const;
    // Through `setAttributedPlaceholder` in the theme's regular 14-point font and "bText2".
    void setPlaceholder(const std::optional<std::string>& text);
    std::shared_ptr<platform::NSAttributedString> attributedPlaceholder() const {
        return baseField()->attributedPlaceholder();
    }
    void setAttributedPlaceholderText(std::shared_ptr<platform::NSAttributedString> placeholder) {
        baseField()->setAttributedPlaceholder(std::move(placeholder));
    }
    bool clearsOnBeginEditing() const { return baseField()->clearsOnBeginEditing(); }
    void setClearsOnBeginEditing(bool clears) { baseField()->setClearsOnBeginEditing(clears); }
    bool isEditing() const { return baseField()->isEditing(); }
    platform::UITextFieldViewMode clearButtonMode() const { return baseField()->clearButtonMode(); }
    void setClearButtonMode(platform::UITextFieldViewMode mode) { baseField()->setClearButtonMode(mode); }

    // No text clears the placeholder; otherwise the text in the font (the
    // view's font when none) and the colour.
    void setAttributedPlaceholder(const std::optional<std::string>& text,
                                  std::shared_ptr<platform::UIFont> font = nullptr,
                                  platform::UIColorPtr color = nullptr);
    // The field's text as it changes (absent as ""), repeats dropped.
    rx::Observable<std::string> textDidChangeSignal() const;

    // --- Highlight: the field's own begin and end notifications ---
    platform::NotificationName textDidBeginEditingNotification() const override {
        return platform::UITextFieldTextDidBeginEditingNotification;
    }
    platform::NotificationName textDidEndEditingNotification() const override {
        return platform::UITextFieldTextDidEndEditingNotification;
    }
    const void* textEditingStateObject() const override {
        return static_cast<const platform::UIView*>(baseField().get());
    }
};

}  // namespace Tradehall
