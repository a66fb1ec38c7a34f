/*
 * Shows items and section headers and footers in a scroll view, keeping live views just for what
 * the layout places inside the current bounds. ensureLayout caches the data source's counts and
 * has the layout compute its frames; layoutVisible then recycles views that left the bounds and
 * asks the data source for those that entered. The flow layout reads the cached counts back from
 * the view, so they must be filled before prepareLayout runs. Changes clear layoutValid_, and the
 * next layoutVisible rebuilds from there. With estimated sizes, cells report measured sizes back
 * to the layout, which reruns until nothing on screen changes size.
 */
#include "platform/ui/UICollectionView.hpp"

#include <algorithm>

#include "platform/ui/ContentViewAttach.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace platform {

namespace {

// layoutVisible only tests whether a supplementary view's zIndex is above zero, so for headers
// being positive matters and the exact value does not.
constexpr int kPinnedHeaderZIndex = 1024;

// Joins kind and identifier so that one pool serves all kinds: kind "header" with identifier
// "title" is pooled under "header/title".
std::string supplementaryKey(const std::string& kind, const std::string& identifier) {
    return kind + "/" + identifier;
}

}  // namespace

// --- Cells ---

UICollectionViewCell::UICollectionViewCell(const CGRect& frame) : UICollectionReusableView(frame) {
    // The content view is made here but attached later, by whichever of contentView(),
    // layoutSubviews() or didMoveToSuperview() runs first.
    contentView_ = UIView::create(bounds());
    contentView_->setOpaque(false);
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

const std::shared_ptr<UIView>& UICollectionViewCell::contentView() const {
    detail::attachContentView(*this, contentView_);
    return contentView_;
}

void UICollectionViewCell::layoutSubviews() {
    detail::attachContentView(*this, contentView_);
    contentView_->setFrame(bounds());
}

// Measures the content view at its compressed size and keeps the other attributes as given. A
// dimension the content does not determine falls back to the layout's: a fit of 0 by 44 for a 100
// by 50 item gives 100 by 44.
UICollectionViewLayoutAttributes UICollectionViewCell::preferredLayoutAttributesFittingAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    UICollectionViewLayoutAttributes preferred = attributes;
    CGSize fit = contentView()->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize);
    if (fit.width <= 0) fit.width = attributes.frame.size.width;
    if (fit.height <= 0) fit.height = attributes.frame.size.height;
    preferred.frame.size = fit;
    return preferred;
}

void UICollectionViewCell::didMoveToSuperview() {
    detail::attachContentView(*this, contentView_);
}

// --- Layouts ---

void UICollectionViewLayout::invalidateLayout() {
    // A layout without a view has nothing to mark; setCollectionViewLayout marks the view itself
    // when the layout is put to use.
    if (collectionView_) {
        collectionView_->layoutValid_ = false;
        collectionView_->setNeedsLayout();
    }
}

// Only stores the size. It takes effect at the next prepareLayout, so the caller must also
// invalidate the layout, as layoutVisible does when the size differs from the frame.
void UICollectionViewFlowLayout::cellDidReportSize(const NSIndexPath& indexPath, CGSize size) {
    reported_[indexPath] = size;
}

