/*
 * Shows a data source's items as full-size pages in a horizontal, paging collection view, and can
 * slide to the next page on a timer. Looping is done by repeating the items as several copies in
 * one section, so the collection works in rows while the data source and delegate see item
 * indexes, converted by itemOf. The content offset is the only record of the current page. A
 * reload counts the items, then layout places the starting row, then the timer is armed.
 */
#include "libs/pagerview/PagerView.hpp"

#include <cmath>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CALayer.hpp"

namespace pager {

PagerViewCell::PagerViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), imageView_(platform::UIImageView::create()) {
    contentView()->addSubview(imageView_);
    auto& layer = *contentView()->layer();
    layer.setShadowColor(platform::UIColor::blackColor());
    layer.setShadowRadius(5);
    layer.setShadowOpacity(0.75f);
    layer.setShadowOffset({0, 0});
}

void PagerViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    imageView_->setFrame(contentView()->bounds());
}

std::shared_ptr<PagerView> PagerView::create(const platform::CGRect& frame) {
    auto pager = std::make_shared<PagerView>(frame);
    // attach needs shared_from_this, which works only once a shared_ptr owns the pager, so the
    // constructor cannot do this.
    pager->attach();
    return pager;
}

PagerView::PagerView(const platform::CGRect& frame) : platform::UIView(frame) {
    layout_ = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout_->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout_->minimumLineSpacing = 0;
    layout_->minimumInteritemSpacing = 0;
    collection_ = platform::UICollectionView::create(bounds(), layout_);
    collection_->setPagingEnabled(true);
    collection_->showsHorizontalScrollIndicator = false;
    collection_->setBackgroundColor(platform::UIColor::clearColor());
    addSubview(collection_);
}

PagerView::~PagerView() {
    stopTimer();
}

void PagerView::attach() {
    if (attached_) return;
    attached_ = true;
    auto self = std::static_pointer_cast<PagerView>(shared_from_this());
    collection_->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collection_->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
}

void PagerView::setIsInfinite(bool on) {
    if (infinite_ == on) return;
    infinite_ = on;
    // The number of rows depends on the looping state, so the collection must count them again.
    reloadData();
}

void PagerView::setAutomaticSlidingInterval(double seconds) {
    // Zero or a negative interval turns the sliding off; a positive one starts counting afresh
    // from now.
    interval_ = seconds;
    restartTimer();
}

void PagerView::registerCell(const std::string& identifier, CellFactory factory) {
    collection_->registerCell(identifier, [factory = std::move(factory)]() -> std::shared_ptr<platform::UICollectionViewCell> {
        return factory ? factory() : nullptr;
    });
}

std::shared_ptr<PagerViewCell> PagerView::dequeueReusableCell(const std::string& identifier, int index) {
    return std::dynamic_pointer_cast<PagerViewCell>(
        collection_->dequeueReusableCell(identifier, platform::NSIndexPath::indexPathForItem(index, 0)));
}

int PagerView::itemCopies() const {
    // Looping needs at least two items: a single item stays one row, while 4 items become 4 *
    // kLoopCopies rows.
    return infinite_ && count_ > 1 ? kLoopCopies : 1;
}

void PagerView::reloadData() {
    attach();
    auto source = dataSource_.lock();
    // A data source that has gone, or a negative count, is taken as no items.
    count_ = source ? std::max(0, source->numberOfItems(*this)) : 0;
    collection_->reloadData();
    // A looping pager starts in the middle copy, so it can go either way.
    needsCentre_ = true;
    setNeedsLayout();
    // Places the starting row at once if the pager has a width; otherwise needsCentre_ stays set
    // until a layout pass that has one.
    layoutIfNeeded();
    restartTimer();
}

int PagerView::currentIndex() const {
    const double width = collection_->bounds().width();
    if (width <= 0 || count_ == 0) return 0;
    // Rounds to the nearest page, so the index changes half way through a scroll: at width 300,
    // offset 140 is row 0 and offset 160 is row 1.
    return itemOf(static_cast<int>(std::lround(collection_->contentOffset().x / width)));
}

void PagerView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (collection_->frame() != bounds()) {
        collection_->setFrame(bounds());
        layout_->invalidateLayout();
        // The offset is in points of the old width, so after a resize it no longer falls on a page
        // edge and the starting row is placed again.
        needsCentre_ = true;
    }
    if (needsCentre_ && bounds().width() > 0) {
        needsCentre_ = false;
        // The first row of the middle copy: with 5 copies of 4 items, say, (5 / 2) * 4 = row 8.
        // Without copies it is row 0.
        scrollToRow(itemCopies() > 1 ? (itemCopies() / 2) * count_ : 0, false);
    }
}

