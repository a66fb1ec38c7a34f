/*
 * Shows one full-size page at a time and changes it by swipe, by timer or by request. Page changes
 * go through show(), which asks the data source for a cell, swaps it in and tells the delegate.
 * Cells come from a pool per identifier that never hands out the one on screen. restartTimer() is
 * the one place that schedules sliding, and it is called again after a swipe, a reload or a change
 * of interval or pause. A static list of live pagers lets a whole subtree be paused at once.
 */
#include "platform/ui/PagerView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {

namespace {

// Share of the page a slow swipe must cover, and the speed that turns a
// shorter one, in points per second.
constexpr CGFloat kSwipeShare = 0.2;
constexpr CGFloat kSwipeSpeed = 300;

// Lets the pager's pan start only along its direction, so a vertical drag
// over a horizontal pager still scrolls the list around it.
class SwipeGate final : public UIGestureRecognizerDelegate {
public:
    explicit SwipeGate(std::weak_ptr<PagerView> pager) : pager_(std::move(pager)) {}
    // A tie refuses the drag: moving (12, 5) starts a horizontal pager's swipe, (10, 10) does not.
    // With fewer than two pages there is nowhere to go, so the drag is refused too.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
        auto pager = pager_.lock();
        auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
        if (!pager || !pan || !pager->isScrollEnabled || pager->numberOfItems() < 2) return false;
        const CGPoint moved = pan->translationInView(pager.get());
        return pager->scrollDirection == PagerView::ScrollDirection::horizontal
                   ? std::fabs(moved.x) > std::fabs(moved.y)
                   : std::fabs(moved.y) > std::fabs(moved.x);
    }

private:
    std::weak_ptr<PagerView> pager_;
};

}  // namespace

const std::shared_ptr<UIView>& PagerViewCell::contentView() {
    if (!contentView_) {
        contentView_ = UIView::create();
        addSubview(contentView_);
    }
    return contentView_;
}

const std::shared_ptr<UIImageView>& PagerViewCell::imageView() {
    if (!imageView_) {
        imageView_ = UIImageView::create();
        contentView()->addSubview(imageView_);
    }
    return imageView_;
}

const std::shared_ptr<UILabel>& PagerViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

void PagerViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    // Lays out only the parts already made, reading the fields directly: calling the accessors
    // here would create a picture and a label in every cell.
    if (contentView_) contentView_->setFrame(bounds());
    if (imageView_) imageView_->setFrame(bounds());
    if (textLabel_) textLabel_->setFrame(bounds());
}

namespace {

// The live pagers, so a screen leaving sight finds its few without visiting
// every view it holds. Views live on the main thread only.
std::vector<PagerView*>& livePagers() {
    static std::vector<PagerView*> pagers;
    return pagers;
}

bool isInside(const UIView& view, const UIView& root) {
    for (auto up = view.superview(); up; up = up->superview()) {
        if (up.get() == &root) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<PagerView> PagerView::create(const CGRect& frame) {
    auto pager = std::make_shared<PagerView>(frame);
    // build() needs shared_from_this(), so it can't run in the constructor; a pager made without
    // create() gets no tap or swipe.
    pager->build();
    return pager;
}

PagerView::PagerView(const CGRect& frame) : UIView(frame) { livePagers().push_back(this); }

PagerView::~PagerView() {
    auto& pagers = livePagers();
    pagers.erase(std::find(pagers.begin(), pagers.end(), this));
    if (slideTask_) DispatchQueue::main().cancel(*slideTask_);
}

void PagerView::build() {
    setClipsToBounds(true);
    std::weak_ptr<PagerView> weak = std::static_pointer_cast<PagerView>(shared_from_this());
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        auto self = weak.lock();
        if (!self || self->count_ == 0) return;
        if (auto listener = self->delegate.lock()) listener->didSelectItemAt(*self, self->current_);
    }));
    auto swipe = std::make_shared<UIPanGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (!self) return;
        auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
        switch (pan.state()) {
            case UIGestureRecognizer::State::began:
                // The timer waits while a finger holds the page.
                if (self->slideTask_) DispatchQueue::main().cancel(*self->slideTask_);
                self->slideTask_.reset();
                break;
            case UIGestureRecognizer::State::ended:
                self->endSwipe(pan.translationInView(self.get()), pan.velocityInView(self.get()));
                break;
            case UIGestureRecognizer::State::cancelled:
                self->restartTimer();
                break;
            default:
                break;
        }
    });
    swipeGate_ = std::make_shared<SwipeGate>(weak);
    swipe->delegate = swipeGate_;
    addGestureRecognizer(swipe);
}

