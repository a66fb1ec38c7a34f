/*
 * Implements a code input made of one box per digit, with the typed code held in a single string.
 * Typing, deleting, pasting and setting change that string, have updateDigitViews redraw the boxes
 * from it, and then report the code to the delegate. The data source supplies the number of digits
 * and must be in place before the first layout pass, because the boxes are built once at that
 * point. Both data source and delegate are held weakly and locked at each use. The box after the
 * last digit shows a blinking cursor.
 */
#include "tradehall/base/kit/fields/EXPinCodeField.hpp"

#include <limits>

#include "platform/animation/CAMediaTimingFunction.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Tradehall {

using platform::TextUnits;

namespace {

// Splits the text at its grapheme boundaries, so a character of several bytes stays in one piece.
// For "12" the boundaries are 0, 1 and 2, which gives "1" and "2". Writing the test as i + 1 <
// size avoids the unsigned wrap that size - 1 would cause on an empty list.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    const auto bounds = TextUnits::graphemeBoundaries(text);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        out.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return out;
}

// The view must already be inside the container, since constraints can only be activated between
// views that share an ancestor.
void pinToEdges(const platform::UIViewPtr& view, platform::UIView& container) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    platform::NSLayoutConstraint::activateConstraints({
        view->leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()),
        view->topAnchor().constraintEqualToAnchor(container.topAnchor()),
        view->trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()),
        view->bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()),
    });
}

}  // namespace

std::shared_ptr<DigitView> DigitView::create() {
    auto box = std::make_shared<DigitView>();
    // The focus background goes in before the label, so the cursor or digit is drawn on top of it.
    box->addSubview(box->focusView);
    box->addSubview(box->label);
    pinToEdges(box->label, *box);
    pinToEdges(box->focusView, *box);
    std::weak_ptr<DigitView> weakBox = box;
    // The system drops running layer animations when the app goes to the background, so a focused
    // box has to restart its blinking on return. The weak capture keeps the notification centre
    // from holding the box alive.
    box->foregroundObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::kApplicationWillEnterForegroundNotification, nullptr, [weakBox](const platform::Notification&) {
            if (auto alive = weakBox.lock()) alive->resumeHighlightAnimation();
        });
    return box;
}

DigitView::DigitView()
    : platform::UIView(platform::CGRect{}),
      focusView(platform::UIImageView::create()),
      label(std::make_shared<platform::UILabel>()) {
    layer()->setMasksToBounds(true);
    layer()->setBorderWidth(1);
    label->setTextAlignment(platform::NSTextAlignment::center);
    focusView->setUserInteractionEnabled(true);
    focusView->setHidden(true);
    focusView->layer()->setMasksToBounds(true);
    focusView->layer()->setBorderWidth(1);
}

void DigitView::updateState() {
    // Removed for every state, so a digit that replaces the cursor does not go on blinking. A
    // focused box gets a new animation below.
    label->layer()->removeAnimationForKey(kHighlightAnimationKey);
    switch (state.kind) {
        case State::Kind::empty:
            label->setText(" ");
            focusView->setHidden(true);
            break;
        case State::Kind::filled:
            label->setText(state.character);
            focusView->setHidden(true);
            break;
        case State::Kind::focus: {
            label->setText("|");
            auto blink = platform::CABasicAnimation::animation("opacity");
            blink->fromValue = 1.0;
            blink->toValue = 0.0;
            // One fade takes 0.4 seconds and the automatic reversal another 0.4, so a full blink
            // lasts 0.8 seconds. The huge repeat count keeps it going until updateState removes
            // it.
            blink->duration = 0.4;
            blink->autoreverses = true;
            blink->timingFunction =
                platform::CAMediaTimingFunction(platform::CAMediaTimingFunction::Name::EaseInEaseOut);
            blink->repeatCount = std::numeric_limits<float>::max();
            // Kept so that resumeHighlightAnimation can add the same animation again.
            highlightAnimation = blink;
            label->layer()->addAnimation(blink, kHighlightAnimationKey);
            focusView->setHidden(false);
            break;
        }
    }
    setNeedsDisplay();
}

// The kind is checked because highlightAnimation stays set after the box loses focus; without the
// check a filled box would start to blink.
void DigitView::resumeHighlightAnimation() {
    if (state.kind == State::Kind::focus && highlightAnimation)
        label->layer()->addAnimation(highlightAnimation, kHighlightAnimationKey);
}

std::shared_ptr<EXPinCodeField> EXPinCodeField::create(const platform::CGRect& frame) {
    return std::make_shared<EXPinCodeField>(frame);
}

