/*
 * Lays out a scrollable row of title cells and keeps the cells, the indicators and a paged content
 * view on the same selection. Reloading takes cells from the data source, places them and moves
 * the content to the selected page. Taps and calls from code go through one selection routine that
 * also moves the content, while the content's own offset changes come back through an observer and
 * either slide the indicators or settle on a page. A shared flag marks offsets the bar sets
 * itself, so they aren't taken for scrolling.
 */
#include "libs/segmentedtitle/SegmentedTitleView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIGestureRecognizer.hpp"

namespace segmentedtitle {

using platform::CGPoint;

// The tap handler holds the bar weakly, because the bar owns the collection view that carries the
// recognizer, and a strong pointer would keep the bar alive through its own child.
std::shared_ptr<SegmentedTitleView> SegmentedTitleView::create(const CGRect& frame) {
    auto view = std::make_shared<SegmentedTitleView>(frame);
    view->addSubview(view->collectionView_);
    std::weak_ptr<SegmentedTitleView> weak = view;
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
        if (auto self = weak.lock()) self->handleTap(g.locationInView(self->collectionView_.get()));
    });
    view->collectionView_->addGestureRecognizer(tap);
    return view;
}

SegmentedTitleView::SegmentedTitleView(const CGRect& frame)
    : UIView(frame), collectionView_(platform::UIScrollView::create(CGRect{{0, 0}, frame.size})) {
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->alwaysBounceHorizontal = false;
}

// The content view may outlive the bar, so its observer is taken off here. A handle of 0 means
// that none is registered.
SegmentedTitleView::~SegmentedTitleView() {
    if (auto content = contentScrollView_.lock(); content && offsetObserver_)
        content->removeContentOffsetObserver(offsetObserver_);
}

void SegmentedTitleView::setDataSource(std::shared_ptr<SegmentedTitleDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Registering here puts the cell factories in place before a reload dequeues cells. The items
    // themselves change only at the next `reloadData`.
    if (dataSource_) dataSource_->registerCellClass(*this);
}

void SegmentedTitleView::setIndicators(std::vector<std::shared_ptr<SegmentedIndicatorView>> indicators) {
    // The old indicators leave before the new ones join, so one that is in both lists ends up
    // attached.
    for (const auto& old : indicators_) old->removeFromSuperview();
    indicators_ = std::move(indicators);
    for (const auto& indicator : indicators_) collectionView_->addSubview(indicator);
    keepBackgroundsBehind();
}

void SegmentedTitleView::keepBackgroundsBehind() {
    // A face behind the selected title lies under the titles, which read on it.
    for (const auto& indicator : indicators_)
        if (dynamic_cast<const SegmentedIndicatorBackgroundView*>(indicator.get()))
            collectionView_->sendSubviewToBack(indicator);
}

void SegmentedTitleView::setContentScrollView(const std::shared_ptr<platform::UIScrollView>& scrollView) {
    // The observer must leave the old view before its handle is overwritten, or it could no longer
    // be removed.
    if (auto old = contentScrollView_.lock(); old && offsetObserver_) old->removeContentOffsetObserver(offsetObserver_);
    offsetObserver_ = 0;
    contentScrollView_ = scrollView;
    if (!scrollView) return;
    // This needs a bar that is already owned by a shared pointer, so it can't run from the
    // constructor.
    std::weak_ptr<SegmentedTitleView> weak = std::static_pointer_cast<SegmentedTitleView>(shared_from_this());
    offsetObserver_ = scrollView->addContentOffsetObserver([weak](CGPoint offset) {
        if (auto self = weak.lock()) self->contentOffsetChanged(offset);
    });
}

void SegmentedTitleView::setListContainer(const std::shared_ptr<SegmentedListContainer>& container) {
    listContainer_ = container;
    // A container's scroll view replaces a content view set earlier, and a null container unlinks
    // both.
    setContentScrollView(container ? container->contentScrollView() : nullptr);
}

void SegmentedTitleView::registerCellClass(const std::string& identifier, CellFactory factory) {
    factories_[identifier] = std::move(factory);
}

