/*
 * Draws a nine-node pattern lock, a small preview of a pattern and a shake animation, and supplies
 * screen measurements. A drag enters through pan, which collects the nodes touched and keeps the
 * line in step with the finger; when it ends, finishPattern sends the digits to the delegate,
 * whose answer becomes the new state. The selected nodes and the line points are shared by the
 * drawing methods and must be changed together. Views with child views are made through their
 * create functions, which attach the children after construction.
 */
#include "keelbase/ui/misc/GHGPasswordView.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;

namespace {

constexpr float kPiF = 3.1415927f;

CGFloat screenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
}
// One point on a screen 375 wide, growing in proportion: about 1.1 points at a width of 414.
CGFloat hairline() {
    return screenWidth() / 375;
}
platform::UIColorPtr themeColor(const char* name) {
    return UIColorEx().named(name);
}
platform::UIColorPtr warningLineColor() {
    return platform::UIColor::colorWithRed(252 / 255.0, 90 / 255.0, 75 / 255.0);
}
platform::UIColorPtr previewColor() {
    return HexToColor("#cf9872");
}

// Three columns and rows of s-sized squares with gaps of s, s being a fifth of the shorter side.
CGRect gridFrame(const CGRect& bounds, int index) {
    const CGFloat s = std::min(bounds.size.width, bounds.size.height) / 5;
    return {2 * s * (index % 3), 2 * s * (index / 3), s, s};
}

platform::CGPath circleIn(const CGRect& rect) {
    platform::CGPath path;
    path.addEllipseInRect(rect);
    return path;
}

}  // namespace

// The range check comes before the cast, so a raw value such as -1 or 3 gives no state instead of
// an invalid enumerator.
std::optional<NodeState> NodeStateFromRawValue(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<NodeState>(raw);
}

// --- Triangle ---

GHTriangleAnchorView::GHTriangleAnchorView(const CGRect& frame) : UIView(frame), radius(8 * screenWidth() / 375) {
    setBackgroundColor(platform::UIColor::clearColor());
    layer()->addSublayer(taSLayer());
}

const std::shared_ptr<platform::CAShapeLayer>& GHTriangleAnchorView::taSLayer() {
    if (!taSLayer_) {
        taSLayer_ = platform::CAShapeLayer::layer();
        taSLayer_->setFillColor(platform::UIColor::clearColor());
    }
    return taSLayer_;
}

float GHTriangleAnchorView::mysinf(float x) const {
    return std::sin(x);
}
float GHTriangleAnchorView::mycosf(float x) const {
    return std::cos(x);
}

// Points the triangle along angle, in degrees clockwise from straight up. The middle of its base
// lies d from the centre, its tip r further out, and its base corners b to either side. On a
// 375-wide screen with radius 8 and centre (30, 30), 90 degrees gives the tip (48, 30) and corners
// (40, 35) and (40, 25). The centre comes from the last layout, so the path is not adjusted when
// the view is resized later.
void GHTriangleAnchorView::setAngle(float angle) {
    angle_ = angle;
    const float a = angle * kPiF / 180;
    const float b = static_cast<float>(5 * screenWidth() / 375);
    const float d = static_cast<float>(10 * screenWidth() / 375);
    const float r = static_cast<float>(radius);
    const float cx = static_cast<float>(centerPoint.x), cy = static_cast<float>(centerPoint.y);
    // Y grows downwards on screen, hence the minus before the cosine: angle 0 moves up.
    const float qx = cx + d * mysinf(a), qy = cy - d * mycosf(a);
    const float right = a + 90 * kPiF / 180, left = a + 270 * kPiF / 180;
    platform::CGPath path;
    path.moveTo({qx + r * mysinf(a), qy - r * mycosf(a)});
    path.addLineTo({qx + b * mysinf(right), qy - b * mycosf(right)});
    path.addLineTo({qx + b * mysinf(left), qy - b * mycosf(left)});
    path.addLineTo({qx + r * mysinf(a), qy - r * mycosf(a)});
    taSLayer()->setPath(path);
}

