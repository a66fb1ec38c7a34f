#include "platform/ui/UITextView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

std::shared_ptr<UITextView> UITextView::create(const CGRect& frame) {
    return std::make_shared<UITextView>(frame);
}

UITextView::UITextView(const CGRect& frame)
    : UIView(frame), font_(UIFont::systemFontOfSize(12)), textColor_(UIColor::blackColor()) {
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
}

UITextView::~UITextView() {
    if (isFirstResponder()) UIResponder::resignFirstResponder();
}

void UITextView::setText(std::string text) {
    text_ = TextUnits::toValidUtf8(text);
    attributedText_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<NSAttributedString> UITextView::attributedText() const {
    return attributedText_ ? attributedText_ : std::make_shared<NSAttributedString>(displayText());
}

void UITextView::setAttributedText(const std::shared_ptr<NSAttributedString>& text) {
    setText(text ? text->string() : std::string());
    attributedText_ = text;
}

void UITextView::setFont(std::shared_ptr<UIFont> font) {
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(12);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = color ? std::move(color) : UIColor::blackColor();
    setNeedsDisplay();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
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
    lastScrolled_ = {location, std::min(range.length, length - location)};
}

NSAttributedString UITextView::displayText() const {
    if (attributedText_) return *attributedText_;
    NSTextAttributes attrs;
    attrs.font = font_;
    attrs.foregroundColor = textColor_;
    NSParagraphStyle style;
    style.alignment = alignment_;
    attrs.paragraphStyle = style;
    return NSAttributedString(text_, attrs);
}

CGFloat UITextView::textWidthFor(CGFloat width) const {
    return std::max<CGFloat>(1, width - inset_.left - inset_.right - 2 * padding_);
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    const CGFloat width = size.width > 0 ? size.width : bounds().size.width;
    NSTextLayout::Options options;
    options.width = textWidthFor(width);
    NSTextLayout layout(text_.empty() ? NSAttributedString(" ", {.font = font_}) : displayText(), options);
    return {width, std::ceil(layout.size().height) + inset_.top + inset_.bottom};
}

CGSize UITextView::intrinsicContentSize() const {
    // A scrolling text view takes the size it is given; otherwise it grows with its text.
    if (scrollEnabled_ || bounds().size.width <= 0) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return {UIViewNoIntrinsicMetric, sizeThatFits(bounds().size).height};
}

void UITextView::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx || text_.empty()) return;
    const CGRect b = bounds();
    NSTextLayout::Options options;
    options.width = textWidthFor(b.size.width);
    NSTextLayout layout(displayText(), options);
    layout.draw(*ctx, {b.origin.x + inset_.left + padding_, b.origin.y + inset_.top});
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) return false;
    if (!UIResponder::becomeFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    editing_ = true;
    if (auto d = delegate()) d->textViewDidBeginEditing(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidBeginEditingNotification, keepAlive);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this)) return false;
    if (!UIResponder::resignFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    editing_ = false;
    if (auto d = delegate()) d->textViewDidEndEditing(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidEndEditingNotification, keepAlive);
    return true;
}

bool UITextView::replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                         const std::string& replacement) {
    if (auto d = delegate(); d && !d->shouldChangeTextIn(*this, range, replacement)) return false;
    if (utf8Offset + utf8Length > text_.size()) return false;
    const auto keepAlive = weak_from_this().lock();
    text_.replace(utf8Offset, utf8Length, replacement);
    attributedText_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (auto d = delegate()) d->textViewDidChange(*this);
    NotificationCenter::defaultCenter().post(UITextViewTextDidChangeNotification, keepAlive);
    return true;
}

void UITextView::insertText(const std::string& typed) {
    if (!editable_) return;
    const std::string clean = TextUnits::toValidUtf8(typed);
    if (clean.empty()) return;
    replace({TextUnits::utf16Length(text_), 0}, text_.size(), 0, clean);
}

void UITextView::deleteBackward() {
    if (!editable_ || text_.empty()) return;
    const auto bounds = TextUnits::graphemeBoundaries(text_);
    const std::size_t start = bounds.size() >= 2 ? bounds[bounds.size() - 2] : 0;
    const auto range = TextUnits::rangeFromUtf8(text_, start, text_.size() - start);
    if (!range) return;
    replace({range->utf16Location, range->utf16Length}, start, text_.size() - start, "");
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (editable_ && !touches.empty() && pointInside(touches.front()->locationInView(this), event)) {
        becomeFirstResponder();
        return;
    }
    UIView::touchesEnded(touches, event);
}

}  // namespace platform
