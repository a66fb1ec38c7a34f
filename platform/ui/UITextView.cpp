/*
 * Shows and edits multi-line text by keeping the UTF-8 string here and leaving caret, selection
 * and composition to a TextEditor. Keys and touches go to the editor, which asks back through its
 * client interface for replacements and line moves; accepted replacements land in replace(), which
 * alters the string, drops the kept layout and then tells the delegate and the notification
 * centre. Offsets shared with the editor count UTF-8 bytes, while layouts, the delegate and the
 * public ranges count UTF-16 units, so values are converted at each crossing. Drawing, caret
 * placement and hit testing each lay text out at the width from textWidthFor() and shift it by
 * textOrigin(), and must agree on both.
 */
#include "platform/ui/UITextView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

namespace {

// Gives the whole string one font, colour and paragraph style. Caret placement, hit testing and
// the composition are laid out from this, not from a stored attributed string.
NSAttributedString textViewLine(const std::string& text, const std::shared_ptr<UIFont>& font,
                                const std::shared_ptr<UIColor>& color, NSTextAlignment alignment) {
    NSTextAttributes attrs;
    attrs.font = font;
    attrs.foregroundColor = color;
    NSParagraphStyle style;
    style.alignment = alignment;
    attrs.paragraphStyle = style;
    return NSAttributedString(text, attrs);
}

}  // namespace

std::shared_ptr<UITextView> UITextView::create(const CGRect& frame) {
    return std::make_shared<UITextView>(frame);
}

UITextView::UITextView(const CGRect& frame)
    : UIView(frame), font_(UIFont::systemFontOfSize(12)), textColor_(UIColor::blackColor()) {
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
}

// The base version is called by name, so no delegate is asked and no end-editing notification is
// posted for a view that is being destroyed. The body belongs in this file because the kept layout
// is a unique_ptr to a type that the header only forward declares.
UITextView::~UITextView() {
    if (isFirstResponder()) UIResponder::resignFirstResponder();
}