void GHTriangleAnchorView::layoutSubviews() {
    taSLayer()->setFrame(frame());
    centerPoint = {frame().size.width / 2, frame().size.height / 2};
}

// --- Node ---

GHGuesturesNodeView::GHGuesturesNodeView(const CGRect& frame) : UIView(frame) {
    outLineSLayer()->setStrokeColor(platform::UIColor::clearColor());
    outLineSLayer()->setFillColor(platform::UIColor::clearColor());
    outLineSLayer()->setLineWidth(hairline());
    innerPointSLayer()->setFillColor(themeColor("label.colorDark"));
    innerPointSLayer()->setStrokeColor(platform::UIColor::clearColor());
    innerPointSLayer()->setLineWidth(hairline());
    layer()->addSublayer(outLineSLayer());
    layer()->addSublayer(innerPointSLayer());
}

// The triangle is attached here and not in the constructor, so a node made directly with
// make_shared has no triangle among its subviews.
std::shared_ptr<GHGuesturesNodeView> GHGuesturesNodeView::create(const CGRect& frame) {
    auto node = std::make_shared<GHGuesturesNodeView>(frame);
    node->addSubview(node->triAnchorView());
    return node;
}

const std::shared_ptr<platform::CAShapeLayer>& GHGuesturesNodeView::outLineSLayer() {
    if (!outLineSLayer_) outLineSLayer_ = platform::CAShapeLayer::layer();
    return outLineSLayer_;
}

const std::shared_ptr<platform::CAShapeLayer>& GHGuesturesNodeView::innerPointSLayer() {
    if (!innerPointSLayer_) innerPointSLayer_ = platform::CAShapeLayer::layer();
    return innerPointSLayer_;
}

const std::shared_ptr<GHTriangleAnchorView>& GHGuesturesNodeView::triAnchorView() {
    if (!triAnchorView_) {
        triAnchorView_ = std::make_shared<GHTriangleAnchorView>();
        triAnchorView_->setHidden(true);
    }
    return triAnchorView_;
}

void GHGuesturesNodeView::setNodeState(NodeState state) {
    nodeState_ = state;
    if (state == NodeState::normal) {
        outLineSLayer()->setStrokeColor(platform::UIColor::clearColor());
        innerPointSLayer()->setFillColor(themeColor("label.colorDark"));
        triAnchorView()->taSLayer()->setFillColor(platform::UIColor::clearColor());
        triAnchorView()->setHidden(true);
        return;
    }
    // Selected and warning differ only in colour. The name is looked up on each change, so nothing
    // here holds on to an old colour.
    const auto color = themeColor(state == NodeState::selected ? "view.highlight" : "state.fail");
    outLineSLayer()->setStrokeColor(color);
    innerPointSLayer()->setFillColor(color);
    triAnchorView()->taSLayer()->setFillColor(color);
}

// Turns the offset to the next node into the angle setAngle expects. Since atan covers only half a
// turn, the sign of x picks the other half: (60, 0) gives 90, right; (-60, 0) gives 270, left;
// (60, 60) gives 135, down and right. A zero x is handled apart to avoid dividing by it, giving
// 180 for down and 0 for up.
void GHGuesturesNodeView::anchorWithStartPoint(CGPoint, float x, float y) {
    float angle = 0;
    if (x > 0)
        angle = std::atan(y / x) * 180 / kPiF + 90;
    else if (x < 0)
        angle = std::atan(y / x) * 180 / kPiF + 270;
    else
        angle = y > 0 ? 180 : 0;
    triAnchorView()->setAngle(angle);
    triAnchorView()->setHidden(true);
    triAnchorView()->setFrame(bounds());
}

void GHGuesturesNodeView::layoutSubviews() {
    const CGRect b = bounds();
    outLineSLayer()->setFrame(b);
    outLineSLayer()->setPath(circleIn(b));
    innerPointSLayer()->setFrame(b);
    // The dot stays 12 points wide whatever the node's size and is centred: in a 60-point node it
    // starts at 24.
    innerPointSLayer()->setPath(circleIn({(b.size.width - 12) / 2, (b.size.height - 12) / 2, 12, 12}));
    triAnchorView()->setFrame(b);
}

