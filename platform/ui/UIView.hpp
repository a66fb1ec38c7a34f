#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIResponder.hpp"

namespace platform {

class UIColor;
class UIEvent;
class CGContext;
class LayoutEngine;
class UIGestureRecognizer;
class UIViewController;
class UIWindow;

// How a view's content fills its bounds (drawn content and images).
enum class UIViewContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// Which margins and sizes follow the superview when its size changes.
enum UIViewAutoresizing : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1u << 0,
    UIViewAutoresizingFlexibleWidth = 1u << 1,
    UIViewAutoresizingFlexibleRightMargin = 1u << 2,
    UIViewAutoresizingFlexibleTopMargin = 1u << 3,
    UIViewAutoresizingFlexibleHeight = 1u << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1u << 5,
};

// "No intrinsic size along this axis."
inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;
// Targets for `systemLayoutSizeFitting`: as small or as large as constraints allow.
inline constexpr CGSize UILayoutFittingCompressedSize{0, 0};
inline constexpr CGSize UILayoutFittingExpandedSize{100000, 100000};

class UILayoutGuide;

// A rectangle of the screen: the node of the view tree. Owns its subviews
// and its layer; the superview is a weak back reference. Geometry lives in
// the layer: `frame` is derived from `center`, `bounds` and `transform`.
//
// Layout: `setNeedsLayout` marks a view, `layoutIfNeeded` lays out the whole
// tree of marked views top-down, descending only where something below
// asks. Views whose `translatesAutoresizingMaskIntoConstraints` is off are
// placed by their constraints, solved once per tree by the root view's
// incremental solver; a view that owns its layout has a solver of its own
// for what lies inside it.
class UIView : public UIResponder, public std::enable_shared_from_this<UIView> {
public:
    static std::shared_ptr<UIView> create(const CGRect& frame = CGRect{});

    explicit UIView(const CGRect& frame = CGRect{});
    // Subclasses that want another kind of backing layer (a gradient, a shape) pass it here.
    UIView(const CGRect& frame, std::shared_ptr<CALayer> layer);
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;
    // The window this view is, if it is one: damage notes ask it per change,
    // where a cast cost more than the rest of the note.
    virtual const UIWindow* asWindow() const { return nullptr; }