void UICollectionViewFlowLayout::prepareLayout() {
    sections_.clear();
    UICollectionView* cv = collectionView();
    if (!cv) {
        contentSize_ = {};
        return;
    }
    // The delegate may implement the flow protocol or not; when the cast gives null, the layout's
    // own properties apply to every section.
    auto flow = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(cv->delegate());
    const bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    const CGSize box = cv->bounds().size;
    // Work along the scrolling axis and across it, then map back to x and y.
    const CGFloat across = vertical ? box.width : box.height;
    // Takes position along, position across, size along, size across. rect(100, 16, 50, 200) is x
    // 16, y 100, 200 wide and 50 high when vertical, but x 100, y 16, 50 wide and 200 high when
    // horizontal.
    auto rect = [vertical](CGFloat a, CGFloat c, CGFloat alongSize, CGFloat acrossSize) {
        return vertical ? CGRect{c, a, acrossSize, alongSize} : CGRect{a, c, alongSize, acrossSize};
    };
    CGFloat pos = 0;
    const int sectionCount = cv->numberOfSections();
    for (int s = 0; s < sectionCount; ++s) {
        SectionFrames sec;
        const CGFloat start = pos;
        UIEdgeInsets in = sectionInset;
        CGFloat lineSpacing = minimumLineSpacing, interSpacing = minimumInteritemSpacing;
        CGSize header = headerReferenceSize, footer = footerReferenceSize;
        // Each answer overrides one property for this section only; an empty answer keeps the
        // layout's value.
        if (flow) {
            if (auto v = flow->insetForSectionAtIndex(*cv, *this, s)) in = *v;
            if (auto v = flow->minimumLineSpacingForSectionAtIndex(*cv, *this, s)) lineSpacing = *v;
            if (auto v = flow->minimumInteritemSpacingForSectionAtIndex(*cv, *this, s)) interSpacing = *v;
            if (auto v = flow->referenceSizeForHeaderInSection(*cv, *this, s)) header = *v;
            if (auto v = flow->referenceSizeForFooterInSection(*cv, *this, s)) footer = *v;
        }
        const CGFloat headerAlong = vertical ? header.height : header.width;
        const CGFloat footerAlong = vertical ? footer.height : footer.width;
        // A header of zero length leaves sec.header empty, so no view is requested for it. Headers
        // and footers span the full width across, outside the section insets.
        if (headerAlong > 0) {
            sec.header = rect(pos, 0, headerAlong, across);
            pos += headerAlong;
        }
        const CGFloat alongStart = vertical ? in.top : in.left, alongEnd = vertical ? in.bottom : in.right;
        const CGFloat crossStart = vertical ? in.left : in.top, crossEnd = vertical ? in.right : in.bottom;
        const CGFloat available = across - crossStart - crossEnd;
        pos += alongStart;

        // ensureLayout clamps the counts to zero or more, so this is a valid vector size. A
        // section without items still takes up its insets, header and footer.
        const int count = cv->numberOfItemsInSection(s);
        std::vector<CGSize> sizes(count);
        for (int i = 0; i < count; ++i) {
            const NSIndexPath ip{s, i};
            CGSize size = itemSize;
            std::optional<CGSize> asked = flow ? flow->sizeForItemAtIndexPath(*cv, *this, ip) : std::nullopt;
            // A size reported by a real cell wins over the delegate's, and the estimate is the
            // last resort. Were the report ranked lower, a measured cell would differ from its
            // frame again after every rebuild.
            if (auto r = reported_.find(ip); usesEstimatedSizes() && r != reported_.end()) {
                size = r->second;
            } else if (asked) {
                size = *asked;
            } else if (usesEstimatedSizes()) {
                size = estimatedItemSize;
            }
            sizes[i] = size;
        }
        sec.items.resize(count);
        // Lines fill across the view; full lines spread their items to both edges.
        std::vector<int> line;
        CGFloat lineAcross = 0;
        bool firstLine = true;
        // Places the collected line and moves pos past it. Line spacing is added before each line
        // but the first, so none is left over after the last one.
        auto flush = [&](bool last) {
            if (line.empty()) return;
            CGFloat thickness = 0, sum = 0;
            for (int i : line) {
                thickness = std::max(thickness, vertical ? sizes[i].height : sizes[i].width);
                sum += vertical ? sizes[i].width : sizes[i].height;
            }
            if (!firstLine) pos += lineSpacing;
            firstLine = false;
            const std::size_t n = line.size();
            // For 350 available, items 100 wide and a spacing of 10, three items fit; a full line
            // gets a gap of (350 - 300) / 2 = 25, while the last line keeps 10. The gap cannot
            // fall below the spacing, because items after the first were admitted only if they fit
            // with it.
            const CGFloat gap = (!last && n > 1) ? (available - sum) / static_cast<CGFloat>(n - 1) : interSpacing;
            CGFloat c = crossStart;
            for (int i : line) {
                const CGFloat along = vertical ? sizes[i].height : sizes[i].width;
                const CGFloat acrossSize = vertical ? sizes[i].width : sizes[i].height;
                sec.items[i] = rect(pos + (thickness - along) / 2, c, along, acrossSize);
                c += acrossSize + gap;
            }
            pos += thickness;
            line.clear();
            lineAcross = 0;
        };
        for (int i = 0; i < count; ++i) {
            const CGFloat w = vertical ? sizes[i].width : sizes[i].height;
            // The check for an empty line lets an item wider than the available space have a line
            // of its own instead of flushing forever-empty lines before it.
            if (!line.empty() && lineAcross + interSpacing + w > available) flush(false);
            lineAcross += (line.empty() ? 0 : interSpacing) + w;
            line.push_back(i);
        }
        // The remaining items form the last line, which is not spread out even if it happens to be
        // full.
        flush(true);
        pos += alongEnd;
        if (footerAlong > 0) {
            sec.footer = rect(pos, 0, footerAlong, across);
            pos += footerAlong;
        }
        // The extent covers header, insets, items and footer, so layoutAttributesForElementsInRect
        // can skip a whole section with one test. A pinned header also stays inside it.
        sec.extent = rect(start, 0, pos - start, across);
        sections_.push_back(std::move(sec));
    }
    contentSize_ = vertical ? CGSize{box.width, pos} : CGSize{pos, box.height};
}

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const CGRect& rect) const {
    std::vector<UICollectionViewLayoutAttributes> out;
    UICollectionView* cv = collectionView();
    const bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
        const SectionFrames& sec = sections_[s];
        if (!sec.extent.intersects(rect)) continue;
        // An item of zero width and height is returned whenever its section meets the rect,
        // without having to intersect it, so with estimated sizes it still gets a cell that can
        // report a real size.
        for (int i = 0; i < static_cast<int>(sec.items.size()); ++i)
            if (sec.items[i].intersects(rect) || sec.items[i].size == CGSize{})
                out.push_back({UICollectionElementCategory::cell, {}, {s, i}, sec.items[i], 0});
        if (sec.header) {
            CGRect h = *sec.header;
            int z = 0;
            if (sectionHeadersPinToVisibleBounds && cv) {
                // The header stays at the leading edge until its section's end pushes it off.
                const UIEdgeInsets in = cv->adjustedContentInset();
                // The edge is the first visible position after the inset, in content coordinates,
                // so it moves with every scroll.
                const CGFloat edge = vertical ? cv->contentOffset().y + in.top : cv->contentOffset().x + in.left;
                // The header may not run over its own footer; without a footer the section's end
                // is the limit.
                const CGFloat end = sec.footer ? (vertical ? sec.footer->origin.y : sec.footer->origin.x)
                                               : (vertical ? sec.extent.maxY() : sec.extent.maxX());
                if (vertical) {
                    // With a header 40 high, a section ending at 500 and the edge at 480, min
                    // gives 460, so the header is already pushed 20 past the edge. The outer max
                    // keeps it from rising above its natural place while the section starts below
                    // the edge.
                    h.origin.y = std::max(h.origin.y, std::min(edge, end - h.size.height));
                } else {
                    h.origin.x = std::max(h.origin.x, std::min(edge, end - h.size.width));
                }
                z = kPinnedHeaderZIndex;
            }
            if (h.intersects(rect))
                out.push_back({UICollectionElementCategory::supplementaryView,
                               UICollectionElementKindSectionHeader,
                               {s, 0},
                               h,
                               z});
        }
        if (sec.footer && sec.footer->intersects(rect))
            out.push_back({UICollectionElementCategory::supplementaryView,
                           UICollectionElementKindSectionFooter,
                           {s, 0},
                           *sec.footer,
                           0});
    }
    return out;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& ip) const {
    // Also covers a layout that has not been prepared yet, when there are no sections.
    if (ip.section < 0 || ip.section >= static_cast<int>(sections_.size())) return std::nullopt;
    const auto& items = sections_[ip.section].items;
    if (ip.row < 0 || ip.row >= static_cast<int>(items.size())) return std::nullopt;
    return UICollectionViewLayoutAttributes{UICollectionElementCategory::cell, {}, ip, items[ip.row], 0};
}