int PagerView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return count_ * itemCopies();
}

std::shared_ptr<platform::UICollectionViewCell> PagerView::cellForItemAtIndexPath(platform::UICollectionView&,
                                                                                  const platform::NSIndexPath& ip) {
    auto source = dataSource_.lock();
    std::shared_ptr<platform::UICollectionViewCell> cell;
    if (source) cell = source->cellForItemAt(*this, itemOf(ip.item()));
    // The collection gets a blank cell when the source has gone or returns null, never a null one.
    return cell ? cell : std::make_shared<PagerViewCell>();
}

std::optional<platform::CGSize> PagerView::sizeForItemAtIndexPath(platform::UICollectionView&,
                                                                  platform::UICollectionViewLayout&,
                                                                  const platform::NSIndexPath&) {
    // Each page fills the pager.
    return bounds().size;
}

void PagerView::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell& cell,
                                const platform::NSIndexPath& ip) {
    auto page = dynamic_cast<PagerViewCell*>(&cell);
    // Cells of other types are shown without telling the delegate.
    if (auto d = delegate_.lock(); d && page) d->willDisplay(*this, *page, itemOf(ip.item()));
}

void PagerView::didSelectItemAtIndexPath(platform::UICollectionView& collection, const platform::NSIndexPath& ip) {
    collection.deselectItemAtIndexPath(ip, false);
    if (auto d = delegate_.lock()) d->didSelectItemAt(*this, itemOf(ip.item()));
}

void PagerView::scrollViewWillBeginDragging(platform::UIScrollView&) {
    // A finger on the pager holds the sliding back.
    stopTimer();
}

void PagerView::scrollViewWillEndDragging(platform::UIScrollView&, platform::CGPoint,
                                          platform::CGPoint& targetContentOffset) {
    const double width = collection_->bounds().width();
    if (width <= 0 || count_ == 0) return;
    // Uses the offset where the scroll will come to rest, not where the finger left it, so the
    // delegate hears the page being moved to.
    if (auto d = delegate_.lock()) d->didEndDraggingAtIndex(*this, itemOf(static_cast<int>(std::lround(targetContentOffset.x / width))));
}

void PagerView::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    // The full interval runs again from the moment the finger lifts.
    restartTimer();
}

void PagerView::stopTimer() {
    if (timer_) platform::DispatchQueue::main().cancel(*timer_);
    timer_.reset();
}

void PagerView::setSlidingPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    restartTimer();
}

// Arms a single one-shot slide, and each slide arms the next. Cancelling first keeps at most one
// pending, so this can be called after any change to the interval, the count or the pause. With
// fewer than two items there is nowhere to slide.
void PagerView::restartTimer() {
    stopTimer();
    if (paused_ || interval_ <= 0 || count_ < 2) return;
    // Held weakly, so a pending slide does not keep the pager alive.
    std::weak_ptr<PagerView> weak = std::static_pointer_cast<PagerView>(shared_from_this());
    timer_ = platform::DispatchQueue::main().schedule(interval_, [weak] {
        if (auto self = weak.lock()) {
            // This block is already running, so its handle is dropped before restartTimer would
            // try to cancel it.
            self->timer_.reset();
            self->slide();
            self->restartTimer();
        }
    });
}

void PagerView::slide() {
    const double width = collection_->bounds().width();
    if (width <= 0 || count_ < 2) return;
    // The next row is worked out from the offset, so sliding carries on from wherever the user
    // left the pager.
    int row = static_cast<int>(std::lround(collection_->contentOffset().x / width)) + 1;
    const int rows = count_ * itemCopies();
    if (row >= rows) {
        // The end of the copies (or of the items): back to the same item near the start.
        row = itemCopies() > 1 ? (itemCopies() / 2) * count_ + itemOf(row) : 0;
    }
    // Only the return from the last item to row 0 without copies jumps; other slides are animated.
    scrollToRow(row, itemCopies() > 1 || row != 0);
}

void PagerView::scrollToRow(int row, bool animated) {
    // With no items there is no row to show, so the offset goes back to the origin whatever row
    // was asked for.
    if (count_ == 0) {
        collection_->setContentOffset({0, 0});
        return;
    }
    collection_->setContentOffset({row * collection_->bounds().width(), 0}, animated);
}

}  // namespace pager
