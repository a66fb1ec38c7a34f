/*
 * Puts pull-to-refresh strips into scroll views: a header above the content and two kinds of
 * footer below it. Adding a strip to a scroll view attaches it. From then on offset, size and pan
 * events reach the scrollView...DidChange methods, which compare the offset with thresholds and
 * move the state between idle, pulling and refreshing. The setState() overrides do the work of a
 * transition: they make room through the content inset, run the refresh callback on a later turn
 * of the main queue, and give the inset back at the end. The caller must end each refresh, since
 * most events are ignored until then.
 */
#include "libs/refresh/RefreshComponent.hpp"

#include <algorithm>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UITableView.hpp"

namespace refresh {

using platform::DispatchQueue;
using platform::UIGestureRecognizer;

namespace {

// A pan cancelled by the system counts as a release here.
bool panFinished(const ScrollViewChange& change) {
    return change.panState == UIGestureRecognizer::State::ended ||
           change.panState == UIGestureRecognizer::State::cancelled;
}

// Changes the inset and lets the offset glide to where the new inset allows,
// instead of jumping there.
void settleInset(UIScrollView& scrollView, const UIEdgeInsets& inset) {
    // Kept because changing the inset may move the offset at once. If the offset is -54 and the
    // new lowest offset is 0, the view is put back at -54 and then glides to 0.
    const CGPoint before = scrollView.contentOffset();
    scrollView.setContentInset(inset);
    const CGPoint lo = scrollView.minimumContentOffset(), hi = scrollView.maximumContentOffset();
    const CGPoint target{before.x, std::clamp(before.y, lo.y, hi.y)};
    if (target == before) return;
    scrollView.setContentOffset(before);
    scrollView.setContentOffset(target, true);
}

// Looks at direct subviews only and returns the first match in their order, or null.
template <typename T>
std::shared_ptr<T> firstSubviewOfKind(const UIScrollView& scrollView) {
    for (const auto& sub : scrollView.subviews())
        if (auto found = std::dynamic_pointer_cast<T>(sub)) return found;
    return nullptr;
}

}  // namespace

// --- Component ---

RefreshComponent::RefreshComponent() {
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth);
}

RefreshComponent::~RefreshComponent() {
    detach();
}

// Tied to the first move into a superview, not the constructor, where calls would not reach a
// subclass's prepare(). The flag keeps later moves from resetting a height the caller has set
// since.
void RefreshComponent::prepareOnce() {
    if (prepared_) return;
    prepared_ = true;
    prepare();
}

// Overwrites the old state, so overrides that depend on the transition read state() before calling
// this.
void RefreshComponent::setState(RefreshState state) {
    state_ = state;
    setNeedsLayout();
}

// Works from code as well as from a pull. When a refresh is already running, the overrides see no
// change of state and don't start the callback again.
void RefreshComponent::beginRefreshing() {
    pullingPercent_ = 1;
    setState(RefreshState::refreshing);
}

void RefreshComponent::endRefreshing() {
    setState(RefreshState::idle);
}

void RefreshComponent::setHeight(CGFloat height) {
    height_ = height;
    platform::CGRect f = frame();
    f.size.height = height;
    setFrame(f);
    // Before attachment this does nothing, as the strips return early without a scroll view.
    placeInScrollView();
}

void RefreshComponent::executeRefreshingCallback() {
    if (auto action = refreshingBlock_) action();
    if (auto done = beginRefreshingCompletionBlock) done();
}

// Queues work on the main queue without keeping the strip alive; if the strip is gone by then, the
// work is dropped. The state may have changed in between, so the work has to check it again.
void RefreshComponent::afterThisTurn(std::function<void(RefreshComponent&)> work) {
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    DispatchQueue::main().async([weak, work = std::move(work)] {
        if (auto self = std::static_pointer_cast<RefreshComponent>(weak.lock())) work(*self);
    });
}

void RefreshComponent::layoutSubviews() {
    placeSubviews();
}

