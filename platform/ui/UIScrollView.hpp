#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class UIScrollView;
class UIPanGestureRecognizer;
class UIPinchGestureRecognizer;

// Every method has a default, so a delegate overrides only what it needs.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView&) {}
    virtual void scrollViewWillBeginDragging(UIScrollView&) {}
    // `velocity` in points per millisecond; the delegate may move the target.
    virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint /*velocity*/, CGPoint& /*targetContentOffset*/) {}
    virtual void scrollViewDidEndDragging(UIScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView&) {}
    virtual std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView&) { return nullptr; }
    virtual void scrollViewDidZoom(UIScrollView&) {}
};

enum class UIScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

// The normal and fast deceleration rates: the share of velocity kept per millisecond.
inline constexpr CGFloat UIScrollViewDecelerationRateNormal = 0.998;
inline constexpr CGFloat UIScrollViewDecelerationRateFast = 0.99;

// A view whose bounds origin is the content offset. A pan drags the content,
// and on release it decelerates (or snaps to a page) on the main clock. The
// host's wheel arrives through `scrollBy`.
class UIScrollView : public UIView {
public:
    static std::shared_ptr<UIScrollView> create(const CGRect& frame = CGRect{});
    explicit UIScrollView(const CGRect& frame = CGRect{});
    ~UIScrollView() override;

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // --- Content ---
    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset);
    // Animated moves run on the main clock and end with
    // `scrollViewDidEndScrollingAnimation`.
    void setContentOffset(CGPoint offset, bool animated);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& inset);
    // There is no safe area to add, so this is the content inset.
    UIEdgeInsets adjustedContentInset() const { return contentInset_; }
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior =
        UIScrollViewContentInsetAdjustmentBehavior::automatic;
    UIEdgeInsets scrollIndicatorInsets;

    // The range the offset may rest in (dragging may overshoot while bouncing).
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;

    // Moves the offset by a wheel step, kept inside the content.
    void scrollBy(CGFloat dx, CGFloat dy);
    // Scrolls the least needed for `rect` (content coordinates) to show.
    void scrollRectToVisible(const CGRect& rect, bool animated);

    // --- Behaviour ---
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool showsVerticalScrollIndicator = true;
    bool showsHorizontalScrollIndicator = true;
    bool scrollsToTop = true;
    CGFloat decelerationRate = UIScrollViewDecelerationRateNormal;

    // Shows the indicators for a moment, as scrolling does.
    void flashScrollIndicators();
    // The indicator bars while they show (null or hidden otherwise).
    std::shared_ptr<UIView> verticalScrollIndicator() const { return verticalIndicator_; }
    std::shared_ptr<UIView> horizontalScrollIndicator() const { return horizontalIndicator_; }
    static constexpr double kScrollIndicatorLinger = 0.5;

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

    // --- Zoom ---
    CGFloat zoomScale() const { return zoomScale_; }
    void setZoomScale(CGFloat scale, bool animated = false);
    CGFloat minimumZoomScale = 1;
    CGFloat maximumZoomScale = 1;
    bool isZooming() const { return zooming_; }

    const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }
    const std::shared_ptr<UIPinchGestureRecognizer>& pinchGestureRecognizer() const { return pinch_; }

    // Called with the new offset after every change; for bindings. The id removes it.
    std::size_t addContentOffsetObserver(std::function<void(CGPoint)> observer);
    void removeContentOffsetObserver(std::size_t id);
    // Called with the new size after every change of the content size.
    std::size_t addContentSizeObserver(std::function<void(CGSize)> observer);
    void removeContentSizeObserver(std::size_t id);
    // Called after a list (table, collection) reloaded all its data.
    std::size_t addReloadObserver(std::function<void()> observer);
    void removeReloadObserver(std::size_t id);

    // Where a drag released at `proposed` comes to rest; a collection view
    // asks its layout. `velocity` is in points per millisecond.
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity);

    void didMoveToSuperview() override;

protected:
    // After every offset change, before the delegate hears of it: lists show rows here.
    virtual void contentOffsetDidChange() {}
    // Lists call it at the end of a full reload.
    void dataDidReload();
    // A pan that subclasses take for themselves (a row swipe); true keeps it from scrolling.
    virtual bool panBegan(UIPanGestureRecognizer&) { return false; }
    virtual void panChanged(UIPanGestureRecognizer&) {}
    virtual void panEnded(UIPanGestureRecognizer&) {}

private:
    void handlePan(UIPanGestureRecognizer& pan);
    void handlePinch(UIPinchGestureRecognizer& pinch);
    CGPoint clampedOffset(CGPoint offset) const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    void applyOffset(CGPoint offset);
    void stopScrolling();
    void animateOffset(CGPoint target, double duration, bool decelerating);
    void animationStep();
    void showScrollIndicators();

    std::weak_ptr<UIScrollViewDelegate> delegate_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool zooming_ = false;
    bool panTaken_ = false;  // the current pan belongs to a subclass
    CGFloat zoomScale_ = 1;
    CGFloat pinchStartScale_ = 1;
    CGPoint dragStart_;

    // The running offset animation.
    TaskId animationTask_ = 0;
    CGPoint animFrom_, animTo_;
    double animStart_ = 0, animDuration_ = 0;
    bool animDecelerating_ = false;

    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UIPinchGestureRecognizer> pinch_;
    std::map<std::size_t, std::function<void(CGPoint)>> observers_;
    std::map<std::size_t, std::function<void(CGSize)>> sizeObservers_;
    std::map<std::size_t, std::function<void()>> reloadObservers_;
    std::size_t nextObserver_ = 1;
    std::shared_ptr<UIView> verticalIndicator_, horizontalIndicator_;
    TaskId indicatorHide_ = 0;
};

using UIScrollViewPtr = std::shared_ptr<UIScrollView>;

}  // namespace platform