void UITextView::setText(std::string text) {
    // Byte offsets are converted to UTF-16 and back all over this class, which relies on the
    // stored string being valid UTF-8.
    text_ = TextUnits::toValidUtf8(text);
    attributedText_.reset();
    textLookDidChange();
    // Comes after the new string is stored, since the editor reads the text back through
    // editorText().
    editor_.textWasReset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// A stored attributed string is returned as the same object each time; plain text gets a newly
// built one per call.
std::shared_ptr<NSAttributedString> UITextView::attributedText() const {
    return attributedText_ ? attributedText_ : std::make_shared<NSAttributedString>(displayText());
}

void UITextView::setAttributedText(const std::shared_ptr<NSAttributedString>& text) {
    // setText() clears attributedText_, so the assignment has to follow it. A null argument leaves
    // the view with empty text and no attributed string.
    setText(text ? text->string() : std::string());
    attributedText_ = text;
    textLookDidChange();
}

void UITextView::setFont(std::shared_ptr<UIFont> font) {
    // font_ is never left null, as a null argument selects the 12 point system font; caretRect()
    // dereferences it unchecked.
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(12);
    textLookDidChange();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = color ? std::move(color) : UIColor::blackColor();
    // Colour changes no measurements, so the intrinsic size stays valid and only the kept layout
    // and the pixels are renewed.
    textLookDidChange();
    setNeedsDisplay();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    textLookDidChange();
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
    // The kept layout needs no explicit drop here: draw() compares its width with the current one
    // and computes the origin afresh on each paint.
    inset_ = inset;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setLineFragmentPadding(CGFloat padding) {
    padding_ = padding;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    invalidateIntrinsicContentSize();
}

void UITextView::scrollRangeToVisible(NSRange range) {
    const std::size_t length = TextUnits::utf16Length(text_);
    const std::size_t location = std::min(range.location, length);
    // Subtracting the clamped location first keeps the sum from overflowing. With 10 units of
    // text, location 8 and length 5 record {8, 2}, and a location with all bits set records {10,
    // 0}.
    lastScrolled_ = {location, std::min(range.length, length - location)};
}

NSAttributedString UITextView::displayText() const {
    // A stored attributed string wins outright, so font_, textColor_ and alignment_ do not affect
    // it. The first edit through replace() discards it, and the text then takes these plain
    // attributes.
    if (attributedText_) return *attributedText_;
    NSTextAttributes attrs;
    attrs.font = font_;
    attrs.foregroundColor = textColor_;
    NSParagraphStyle style;
    style.alignment = alignment_;
    attrs.paragraphStyle = style;
    return NSAttributedString(text_, attrs);
}

void UITextView::textLookDidChange() {
    drawn_ = {};
}

CGFloat UITextView::textWidthFor(CGFloat width) const {
    // Padding is taken from both sides: a width of 100 with no side insets and padding 5 leaves
    // 90. The floor of 1 keeps the layout width positive in a very narrow view.
    return std::max<CGFloat>(1, width - inset_.left - inset_.right - 2 * padding_);
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    const CGFloat width = size.width > 0 ? size.width : bounds().size.width;
    NSTextLayout::Options options;
    options.width = textWidthFor(width);
    // Empty text is measured as a single space in the current font, so an empty view still asks
    // for the height of one line.
    NSTextLayout layout(text_.empty() ? NSAttributedString(" ", {.font = font_}) : displayText(), options);
    // Only the text height is rounded up. With the default insets of 8 above and below, a layout
    // 28.6 high gives 29 + 16 = 45.
    return {width, std::ceil(layout.size().height) + inset_.top + inset_.bottom};
}

// Width is left without a metric in both cases. Before the view has a width there is nothing to
// wrap against, so no height is offered either.
CGSize UITextView::intrinsicContentSize() const {
    // A scrolling text view takes the size it is given; otherwise it grows with its text.
    if (scrollEnabled_ || bounds().size.width <= 0) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return {UIViewNoIntrinsicMetric, sizeThatFits(bounds().size).height};
}

void UITextView::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    NSTextLayout::Options options;
    options.width = textWidthFor(b.size.width);
    const CGPoint o = textOrigin();
    const auto tint = tintColor() ? tintColor() : UIColor::hex(0x007AFF);
    if (!text_.empty() || editor_.hasMarkedText()) {
        std::size_t markStart = 0;
        std::unique_ptr<NSTextLayout> composed;
        if (editor_.hasMarkedText()) {
            const std::string text = shownText(&markStart);
            NSMutableAttributedString styled(textViewLine(text, font_, textColor_, alignment_));
            NSTextAttributes underline;
            underline.underlineStyle = NSUnderlineStyleSingle;
            if (auto r = TextUnits::rangeFromUtf8(text, markStart, editor_.markedText().size()))
                styled.addAttributes(underline, {r->utf16Location, r->utf16Length});
            // This layout lives for one paint and leaves drawn_ alone, so the kept layout can be
            // used again once the composition ends.
            composed = std::make_unique<NSTextLayout>(styled, options);
        } else {
            // Dynamic colours are baked into the layout as the current traits resolve them.
            const UIUserInterfaceStyle style = UITraitCollection::current().userInterfaceStyle;
            if (!drawn_.layout || drawn_.width != options.width || drawn_.style != style)
                drawn_ = {std::make_unique<NSTextLayout>(displayText(), options), options.width, style};
        }
        // drawn_.layout is non-null whenever composed is null, because the branch above has just
        // checked or built it.
        const NSTextLayout& layout = composed ? *composed : *drawn_.layout;
        if (editing_ && editor_.hasSelection()) {
            if (auto r = TextUnits::rangeFromUtf8(text_, editor_.selectionStart(),
                                                  editor_.selectionEnd() - editor_.selectionStart())) {
                // Filled before the text is drawn, so the glyphs lie on top of the highlight.
                ctx->setFillColor(tint->colorWithAlphaComponent(0.25));
                for (const CGRect& rect : layout.rectsForRange({r->utf16Location, r->utf16Length}))
                    ctx->fill({o.x + rect.origin.x, o.y + rect.origin.y, rect.size.width, rect.size.height});
            }
        }
        layout.draw(*ctx, o);
    }
    // Outside the text branch, so an empty view still shows its caret.
    if (isCaretVisible()) {
        ctx->setFillColor(tint);
        ctx->fill(caretRect());
    }
}

bool UITextView::becomeFirstResponder() {
    // Returning early keeps a repeated call from asking the delegate or posting the notification
    // again.
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) return false;
    if (!UIResponder::becomeFirstResponder()) return false;
    // Holds the view through the callbacks below, where the delegate may release the last other
    // reference. It also serves as the notification's object, and is null if no shared_ptr owns
    // the view.
    const auto keepAlive = weak_from_this().lock();
    editing_ = true;
    editor_.textWasReset();
    editor_.setActive(true);
    if (auto d = delegate()) d->textViewDidBeginEditing(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidBeginEditingNotification, keepAlive);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this)) return false;
    if (!UIResponder::resignFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    // Editing state is cleared before the delegate and observers hear of it, so they already see
    // the view as no longer editing.
    editing_ = false;
    editor_.setActive(false);
    if (auto d = delegate()) d->textViewDidEndEditing(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidEndEditingNotification, keepAlive);
    return true;
}