// --- Lock view ---

std::shared_ptr<GHGPasswordView> GHGPasswordView::create(const CGRect& frame) {
    auto view = std::make_shared<GHGPasswordView>(frame);
    for (const auto& node : view->nodeArray_) view->addSubview(node);
    // The line lies above the nodes.
    view->layer()->addSublayer(view->pointLineSLayer());
    // The view owns the recognizer and the recognizer owns this handler, so a strong capture would
    // keep the view alive for good.
    std::weak_ptr<GHGPasswordView> weak = view;
    view->addGestureRecognizer(
        std::make_shared<platform::UIPanGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
            if (auto self = weak.lock()) self->pan(static_cast<platform::UIPanGestureRecognizer&>(g));
        }));
    return view;
}

GHGPasswordView::GHGPasswordView(const CGRect& frame) : UIView(frame) {
    // The tag is the node's position in the grid, 0 to 8. finishPattern builds the digits from it,
    // so tags and array order must stay matched.
    for (int i = 0; i < 9; ++i) {
        auto node = GHGuesturesNodeView::create();
        node->setTag(i);
        nodeArray_.push_back(node);
    }
    pointLineSLayer()->setLineWidth(hairline());
    pointLineSLayer()->setFillColor(platform::UIColor::clearColor());
    pointLineSLayer()->setStrokeColor(themeColor("view.highlight"));
}

const std::shared_ptr<platform::CAShapeLayer>& GHGPasswordView::pointLineSLayer() {
    if (!pointLineSLayer_) pointLineSLayer_ = platform::CAShapeLayer::layer();
    return pointLineSLayer_;
}

// Rebuilds node frames and mask together, since the holes in the mask must follow the nodes.
// Points already on the line are not recomputed here.
void GHGPasswordView::layoutSubviews() {
    const CGRect b = bounds();
    platform::CGPath maskPath;
    maskPath.addRect(b);
    for (std::size_t i = 0; i < nodeArray_.size(); ++i) {
        const CGRect f = gridFrame(b, static_cast<int>(i));
        nodeArray_[i]->setFrame(f);
        maskPath.addEllipseInRect(f);
    }
    pointLineSLayer()->setFrame(b);
    // The line stays out of the node circles.
    auto mask = platform::CAShapeLayer::layer();
    mask->setFrame(b);
    mask->setPath(maskPath);
    // With the even-odd rule, a spot inside the rectangle and also inside a circle is crossed
    // twice and counts as outside, which cuts the holes. With the non-zero rule the result could
    // depend on the direction of the outlines.
    mask->setFillRule(platform::CAShapeLayerFillRule::evenOdd);
    pointLineSLayer()->setMask(mask);
}

// Normal wipes the drawing at once, selected leaves it visible until something clears it, and
// warning recolours all nine nodes, not just the chosen ones, and wipes them after a second.
void GHGPasswordView::setNodeState(NodeState state) {
    nodeState_ = state;
    switch (state) {
        case NodeState::normal:
            resetDrawing();
            break;
        case NodeState::selected:
            break;
        case NodeState::warning: {
            for (const auto& node : nodeArray_) node->setNodeState(NodeState::warning);
            pointLineSLayer()->setStrokeColor(warningLineColor());
            std::weak_ptr<GHGPasswordView> weak = std::static_pointer_cast<GHGPasswordView>(shared_from_this());
            // The delayed call checks the state again. If a new drag has begun within the second,
            // pan has already set the state to normal and the fresh drawing is left alone.
            platform::DispatchQueue::main().asyncAfter(1.0, [weak] {
                if (auto self = weak.lock()) self->clearNodesIfNeeded();
            });
            break;
        }
    }
}