// --- Collection view ---

std::shared_ptr<UICollectionView> UICollectionView::create(const CGRect& frame,
                                                           std::shared_ptr<UICollectionViewLayout> layout) {
    return std::make_shared<UICollectionView>(frame, std::move(layout));
}

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame) {
    setCollectionViewLayout(std::move(layout));
    // The handler finds the collection view through the recognizer instead of capturing it, so the
    // view and its recognizer do not own each other in a cycle.
    tap_ = std::make_shared<UITapGestureRecognizer>([](UIGestureRecognizer& g) {
        if (auto cv = std::dynamic_pointer_cast<UICollectionView>(g.view()))
            cv->handleTap(static_cast<UITapGestureRecognizer&>(g));
    });
    tap_->cancelsTouchesInView = false;
}

UICollectionView::~UICollectionView() {
    // The layout holds a plain pointer back and may be shared beyond this view's life, so the
    // pointer is cleared here.
    if (layout_) layout_->collectionView_ = nullptr;
}

void UICollectionView::didMoveToSuperview() {
    UIScrollView::didMoveToSuperview();
    // This runs on every change of superview, so the recognizer is added only if it is not there
    // already.
    const auto& rs = gestureRecognizers();
    if (std::find(rs.begin(), rs.end(), tap_) == rs.end()) addGestureRecognizer(tap_);
}

