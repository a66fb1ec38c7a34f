/*
 * Keeps the caret, the selection and half-typed input-method text for a text control whose text
 * stays with the client. Positions are byte offsets into the client's UTF-8 text, and the
 * selection lies between anchor_ and caret_. Typing, deleting and pasting meet in replaceRange(),
 * which asks the client to make the edit, while moves go through setCaret(). Both report through
 * changed(), which lights the caret, restarts its blinking if active and tells the client.
 */
#include "platform/ui/TextEditor.hpp"

#include <algorithm>

#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIPasteboard.hpp"

namespace platform {

TextEditor::TextEditor(TextEditorClient& client) : client_(client) {}

TextEditor::~TextEditor() {
    *alive_ = false;
    if (blink_ != 0) DispatchQueue::main().cancel(blink_);
}

// --- Boundaries ---

std::size_t TextEditor::previousBoundary(std::size_t offset) const {
    const auto bounds = TextUnits::graphemeBoundaries(client_.editorText());
    // lower_bound finds the first boundary at or after offset, so the one before it is strictly
    // earlier, even when offset is itself a boundary.
    auto it = std::lower_bound(bounds.begin(), bounds.end(), offset);
    return it == bounds.begin() ? 0 : *std::prev(it);
}

std::size_t TextEditor::nextBoundary(std::size_t offset) const {
    const auto bounds = TextUnits::graphemeBoundaries(client_.editorText());
    auto it = std::upper_bound(bounds.begin(), bounds.end(), offset);
    return it == bounds.end() ? client_.editorText().size() : *it;
}

std::size_t TextEditor::lineStart(std::size_t offset) const {
    if (!client_.editorIsMultiline()) return 0;
    const std::string& t = client_.editorText();
    // The search starts one before offset so that a caret sitting on a line break stays on the
    // line it ends. In "ab\ncd" offset 4 finds the break at 2 and gives 3, while offset 2 gives 0.
    const auto at = t.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
    return offset == 0 || at == std::string::npos ? 0 : at + 1;
}

std::size_t TextEditor::lineEnd(std::size_t offset) const {
    const std::string& t = client_.editorText();
    if (!client_.editorIsMultiline()) return t.size();
    const auto at = t.find('\n', offset);
    return at == std::string::npos ? t.size() : at;
}

// --- Selection ---

void TextEditor::setCaret(std::size_t offset, bool extend) {
    const std::string& t = client_.editorText();
    offset = std::min(offset, t.size());
    // Land on a boundary a user can see: never inside a character or cluster.
    const auto bounds = TextUnits::graphemeBoundaries(t);
    // With boundaries 0, 1 and 3, offset 2 falls back to 1.
    if (!std::binary_search(bounds.begin(), bounds.end(), offset)) offset = previousBoundary(offset);
    caret_ = offset;
    if (!extend) anchor_ = offset;
    changed();
}

void TextEditor::select(std::size_t start, std::size_t end) {
    // The first call puts both ends at start and the second moves only the caret, so end may lie
    // before start.
    setCaret(start);
    setCaret(end, true);
}

void TextEditor::selectAll() {
    select(0, client_.editorText().size());
}

void TextEditor::textWasReset() {
    marked_.clear();
    anchor_ = caret_ = client_.editorText().size();
    changed();
}

// --- Composition ---

void TextEditor::setMarkedText(const std::string& text, std::size_t cursor) {
    // The composed text stays out of the client's text until insertText() commits it; an empty
    // string ends the composition.
    marked_ = TextUnits::toValidUtf8(text);
    markedCursor_ = std::min(cursor, marked_.size());
    changed();
}

void TextEditor::unmarkText() {
    if (marked_.empty()) return;
    marked_.clear();
    markedCursor_ = 0;
    changed();
}

// --- Editing ---

bool TextEditor::replaceRange(std::size_t start, std::size_t end, const std::string& text) {
    const std::string& t = client_.editorText();
    // Needs start <= end, as the length is unsigned. The client gets the place in UTF-16 units and
    // in bytes; a range that can't be converted changes nothing.
    const auto range = TextUnits::rangeFromUtf8(t, start, end - start);
    if (!range) return false;
    const std::size_t before = t.size();
    if (!client_.editorReplace({range->utf16Location, range->utf16Length}, start, end - start, text)) {
        changed();  // a refused edit still shows the caret again
        return false;
    }
    // The delegate may have rewritten the text itself; keep the caret inside it.
    const std::size_t after = client_.editorText().size();
    // Replacing bytes 1 to 3 of a 5 byte text with 3 bytes should leave 6, and the caret goes to
    // 4. Any other length means the client changed more, so the caret goes to the end.
    const std::size_t expected = before - (end - start) + text.size();
    const std::size_t at = after == expected ? start + text.size() : after;
    anchor_ = caret_ = std::min(at, after);
    changed();
    return true;
}

void TextEditor::insertText(const std::string& typed) {
    std::string clean = TextUnits::toValidUtf8(typed);
    // One line holds no line breaks: pasted ones become spaces.
    if (!client_.editorIsMultiline())
        std::replace_if(
            clean.begin(), clean.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    marked_.clear();
    markedCursor_ = 0;
    // Empty input still deletes a selection. Without one no edit is made, but the client must hear
    // that the composition is gone.
    if (clean.empty() && !hasSelection()) {
        changed();
        return;
    }
    replaceRange(selectionStart(), selectionEnd(), clean);
}

void TextEditor::deleteBackward() {
    // While composing, the whole composition is dropped and the stored text is left alone;
    // deleteForward() does nothing in that state.
    if (hasMarkedText()) {
        unmarkText();
        return;
    }
    if (hasSelection()) {
        replaceRange(selectionStart(), selectionEnd(), "");
    } else if (caret_ > 0) {
        replaceRange(previousBoundary(caret_), caret_, "");
    }
}

void TextEditor::deleteForward() {
    if (hasMarkedText()) return;
    if (hasSelection()) {
        replaceRange(selectionStart(), selectionEnd(), "");
    } else if (caret_ < client_.editorText().size()) {
        replaceRange(caret_, nextBoundary(caret_), "");
    }
}

void TextEditor::copy() {
    if (!hasSelection() || !client_.editorAllowsCopy()) return;
    UIPasteboard::general().setString(client_.editorText().substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextEditor::cut() {
    // Tests the same conditions as copy(), so text is never removed when copy() would have refused
    // to put it on the pasteboard.
    if (!hasSelection() || !client_.editorAllowsCopy()) return;
    copy();
    replaceRange(selectionStart(), selectionEnd(), "");
}

void TextEditor::paste() {
    const auto text = UIPasteboard::general().string();
    if (!text || text->empty()) return;
    insertText(*text);
}

bool TextEditor::handleKey(const UIKey& key) {
    const bool extend = key.has(UIKeyModifierShift);
    const std::string& t = client_.editorText();
    if (key.isShortcut()) {
        switch (key.keyCode) {
            case UIKeyboardHIDUsage::keyboardA:
                selectAll();
                return true;
            case UIKeyboardHIDUsage::keyboardC:
                copy();
                return true;
            case UIKeyboardHIDUsage::keyboardX:
                cut();
                return true;
            case UIKeyboardHIDUsage::keyboardV:
                paste();
                return true;
            default:
                break;
        }
    }
    // Keys that move or delete wait while an input method composes: they are its own.
    const bool composing = hasMarkedText();
    switch (key.keyCode) {
        case UIKeyboardHIDUsage::keyboardLeftArrow:
            if (composing) return true;
            // A plain arrow collapses a selection to its edge without a further step: from 2 to 6,
            // Left lands on 2 and Right on 6. With Shift the caret moves and the anchor stays.
            if (hasSelection() && !extend) {
                setCaret(selectionStart());
            } else {
                setCaret(previousBoundary(caret_), extend);
            }
            return true;
        case UIKeyboardHIDUsage::keyboardRightArrow:
            if (composing) return true;
            if (hasSelection() && !extend) {
                setCaret(selectionEnd());
            } else {
                setCaret(nextBoundary(caret_), extend);
            }
            return true;
        case UIKeyboardHIDUsage::keyboardUpArrow:
        case UIKeyboardHIDUsage::keyboardDownArrow: {
            if (composing) return true;
            const bool up = key.keyCode == UIKeyboardHIDUsage::keyboardUpArrow;
            auto to = client_.editorPositionOnAdjacentLine(caret_, up);
            // On the first or last line (and in one line) up and down go to the ends.
            setCaret(to ? *to : (up ? 0 : t.size()), extend);
            return true;
        }
        case UIKeyboardHIDUsage::keyboardHome:
            if (composing) return true;
            setCaret(lineStart(caret_), extend);
            return true;
        case UIKeyboardHIDUsage::keyboardEnd:
            if (composing) return true;
            setCaret(lineEnd(caret_), extend);
            return true;
        case UIKeyboardHIDUsage::keyboardDeleteOrBackspace:
            deleteBackward();
            return true;
        case UIKeyboardHIDUsage::keyboardDeleteForward:
            deleteForward();
            return true;
        default:
            return false;
    }
}

// --- Caret ---

void TextEditor::setActive(bool active) {
    if (active == active_) return;
    // Set before changed(), which starts the blinking only when active_ is true.
    active_ = active;
    if (!active) {
        marked_.clear();
        if (blink_ != 0) DispatchQueue::main().cancel(blink_);
        blink_ = 0;
        client_.editorStateDidChange();
        return;
    }
    changed();
}

void TextEditor::changed() {
    // Each move or edit starts the blink over with the caret lit, so it stays visible during
    // steady typing.
    caretOn_ = true;
    if (active_) scheduleBlink();
    client_.editorStateDidChange();
}

void TextEditor::scheduleBlink() {
    if (blink_ != 0) DispatchQueue::main().cancel(blink_);
    blink_ = DispatchQueue::main().schedule(kBlinkInterval, [this, alive = alive_] {
        // The captured flag is shared and outlives the editor, so it has to be tested before any
        // member is touched.
        if (!*alive) return;
        blink_ = 0;
        if (!active_) return;
        caretOn_ = !caretOn_;
        client_.editorStateDidChange();
        scheduleBlink();
    });
}

}  // namespace platform