bool UITextView::replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                         const std::string& replacement) {
    if (auto d = delegate(); d && !d->shouldChangeTextIn(*this, range, replacement)) return false;
    // Checked after the delegate has answered, since its callback can change the text and leave
    // the editor's offsets past the end.
    if (utf8Offset + utf8Length > text_.size()) return false;
    const auto keepAlive = weak_from_this().lock();
    // The selection is not reset here as setText() does it, because the request came from the
    // editor itself.
    text_.replace(utf8Offset, utf8Length, replacement);
    attributedText_.reset();
    textLookDidChange();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (auto d = delegate()) d->textViewDidChange(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidChangeNotification, keepAlive);
    return true;
}

void UITextView::insertText(const std::string& typed) {
    if (!editable_) return;
    editor_.insertText(typed);
}

void UITextView::deleteBackward() {
    if (!editable_) return;
    editor_.deleteBackward();
}

void UITextView::pressesBegan(const UIKey& key) {
    if (isFirstResponder() && editable_) {
        // Plain Return becomes a line break before the editor sees the key; Return as part of a
        // shortcut goes on to handleKey(). Keys the editor declines reach UIView.
        if (key.keyCode == UIKeyboardHIDUsage::keyboardReturnOrEnter && !key.isShortcut()) {
            editor_.insertText("\n");
            return;
        }
        if (editor_.handleKey(key)) return;
    }
    UIView::pressesBegan(key);
}

NSRange UITextView::selectedRange() const {
    const auto r =
        TextUnits::rangeFromUtf8(text_, editor_.selectionStart(), editor_.selectionEnd() - editor_.selectionStart());
    return r ? NSRange{r->utf16Location, r->utf16Length} : NSRange{};
}

void UITextView::setSelectedRange(NSRange range) {
    const std::size_t length = TextUnits::utf16Length(text_);
    const std::size_t from = std::min(range.location, length);
    // Clamped like scrollRangeToVisible(), then converted to byte offsets; a position with no byte
    // offset falls back to the end of the text.
    const std::size_t to = from + std::min(range.length, length - from);
    editor_.select(TextUnits::utf8Offset(text_, from).value_or(text_.size()),
                   TextUnits::utf8Offset(text_, to).value_or(text_.size()));
}

std::string UITextView::shownText(std::size_t* markStart) const {
    std::string shown = text_;
    if (editor_.hasMarkedText()) {
        shown.replace(editor_.selectionStart(), editor_.selectionEnd() - editor_.selectionStart(),
                      editor_.markedText());
        // Written only during a composition, so callers set their variable to 0 beforehand.
        if (markStart) *markStart = editor_.selectionStart();
    }
    return shown;
}