// Clears nodes, selection, points and path as one, because the line code compares the two array
// sizes. It leaves nodeState_ as it was.
void GHGPasswordView::resetDrawing() {
    for (const auto& node : nodeArray_) node->setNodeState(NodeState::normal);
    nodeSelectedArray_.clear();
    pointArray_.clear();
    pointLinePath_ = platform::CGPath();
    pointLineSLayer()->setStrokeColor(themeColor("view.highlight"));
    pointLineSLayer()->setPath(pointLinePath_);
}

void GHGPasswordView::clearNodes() {
    resetDrawing();
}

// Keeps a drawing that is in progress, since the state stays normal during a drag; a finished one
// that was marked selected or warning is wiped.
void GHGPasswordView::clearNodesIfNeeded() {
    if (nodeState_ != NodeState::normal) resetDrawing();
}

// Only recolours: nodeState_ is not changed and no timer starts, so the warning look stays until
// something resets the drawing.
void GHGPasswordView::makeNodesToWarning() {
    for (const auto& node : nodeArray_) node->setNodeState(NodeState::warning);
    pointLineSLayer()->setStrokeColor(warningLineColor());
}

// The point is in this view's coordinates, like the node frames. In a gap between nodes the result
// is -1.
int GHGPasswordView::indexForNodeAtPoint(CGPoint point) const {
    for (std::size_t i = 0; i < nodeArray_.size(); ++i)
        if (nodeArray_[i]->frame().contains(point)) return static_cast<int>(i);
    return -1;
}

void GHGPasswordView::pan(platform::UIPanGestureRecognizer& recognizer) {
    const auto state = recognizer.state();
    // Starting from normal wipes what the previous drag left, so its nodes cannot become part of
    // the new pattern.
    if (state == platform::UIGestureRecognizer::State::began) setNodeState(NodeState::normal);
    const CGPoint location = recognizer.locationInView(this);
    std::shared_ptr<GHGuesturesNodeView> hit;
    for (const auto& node : nodeArray_) {
        // The whole square counts, not only the circle.
        if (node->bounds().contains(node->convertPointFromView(location, this))) {
            hit = node;
            break;
        }
    }
    // A newly reached node draws the line itself. In a gap, or over a node already selected, the
    // loose end follows the finger instead.
    if (!hit || !addSelectedNode(hit)) moveLineWithFingerPosition(location);
    if (state == platform::UIGestureRecognizer::State::ended) finishPattern();
}

// Each node counts once per pattern; a second visit returns false and changes nothing. The node
// must be in the selection before addLineToNode runs, because that method reads the array size as
// including it.
bool GHGPasswordView::addSelectedNode(const std::shared_ptr<GHGuesturesNodeView>& node) {
    if (std::find(nodeSelectedArray_.begin(), nodeSelectedArray_.end(), node) != nodeSelectedArray_.end()) return false;
    node->setNodeState(NodeState::selected);
    nodeSelectedArray_.push_back(node);
    addLineToNode(node);
    return true;
}

// Fixes the line to a node centre. pointArray_ holds the centres of the selected nodes plus at
// most one finger point at the end.
void GHGPasswordView::addLineToNode(const std::shared_ptr<GHGuesturesNodeView>& node) {
    const CGPoint centre = node->center();
    // The first node starts a new path with only a start point, so nothing is visible until the
    // finger moves on.
    if (nodeSelectedArray_.size() <= 1) {
        pointLinePath_ = platform::CGPath();
        pointLinePath_->moveTo(centre);
        pointArray_ = {centre};
        pointLineSLayer()->setPath(pointLinePath_);
        return;
    }
    // The selection already includes the new node, hence the minus one. With A selected and the
    // finger at F, the points are [A, F]; reaching B makes the selection 2, so F is dropped and
    // the points become [A, B].
    if (pointArray_.size() > nodeSelectedArray_.size() - 1) pointArray_.pop_back();
    pointArray_.push_back(centre);
    drewLineNodeToNode();
    // The arrow belongs to the node being left, since only now is the direction to its successor
    // known.
    const auto& previous = nodeSelectedArray_[nodeSelectedArray_.size() - 2];
    const CGPoint from = previous->center();
    previous->anchorWithStartPoint(from, static_cast<float>(centre.x - from.x), static_cast<float>(centre.y - from.y));
}