void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    layoutValid_ = false;
    setNeedsLayout();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
    // The base class gets its own copy for scrolling, and must get it before the next line moves
    // from the argument. The layout is invalidated because the flow layout takes sizes and
    // spacings from the delegate.
    UIScrollView::setDelegate(delegate);
    delegate_ = std::move(delegate);
    layoutValid_ = false;
    setNeedsLayout();
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    // The old layout is detached before the new one is attached, which also makes setting the same
    // layout twice work. A null layout is accepted; layoutVisible then does nothing.
    if (layout_) layout_->collectionView_ = nullptr;
    layout_ = std::move(layout);
    if (layout_) layout_->collectionView_ = this;
    layoutValid_ = false;
    setNeedsLayout();
}

void UICollectionView::registerCell(const std::string& identifier, CellFactory factory) {
    // An empty factory is passed on as empty. Wrapped in the lambda below it would look usable and
    // throw when called.
    if (!factory) {
        cellPool_.registerFactory(identifier, {});
        return;
    }
    cellPool_.registerFactory(identifier, [factory](const std::string& id) {
        auto cell = factory();
        // Stamps the identifier on the new cell, as recycleCell uses it to choose the pool the
        // cell goes back to.
        if (cell) cell->reuseIdentifier_ = id;
        return cell;
    });
}

void UICollectionView::registerSupplementaryView(const std::string& kind, const std::string& identifier,
                                                 SupplementaryFactory factory) {
    const std::string key = supplementaryKey(kind, identifier);
    if (!factory) {
        supplementaryPool_.registerFactory(key, {});
        return;
    }
    supplementaryPool_.registerFactory(key, [factory, key](const std::string&) {
        auto view = factory();
        // Stores the joined key and not the bare identifier, so recycleSupplementary can hand it
        // straight to the pool and dequeueing finds the view under the same key.
        if (view) view->reuseIdentifier_ = key;
        return view;
    });
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(const std::string& identifier,
                                                                            const NSIndexPath& /*indexPath*/) {
    return cellPool_.dequeue(identifier, true, [](UICollectionViewCell& c) { c.prepareForReuse(); });
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& identifier, const NSIndexPath& /*indexPath*/) {
    return supplementaryPool_.dequeue(supplementaryKey(kind, identifier), true,
                                      [](UICollectionReusableView& v) { v.prepareForReuse(); });
}

int UICollectionView::numberOfSections() {
    // Returns the count cached by the last ensureLayout, not a fresh answer from the data source,
    // so it lags behind until the next layout.
    return static_cast<int>(counts_.size());
}

int UICollectionView::numberOfItemsInSection(int section) {
    if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
    return counts_[section];
}

void UICollectionView::reloadData() {
    // Recycling comes first, so the old cells end their display before new ones are requested. The
    // later setNeedsLayout matters when this is called from inside layoutVisible, where the direct
    // call returns at once.
    recycleAll();
    // Reported sizes belong to the old data.
    if (layout_) layout_->forgetReportedSizes();
    layoutValid_ = false;
    setNeedsLayout();
    layoutVisible();
    dataDidReload();
}

void UICollectionView::reloadSections(const std::set<int>& sections) {
    std::vector<NSIndexPath> drop;
    for (const auto& [ip, cell] : visible_)
        if (sections.count(ip.section)) drop.push_back(ip);
    // Emptying the slots in visible_ is what makes layoutVisible ask for these cells again; a cell
    // still held there is only moved. The paths are collected first because recycleCell erases
    // from the map.
    for (const auto& ip : drop) recycleCell(ip);
    layoutValid_ = false;
    layoutVisible();
}

void UICollectionView::reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths) {
    for (const auto& ip : indexPaths) recycleCell(ip);
    layoutValid_ = false;
    layoutVisible();
}