void RefreshComponent::willMoveToSuperview(platform::UIView* newSuperview) {
    // Lets go of the old scroll view before the move. Moving within the same scroll view keeps the
    // observers.
    if (newSuperview != scrollView().get()) detach();
}

void RefreshComponent::didMoveToSuperview() {
    // Comes before attach(), which builds the frame from the height that prepare() sets.
    prepareOnce();
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(superview());
    if (scroll && scroll != scrollView()) attach(*scroll);
}

// Reads the live values, so each handler gets offset, size and pan state together whichever of
// them changed. Detached, it returns the defaults.
ScrollViewChange RefreshComponent::currentChange() const {
    ScrollViewChange change;
    if (auto scroll = scrollView()) {
        change.contentOffset = scroll->contentOffset();
        change.contentSize = scroll->contentSize();
        change.panState = scroll->panGestureRecognizer()->state();
    }
    return change;
}

void RefreshComponent::attach(UIScrollView& scroll) {
    // Ensures that one strip has no more than one set of observers.
    detach();
    scrollView_ = std::static_pointer_cast<UIScrollView>(scroll.shared_from_this());
    // Taken before placeInScrollView(), which in RefreshAutoFooter enlarges the inset.
    scrollViewOriginalInset = scroll.contentInset();
    // Short content has to move under the finger too, or nothing could be pulled.
    scroll.alwaysBounceVertical = true;
    platform::CGRect f = frame();
    f.size = {scroll.bounds().size.width, height_};
    setFrame(f);

    // The observers hold the strip weakly, so the scroll view's callbacks don't keep it alive.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<RefreshComponent>(weak.lock()); };
    // A hidden or untouchable strip ignores the drag but still follows the content.
    offsetObserver_ = scroll.addContentOffsetObserver([self](CGPoint) {
        auto me = self();
        if (me && !me->isHidden() && me->isUserInteractionEnabled())
            me->scrollViewContentOffsetDidChange(me->currentChange());
    });
    // Has to run for a hidden strip too: a footer hidden over an empty list learns from this event
    // that rows have come and shows itself again.
    sizeObserver_ = scroll.addContentSizeObserver([self](CGSize) {
        if (auto me = self()) {
            me->placeInScrollView();
            me->scrollViewContentSizeDidChange(me->currentChange());
        }
    });
    // The pan target is not removed on detaching. Its token expires instead, so a target left on
    // an earlier scroll view does nothing after the strip has moved to another.
    panAlive_ = std::make_shared<bool>(true);
    scroll.panGestureRecognizer()->addTarget([self, alive = std::weak_ptr<bool>(panAlive_)](UIGestureRecognizer&) {
        auto me = self();
        if (alive.lock() && me && !me->isHidden() && me->isUserInteractionEnabled())
            me->scrollViewPanStateDidChange(me->currentChange());
    });
    placeInScrollView();
}

// May be called when nothing is attached, as attach() and the destructor do.
void RefreshComponent::detach() {
    if (auto scroll = scrollView()) {
        scroll->removeContentOffsetObserver(offsetObserver_);
        scroll->removeContentSizeObserver(sizeObserver_);
    }
    offsetObserver_ = sizeObserver_ = 0;
    panAlive_.reset();
    scrollView_.reset();
}

// --- Header ---

void RefreshHeader::prepare() {
    RefreshComponent::prepare();
    setHeight(54);
}

void RefreshHeader::placeInScrollView() {
    if (auto scroll = scrollView())
        setFrame({-scrollViewOriginalInset.left, -height(), scroll->bounds().size.width, height()});
}