// Replaces the loose end instead of adding to it: [A, F1] becomes [A, F2]. Before the first node
// is hit there are no points, so a drag that starts in a gap draws nothing.
void GHGPasswordView::moveLineWithFingerPosition(CGPoint point) {
    if (pointArray_.empty()) return;
    if (pointArray_.size() > nodeSelectedArray_.size()) pointArray_.pop_back();
    pointArray_.push_back(point);
    drewLineNodeToNode();
}

void GHGPasswordView::removeLastFingerPosition() {
    if (pointArray_.empty()) return;
    if (pointArray_.size() > nodeSelectedArray_.size()) pointArray_.pop_back();
    drewLineNodeToNode();
}

// Rebuilds the whole path from the points, because a finger point cannot be taken back out of a
// path already drawn.
void GHGPasswordView::drewLineNodeToNode() {
    platform::CGPath path;
    for (std::size_t i = 0; i < pointArray_.size(); ++i) {
        if (i == 0)
            path.moveTo(pointArray_[i]);
        else
            path.addLineTo(pointArray_[i]);
    }
    pointLinePath_ = path;
    pointLineSLayer()->setPath(pointLinePath_);
}

void GHGPasswordView::finishPattern() {
    // Drops the loose end first, so that the finished line stops at the last node while the
    // delegate's answer is shown.
    removeLastFingerPosition();
    std::string pattern;
    // Tags start at 0 and digits at 1: nodes 0, 1, 2 and 5, in that order, give "1236". A drag
    // that touched no node gives an empty string, which is still passed to the delegate.
    for (const auto& node : nodeSelectedArray_) pattern += std::to_string(node->tag() + 1);
    // Without a delegate nobody can answer: the drawing clears.
    auto delegate = gpviewDelegate.lock();
    setNodeState(delegate ? delegate->gpView(*this, pattern) : NodeState::normal);
}

// --- Preview ---

GHGuesturesViewerNodeView::GHGuesturesViewerNodeView(const CGRect& frame) : UIView(frame) {
    vpShapeLayer()->setLineWidth(hairline());
    vpShapeLayer()->setStrokeColor(previewColor());
    vpShapeLayer()->setFillColor(platform::UIColor::clearColor());
    layer()->addSublayer(vpShapeLayer());
}

const std::shared_ptr<platform::CAShapeLayer>& GHGuesturesViewerNodeView::vpShapeLayer() {
    if (!vpShapeLayer_) vpShapeLayer_ = platform::CAShapeLayer::layer();
    return vpShapeLayer_;
}

void GHGuesturesViewerNodeView::layoutSubviews() {
    vpShapeLayer()->setFrame(bounds());
    vpShapeLayer()->setPath(circleIn(bounds()));
}

// Like the lock view, it attaches its nodes after construction; a view made directly with
// make_shared would show none.
std::shared_ptr<GHGuesturesViewerView> GHGuesturesViewerView::create(const CGRect& frame) {
    auto view = std::make_shared<GHGuesturesViewerView>(frame);
    for (const auto& node : view->gvnViewArray_) view->addSubview(node);
    return view;
}

GHGuesturesViewerView::GHGuesturesViewerView(const CGRect& frame) : UIView(frame) {
    for (int i = 0; i < 9; ++i) {
        auto node = std::make_shared<GHGuesturesViewerNodeView>();
        node->setTag(i);
        gvnViewArray_.push_back(node);
    }
}

void GHGuesturesViewerView::layoutSubviews() {
    for (std::size_t i = 0; i < gvnViewArray_.size(); ++i)
        gvnViewArray_[i]->setFrame(gridFrame(bounds(), static_cast<int>(i)));
}