// Cells are kept by identifier and index, so a later reload gets the same cell for the same item.
// Registering a new factory affects only indexes that have no cell yet. An identifier without a
// factory gets a plain title cell.
std::shared_ptr<SegmentedTitleCell> SegmentedTitleView::dequeueReusableCell(const std::string& identifier, int index) {
    auto& kept = reusable_[identifier][index];
    if (!kept) {
        const auto factory = factories_.find(identifier);
        kept = factory != factories_.end() && factory->second ? factory->second() : SegmentedTitleCell::make();
    }
    return kept;
}

// The order matters: the selection is settled first, since layout, container and content offset
// all build on it, and the cells must exist before they can be given frames.
void SegmentedTitleView::reloadData() {
    for (const auto& cell : cells_) cell->removeFromSuperview();
    cells_.clear();
    itemFrames_.clear();
    const int count = dataSource_ ? dataSource_->numberOfItems() : 0;
    // A default past the end falls back to the nearest item: 7 with three items selects 2. An
    // empty bar holds 0.
    selectedIndex_ = count == 0 ? 0 : std::clamp(defaultSelectedIndex, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        auto cell = dataSource_->cellForItemAt(*this, i);
        // Inserting at the bottom keeps the indicators that are already attached above the titles.
        collectionView_->insertSubview(cell, 0);
        cells_.push_back(cell);
    }
    // The cells just went in at the very bottom, so background indicators have to be sent beneath
    // them again.
    keepBackgroundsBehind();
    layoutItems();
    if (auto container = listContainer_.lock()) {
        container->setDefaultSelectedIndex(selectedIndex_);
        // Offsets that move during the container's reload must not be read as the user paging to
        // another item.
        movingContent_ = true;
        container->reloadData();
        movingContent_ = false;
    }
    if (auto content = contentScrollView_.lock(); content && count > 0) {
        movingContent_ = true;
        // Each item owns one page: with pages 320 wide, item 2 sits at offset 640. The vertical
        // offset is left alone.
        content->setContentOffset({content->bounds().size.width * selectedIndex_, content->contentOffset().y});
        movingContent_ = false;
    }
}

// Gives up extra item width first, then gaps, then type size, and stops as soon as the titles fit.
// The reduced values are written into the data source, so later layouts start from them.
void SegmentedTitleView::fitTitles() {
    const int count = static_cast<int>(cells_.size());
    const CGFloat width = bounds().size.width;
    if (!dataSource_ || count == 0 || width <= 0) return;
    auto& source = *dataSource_;
    // Worked out anew on each turn, because the widths depend on the settings being reduced.
    // Widths of 60, 80 and 60 with gaps of 20 and automatic edges need 20 + 200 + 40 + 20 = 280.
    const auto needed = [&] {
        CGFloat sum = 0;
        for (int i = 0; i < count; ++i) sum += source.widthForItem(i);
        const CGFloat spacing = source.itemSpacing;
        const CGFloat left = contentEdgeInsetLeft == SegmentedAutomaticDimension ? spacing : contentEdgeInsetLeft;
        const CGFloat right = contentEdgeInsetRight == SegmentedAutomaticDimension ? spacing : contentEdgeInsetRight;
        return left + sum + spacing * (count - 1) + right;
    };
    // Steps of 2 end exactly at the floor: an increment of 5 goes to 3, 1 and 0.
    while (needed() > width && source.itemWidthIncrement > 0)
        source.itemWidthIncrement = std::max<CGFloat>(0, source.itemWidthIncrement - 2);
    while (needed() > width && source.itemSpacing > 8) source.itemSpacing = std::max<CGFloat>(8, source.itemSpacing - 2);
    // Once the larger font is down to the least size the loop ends, even if the titles are still
    // too wide, and the bar then scrolls.
    while (needed() > width && source.titleNormalFont && source.titleSelectedFont &&
           std::max(source.titleNormalFont->pointSize(), source.titleSelectedFont->pointSize()) > leastTitleSize) {
        const auto smaller = [this](const platform::UIFontPtr& font) {
            return font->fontWithSize(std::max<CGFloat>(leastTitleSize, font->pointSize() - 1));
        };
        source.titleNormalFont = smaller(source.titleNormalFont);
        source.titleSelectedFont = smaller(source.titleSelectedFont);
    }
}