    // --- Geometry ---
    CGRect frame() const { return layer_->frame(); }
    void setFrame(const CGRect& frame) { layer_->setFrame(frame); }
    CGRect bounds() const { return layer_->bounds(); }
    void setBounds(const CGRect& bounds) { layer_->setBounds(bounds); }
    CGPoint center() const;
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return layer_->affineTransform(); }
    void setTransform(const CGAffineTransform& t) { layer_->setAffineTransform(t); }
    const std::shared_ptr<CALayer>& layer() const { return layer_; }

    // --- Appearance ---
    bool isHidden() const { return layer_->isHidden(); }
    void setHidden(bool hidden);
    CGFloat alpha() const { return layer_->opacity(); }
    void setAlpha(CGFloat alpha) { layer_->setOpacity(static_cast<float>(alpha)); }
    const std::shared_ptr<UIColor>& backgroundColor() const { return layer_->backgroundColor(); }
    virtual void setBackgroundColor(std::shared_ptr<UIColor> color);
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode);
    // Inherited from the superview when not set; null when no ancestor sets one.
    std::shared_ptr<UIColor> tintColor() const;
    void setTintColor(std::shared_ptr<UIColor> color);
    virtual void tintColorDidChange() {}

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // A view of the whole program laid on a window (a toast, a status strip,
    // the offline placeholder), not over the screen in front: Escape passes
    // it by, and it stays while screens come and go.
    bool isWindowWide() const { return windowWide_; }
    void setWindowWide(bool wide) { windowWide_ = wide; }

    bool accessibilityViewIsModal() const { return accessibilityViewIsModal_; }
    void setAccessibilityViewIsModal(bool modal) { accessibilityViewIsModal_ = modal; }
    // The escape gesture of assistive technologies; true when handled.
    bool accessibilityPerformEscape() override { return false; }

    // --- Hierarchy ---
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    // Whether `parent` holds this view among its subviews, told without taking
    // the superview: a table asks it of every row it places or lets go.
    bool isSubviewOf(const UIView* parent) const {
        return parent && superviewAt_ == parent && !superview_.expired();
    }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    void exchangeSubviewAtIndex(std::size_t index1, std::size_t index2);
    bool isDescendantOfView(const UIView* view) const;
    // This view or the first descendant (depth first, in subview order) with the tag.
    std::shared_ptr<UIView> viewWithTag(int tag);
    // The topmost ancestor (itself when it has no superview).
    std::shared_ptr<UIView> rootView();

    // Hooks around hierarchy changes, for subclasses.
    virtual void willMoveToSuperview(UIView* /*newSuperview*/) {}
    virtual void didMoveToSuperview() {}
    virtual void didAddSubview(UIView* /*subview*/) {}
    virtual void willRemoveSubview(UIView* /*subview*/) {}
    // A subview was shown or hidden (a stack view collapses hidden views).
    virtual void subviewHiddenDidChange(UIView* /*subview*/) {}

    // --- Hit testing and conversion ---
    // The deepest visible, interactive descendant containing the point (in
    // this view's bounds coordinates); null when this view takes no touches.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event = nullptr);
    virtual bool pointInside(CGPoint point, const UIEvent* event = nullptr);

    // A null view means the root of this view's tree (the window).
    CGPoint convertPointToView(CGPoint point, const UIView* view) const;
    CGPoint convertPointFromView(CGPoint point, const UIView* view) const;
    CGRect convertRectToView(const CGRect& rect, const UIView* view) const;
    CGRect convertRectFromView(const CGRect& rect, const UIView* view) const;

    // --- Drawing ---
    // Draws the view's own content in bounds coordinates; the default draws nothing.
    virtual void draw(const CGRect& rect);
    // False for a view whose `draw` leaves nothing: what a fade or a shadow
    // of it covers is then its layer's background and its subviews alone.
    // A plain view draws nothing; a subclass that draws nothing says so.
    virtual bool drawsOwnContent() const;
    void drawRect(const CGRect& rect) { draw(rect); }
    void setNeedsDisplay() { layer_->setNeedsDisplay(); }
    void setNeedsDisplayInRect(const CGRect&) { layer_->setNeedsDisplay(); }
    // Draws the view and its subviews into the current context, scaled into
    // `rect`; false when there is no current context.
    bool drawViewHierarchyInRect(const CGRect& rect, bool afterScreenUpdates);
    // A plain view showing an image of this view as it looks now (its bounds,
    // at the default scale); later changes to this view do not show in it.
    std::shared_ptr<UIView> snapshotViewAfterScreenUpdates(bool afterUpdates);

    // --- Layout ---
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    // Places subviews; the default does nothing beyond what constraints and
    // autoresizing already did.
    virtual void layoutSubviews() {}
    void setNeedsUpdateConstraints();
    void updateConstraintsIfNeeded();
    virtual void updateConstraints() {}

    // The size that suits the view within `size`; the default keeps the current size.
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();
    // The natural size of the content (UIViewNoIntrinsicMetric per axis when none).
    virtual CGSize intrinsicContentSize() const { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }
    // True when the natural height follows the width the view is given
    // (wrapping text): layout measures it again at each width it solves.
    virtual bool intrinsicHeightFollowsWidth() const { return false; }
    // The natural size when the view is `width` across (0 or less: unbounded).
    virtual CGSize intrinsicContentSizeAtWidth(CGFloat /*width*/) const { return intrinsicContentSize(); }
    void invalidateIntrinsicContentSize();

    UILayoutPriority contentHuggingPriorityForAxis(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriorityForAxis(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);

    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool v) { autoresizesSubviews_ = v; }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    // While it is placed by its frame, the constraints inside the view are
    // solved by a solver of its own, kept when it leaves a tree: joining or
    // leaving one moves none of them. A constraint held outside that reaches
    // inside ends this (and so does one already there when it is asked for).
    bool ownsLayout() const { return ownsLayout_; }
    void setOwnsLayout(bool owns);

    // The constraints this view holds (those whose items' nearest common ancestor it is).
    const std::vector<NSLayoutConstraintPtr>& constraints() const { return constraints_; }
    void addConstraint(const NSLayoutConstraintPtr& constraint);
    void addConstraints(const std::vector<NSLayoutConstraintPtr>& constraints);
    void removeConstraint(const NSLayoutConstraintPtr& constraint);
    void removeConstraints(const std::vector<NSLayoutConstraintPtr>& constraints);

    // The smallest (or largest) size the view's constraints allow near
    // `target`, each axis held to it at the given priority.
    CGSize systemLayoutSizeFittingSize(CGSize target) const {
        return systemLayoutSizeFittingSize(target, UILayoutPriorityFittingSizeLevel, UILayoutPriorityFittingSizeLevel);
    }
    CGSize systemLayoutSizeFittingSize(CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical) const;

    NSLayoutXAxisAnchor leftAnchor() { return {weak_from_this(), NSLayoutAttribute::left}; }
    NSLayoutXAxisAnchor rightAnchor() { return {weak_from_this(), NSLayoutAttribute::right}; }
    NSLayoutXAxisAnchor leadingAnchor() { return {weak_from_this(), NSLayoutAttribute::leading}; }
    NSLayoutXAxisAnchor trailingAnchor() { return {weak_from_this(), NSLayoutAttribute::trailing}; }
    NSLayoutXAxisAnchor centerXAnchor() { return {weak_from_this(), NSLayoutAttribute::centerX}; }
    NSLayoutYAxisAnchor topAnchor() { return {weak_from_this(), NSLayoutAttribute::top}; }
    NSLayoutYAxisAnchor bottomAnchor() { return {weak_from_this(), NSLayoutAttribute::bottom}; }
    NSLayoutYAxisAnchor centerYAnchor() { return {weak_from_this(), NSLayoutAttribute::centerY}; }
    NSLayoutDimension widthAnchor() { return {weak_from_this(), NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {weak_from_this(), NSLayoutAttribute::height}; }

    // --- Safe area ---
    // How far the screen's status bar, notch and home indicator reach into
    // this view (zero off the screen's edges, or outside a window).
    UIEdgeInsets safeAreaInsets() const;
    // The part of the view inside the safe area, to constrain against; it
    // follows the view's place in the window at each layout.
    const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide();

    // --- Events ---
    // A controller's root view passes events to its controller, others to the superview.
    UIResponder* nextResponder() const override;
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    // The controller whose root view this is, if any.
    std::shared_ptr<UIViewController> viewController() const { return controller_.lock(); }
    void setViewController(std::weak_ptr<UIViewController> controller) { controller_ = std::move(controller); }

    // --- Side data ---
    // Values other layers attach to a view by key (a dispose bag, a touch
    // margin); they live and die with the view.
    std::any& associatedObject(const std::string& key) { return associated_[key]; }
    bool hasAssociatedObject(const std::string& key) const;
    void removeAssociatedObject(const std::string& key) { associated_.erase(key); }

private:
    friend class CALayer;
    friend class LayoutEngine;
    friend class NSLayoutConstraint;

    void attachSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // Leaves the superview; `newSuperview` is where it goes (hooks then run once, for the move).
    void detachFromSuperview(UIView* newSuperview);
    void layerBoundsDidChange(const CGRect& oldBounds);
    void layerPlacementDidChange();
    void resizeSubviews(CGSize oldSize);
    void layoutTree();
    void layoutPass(UIView* root, bool& changed);
    // Marks this view and its ancestors as holding something for the next
    // layout pass (a mark, a solver to solve, a guide to follow).
    void markForLayoutPass();
    // Would be visited by every pass: it keeps a guide that follows its place on the screen.
    bool visitedByEveryPass() const;
    // Walked by the next pass: marked, or added before its superview was
    // owned, which leaves it no way back up to mark it.
    bool walkedByLayoutPass() const { return subtreeNeedsLayout_ || superview_.expired(); }
    // Debug builds: a subtree a pass leaves out holds nothing for it.
    void checkNothingForLayoutPass() const;
    UIView* rootRaw();
    // Has a solver of its own inside a tree: owns its layout, is placed by its frame, has a superview.
    bool isLayoutIsland() const;
    // The root or island at or above this view: whose solver takes the constraints this view holds.
    UIView* heldEngineRoot();
    // The root or island above this view (itself when it has no superview): whose solver places it.
    UIView* placingEngineRoot();
    LayoutEngine* engine();          // the solver, built on demand (root or island only)
    LayoutEngine* existingEngine();  // the solver of the constraints this view holds, if already built
    void forgetConstraintsLeaving(const UIView* subtreeRoot);
    // The constraints held here and below, but none inside an island below.
    void collectConstraints(std::vector<NSLayoutConstraint*>& out) const;
    // A constraint held outside reaches a view inside this one.
    bool reachedFromOutside() const;
    // Runs `change` and moves what lies inside this view between its own
    // solver and the tree's when that makes it start or stop being an island.
    void changeIslandStatus(const std::function<void()>& change);

    std::shared_ptr<CALayer> layer_;
    std::weak_ptr<UIView> superview_;
    // Where `superview_` pointed when set; only compared, and only while it lives.
    const UIView* superviewAt_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;

    bool opaque_ = true;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    std::shared_ptr<UIColor> tintColor_;
    int tag_ = 0;
    bool userInteractionEnabled_ = true;
    bool accessibilityViewIsModal_ = false;
    bool windowWide_ = false;

    bool needsLayout_ = true;
    // This view or one below it has something for the layout pass; a clean
    // subtree is not walked.
    bool subtreeNeedsLayout_ = true;
    bool needsUpdateConstraints_ = true;
    unsigned autoresizingMask_ = UIViewAutoresizingNone;
    bool autoresizesSubviews_ = true;
    bool translatesAutoresizingMask_ = true;
    bool ownsLayout_ = false;
    UILayoutPriority hugging_[2] = {UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    UILayoutPriority compression_[2] = {UILayoutPriorityDefaultHigh, UILayoutPriorityDefaultHigh};
    std::vector<NSLayoutConstraintPtr> constraints_;
    std::unique_ptr<LayoutEngine> engine_;
    bool engineUnneeded_ = false;  // the tree held no constraints when last looked at

    std::unordered_map<std::string, std::any> associated_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
    std::weak_ptr<UIViewController> controller_;
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
};

using UIViewPtr = std::shared_ptr<UIView>;

// A rectangle that takes part in layout like a view but shows nothing. It is
// kept as a hidden, untouchable view inside its owning view, so constraints
// reach it as they reach any view.
class UILayoutGuide {
public:
    explicit UILayoutGuide(const std::shared_ptr<UIView>& owner);
    std::shared_ptr<UIView> owningView() const { return owner_.lock(); }
    // Where the guide lies in its owning view's coordinates.
    CGRect layoutFrame() const { return frameView_->frame(); }

    NSLayoutXAxisAnchor leftAnchor() { return frameView_->leftAnchor(); }
    NSLayoutXAxisAnchor rightAnchor() { return frameView_->rightAnchor(); }
    NSLayoutXAxisAnchor leadingAnchor() { return frameView_->leadingAnchor(); }
    NSLayoutXAxisAnchor trailingAnchor() { return frameView_->trailingAnchor(); }
    NSLayoutXAxisAnchor centerXAnchor() { return frameView_->centerXAnchor(); }
    NSLayoutYAxisAnchor topAnchor() { return frameView_->topAnchor(); }
    NSLayoutYAxisAnchor bottomAnchor() { return frameView_->bottomAnchor(); }
    NSLayoutYAxisAnchor centerYAnchor() { return frameView_->centerYAnchor(); }
    NSLayoutDimension widthAnchor() { return frameView_->widthAnchor(); }
    NSLayoutDimension heightAnchor() { return frameView_->heightAnchor(); }

private:
    friend class UIView;
    std::weak_ptr<UIView> owner_;
    std::shared_ptr<UIView> frameView_;
};

}  // namespace platform
