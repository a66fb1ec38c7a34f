/*
 * Implements two list-header controls that step through a three-way sort state on each action they
 * deliver, one drawing triangles and the other swapping pictures. Both override the sending of
 * control events: they ignore events that no action listens for, update state and appearance, and
 * then pass the events to the base class, so handlers read the new state. The triangle button also
 * limits how often it delivers and turns its triangle back when a sheet closes. Both share the
 * code that aligns their content.
 */
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/misc/DirectionTriangles.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/RunLoop.hpp"

namespace Tradehall {

using platform::CGFloat;

namespace {

// Places a direction control's container by its alignment; the container is
// never wider than the control.
void placeContainer(const std::shared_ptr<platform::UIView>& container, HorizontalMargin alighment) {
    // Remaking drops the earlier constraints first. Otherwise a switch from left to right would
    // leave the container pinned to both edges. The container must already have a superview, since
    // each rule here is relative to it.
    constraints::remakeConstraints(container, [&](constraints::ConstraintMaker& make) {
        switch (alighment) {
            case HorizontalMargin::marginLeft:
                make.left().equalToSuperview();
                break;
            case HorizontalMargin::marginCenter:
                make.centerX().equalToSuperview();
                break;
            case HorizontalMargin::marginRight:
                make.right().equalToSuperview();
                break;
        }
        make.centerY().equalToSuperview();
        make.width().lessThanOrEqualTo(constraints::of(container->superview()).width());
    });
}

// Whether sending `events` reaches at least one action.
bool reachesAnAction(const platform::UIControl& control, unsigned events) {
    // Both values are bit masks, so one shared bit is enough: registered events 0b0110 and sent
    // events 0b0100 give a non-zero result, while 0b0001 gives zero.
    return (control.allControlEvents() & events) != 0;
}

}  // namespace

std::shared_ptr<EXDirectionTriangle> EXDirectionTriangle::create() {
    return std::make_shared<EXDirectionTriangle>();
}

EXDirectionTriangle::EXDirectionTriangle()
    : Keelbase::DirectionTriangleView(platform::CGRect{}, Keelbase::ThemeLabel::colorMedium()) {}

std::vector<EXDirectionTriangle::Triangle> EXDirectionTriangle::triangles() const {
    std::vector<Triangle> result;
    // The shared helper works out the corners and which triangle is active; this step just turns
    // that flag into a colour.
    for (const auto& t : Keelbase::directionTriangles(shape(), bounds().size))
        result.push_back({t.corners, t.highlighted ? highlight : fillColor});
    return result;
}

std::shared_ptr<EXDirectionButton> EXDirectionButton::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXDirectionButton>(frame);
    button->build();
    return button;
}

EXDirectionButton::EXDirectionButton(const platform::CGRect& frame) : platform::UIControl(frame) {}

void EXDirectionButton::build() {
    alighment_ = HorizontalMargin::marginLeft;
    // Comes before layoutContainer below, which constrains the container against its superview.
    addSubview(container);
    setBackgroundColor(Keelbase::ThemeView::bg());
    container->setBackgroundColor(Keelbase::ThemeView::bg());
    container->addSubview(titleLabel);
    container->addSubview(triangleView);
    Keelbase::secondaryRegular(*titleLabel);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->layoutIfNeeded();
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(container);
        make.top().bottom().equalTo(container);
        make.height().equalTo(16);
    });
    // The chain from the container's left edge through title and triangle to its right edge gives
    // the container its width. With the default margin and triangle width, a title 40 wide puts
    // the triangle at x 48 to 56 and makes the container 56 wide.
    constraints::makeConstraints(triangleView, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(lableRightmargin);
        make.centerY().equalTo(titleLabel);
        make.width().equalTo(triangleWidth);
        make.height().equalTo(14);
        make.right().equalTo(container);
    });
    layoutContainer();
    std::weak_ptr<EXDirectionButton> weak = std::static_pointer_cast<EXDirectionButton>(shared_from_this());
    // The null sender matches a notification from any sender, so a sheet that this button did not
    // open turns its triangle back as well. The weak capture keeps the observer from prolonging
    // the button's life.
    sheetClosed_ = platform::NotificationCenter::defaultCenter().addObserver(
        Keelbase::KeelbaseAlert::sheetDismissedNotification, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->normalStyle();
        });
}

void EXDirectionButton::layoutContainer() {
    placeContainer(container, alighment_);
}

void EXDirectionButton::setAlighment(HorizontalMargin alighment) {
    alighment_ = alighment;
    layoutContainer();
}

