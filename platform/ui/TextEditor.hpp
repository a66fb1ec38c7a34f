#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/text/NSString.hpp"
#include "platform/ui/UIKey.hpp"

namespace platform {

// What the editor needs of the view whose text it edits.
class TextEditorClient {
public:
    virtual ~TextEditorClient() = default;
    virtual const std::string& editorText() const = 0;
    // Offers the edit to the delegate and applies it when allowed: `range` in
    // UTF-16 units for the delegate, the same range in UTF-8 bytes to apply.
    virtual bool editorReplace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                               const std::string& replacement) = 0;
    virtual bool editorIsMultiline() const = 0;
    // Secure fields let nothing out through the pasteboard.
    virtual bool editorAllowsCopy() const { return true; }
    // The caret position one line up or down from `offset`, for multi-line text.
    virtual std::optional<std::size_t> editorPositionOnAdjacentLine(std::size_t /*offset*/, bool /*up*/) const {
        return std::nullopt;
    }
    // The selection, the composition or the caret's visibility changed.
    virtual void editorStateDidChange() = 0;
};

// The editing state and commands shared by the single- and multi-line text
// views: a selection between grapheme boundaries, text an input method is
// still composing, the pasteboard commands, the editing keys and the caret's
// blinking on the main clock. Offsets are UTF-8 bytes of the client's text.
class TextEditor {
public:
    explicit TextEditor(TextEditorClient& client);
    ~TextEditor();
    TextEditor(const TextEditor&) = delete;
    TextEditor& operator=(const TextEditor&) = delete;

    // --- Selection ---
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    // Moves the caret (keeping the anchor when extending), snapped to a grapheme boundary.
    void setCaret(std::size_t offset, bool extend = false);
    void select(std::size_t start, std::size_t end);
    // After the text was replaced from code: the caret goes to the end.
    void textWasReset();

    // --- Composition ---
    const std::string& markedText() const { return marked_; }
    std::size_t markedCursor() const { return markedCursor_; }
    bool hasMarkedText() const { return !marked_.empty(); }
    void setMarkedText(const std::string& text, std::size_t cursor);
    void unmarkText();

    // --- Editing ---
    // Replaces the selection (or the composition) with typed or pasted text.
    void insertText(const std::string& text);
    void deleteBackward();
    void deleteForward();
    void copy();
    void cut();
    void paste();
    void selectAll();
    // Acts on an editing key: true when it was one (arrows, Home, End,
    // Delete, Backspace, the pasteboard shortcuts).
    bool handleKey(const UIKey& key);

    // --- Caret ---
    // Starts or stops blinking as editing begins and ends.
    void setActive(bool active);
    bool isActive() const { return active_; }
    // The caret shows now (it blinks while editing, and shows at once after any change).
    bool caretShown() const { return active_ && caretOn_; }
    static constexpr double kBlinkInterval = 0.5;

private:
    // Replaces [start, end) with text through the client; the caret follows the new text.
    bool replaceRange(std::size_t start, std::size_t end, const std::string& text);
    std::size_t previousBoundary(std::size_t offset) const;
    std::size_t nextBoundary(std::size_t offset) const;
    std::size_t lineStart(std::size_t offset) const;
    std::size_t lineEnd(std::size_t offset) const;
    void changed();
    void scheduleBlink();

    TextEditorClient& client_;
    std::size_t anchor_ = 0, caret_ = 0;
    std::string marked_;
    std::size_t markedCursor_ = 0;
    bool active_ = false;
    bool caretOn_ = true;
    TaskId blink_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
