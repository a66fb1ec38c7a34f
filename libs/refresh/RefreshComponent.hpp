#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

// Pull-to-refresh for scroll views: a header revealed by pulling down at the
// top, and footers at the end of the content (a back footer revealed by
// pulling past the end, an auto footer that loads as soon as it comes into
// view). The components track the drag, hold the state, shift the content
// inset while refreshing and run the refreshing action; subclasses supply
// the look through the hooks.
//
//   auto header = refresh::RefreshHeader::withRefreshingBlock<MyHeader>([&] { reload(); });
//   refresh::setHeader(*tableView, header);
//   ...
//   header->endRefreshing();
namespace refresh {

using platform::CGFloat;
using platform::CGPoint;
using platform::CGSize;
using platform::UIEdgeInsets;
using platform::UIScrollView;

enum class RefreshState {
    idle,
    pulling,  // pulled far enough that letting go starts refreshing
    refreshing,
    willRefresh,  // about to refresh, once it is on screen
    noMoreData,   // footers: the last page has been loaded
};

// What the scroll view looks like at the moment an observation hook runs.
struct ScrollViewChange {
    CGPoint contentOffset;
    CGSize contentSize;
    platform::UIGestureRecognizer::State panState = platform::UIGestureRecognizer::State::possible;
};

class RefreshComponent : public platform::UIView {
public:
    using Action = std::function<void()>;

    // A new component of type `T` with its action, set up once through `prepare`.
    template <typename T>
    static std::shared_ptr<T> withRefreshingBlock(Action action) {
        auto component = std::make_shared<T>();
        component->setRefreshingBlock(std::move(action));
        component->prepareOnce();
        return component;
    }

    RefreshComponent();
    ~RefreshComponent() override;

    // --- State ---
    RefreshState state() const { return state_; }
    // Subclasses extend it: run the base's setter first, then show the state.
    virtual void setState(RefreshState state);
    bool isRefreshing() const { return state_ == RefreshState::refreshing || state_ == RefreshState::willRefresh; }
    void beginRefreshing();
    void endRefreshing();
    // How far the strip has been pulled into view (1 at the trigger point).
    CGFloat pullingPercent() const { return pullingPercent_; }

    void setRefreshingBlock(Action action) { refreshingBlock_ = std::move(action); }
    // Called once the refreshing inset is in place and once it is gone again.
    Action beginRefreshingCompletionBlock;
    Action endRefreshingCompletionBlock;

    // The strip's height; the trigger distance and the inset while refreshing.
    CGFloat height() const { return height_; }
    void setHeight(CGFloat height);

    std::shared_ptr<UIScrollView> scrollView() const { return scrollView_.lock(); }
    // Runs `prepare` unless it already ran.
    void prepareOnce();

    void layoutSubviews() final;
    void willMoveToSuperview(platform::UIView* newSuperview) override;
    void didMoveToSuperview() override;

protected:
    // One-time setup: subviews and settings. Subclasses run the base's first.
    virtual void prepare() {}
    // Layout of the subviews, on every layout pass. Subclasses run the base's first.
    virtual void placeSubviews() {}
    // The scroll view's observations; subclasses hand them on to the base.
    virtual void scrollViewContentOffsetDidChange(const ScrollViewChange&) {}
    virtual void scrollViewContentSizeDidChange(const ScrollViewChange&) {}
    virtual void scrollViewPanStateDidChange(const ScrollViewChange&) {}
    // Puts the strip where it belongs in the scroll view.
    virtual void placeInScrollView() {}

    void setPullingPercent(CGFloat percent) { pullingPercent_ = percent; }
    void executeRefreshingCallback();
    // Runs on the next turn of the main queue while this component lives.
    void afterThisTurn(std::function<void(RefreshComponent&)> work);

    // The scroll view's inset as it was before this component changed it.
    UIEdgeInsets scrollViewOriginalInset;

private:
    void attach(UIScrollView& scrollView);
    void detach();
    ScrollViewChange currentChange() const;

    RefreshState state_ = RefreshState::idle;
    CGFloat height_ = 54;
    CGFloat pullingPercent_ = 0;
    Action refreshingBlock_;
    bool prepared_ = false;
    std::weak_ptr<UIScrollView> scrollView_;
    std::size_t offsetObserver_ = 0;
    std::size_t sizeObserver_ = 0;
    // Pan actions cannot be taken off the recognizer; one that outlives its attachment does nothing.
    std::shared_ptr<bool> panAlive_;
};

// Pulled down at the top of the content.
class RefreshHeader : public RefreshComponent {
public:
    void setState(RefreshState state) override;

protected:
    void prepare() override;
    void scrollViewContentOffsetDidChange(const ScrollViewChange& change) override;
    void scrollViewPanStateDidChange(const ScrollViewChange& change) override;
    void placeInScrollView() override;

private:
    CGFloat insetTopDelta_ = 0;  // what refreshing added to the top inset
};

// Footers end with "no more data" when the last page has come. Under a list
// that lists nothing the words would stand beside its empty page's own, so
// the footer keeps out of sight there.
class RefreshFooter : public RefreshComponent {
public:
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();
    void setState(RefreshState state) override;
    // The owner knows the list empty though it shows a row (its empty page's own).
    void setListsNothing(bool nothing);

protected:
    void scrollViewContentSizeDidChange(const ScrollViewChange& change) override;

private:
    void hideOverNothing();
    bool hiddenOverNothing_ = false;
    bool listsNothing_ = false;
};

// Sits behind the end of the content and is revealed by pulling past it.
class RefreshBackFooter : public RefreshFooter {
public:
    void setState(RefreshState state) override;

protected:
    void prepare() override;
    void scrollViewContentOffsetDidChange(const ScrollViewChange& change) override;
    void scrollViewContentSizeDidChange(const ScrollViewChange& change) override;
    void scrollViewPanStateDidChange(const ScrollViewChange& change) override;
    void placeInScrollView() override;

private:
    // How far the content reaches below the visible area (negative: it ends above its bottom).
    CGFloat heightForContentBreakView() const;
    // The offset at which the strip starts to show.
    CGFloat happenOffsetY() const;
    CGFloat lastBottomDelta_ = 0;
};

// Sits right after the content, kept in view by the bottom inset, and
// starts loading by itself once scrolled into view.
class RefreshAutoFooter : public RefreshFooter {
public:
    // Off: the footer only shows its state and never starts by scrolling.
    bool automaticallyRefresh = true;
    // Share of the strip that has to be in view before loading starts.
    CGFloat triggerAutomaticallyRefreshPercent = 1.0;

    void setState(RefreshState state) override;

protected:
    void prepare() override;
    void scrollViewContentOffsetDidChange(const ScrollViewChange& change) override;
    void scrollViewContentSizeDidChange(const ScrollViewChange& change) override;
    void scrollViewPanStateDidChange(const ScrollViewChange& change) override;
    void placeInScrollView() override;
    void willMoveToSuperview(platform::UIView* newSuperview) override;

private:
    bool insetAdded_ = false;
};

// Attaching: a scroll view has at most one header and one footer; setting
// another replaces (and removes) the old one, null removes it.
void setHeader(UIScrollView& scrollView, std::shared_ptr<RefreshHeader> header);
std::shared_ptr<RefreshHeader> header(const UIScrollView& scrollView);
void setFooter(UIScrollView& scrollView, std::shared_ptr<RefreshFooter> footer);
std::shared_ptr<RefreshFooter> footer(const UIScrollView& scrollView);

}  // namespace refresh