// Maps a byte offset in text_ to one in shownText(). With bytes 2 to 4 selected and 3 bytes of
// marked text, offset 5 becomes 5 - 2 + 3 = 6, while offset 3, inside the replaced part, becomes
// 2.
std::size_t UITextView::shownOffset(std::size_t p) const {
    if (!editor_.hasMarkedText()) return p;
    const std::size_t s = editor_.selectionStart(), e = editor_.selectionEnd();
    if (p <= s) return p;
    if (p >= e) return p - (e - s) + editor_.markedText().size();
    return s;
}

CGPoint UITextView::textOrigin() const {
    const CGRect b = bounds();
    return {b.origin.x + inset_.left + padding_, b.origin.y + inset_.top};
}

CGRect UITextView::caretRect() const {
    std::size_t markStart = 0;
    const std::string shown = shownText(&markStart);
    NSTextLayout::Options options;
    options.width = textWidthFor(bounds().size.width);
    NSTextLayout layout(textViewLine(shown, font_, textColor_, alignment_), options);
    std::size_t at = shownOffset(editor_.caret());
    // During a composition the caret follows the cursor inside the marked text, so the mapped
    // offset is replaced.
    if (editor_.hasMarkedText()) at = markStart + editor_.markedCursor();
    CGRect c = layout.caretRectForPosition(TextUnits::utf16Index(shown, at).value_or(0));
    if (c.size.height <= 0) c.size.height = font_->lineHeight();
    const CGPoint o = textOrigin();
    // The bar is 2 wide and centred on the position: a caret at x 40 covers 39 to 41.
    return {o.x + c.origin.x - 1, o.y + c.origin.y, 2, c.size.height};
}

// Takes a point in view coordinates and answers with a byte offset in text_, without any
// composition.
std::size_t UITextView::offsetAtPoint(CGPoint p) const {
    NSTextLayout::Options options;
    options.width = textWidthFor(bounds().size.width);
    NSTextLayout layout(textViewLine(text_, font_, textColor_, alignment_), options);
    const CGPoint o = textOrigin();
    const std::size_t index = layout.closestPositionToPoint({p.x - o.x, p.y - o.y});
    return TextUnits::utf8Offset(text_, index).value_or(text_.size());
}

std::optional<std::size_t> UITextView::editorPositionOnAdjacentLine(std::size_t offset, bool up) const {
    NSTextLayout::Options options;
    options.width = textWidthFor(bounds().size.width);
    NSTextLayout layout(textViewLine(text_, font_, textColor_, alignment_), options);
    if (layout.lineCount() == 0) return std::nullopt;
    const CGRect c = layout.caretRectForPosition(TextUnits::utf16Index(text_, offset).value_or(0));
    // Aims half a caret height into the neighbouring line. For a caret spanning y 14 to 28, up
    // probes 7 and down probes 35; from the first line, up probes -7 and finds nothing.
    const CGFloat y = up ? c.origin.y - c.size.height / 2 : c.maxY() + c.size.height / 2;
    // Above the first line and below the last there is no line to go to.
    if (y < 0 || y > layout.size().height) return std::nullopt;
    // A caret after a final line break stands on a line of its own, below the text.
    const std::size_t index = layout.closestPositionToPoint({c.origin.x, y});
    return TextUnits::utf8Offset(text_, index).value_or(text_.size());
}

void UITextView::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    dragging_ = false;
    if (isFirstResponder() && !touches.empty()) {
        // The composition is ended first because offsetAtPoint() lays out text_ alone, and marked
        // text on screen would shift the positions.
        editor_.unmarkText();
        editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)));
        dragging_ = true;
        return;
    }
    UIView::touchesBegan(touches, event);
}

void UITextView::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (dragging_ && !touches.empty()) {
        editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)), true);
        return;
    }
    UIView::touchesMoved(touches, event);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    // Finishes a touch that began while the view was already first responder. Otherwise a touch
    // lifted inside an editable view starts editing, and the caret is placed only if
    // becomeFirstResponder() succeeds, after it has reset the editor.
    if (dragging_) {
        dragging_ = false;
        return;
    }
    if (editable_ && !touches.empty() && pointInside(touches.front()->locationInView(this), event)) {
        if (becomeFirstResponder()) editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)));
        return;
    }
    UIView::touchesEnded(touches, event);
}

}  // namespace platform