void UICollectionView::ensureLayout() {
    // A change of size invalidates the layout too, since line breaks depend on the bounds. A
    // change of origin alone does not.
    if (layoutValid_ && layoutSize_ == bounds().size) return;
    // Marked valid before any callback runs, so a nested call returns early and an invalidation
    // made during the work is not overwritten at the end.
    layoutValid_ = true;
    layoutSize_ = bounds().size;
    counts_.clear();
    if (auto ds = dataSource()) {
        const int n = std::max(0, ds->numberOfSectionsInCollectionView(*this));
        for (int s = 0; s < n; ++s) counts_.push_back(std::max(0, ds->numberOfItemsInSection(*this, s)));
    }
    // Drops selections that no longer exist, without telling the delegate: row 4 goes when its
    // section now has 3 items. Selection follows the index path, not the data behind it.
    for (auto it = selected_.begin(); it != selected_.end();)
        it = (it->section < static_cast<int>(counts_.size()) && it->row < counts_[it->section]) ? std::next(it)
                                                                                                : selected_.erase(it);
    if (!layout_) return;
    layout_->prepareLayout();
    setContentSize(layout_->collectionViewContentSize());
}

void UICollectionView::layoutSubviews() {
    layoutVisible();
}

void UICollectionView::contentOffsetDidChange() {
    // Runs on each offset change and lays out immediately, so cells enter and leave as the bounds
    // move.
    if (layout_ && layout_->shouldInvalidateLayoutForBoundsChange(bounds())) setNeedsLayout();
    layoutVisible();
}

void UICollectionView::recycleCell(const NSIndexPath& ip) {
    auto it = visible_.find(ip);
    if (it == visible_.end()) return;
    // The copy keeps the cell alive once its entry is erased. Erasing first means the delegate,
    // when called, no longer finds the cell among the visible ones.
    auto cell = it->second;
    visible_.erase(it);
    if (cell->superview().get() == this) cell->removeFromSuperview();
    if (auto d = delegate()) d->didEndDisplayingCell(*this, *cell, ip);
    // A cell without an identifier has no pool to return to and is released.
    if (!cell->reuseIdentifier().empty()) cellPool_.enqueue(cell->reuseIdentifier(), cell);
}

void UICollectionView::recycleSupplementary(const Key& key) {
    auto it = supplementary_.find(key);
    if (it == supplementary_.end()) return;
    auto view = it->second;
    supplementary_.erase(it);
    if (view->superview().get() == this) view->removeFromSuperview();
    if (!view->reuseIdentifier().empty()) supplementaryPool_.enqueue(view->reuseIdentifier(), view);
}

void UICollectionView::recycleAll() {
    std::vector<NSIndexPath> cells;
    for (const auto& [ip, c] : visible_) cells.push_back(ip);
    for (const auto& ip : cells) recycleCell(ip);
    std::vector<Key> keys;
    for (const auto& [k, v] : supplementary_) keys.push_back(k);
    for (const auto& k : keys) recycleSupplementary(k);
}