void EXDirectionButton::setDoubleTriangleStyle(bool on) {
    doubleTriangleStyle_ = on;
    triangleView->doubleTriangleStyle = on;
    triangleView->setNeedsDisplay();
    setNeedsDisplay();
}

void EXDirectionButton::normalStyle() {
    // The flag is kept both here and in the triangle view, and both copies must change together:
    // advance computes the next value from this one, while the triangle is drawn from the other.
    // highlightIdx and dirState are left alone, so the next action continues the sort cycle.
    isChecked = false;
    triangleView->isChecked = false;
    triangleView->setNeedsDisplay();
}

void EXDirectionButton::advance() {
    // The flip has a period of two and the sort index a period of three, so they drift apart. From
    // a fresh button, three actions give checked true, false, true and index 1, 2, 0: the sort
    // state is back at none while the single triangle is still flipped.
    const bool checked = !isChecked;
    triangleView->isChecked = checked;
    triangleView->highlightIdx += 1;
    if (triangleView->highlightIdx > 2) triangleView->highlightIdx = 0;
    triangleView->setNeedsDisplay();
    // The cast relies on the enum values being 0, 1 and 2 in the order of the cycle.
    dirState = static_cast<DirectionActionType>(triangleView->highlightIdx);
    isChecked = checked;
}

void EXDirectionButton::sendActionsForControlEvents(unsigned events, const platform::UIEvent* event) {
    if (!reachesAnAction(*this, events)) return;
    // The state moves only with an action that reaches its owner, so what the
    // owner sorts by always matches what the button shows.
    const double now = platform::RunLoop::wallTime();
    // The gap must exceed the interval: after a delivery at 100.0 an event at 101.0 is dropped and
    // one at 101.1 passes. A dropped event does not touch lastClickTime, so repeated quick taps do
    // not extend the wait.
    if (now - lastClickTime <= interval) return;
    lastClickTime = now;
    // Runs before the base class calls the targets, so a handler that reads dirState gets the new
    // direction.
    advance();
    UIControl::sendActionsForControlEvents(events, event);
}

std::shared_ptr<EXDoubleArrorwIconButton> EXDoubleArrorwIconButton::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXDoubleArrorwIconButton>(frame);
    button->build();
    return button;
}

EXDoubleArrorwIconButton::EXDoubleArrorwIconButton(const platform::CGRect& frame) : platform::UIControl(frame) {}

void EXDoubleArrorwIconButton::build() {
    alighment_ = HorizontalMargin::marginLeft;
    addSubview(container);
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    container->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    container->addSubview(titleLabel);
    container->addSubview(imgIcon);
    // Goes through showImage rather than straight to the image view, so that imageName is right
    // from the start.
    showImage("quotes_default");
    Keelbase::secondaryRegular(*titleLabel);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->layoutIfNeeded();
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(container);
        make.top().bottom().equalTo(container);
        make.height().equalTo(16);
    });
    // A title 40 wide puts the 10-point picture at x 44 to 54, and tying its right edge to the
    // container makes the container 54 wide.
    constraints::makeConstraints(imgIcon, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(4);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(10);
        make.right().equalTo(container);
    });
    layoutContainer();
}

void EXDoubleArrorwIconButton::layoutContainer() {
    placeContainer(container, alighment_);
}

void EXDoubleArrorwIconButton::setAlighment(HorizontalMargin alighment) {
    alighment_ = alighment;
    layoutContainer();
}

void EXDoubleArrorwIconButton::showImage(std::string name) {
    imgIcon->setImage(Keelbase::UIImageTheme::themeImageNamed(name));
    // The move empties the argument, so it has to come after the image lookup.
    imageName_ = std::move(name);
}

void EXDoubleArrorwIconButton::reset() {
    // Index, state and picture go back together, so the next action starts again at ascending. No
    // action is sent, which lets a handler reset other buttons without setting off their handlers.
    highlightIdx = 0;
    dirState = DirectionActionType::none;
    showImage("quotes_default");
}

void EXDoubleArrorwIconButton::sendActionsForControlEvents(unsigned events, const platform::UIEvent* event) {
    if (!reachesAnAction(*this, events)) return;
    highlightIdx += 1;
    if (highlightIdx > 2) highlightIdx = 0;
    setNeedsDisplay();
    // The order must match DirectionActionType, as one index picks both. An index of 1 becomes 2,
    // giving descending and "quotes_under"; the action after that wraps 3 to 0, giving none and
    // "quotes_default".
    static const char* const names[] = {"quotes_default", "quotes_on", "quotes_under"};
    dirState = static_cast<DirectionActionType>(highlightIdx);
    showImage(names[highlightIdx]);
    UIControl::sendActionsForControlEvents(events, event);
}

}  // namespace Tradehall