void RefreshHeader::setState(RefreshState state) {
    const RefreshState old = this->state();
    RefreshComponent::setState(state);
    if (old == state) return;
    if (state == RefreshState::idle && old == RefreshState::refreshing) {
        setPullingPercent(0);
        if (auto scroll = scrollView()) {
            UIEdgeInsets inset = scroll->contentInset();
            // Takes off just what the header added, so other changes made meanwhile survive. If
            // the top went from 10 to 64 and the caller then raised it to 74, it ends at 20. A
            // refresh ended before its queued turn has a delta of 0.
            inset.top -= insetTopDelta_;
            insetTopDelta_ = 0;
            settleInset(*scroll, inset);
        }
        if (auto done = endRefreshingCompletionBlock) done();
    } else if (state == RefreshState::refreshing) {
        // The inset moves on the next turn, outside the scroll view's own offset update.
        afterThisTurn([](RefreshComponent& me) {
            auto& header = static_cast<RefreshHeader&>(me);
            // The refresh may have ended before this turn; then neither the inset nor the callback
            // is due.
            if (header.state() != RefreshState::refreshing) return;
            if (auto scroll = header.scrollView()) {
                UIEdgeInsets inset = scroll->contentInset();
                const CGFloat top = header.scrollViewOriginalInset.top + header.height();
                // With an original top of 10 and a height of 54, top is 64 and the delta 54. If
                // the inset is already at top this adds 0 and keeps the earlier delta.
                header.insetTopDelta_ += top - inset.top;
                inset.top = top;
                scroll->setContentInset(inset);
                // Follows the inset change, which makes -top a resting position; before it the
                // strip would lie outside the allowed range.
                scroll->setContentOffset({scroll->contentOffset().x, -top}, true);
            }
            header.executeRefreshingCallback();
        });
    }
}

void RefreshHeader::scrollViewContentOffsetDidChange(const ScrollViewChange& change) {
    RefreshComponent::scrollViewContentOffsetDidChange(change);
    auto scroll = scrollView();
    // During a refresh the inset includes the strip's own height and must not be taken for the
    // original one.
    if (!scroll || state() == RefreshState::refreshing) return;
    scrollViewOriginalInset = scroll->contentInset();
    const CGFloat offsetY = change.contentOffset.y;
    const CGFloat happenOffsetY = -scrollViewOriginalInset.top;
    if (offsetY > happenOffsetY) return;  // the strip is out of view
    // With a top inset of 10 and a height of 54, the strip begins to show at -10 and is fully out
    // at -64. An offset of -37 gives a percent of 27 / 54 = 0.5.
    const CGFloat pullingOffsetY = happenOffsetY - height();
    const CGFloat percent = (happenOffsetY - offsetY) / height();
    if (scroll->isDragging()) {
        setPullingPercent(percent);
        // While the finger is down the state only arms and disarms. At exactly the threshold the
        // strip is not armed; it has to be pulled past it.
        if (state() == RefreshState::idle && offsetY < pullingOffsetY) {
            setState(RefreshState::pulling);
        } else if (state() == RefreshState::pulling && offsetY >= pullingOffsetY) {
            setState(RefreshState::idle);
        }
    } else if (state() == RefreshState::pulling) {
        // The finger has left an armed strip. The pan handler checks for the same case; whichever
        // comes first moves the state on, so the other no longer finds it pulling.
        beginRefreshing();
    } else if (percent < 1) {
        setPullingPercent(percent);
    }
}

void RefreshHeader::scrollViewPanStateDidChange(const ScrollViewChange& change) {
    RefreshComponent::scrollViewPanStateDidChange(change);
    if (panFinished(change) && state() == RefreshState::pulling) beginRefreshing();
}

// --- Footers ---

void RefreshFooter::endRefreshingWithNoMoreData() {
    setState(RefreshState::noMoreData);
}

// Also ends a refresh that is still running, just as endRefreshing() does.
void RefreshFooter::resetNoMoreData() {
    setState(RefreshState::idle);
}

void RefreshFooter::setState(RefreshState state) {
    RefreshComponent::setState(state);
    // Needs the new state stored first, as hiding depends on noMoreData.
    hideOverNothing();
}

