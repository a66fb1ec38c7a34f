/*
 * Keeps a text view's height constraint in step with its text. Text changes, new limits and layout
 * passes all lead to measure, which compares the text and size with the last ones seen, works out
 * a height and updates the constraint. The delegate hears of a changed height at once, but
 * scrolling waits for a later pass that finds the height settled. Two notifications drive cutting
 * to the maximum length and trimming, and the placeholder is painted separately in draw.
 */
#include "tradehall/base/kit/views/controls/EXExpandTextView.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace Tradehall {

using platform::CGFloat;

// build runs after make_shared because it takes a weak pointer from shared_from_this, which needs
// an owner.
std::shared_ptr<EXExpandTextView> EXExpandTextView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXExpandTextView>(frame);
    view->build();
    return view;
}

EXExpandTextView::EXExpandTextView(const platform::CGRect& frame)
    : platform::UITextView(frame), placeholderColor_(platform::UIColor::colorWithWhite(0.8, 1)) {}

void EXExpandTextView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    setContentMode(platform::UIViewContentMode::redraw);
    // Adopts an equal-height constraint the view already holds on itself, so measure adjusts that
    // one instead of adding a rival. With several matches the last one wins; with none, measure
    // creates its own.
    for (const auto& constraint : constraints()) {
        if (constraint->firstItem().get() == this &&
            constraint->firstAttribute() == platform::NSLayoutAttribute::height &&
            constraint->relation() == platform::NSLayoutRelation::equal) {
            heightConstraint = constraint;
        }
    }
    // The observers hold the view weakly, so being subscribed doesn't keep it alive, and a
    // notification that arrives after its end does nothing.
    std::weak_ptr<EXExpandTextView> weak = std::static_pointer_cast<EXExpandTextView>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    changeToken_ = center.addObserver(platform::UITextViewTextDidChangeNotification, this,
                                      [weak](const platform::Notification& n) {
                                          if (auto self = weak.lock()) self->textDidChange(n);
                                      });
    endToken_ = center.addObserver(platform::UITextViewTextDidEndEditingNotification, this,
                                   [weak](const platform::Notification& n) {
                                       if (auto self = weak.lock()) self->textDidEndEditing(n);
                                   });
}

void EXExpandTextView::setMinHeight(CGFloat height) {
    minHeight_ = height;
    // Forgetting the last size makes measure run in full for any view with a non-zero size; with
    // unchanged text and bounds it would otherwise return before applying the new limit.
    oldSize = {};
    setNeedsLayout();
    layoutIfNeeded();
}

void EXExpandTextView::setMaxHeight(CGFloat height) {
    maxHeight_ = height;
    oldSize = {};
    setNeedsLayout();
    layoutIfNeeded();
}

void EXExpandTextView::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    // A redraw is enough here, since measure looks at the text and never at the placeholder.
    setNeedsDisplay();
}

void EXExpandTextView::setPlaceholderColor(std::shared_ptr<platform::UIColor> color) {
    placeholderColor_ = std::move(color);
    setNeedsDisplay();
}

void EXExpandTextView::setAttributedPlaceholder(std::shared_ptr<platform::NSAttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    setNeedsDisplay();
}

void EXExpandTextView::setText(std::string text) {
    UITextView::setText(std::move(text));
    // The redraw shows or removes the placeholder, and the layout pass lets measure adapt the
    // height.
    setNeedsDisplay();
    setNeedsLayout();
}

// Width is left open and 30 is a fixed natural height; growth comes from the height constraint,
// not from this value.
platform::CGSize EXExpandTextView::intrinsicContentSize() const {
    return {platform::UIViewNoIntrinsicMetric, 30};
}

void EXExpandTextView::layoutSubviews() {
    UITextView::layoutSubviews();
    measure();
}