void GHGuesturesViewerView::setPassword(std::string password) {
    password_ = std::move(password);
    // Clears all fills first, so nodes from an earlier password do not stay lit.
    for (const auto& node : gvnViewArray_) node->vpShapeLayer()->setFillColor(platform::UIColor::clearColor());
    for (const char c : password_) {
        const int index = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
        // The preview has only nodes 0 to 8; a 9 lights nothing.
        if (index > 8) continue;
        const auto& node = gvnViewArray_[static_cast<std::size_t>(index)];
        node->vpShapeLayer()->setStrokeColor(previewColor());
        node->vpShapeLayer()->setFillColor(previewColor());
    }
}

// --- Shake ---

void GH_Util::shakerView(const std::shared_ptr<platform::UIView>& view) {
    if (!view) return;
    // The offsets are relative to the current translation and both ends equal it, so a view that
    // is already shifted neither jumps at the start nor at the end.
    const double t = view->transform().tx;
    auto animation = platform::CAKeyframeAnimation::animation("transform.translation.x");
    animation->duration = 0.4;
    animation->values = {t, t + 10, t - 8, t + 8, t - 5, t + 5, t};
    // One time for each value, as fractions of the 0.4 seconds: the first swing, 10 points to the
    // right, is reached after 0.09 seconds.
    animation->keyTimes = {0, 0.225, 0.425, 0.525, 0.75, 0.875, 1};
    animation->timingFunction = platform::CAMediaTimingFunction(platform::CAMediaTimingFunction::Name::EaseInEaseOut);
    // Under a fixed key, a second shake replaces one still running instead of adding to it.
    view->layer()->addAnimation(animation, "kShakerAnimationKey");
}

// --- Screen facts ---

bool IS_IPHONE() {
    return true;
}  // the stand-in screen is a phone's
// Read once and kept for the life of the process, unlike screenWidth, so later changes of the
// screen bounds do not show here. The other static heights below behave the same way.
CGFloat GH_S_WIDTH() {
    static const CGFloat width = platform::UIScreen::mainScreen().bounds().size.width;
    return width;
}
CGFloat GH_S_HEIGHT() {
    static const CGFloat height = platform::UIScreen::mainScreen().bounds().size.height;
    return height;
}
bool HG_IPHONE_4() {
    return IS_IPHONE() && GH_S_HEIGHT() < 568;
}
// The height must match exactly, as in the two checks that follow; a screen 812 high matches none
// of the four.
bool HG_IPHONE_5() {
    return IS_IPHONE() && GH_S_HEIGHT() == 568;
}
bool HG_IPHONE_6() {
    return IS_IPHONE() && GH_S_HEIGHT() == 667;
}
bool HG_IPHONE_6p() {
    return IS_IPHONE() && GH_S_HEIGHT() == 736;
}
// Gives the top safe-area inset alone. The 44 points of the bar are added in
// GH_NavStatusBarHeight, so an inset of 20 gives 64 there.
CGFloat navBarHeight() {
    return platform::UIScreen::mainScreen().safeAreaInsets().top;
}
CGFloat GH_NavStatusBarHeight() {
    static const CGFloat height = navBarHeight() + 44;
    return height;
}
// The height left below the bar: 667 less 64 gives 603. Both parts are cached values, fixed by the
// first call.
CGFloat GH_S_N_HEIGHT() {
    static const CGFloat height = GH_S_HEIGHT() - GH_NavStatusBarHeight();
    return height;
}
// Scales a length designed for a 375-wide screen: 10 becomes 11.04 at a width of 414. It reads the
// current width on each call.
CGFloat GH_Scale(CGFloat x) {
    return screenWidth() * x / 375;
}
platform::UIFontPtr GH_FONT(CGFloat size) {
    return platform::UIFont::systemFontOfSize(size);
}
platform::NotificationName N_Name(const std::string& text) {
    return text;
}
float degreesToRadians(float x) {
    return x * 3.1415927f / 180;
}
float radiansToDegrees(float x) {
    return x * 180 / 3.1415927f;
}

}  // namespace Keelbase