void RefreshFooter::scrollViewContentSizeDidChange(const ScrollViewChange& change) {
    RefreshComponent::scrollViewContentSizeDidChange(change);
    hideOverNothing();
}

namespace {

// Whether a table or collection shows not one row.
bool listsNothing(UIScrollView& scroll) {
    if (auto* table = dynamic_cast<platform::UITableView*>(&scroll)) {
        for (int s = 0, n = table->numberOfSections(); s < n; ++s)
            if (table->numberOfRowsInSection(s) > 0) return false;
        return true;
    }
    if (auto* collection = dynamic_cast<platform::UICollectionView*>(&scroll)) {
        for (int s = 0, n = collection->numberOfSections(); s < n; ++s)
            if (collection->numberOfItemsInSection(s) > 0) return false;
        return true;
    }
    // Other scroll views have no rows to count, so for them only setListsNothing() can hide the
    // footer.
    return false;
}

}  // namespace

// Joined with the footer's own count by "or": true hides the footer at noMoreData even over rows,
// while false leaves the decision to the count.
void RefreshFooter::setListsNothing(bool nothing) {
    listsNothing_ = nothing;
    hideOverNothing();
}

void RefreshFooter::hideOverNothing() {
    auto scroll = scrollView();
    const bool hide = scroll && state() == RefreshState::noMoreData && (listsNothing_ || listsNothing(*scroll));
    // Touches the hidden flag only when the answer changes, so a value set by the caller is not
    // overwritten at every event.
    if (hide == hiddenOverNothing_) return;
    hiddenOverNothing_ = hide;
    setHidden(hide);
}

void RefreshBackFooter::prepare() {
    RefreshFooter::prepare();
    setHeight(44);
}

// Tells by how much the content exceeds the area between the original insets; negative when it is
// shorter. A view 600 high with a top inset of 64 and content of 1000 gives 1000 - 536 = 464.
CGFloat RefreshBackFooter::heightForContentBreakView() const {
    auto scroll = scrollView();
    if (!scroll) return 0;
    const CGFloat visible = scroll->bounds().size.height - scrollViewOriginalInset.bottom - scrollViewOriginalInset.top;
    return scroll->contentSize().height - visible;
}

// The offset at which the strip starts to show. For the 464 above it is 464 - 64 = 400, where the
// content's end meets the view's bottom edge. Short content gives the resting offset, -64.
CGFloat RefreshBackFooter::happenOffsetY() const {
    const CGFloat delta = heightForContentBreakView();
    return delta > 0 ? delta - scrollViewOriginalInset.top : -scrollViewOriginalInset.top;
}

void RefreshBackFooter::placeInScrollView() {
    auto scroll = scrollView();
    if (!scroll) return;
    // Short content leaves the strip at the bottom of the visible area: with 536 visible and
    // content of 100 it sits at 536, out of sight until pulled.
    const CGFloat visible = scroll->bounds().size.height - scrollViewOriginalInset.top - scrollViewOriginalInset.bottom;
    setFrame({-scrollViewOriginalInset.left, std::max(scroll->contentSize().height, visible),
              scroll->bounds().size.width, height()});
}

void RefreshBackFooter::scrollViewContentSizeDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewContentSizeDidChange(change);
    placeInScrollView();
}

void RefreshBackFooter::scrollViewContentOffsetDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewContentOffsetDidChange(change);
    auto scroll = scrollView();
    if (!scroll || state() == RefreshState::refreshing) return;
    scrollViewOriginalInset = scroll->contentInset();
    const CGFloat offsetY = change.contentOffset.y;
    const CGFloat happen = happenOffsetY();
    if (offsetY <= happen) return;  // the strip is out of view
    const CGFloat percent = (offsetY - happen) / height();
    // The pull is still reported, but the strip can't arm until the state is reset.
    if (state() == RefreshState::noMoreData) {
        setPullingPercent(percent);
        return;
    }
    if (scroll->isDragging()) {
        setPullingPercent(percent);
        // When the strip starts to show at 400 and is 44 high, it arms beyond 444.
        const CGFloat pullingOffsetY = happen + height();
        if (state() == RefreshState::idle && offsetY > pullingOffsetY) {
            setState(RefreshState::pulling);
        } else if (state() == RefreshState::pulling && offsetY <= pullingOffsetY) {
            setState(RefreshState::idle);
        }
    } else if (state() == RefreshState::pulling) {
        beginRefreshing();
    } else if (percent < 1) {
        setPullingPercent(percent);
    }
}