void SegmentedTitleView::layoutItems() {
    // Remembering the size lets `layoutSubviews` skip passes where nothing changed. Its starting
    // value of -1 by -1 matches no real size, so the first pass does lay out.
    laidOutSize_ = bounds().size;
    collectionView_->setFrame(bounds());
    itemFrames_.clear();
    const int count = static_cast<int>(cells_.size());
    if (!dataSource_ || count == 0) return;
    // Fitting has to come before the widths are collected, since it can change fonts, increment
    // and spacing.
    if (fitsTitles) fitTitles();
    const CGFloat height = bounds().size.height;
    std::vector<CGFloat> widths;
    CGFloat sum = 0;
    for (int i = 0; i < count; ++i) {
        widths.push_back(dataSource_->widthForItem(i));
        sum += widths.back();
    }
    CGFloat spacing = dataSource_->itemSpacing;
    CGFloat left = contentEdgeInsetLeft == SegmentedAutomaticDimension ? spacing : contentEdgeInsetLeft;
    CGFloat right = contentEdgeInsetRight == SegmentedAutomaticDimension ? spacing : contentEdgeInsetRight;
    const CGFloat total = left + sum + spacing * (count - 1) + right;
    // The spare room replaces the edge insets too. Items 200 wide in total, three of them in a bar
    // of 320, get four gaps of (320 - 200) / 4 = 30.
    if (dataSource_->isItemSpacingAverageEnabled && total < bounds().size.width) {
        spacing = (bounds().size.width - sum) / (count + 1);
        left = right = spacing;
    }
    CGFloat x = left;
    for (int i = 0; i < count; ++i) {
        itemFrames_.push_back({x, 0, widths[static_cast<std::size_t>(i)], height});
        cells_[static_cast<std::size_t>(i)]->setFrame(itemFrames_.back());
        x += widths[static_cast<std::size_t>(i)] + spacing;
    }
    // The loop leaves `x` one gap beyond the last item, so that gap is taken off before the right
    // edge is added.
    collectionView_->setContentSize({x - spacing + right, height});
    // Fresh frames come with a settled look, which also ends any half-blended state from
    // scrolling.
    refreshCells(selectedIndex_, selectedIndex_, 0);
    for (const auto& indicator : indicators_) indicator->selectItem(geometry(selectedIndex_), height);
}

void SegmentedTitleView::layoutSubviews() {
    UIView::layoutSubviews();
    if (bounds().size.width != laidOutSize_.width || bounds().size.height != laidOutSize_.height) layoutItems();
}

// Pairs the item's frame with its title's own width, which can be narrower than the item. An index
// without a frame gives an empty geometry.
SegmentedItemGeometry SegmentedTitleView::geometry(int index) const {
    if (index < 0 || index >= static_cast<int>(itemFrames_.size())) return {};
    return {itemFrames_[static_cast<std::size_t>(index)], dataSource_ ? dataSource_->contentWidthForItem(index) : 0};
}

int SegmentedTitleView::indexAtPoint(CGPoint point) const {
    // Frames are in the collection's coordinates, so the conversion is needed once the bar has
    // scrolled. A point in a gap belongs to no item.
    const CGPoint local = collectionView_->convertPointFromView(point, this);
    for (std::size_t i = 0; i < itemFrames_.size(); ++i)
        if (itemFrames_[i].contains(local)) return static_cast<int>(i);
    return -1;
}

void SegmentedTitleView::handleTap(CGPoint pointInCollection) {
    for (std::size_t i = 0; i < itemFrames_.size(); ++i) {
        if (!itemFrames_[i].contains(pointInCollection)) continue;
        const int index = static_cast<int>(i);
        auto listener = delegate.lock();
        // A refusal from the delegate ends the tap before anything changes. Without a delegate the
        // tap goes ahead.
        if (listener && !listener->canClickItemAt(*this, index)) return;
        select(index, Reason::click);
        return;
    }
}

void SegmentedTitleView::selectItemAt(int index) {
    select(index, Reason::code);
}