void UICollectionView::layoutVisible() {
    // Adding views, setting the content size or calling the delegate can lead back here; the flag
    // stops a nested pass from changing the maps while they are in use.
    if (laying_ || !layout_) return;
    laying_ = true;
    auto ds = dataSource();
    // Cells with estimated sizes report their real size as they show; each
    // report moves the items after it, so the screen is worked out again.
    for (int round = 0; round < 256; ++round) {
        ensureLayout();
        const auto attrs = layout_->layoutAttributesForElementsInRect(bounds());
        std::set<NSIndexPath> wantedCells;
        std::set<Key> wantedViews;
        for (const auto& a : attrs) {
            if (a.category == UICollectionElementCategory::cell) {
                wantedCells.insert(a.indexPath);
            } else {
                wantedViews.insert({a.kind, a.indexPath});
            }
        }
        // Views that left are recycled before new ones are requested, so the data source can
        // dequeue them in the same round.
        std::vector<NSIndexPath> goneCells;
        for (const auto& [ip, c] : visible_)
            if (!wantedCells.count(ip)) goneCells.push_back(ip);
        for (const auto& ip : goneCells) recycleCell(ip);
        std::vector<Key> goneViews;
        for (const auto& [k, v] : supplementary_)
            if (!wantedViews.count(k)) goneViews.push_back(k);
        for (const auto& k : goneViews) recycleSupplementary(k);

        bool resized = false;
        for (const auto& a : attrs) {
            if (a.category == UICollectionElementCategory::cell) {
                // The lookup creates an empty slot for a new item; a filled slot means the cell is
                // already on screen and is only repositioned.
                auto& cell = visible_[a.indexPath];
                if (!cell) {
                    cell = ds ? ds->cellForItemAtIndexPath(*this, a.indexPath) : nullptr;
                    // A data source that gives no cell gets an empty item rather than a crash.
                    if (!cell) cell = std::make_shared<UICollectionViewCell>();
                    // Cells go in at the back, so they stay beneath headers and footers, which are
                    // added at the front.
                    if (cell->superview().get() != this) insertSubview(cell, 0);
                    cell->setSelected(selected_.count(a.indexPath) != 0);
                    // A cell shows up where it stands: the delegate may animate it from there.
                    cell->setFrame(a.frame);
                    if (auto d = delegate()) d->willDisplayCell(*this, *cell, a.indexPath);
                    if (layout_->usesEstimatedSizes()) {
                        // The delegate may have changed the frame just above, so it is restored
                        // before measuring.
                        cell->setFrame(a.frame);
                        const CGSize fit = cell->preferredLayoutAttributesFittingAttributes(a).frame.size;
                        layout_->cellDidReportSize(a.indexPath, fit);
                        if (fit != a.frame.size) {
                            // The frames in attrs are now stale for the items after this one, so
                            // the round is abandoned. The cell stays in visible_ and is not
                            // requested or announced again in the next round.
                            layoutValid_ = false;
                            resized = true;
                            break;
                        }
                    }
                }
                cell->setFrame(a.frame);
                cell->layer()->setZPosition(static_cast<CGFloat>(a.zIndex));
            } else {
                const Key key{a.kind, a.indexPath};
                auto& view = supplementary_[key];
                if (!view) {
                    view = ds ? ds->viewForSupplementaryElementOfKind(*this, a.kind, a.indexPath) : nullptr;
                    if (!view) {
                        // Removes the empty slot so that supplementary_ holds no null views. The
                        // data source is asked again on the next pass.
                        supplementary_.erase(key);
                        continue;
                    }
                    if (view->superview().get() != this) addSubview(view);
                }
                view->setFrame(a.frame);
                // Headers ride above the items that scroll under them.
                if (a.zIndex > 0) bringSubviewToFront(view);
            }
        }
        if (!resized) break;
    }
    laying_ = false;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> out;
    for (const auto& [ip, c] : visible_) out.push_back(c);
    return out;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<NSIndexPath> out;
    for (const auto& [ip, c] : visible_) out.push_back(ip);
    return out;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const NSIndexPath& ip) const {
    auto it = visible_.find(ip);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    // Compares addresses, so a cell that has been recycled or belongs to another view gives no
    // result.
    for (const auto& [ip, c] : visible_)
        if (c.get() == &cell) return ip;
    return std::nullopt;
}