// Layout can run many times for the same content, so the pass ends early when neither text nor
// size has changed. This also stops the loop that a constraint change, which causes another
// layout, could start.
void EXExpandTextView::measure() {
    const auto size = bounds().size;
    if (text() == oldText && size == oldSize) return;
    oldText = text();
    oldSize = size;
    // Unlimited height makes the result the full height of the text at the present width, not what
    // fits the current bounds.
    CGFloat height = sizeThatFits({size.width, std::numeric_limits<CGFloat>::max()}).height;
    // A limit of 0 or less is off. The maximum is applied last and so wins a conflict: a text
    // height of 30 with minimum 50 and maximum 40 gives 50, then 40.
    if (minHeight_ > 0) height = std::max(height, minHeight_);
    if (maxHeight_ > 0) height = std::min(height, maxHeight_);
    if (!heightConstraint) {
        heightConstraint = platform::NSLayoutConstraint::create(
            std::static_pointer_cast<platform::UIView>(shared_from_this()), platform::NSLayoutAttribute::height,
            platform::NSLayoutRelation::equal, nullptr, platform::NSLayoutAttribute::notAnAttribute, 1, height);
        addConstraint(heightConstraint);
        // A fresh constraint is not a change the delegate needs to hear of.
        return;
    }
    // The second half of a height change. Going from 30 to 48, the first pass sets the constant
    // and the flag; once the bounds have become 48 high the size differs, measure runs again,
    // finds 48 equal to 48 and scrolls. Scrolling in the first pass would use the old bounds.
    if (height == heightConstraint->constant()) {
        if (shouldScrollAfterHeightChanged) {
            shouldScrollAfterHeightChanged = false;
            scrollToInsertion();
        }
        return;
    }
    shouldScrollAfterHeightChanged = true;
    heightConstraint->setConstant(height);
    if (auto listener = std::dynamic_pointer_cast<EXExpandTextViewDelegate>(delegate())) {
        listener->textViewDidChangeHeight(*this, height);
    }
}

// While editing, the largest possible location stands for the end of the text; otherwise the view
// returns to the top.
void EXExpandTextView::scrollToInsertion() {
    if (isFirstResponder()) {
        scrollRangeToVisible({std::numeric_limits<std::size_t>::max(), 0});
    } else {
        scrollRangeToVisible({0, 0});
    }
}

void EXExpandTextView::textDidChange(const platform::Notification&) {
    // The sign test comes first because a negative limit cast to size_t would become huge.
    // Characters are counted as graphemes, so a cut never splits one.
    if (maxLength > 0 && platform::TextUnits::graphemeCount(text()) > static_cast<std::size_t>(maxLength)) {
        const auto bounds = platform::TextUnits::graphemeBoundaries(text());
        // The platform text view keeps no undo history, so there is none to empty.
        UITextView::setText(text().substr(0, bounds[static_cast<std::size_t>(maxLength)]));
    }
    setNeedsDisplay();
    setNeedsLayout();
}

void EXExpandTextView::textDidEndEditing(const platform::Notification&) {
    if (trimWhiteSpaceWhenEndEditing) {
        UITextView::setText(platform::TextUnits::trimmed(text()));
        setNeedsDisplay();
        setNeedsLayout();
    }
    scrollToInsertion();
}

// The area starts where typed text would: with a left inset of 5 and padding of 5, x is 10, and a
// rect 200 wide with a right inset of 5 leaves 185. An attributed placeholder takes precedence and
// keeps its own attributes; the colour, font and alignment set here apply to the plain one only.
std::optional<EXExpandTextView::Placeholder> EXExpandTextView::placeholderToDraw(const platform::CGRect& rect) const {
    if (!text().empty()) return std::nullopt;
    const auto inset = textContainerInset();
    const CGFloat x = inset.left + lineFragmentPadding();
    const CGFloat y = inset.top;
    const platform::CGRect area{{x, y},
                                {rect.size.width - x - inset.right, rect.size.height - inset.top - inset.bottom}};
    if (attributedPlaceholder_) return Placeholder{attributedPlaceholder_, area};
    if (!placeholder_) return std::nullopt;
    platform::NSTextAttributes attributes;
    attributes.foregroundColor = placeholderColor_;
    platform::NSParagraphStyle style;
    style.alignment = textAlignment();
    attributes.paragraphStyle = style;
    if (font()) attributes.font = font();
    return Placeholder{platform::NSAttributedString::create(*placeholder_, attributes), area};
}

void EXExpandTextView::draw(const platform::CGRect& rect) {
    UITextView::draw(rect);
    const auto placeholder = placeholderToDraw(rect);
    if (!placeholder) return;
    if (auto context = platform::UIGraphicsGetCurrentContext()) {
        platform::drawInRect(*placeholder->text, *context, placeholder->rect);
    }
}

}  // namespace Tradehall