EXPinCodeField::EXPinCodeField(const platform::CGRect& frame)
    : platform::UIControl(frame),
      stackView(platform::UIStackView::create()),
      textColor_(platform::UIColor::blackColor()),
      borderColor_(platform::UIColor::blackColor()),
      itemFocusborderColor_(platform::UIColor::blackColor()),
      textFont_(platform::UIFont::systemFontOfSize(20)) {}

// Lets the setters restyle boxes that already exist. Before the build the list is empty and the
// setters only store their value, which build then applies to each new box.
void EXPinCodeField::forEachBox(const std::function<void(DigitView&)>& apply) {
    for (const auto& box : digitsView) apply(*box);
}

void EXPinCodeField::setTextColor(platform::UIColorPtr color) {
    textColor_ = std::move(color);
    forEachBox([&](DigitView& box) { box.label->setTextColor(textColor_); });
}

void EXPinCodeField::setBorderColor(platform::UIColorPtr color) {
    borderColor_ = std::move(color);
    forEachBox([&](DigitView& box) { box.layer()->setBorderColor(borderColor_); });
}

void EXPinCodeField::setItemBgColor(platform::UIColorPtr color) {
    itemBgColor_ = std::move(color);
    forEachBox([&](DigitView& box) { box.setBackgroundColor(itemBgColor_); });
}

void EXPinCodeField::setItemFocusColor(platform::UIColorPtr color) {
    itemFocusColor_ = std::move(color);
    forEachBox([&](DigitView& box) { box.focusView->setBackgroundColor(itemFocusColor_); });
}

void EXPinCodeField::setItemFocusborderColor(platform::UIColorPtr color) {
    itemFocusborderColor_ = std::move(color);
    forEachBox([&](DigitView& box) { box.focusView->layer()->setBorderColor(itemFocusborderColor_); });
}

void EXPinCodeField::setCornerRadius(platform::CGFloat radius) {
    cornerRadius_ = radius;
    forEachBox([&](DigitView& box) { box.layer()->setCornerRadius(cornerRadius_); });
}

void EXPinCodeField::setItemsSpacing(platform::CGFloat spacing) {
    itemsSpacing_ = spacing;
    stackView->setSpacing(spacing);
}

void EXPinCodeField::setTextFont(std::shared_ptr<platform::UIFont> font) {
    textFont_ = std::move(font);
    forEachBox([&](DigitView& box) { box.label->setFont(textFont_); });
}

int EXPinCodeField::numberOfDigits() {
    auto source = dataSource.lock();
    return source ? source->numberOfDigits(*this) : 0;
}

// Layout passes repeat, and a second build would add another set of boxes, so the flag limits it
// to the first pass.
void EXPinCodeField::layoutSubviews() {
    platform::UIControl::layoutSubviews();
    if (didLayoutSubview) return;
    build();
    didLayoutSubview = true;
}

void EXPinCodeField::build() {
    if (!dataSource.lock()) return;
    setUserInteractionEnabled(true);
    addSubview(stackView);
    // Touches pass through the stack to the control itself, whose touch-down handler below makes
    // it first responder.
    stackView->setUserInteractionEnabled(false);
    stackView->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stackView->setAlignment(platform::UIStackViewAlignment::fill);
    stackView->setDistribution(platform::UIStackViewDistribution::fillEqually);
    stackView->setSpacing(6);
    const int count = numberOfDigits();
    for (int i = 0; i < count; ++i) {
        auto box = DigitView::create();
        box->label->setTextColor(textColor_);
        box->label->setFont(textFont_);
        box->layer()->setBorderColor(borderColor_);
        box->layer()->setCornerRadius(cornerRadius_);
        box->setBackgroundColor(itemBgColor_);
        box->focusView->setBackgroundColor(itemFocusColor_);
        box->focusView->layer()->setCornerRadius(cornerRadius_);
        box->focusView->layer()->setBorderColor(itemFocusborderColor_);
        // The list and the stack are filled in the same order, so index i in digitsView is the
        // i-th box from the leading side and holds the i-th character.
        digitsView.push_back(box);
        stackView->addArrangedSubview(box);
    }
    pinToEdges(stackView, *this);
    std::weak_ptr<EXPinCodeField> weakSelf = std::static_pointer_cast<EXPinCodeField>(shared_from_this());
    addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weakSelf.lock()) self->becomeFirstResponder();
        },
        platform::UIControlEventTouchDown);
}