std::optional<NSIndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point) const {
    if (!layout_) return std::nullopt;
    // The 1 by 1 query can touch a neighbour, hence the contains test: for x 99.5 it reaches 100.5
    // and meets an item starting at 100 that does not hold the point.
    for (const auto& a : layout_->layoutAttributesForElementsInRect({point.x, point.y, 1, 1}))
        if (a.category == UICollectionElementCategory::cell && a.frame.contains(point)) return a.indexPath;
    return std::nullopt;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryViewForElementKind(
    const std::string& kind, const NSIndexPath& indexPath) const {
    auto it = supplementary_.find({kind, indexPath});
    return it == supplementary_.end() ? nullptr : it->second;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& ip) const {
    return layout_ ? layout_->layoutAttributesForItemAtIndexPath(ip) : std::nullopt;
}

void UICollectionView::scrollToItemAtIndexPath(const NSIndexPath& ip, UICollectionViewScrollPosition position,
                                               bool animated) {
    // Frames must be current before they are read, for instance right after a data change. An
    // index path the layout does not know leaves the offset alone.
    ensureLayout();
    auto a = layoutAttributesForItemAtIndexPath(ip);
    if (!a) return;
    const CGRect f = a->frame;
    const CGRect b = bounds();
    const UIEdgeInsets in = adjustedContentInset();
    // Each position changes one axis only; the other keeps its present offset.
    CGPoint o = b.origin;
    using P = UICollectionViewScrollPosition;
    switch (position) {
        case P::top:
            o.y = f.origin.y - in.top;
            break;
        case P::centeredVertically:
            o.y = f.origin.y + f.size.height / 2 - b.size.height / 2;
            break;
        case P::bottom:
            // An item ending at 900 with a bottom inset of 20 in a view 600 high gives 320, which
            // leaves the item just above the inset.
            o.y = f.maxY() + in.bottom - b.size.height;
            break;
        case P::left:
            o.x = f.origin.x - in.left;
            break;
        case P::centeredHorizontally:
            o.x = f.origin.x + f.size.width / 2 - b.size.width / 2;
            break;
        case P::right:
            o.x = f.maxX() + in.right - b.size.width;
            break;
        case P::none:
            scrollRectToVisible(f, animated);
            return;
    }
    // Items near the ends cannot always reach the requested position: centring a 50 high item at
    // the top of a 600 high view asks for 25 - 300 = -275, which is raised to the minimum.
    const CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
    setContentOffset({std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)}, animated);
}

void UICollectionView::selectItemAtIndexPath(const std::optional<NSIndexPath>& ip, bool animated,
                                             UICollectionViewScrollPosition position) {
    // Loops over a copy because deselecting erases from selected_. No path clears the whole
    // selection. Unlike handleTap, this does not call the delegate's selection methods.
    for (const auto& old : std::set<NSIndexPath>(selected_))
        if (!ip || old != *ip) deselectItemAtIndexPath(old, animated);
    if (!ip || !layoutAttributesForItemAtIndexPath(*ip)) return;
    selected_.insert(*ip);
    if (auto cell = cellForItemAtIndexPath(*ip)) cell->setSelected(true);
    if (position != UICollectionViewScrollPosition::none) scrollToItemAtIndexPath(*ip, position, animated);
}

void UICollectionView::deselectItemAtIndexPath(const NSIndexPath& ip, bool /*animated*/) {
    selected_.erase(ip);
    // An item off screen has no cell to update; layoutVisible sets the state from selected_ when
    // its cell appears.
    if (auto cell = cellForItemAtIndexPath(ip)) cell->setSelected(false);
}

void UICollectionView::handleTap(UITapGestureRecognizer& tap) {
    if (!allowsSelection) return;
    auto ip = indexPathForItemAtPoint(tap.locationInView(this));
    if (!ip) return;
    auto d = delegate();
    // The delegate can refuse before anything changes, so a refused tap keeps the earlier
    // selection.
    if (d && !d->shouldSelectItemAtIndexPath(*this, *ip)) return;
    // Deselections are reported before the new selection. Tapping the selected item again skips
    // this loop's work but still reports a selection.
    for (const auto& old : std::set<NSIndexPath>(selected_)) {
        if (old == *ip) continue;
        deselectItemAtIndexPath(old, false);
        if (d) d->didDeselectItemAtIndexPath(*this, old);
    }
    selected_.insert(*ip);
    if (auto cell = cellForItemAtIndexPath(*ip)) cell->setSelected(true);
    if (d) d->didSelectItemAtIndexPath(*this, *ip);
}

CGPoint UICollectionView::targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity) {
    // Lets the layout adjust where a scroll comes to rest; without a layout the proposal stands.
    return layout_ ? layout_->targetContentOffsetForProposedContentOffset(proposed, velocity) : proposed;
}

}  // namespace platform