int PagerView::swipeTarget(CGPoint translation, CGPoint velocity) const {
    const bool horizontal = scrollDirection == ScrollDirection::horizontal;
    const CGFloat moved = horizontal ? translation.x : translation.y;
    const CGFloat speed = horizontal ? velocity.x : velocity.y;
    const CGFloat length = horizontal ? bounds().size.width : bounds().size.height;
    // On a 300 point wide page a slow swipe must cover 60 points. The length test keeps a page of
    // no size from counting every touch as far enough, since 0 >= 0 would hold.
    const bool far = length > 0 && std::fabs(moved) >= length * kSwipeShare;
    // A flick counts only while it still moves the way it has travelled: -30 points at a speed of
    // -400 turns the page, -30 at +400 is a finger pulling back.
    const bool fast = std::fabs(speed) >= kSwipeSpeed && moved * speed > 0;
    if (count_ < 2 || (!far && !fast)) return current_;
    // Towards the start of the page (right or down) goes back.
    const int step = moved < 0 ? 1 : -1;
    const int next = current_ + step;
    // Adding count_ keeps the remainder from going negative: with 5 pages, -1 wraps to 4 and 5 to
    // 0. Without looping both are clamped to the page already shown.
    if (isInfinite) return (next + count_) % count_;
    return std::clamp(next, 0, count_ - 1);
}

void PagerView::endSwipe(CGPoint translation, CGPoint velocity) {
    const int target = swipeTarget(translation, velocity);
    if (auto listener = delegate.lock()) listener->willEndDragging(*this, target);
    if (target != current_) show(target);
    restartTimer();
}

void PagerView::setAutomaticSlidingInterval(double seconds) {
    interval_ = std::max(0.0, seconds);
    restartTimer();
}

void PagerView::registerCell(const std::string& identifier, CellFactory factory) {
    factories_[identifier] = std::move(factory);
}

std::shared_ptr<PagerViewCell> PagerView::dequeueReusableCell(const std::string& identifier, int) {
    auto& pool = reusable_[identifier];
    for (const auto& cell : pool) {
        // Two cells per identifier are enough when the factory makes a new one each call: one is
        // shown, the other is refilled. A reused cell is not reset here, so the data source must
        // set everything it shows.
        if (cell != shown_) return cell;
    }
    const auto factory = factories_.find(identifier);
    auto cell = factory != factories_.end() && factory->second ? factory->second() : std::make_shared<PagerViewCell>();
    cell->reuseIdentifier = identifier;
    pool.push_back(cell);
    return cell;
}

void PagerView::reloadData() {
    auto source = dataSource.lock();
    count_ = source ? std::max(0, source->numberOfItems(*this)) : 0;
    // The old cell is let go before show(), so the data source can get that same cell back from
    // the pool.
    if (shown_) shown_->removeFromSuperview();
    shown_.reset();
    // Keeps the place where it can: index 4 becomes index 2 when only 3 pages remain.
    current_ = count_ == 0 ? 0 : std::clamp(current_, 0, count_ - 1);
    if (count_ > 0) show(current_);
    restartTimer();
}

std::shared_ptr<PagerViewCell> PagerView::cellForItemAt(int index) const {
    return index == current_ ? shown_ : nullptr;
}

void PagerView::scrollToItem(int index, bool) {
    if (index < 0 || index >= count_ || index == current_) return;
    show(index);
    restartTimer();
}

void PagerView::slideToNext() {
    if (count_ < 2) return;
    // Without looping the pager goes back to the first page instead of past the last.
    show((current_ + 1) % count_);
}

void PagerView::show(int index) {
    auto source = dataSource.lock();
    if (!source) return;
    auto cell = source->cellForItemAt(*this, index);
    // Without a source or a cell the old page and its index stay together as they were.
    if (!cell) return;
    if (shown_ && shown_ != cell) shown_->removeFromSuperview();
    current_ = index;
    shown_ = cell;
    cell->setFrame(bounds());
    if (cell->superview().get() != this) addSubview(cell);
    // Comes last so that currentIndex() and cellForItemAt() already answer for the new page when
    // the delegate asks.
    if (auto listener = delegate.lock()) listener->willDisplay(*this, *cell, index);
}

void PagerView::setSlidingPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    restartTimer();
}

void PagerView::setSlidingPausedWithin(const UIView& root, bool paused) {
    // Held first: resuming schedules timers, and a pager may be made or freed meanwhile.
    std::vector<std::shared_ptr<PagerView>> inside;
    for (auto* pager : livePagers()) {
        if (!isInside(*pager, root)) continue;
        if (auto held = std::static_pointer_cast<PagerView>(pager->weak_from_this().lock())) inside.push_back(held);
    }
    for (const auto& pager : inside) pager->setSlidingPaused(paused);
}

// Cancels before it schedules, so at most one slide is pending and the page gets a full interval
// from each call.
void PagerView::restartTimer() {
    auto& main = DispatchQueue::main();
    if (slideTask_) main.cancel(*slideTask_);
    slideTask_.reset();
    if (paused_ || interval_ <= 0 || count_ < 2) return;
    std::weak_ptr<PagerView> weak = std::static_pointer_cast<PagerView>(shared_from_this());
    slideTask_ = main.schedule(interval_, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The task is already running, so its id is dropped before restartTimer() could try to
        // cancel it; that call then schedules the next slide.
        self->slideTask_.reset();
        self->slideToNext();
        self->restartTimer();
    });
}

void PagerView::layoutSubviews() {
    UIView::layoutSubviews();
    // show() sized the cell to the bounds of that moment; this follows later changes, such as the
    // first real size of a pager created empty.
    if (shown_) shown_->setFrame(bounds());
}

}  // namespace platform