bool EXPinCodeField::becomeFirstResponder() {
    if (isFirstResponder()) return false;
    if (!dataSource.lock()) {
        sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
        return true;
    }
    // The cursor box is the one right after the typed characters: with two of six typed it is
    // index 2. When all boxes are filled, typed equals boxes and no box is focused, which also
    // keeps the index in range.
    const std::size_t boxes = digitsView.size();
    const std::size_t typed = TextUnits::graphemeCount(digits);
    if (numberOfDigits() >= static_cast<int>(boxes) && typed < boxes) {
        digitsView[typed]->state = DigitView::State::focus();
        digitsView[typed]->updateState();
    }
    const bool became = platform::UIControl::becomeFirstResponder();
    sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
    return became;
}

bool EXPinCodeField::resignFirstResponder() {
    const bool resigned = platform::UIControl::resignFirstResponder();
    sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
    return resigned;
}

// Accepts exactly one ASCII digit and only while there is room; anything else is dropped without
// notice to the delegate. A string such as "12" fails the grapheme test as a whole. A full-width
// digit is one grapheme but several bytes, so the size test turns it away.
void EXPinCodeField::insertText(const std::string& text) {
    if (!dataSource.lock()) return;
    if (TextUnits::graphemeCount(text) != 1) return;
    if (static_cast<int>(TextUnits::graphemeCount(digits)) >= numberOfDigits()) return;
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return;
    digits += text;
    updateDigitViews();
    if (auto listener = delegate.lock()) listener->pinCodeField(*this, digits);
}

void EXPinCodeField::deleteBackward() {
    if (digits.empty()) return;
    const auto bounds = TextUnits::graphemeBoundaries(digits);
    // The boundaries include the start and the end, so the second to last one is where the last
    // character begins. For "123" they are 0, 1, 2, 3, and erasing from 2 leaves "12". The empty
    // check above guarantees at least two entries.
    digits.erase(bounds[bounds.size() - 2]);
    updateDigitViews();
    if (auto listener = delegate.lock()) listener->pinCodeField(*this, digits);
}

// The data source decides whether the clipboard text is accepted. If it is, the text replaces the
// whole code instead of being added to it.
void EXPinCodeField::paste() {
    const auto text = platform::UIPasteboard::general().string();
    if (!text) return;
    auto source = dataSource.lock();
    if (!source || !source->canPasteFromPasteBoard(*this, *text)) return;
    const bool changed = *text != digits;
    digits = *text;
    if (changed) updateDigitViews();
    // The delegate is told even when the code is the same as before; only the redraw is skipped.
    if (auto listener = delegate.lock()) listener->pinCodeField(*this, digits);
}

// A code with more characters than there are digits is refused whole and the current one stays. A
// shorter one is accepted and leaves the cursor after its last character.
void EXPinCodeField::set(const std::string& code) {
    if (!dataSource.lock()) return;
    if (static_cast<int>(TextUnits::graphemeCount(code)) > numberOfDigits()) return;
    const bool changed = code != digits;
    digits = code;
    if (changed) updateDigitViews();
    if (auto listener = delegate.lock()) listener->pinCodeField(*this, digits);
}

// Clears the code without telling the delegate, unlike the other edits. The cursor returns to the
// first box.
void EXPinCodeField::reset() {
    digits.clear();
    updateDigitViews();
}

// Redraws from scratch: all boxes are emptied, then the typed ones filled, then one gets the
// cursor. With six boxes and "12", boxes 0 and 1 show digits, box 2 the cursor and 3 to 5 stay
// blank. Emptying first removes old digits and the previous cursor. Characters beyond the last box
// are not shown.
void EXPinCodeField::updateDigitViews() {
    for (const auto& box : digitsView) {
        box->state = DigitView::State::empty();
        box->updateState();
    }
    const auto typed = characters(digits);
    for (std::size_t i = 0; i < typed.size() && i < digitsView.size(); ++i) {
        digitsView[i]->state = DigitView::State::filled(typed[i]);
        digitsView[i]->updateState();
    }
    // Stays unset when the code is complete, so a full row has no cursor. An empty code puts it in
    // the first box without asking the data source for the digit count.
    std::optional<std::size_t> cursor;
    if (digits.empty()) {
        if (!digitsView.empty()) cursor = 0;
    } else if (dataSource.lock() && static_cast<int>(typed.size()) < numberOfDigits()) {
        cursor = typed.size();
    }
    if (cursor && *cursor < digitsView.size()) {
        digitsView[*cursor]->state = DigitView::State::focus();
        digitsView[*cursor]->updateState();
    }
}

}  // namespace Tradehall