void RefreshBackFooter::scrollViewPanStateDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewPanStateDidChange(change);
    if (panFinished(change) && state() == RefreshState::pulling) beginRefreshing();
}

void RefreshBackFooter::setState(RefreshState state) {
    const RefreshState old = this->state();
    RefreshFooter::setState(state);
    if (old == state) return;
    // Both ways out of a refresh give the inset back and run the completion block.
    if ((state == RefreshState::idle || state == RefreshState::noMoreData) && old == RefreshState::refreshing) {
        if (auto scroll = scrollView()) {
            UIEdgeInsets inset = scroll->contentInset();
            inset.bottom -= lastBottomDelta_;
            lastBottomDelta_ = 0;
            settleInset(*scroll, inset);
        }
        if (auto done = endRefreshingCompletionBlock) done();
    } else if (state == RefreshState::refreshing) {
        afterThisTurn([](RefreshComponent& me) {
            auto& footer = static_cast<RefreshBackFooter&>(me);
            if (footer.state() != RefreshState::refreshing) return;
            if (auto scroll = footer.scrollView()) {
                const CGFloat restingOffsetY = footer.happenOffsetY() + footer.height();
                UIEdgeInsets inset = scroll->contentInset();
                // Content shorter than the view: the strip sits right under the content.
                CGFloat bottom = footer.scrollViewOriginalInset.bottom + footer.height();
                const CGFloat delta = footer.heightForContentBreakView();
                // Subtracting the negative delta adds the empty space. With 536 visible, content
                // of 100 and a top inset of 64, bottom is 44 + 436 = 480. The lowest position is
                // then 100 + 480 - 600 = -20, which equals restingOffsetY, -64 + 44.
                if (delta < 0) bottom -= delta;
                footer.lastBottomDelta_ = bottom - inset.bottom;
                inset.bottom = bottom;
                scroll->setContentInset(inset);
                scroll->setContentOffset({scroll->contentOffset().x, restingOffsetY}, true);
            }
            footer.executeRefreshingCallback();
        });
    }
}

void RefreshAutoFooter::prepare() {
    RefreshFooter::prepare();
    setHeight(44);
}

void RefreshAutoFooter::willMoveToSuperview(platform::UIView* newSuperview) {
    auto scroll = scrollView();
    // Has to come before the base call, which detaches and forgets the scroll view. Without it the
    // old scroll view would keep the extra space.
    if (scroll && newSuperview != scroll.get() && insetAdded_) {
        UIEdgeInsets inset = scroll->contentInset();
        inset.bottom -= height();
        scroll->setContentInset(inset);
        insetAdded_ = false;
    }
    RefreshFooter::willMoveToSuperview(newSuperview);
}

void RefreshAutoFooter::placeInScrollView() {
    auto scroll = scrollView();
    if (!scroll) return;
    // The strip's space is added once per attachment and stays, unlike the back footer's, which
    // lasts only during a refresh. The flag matters because each size change comes through here.
    if (!insetAdded_) {
        UIEdgeInsets inset = scroll->contentInset();
        inset.bottom += height();
        scroll->setContentInset(inset);
        insetAdded_ = true;
    }
    setFrame({-scroll->contentInset().left, scroll->contentSize().height, scroll->bounds().size.width, height()});
}

void RefreshAutoFooter::scrollViewContentSizeDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewContentSizeDidChange(change);
    placeInScrollView();
}