void SegmentedTitleView::reloadItem(int index) {
    if (!dataSource_ || index < 0 || index >= static_cast<int>(cells_.size())) return;
    const auto i = static_cast<std::size_t>(index);
    // A title that needs another width moves the items after it, or it is cut.
    if (i < itemFrames_.size() && dataSource_->widthForItem(index) != itemFrames_[i].size.width) {
        // The full layout styles the cells as well, so nothing is left to do for this one.
        layoutItems();
        return;
    }
    dataSource_->configureCell(*cells_[i], index, index == selectedIndex_ ? 1 : 0);
}

// Common path for taps, paging and code. The check against the frames means that nothing can be
// selected before a layout has placed the items.
void SegmentedTitleView::select(int index, Reason reason) {
    if (index < 0 || index >= static_cast<int>(itemFrames_.size())) return;
    const bool changed = index != selectedIndex_;
    selectedIndex_ = index;
    refreshCells(index, index, 0);
    for (const auto& indicator : indicators_) indicator->selectItem(geometry(index), bounds().size.height);
    collectionView_->scrollRectToVisible(itemFrames_[static_cast<std::size_t>(index)], false);
    // After a scroll the content already rests on the page, so only taps and code move it.
    if (reason != Reason::scroll) {
        if (auto content = contentScrollView_.lock()) {
            movingContent_ = true;
            content->setContentOffset({content->bounds().size.width * index, content->contentOffset().y});
            movingContent_ = false;
        }
    }
    if (reason == Reason::click)
        if (auto container = listContainer_.lock()) container->didClickSelectedItemAt(index);
    auto listener = delegate.lock();
    if (!listener) return;
    if (reason == Reason::click) listener->didClickSelectedItemAt(*this, index);
    if (reason == Reason::scroll) listener->didScrollSelectedItemAt(*this, index);
    // Tapping the current item is reported again, while selecting it again from code is not. The
    // specific click or scroll call comes before this general one.
    if (changed || reason == Reason::click) listener->didSelectedItemAt(*this, index);
}

// Equal indexes mean a settled bar, and `percent` is then ignored. Between items 1 and 2 at 0.3,
// item 1 gets 0.7, item 2 gets 0.3 and the others 0.
void SegmentedTitleView::refreshCells(int left, int right, CGFloat percent) {
    if (!dataSource_) return;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int index = static_cast<int>(i);
        CGFloat selectedness = 0;
        if (left == right)
            selectedness = index == left ? 1 : 0;
        else if (index == left)
            selectedness = 1 - percent;
        else if (index == right)
            selectedness = percent;
        dataSource_->configureCell(*cells_[i], index, selectedness);
    }
}

void SegmentedTitleView::contentOffsetChanged(CGPoint offset) {
    auto content = contentScrollView_.lock();
    // Skips moves the bar makes itself, which would otherwise run the selection a second time as a
    // scroll.
    if (movingContent_ || !content || itemFrames_.empty()) return;
    const CGFloat page = content->bounds().size.width;
    if (page <= 0) return;
    const int last = static_cast<int>(itemFrames_.size()) - 1;
    // Clamping holds the ends still while the content bounces past them. An offset of 480 on pages
    // of 320 gives 1.5: left item 1, percent 0.5.
    const CGFloat ratio = std::clamp<CGFloat>(offset.x / page, 0, last);
    const int left = static_cast<int>(std::floor(ratio));
    const CGFloat percent = ratio - left;
    // The selection changes only when the content lands on a page. Until then `selectedIndex_`
    // stays at the old item while cells and indicators show the progress.
    if (percent < 1e-9) {
        if (left != selectedIndex_) return select(left, Reason::scroll);
        // Dragged part-way and back: settle on the current item again.
        refreshCells(left, left, 0);
        for (const auto& indicator : indicators_) indicator->selectItem(geometry(left), bounds().size.height);
        return;
    }
    const int right = std::min(left + 1, last);
    refreshCells(left, right, percent);
    for (const auto& indicator : indicators_)
        indicator->scrollBetween(geometry(left), geometry(right), percent, bounds().size.height);
}

}  // namespace segmentedtitle
