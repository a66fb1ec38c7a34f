#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

enum class NodeState : int { normal = 0, selected = 1, warning = 2 };
std::optional<NodeState> NodeStateFromRawValue(int raw);

class GHGPasswordView;

// Decides what the lock view shows once a pattern is finished.
class GHGPViewDelegate {
public:
    virtual ~GHGPViewDelegate() = default;
    virtual NodeState gpView(GHGPasswordView& view, const std::string& checkPassword) = 0;
};

// The small triangle that carries a node's direction.
class GHTriangleAnchorView : public platform::UIView {
public:
    explicit GHTriangleAnchorView(const platform::CGRect& frame = {});

    const std::shared_ptr<platform::CAShapeLayer>& taSLayer();
    platform::CGFloat radius;
    // Degrees: 0 up, 90 right, 180 down, 270 left. Setting it redraws.
    float angle() const { return angle_; }
    void setAngle(float angle);
    platform::CGPoint centerPoint{};

    virtual float mysinf(float x) const;
    virtual float mycosf(float x) const;

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CAShapeLayer> taSLayer_;
    float angle_ = 0;
};

// One circle of the lock grid: outline, centre dot and a hidden direction arrow.
class GHGuesturesNodeView : public platform::UIView {
public:
    static std::shared_ptr<GHGuesturesNodeView> create(const platform::CGRect& frame = {});
    explicit GHGuesturesNodeView(const platform::CGRect& frame = {});

    const std::shared_ptr<platform::CAShapeLayer>& outLineSLayer();
    const std::shared_ptr<platform::CAShapeLayer>& innerPointSLayer();
    const std::shared_ptr<GHTriangleAnchorView>& triAnchorView();
    NodeState nodeState() const { return nodeState_; }
    void setNodeState(NodeState state);

    // Aims the arrow along (x, y); the first argument is not used.
    virtual void anchorWithStartPoint(platform::CGPoint XY, float x, float y);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CAShapeLayer> outLineSLayer_;
    std::shared_ptr<platform::CAShapeLayer> innerPointSLayer_;
    std::shared_ptr<GHTriangleAnchorView> triAnchorView_;
    NodeState nodeState_ = NodeState::normal;
};

// The gesture-password input: nine nodes the user joins with one finger. A
// finished pattern goes to the delegate as digits 1 to 9, row by row from
// the top left, and the answer says what the view shows next.
class GHGPasswordView : public platform::UIView {
public:
    static std::shared_ptr<GHGPasswordView> create(const platform::CGRect& frame);
    explicit GHGPasswordView(const platform::CGRect& frame);

    // Held weakly: the screen that lays the view out is usually its delegate.
    std::weak_ptr<GHGPViewDelegate> gpviewDelegate;
    const std::vector<std::shared_ptr<GHGuesturesNodeView>>& nodeArray() const { return nodeArray_; }
    const std::vector<std::shared_ptr<GHGuesturesNodeView>>& nodeSelectedArray() const { return nodeSelectedArray_; }
    const std::shared_ptr<platform::CAShapeLayer>& pointLineSLayer();
    const std::optional<platform::CGPath>& pointLinePath() const { return pointLinePath_; }
    const std::vector<platform::CGPoint>& pointArray() const { return pointArray_; }
    NodeState nodeState() const { return nodeState_; }
    void setNodeState(NodeState state);

    virtual void pan(platform::UIPanGestureRecognizer& recognizer);
    virtual int indexForNodeAtPoint(platform::CGPoint point) const;
    virtual void clearNodes();
    virtual void clearNodesIfNeeded();
    virtual void makeNodesToWarning();
    virtual bool addSelectedNode(const std::shared_ptr<GHGuesturesNodeView>& node);
    virtual void addLineToNode(const std::shared_ptr<GHGuesturesNodeView>& node);
    virtual void moveLineWithFingerPosition(platform::CGPoint point);
    virtual void removeLastFingerPosition();
    virtual void drewLineNodeToNode();

    void layoutSubviews() override;

private:
    void finishPattern();
    void resetDrawing();

    std::vector<std::shared_ptr<GHGuesturesNodeView>> nodeArray_;
    std::vector<std::shared_ptr<GHGuesturesNodeView>> nodeSelectedArray_;
    std::shared_ptr<platform::CAShapeLayer> pointLineSLayer_;
    std::optional<platform::CGPath> pointLinePath_;
    std::vector<platform::CGPoint> pointArray_;
    NodeState nodeState_ = NodeState::normal;
};

// One circle of the read-only preview.
class GHGuesturesViewerNodeView : public platform::UIView {
public:
    explicit GHGuesturesViewerNodeView(const platform::CGRect& frame = {});
    const std::shared_ptr<platform::CAShapeLayer>& vpShapeLayer();
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CAShapeLayer> vpShapeLayer_;
};

// Shows a pattern string on nine circles; here the digit 0 is the top-left node.
class GHGuesturesViewerView : public platform::UIView {
public:
    static std::shared_ptr<GHGuesturesViewerView> create(const platform::CGRect& frame);
    explicit GHGuesturesViewerView(const platform::CGRect& frame);

    const std::string& password() const { return password_; }
    void setPassword(std::string password);
    const std::vector<std::shared_ptr<GHGuesturesViewerNodeView>>& gvnViewArray() const { return gvnViewArray_; }

    void layoutSubviews() override;

private:
    std::string password_;
    std::vector<std::shared_ptr<GHGuesturesViewerNodeView>> gvnViewArray_;
};

class GH_Util {
public:
    // Shakes the view sideways for 0.4 s.
    static void shakerView(const std::shared_ptr<platform::UIView>& view);
};

// Screen facts and small conversions, computed once at first use.
bool IS_IPHONE();
bool HG_IPHONE_4();
bool HG_IPHONE_5();
bool HG_IPHONE_6();
bool HG_IPHONE_6p();
platform::CGFloat GH_S_WIDTH();
platform::CGFloat GH_S_HEIGHT();
platform::CGFloat GH_NavStatusBarHeight();
platform::CGFloat GH_S_N_HEIGHT();
platform::CGFloat navBarHeight();
platform::CGFloat GH_Scale(platform::CGFloat x);
platform::UIFontPtr GH_FONT(platform::CGFloat size);
platform::NotificationName N_Name(const std::string& text);
float degreesToRadians(float x);
float radiansToDegrees(float x);

}  // namespace Keelbase