void RefreshAutoFooter::scrollViewContentOffsetDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewContentOffsetDidChange(change);
    auto scroll = scrollView();
    // Starting from idle only keeps a running refresh from being started again and stops loading
    // at noMoreData.
    if (!scroll || state() != RefreshState::idle || !automaticallyRefresh) return;
    const CGFloat contentHeight = change.contentSize.height;
    if (contentHeight <= 0) return;  // nothing listed yet: nothing to continue
    const UIEdgeInsets inset = scroll->contentInset();
    const CGFloat viewHeight = scroll->bounds().size.height;
    if (inset.top + contentHeight <= viewHeight) return;  // the drag's end decides
    // With content 1000, view 600, and both strip and bottom inset 44, a percent of 1 triggers at
    // 444, when the whole strip shows. A percent of 0 triggers at 400, as its top edge arrives.
    const CGFloat trigger =
        contentHeight - viewHeight + height() * triggerAutomaticallyRefreshPercent + inset.bottom - height();
    if (change.contentOffset.y >= trigger) beginRefreshing();
}

void RefreshAutoFooter::scrollViewPanStateDidChange(const ScrollViewChange& change) {
    RefreshFooter::scrollViewPanStateDidChange(change);
    auto scroll = scrollView();
    if (!scroll || state() != RefreshState::idle || !automaticallyRefresh) return;
    // Only a real release counts here; a cancelled pan starts nothing.
    if (change.panState != UIGestureRecognizer::State::ended) return;
    const UIEdgeInsets inset = scroll->contentInset();
    const CGFloat contentHeight = change.contentSize.height;
    const CGFloat viewHeight = scroll->bounds().size.height;
    if (inset.top + contentHeight <= viewHeight) {
        // Less than a screen of content: pulling it up asks for more.
        if (change.contentOffset.y > -inset.top) beginRefreshing();
    } else if (change.contentOffset.y >= contentHeight + inset.bottom - viewHeight) {
        // Released at the very bottom or beyond it, whatever the trigger percent is.
        beginRefreshing();
    }
}

void RefreshAutoFooter::setState(RefreshState state) {
    const RefreshState old = this->state();
    RefreshFooter::setState(state);
    if (old == state) return;
    if (state == RefreshState::refreshing) {
        // Runs on a later turn, so the scroll event that started the refresh is finished before
        // the caller's block changes the content.
        afterThisTurn([](RefreshComponent& me) {
            auto& footer = static_cast<RefreshAutoFooter&>(me);
            if (footer.state() == RefreshState::refreshing) footer.executeRefreshingCallback();
        });
    } else if (old == RefreshState::refreshing) {
        if (auto done = endRefreshingCompletionBlock) done();
    }
}

// --- Attaching ---

void setHeader(UIScrollView& scrollView, std::shared_ptr<RefreshHeader> header) {
    // The parameter hides the function of the same name, hence the qualified call.
    auto old = refresh::header(scrollView);
    if (old == header) return;
    // A null header just removes the old one. Index 0 puts the new one beneath the other subviews.
    if (old) old->removeFromSuperview();
    if (header) scrollView.insertSubview(header, 0);
}

std::shared_ptr<RefreshHeader> header(const UIScrollView& scrollView) {
    return firstSubviewOfKind<RefreshHeader>(scrollView);
}

void setFooter(UIScrollView& scrollView, std::shared_ptr<RefreshFooter> footer) {
    auto old = refresh::footer(scrollView);
    if (old == footer) return;
    // The old footer leaves first, so that an auto footer gives its bottom inset back before the
    // new one reads the inset in attach().
    if (old) old->removeFromSuperview();
    if (footer) scrollView.insertSubview(footer, 0);
}

std::shared_ptr<RefreshFooter> footer(const UIScrollView& scrollView) {
    return firstSubviewOfKind<RefreshFooter>(scrollView);
}

}  // namespace refresh
