/*
 * Declares a recycling grid view together with the layout, data source and delegate interfaces it
 * works with. The data source supplies section and item counts and the views, while the layout
 * supplies a frame for each element as plain attribute values. The collection view holds shown
 * cells and supplementary views in maps keyed by index path, and has reuse pools from which the
 * data source can dequeue views. A layout's prepareLayout has to run before its const queries can
 * answer from stored results, as the flow layout's content size does. The view owns its layout,
 * but holds the data source and delegate weakly, so their owner must keep them alive.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/NSIndexPath.hpp"
#include "platform/ui/UIReusePool.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace platform {

class UICollectionView;
class UICollectionViewLayout;
class UITapGestureRecognizer;
// An incomplete type is enough for the cell's virtual method below, which merely names it as a
// return and parameter type in a declaration. Code that calls or overrides that method needs the
// full definition.
struct UICollectionViewLayoutAttributes;

// These strings are the `kind` values that tell a header from a footer at the same index path.
// Being inline, each is one object shared by the whole program, although many sources include this
// header.
inline const std::string UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

// A cell, header or footer of a collection view, reusable by identifier.
class UICollectionReusableView : public UIView {
public:
    explicit UICollectionReusableView(const CGRect& frame = CGRect{}) : UIView(frame) {}
    // There is no public setter: the identifier decides which queue a view belongs to, so changing
    // it from outside could send the view back under the wrong one.
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // The default keeps whatever the view last showed. Override it to clear state that the next
    // use does not overwrite, such as a pending callback.
    virtual void prepareForReuse() {}

private:
    friend class UICollectionView;
    std::string reuseIdentifier_;
};

// An item of a collection view; subviews go into `contentView`.
class UICollectionViewCell : public UICollectionReusableView {
public:
    explicit UICollectionViewCell(const CGRect& frame = CGRect{});
    const std::shared_ptr<UIView>& contentView() const;
    bool isSelected() const { return selected_; }
    // The default stores the flag and neither redraws nor tells the collection view. An override
    // that changes the appearance should still call this one, or isSelected() goes stale. The same
    // holds for setHighlighted.
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    // With estimated item sizes: the attributes the cell wants, given the
    // layout's. The default fits the content view's constraints; an axis they
    // leave open keeps the layout's size.
    virtual UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const UICollectionViewLayoutAttributes& attributes);

private:
    std::shared_ptr<UIView> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

enum class UICollectionElementCategory { cell, supplementaryView };

// A self-contained value with no link to a view, so a layout can describe elements that have no
// cell yet. The defaults describe a cell; for a header or footer both `category` and `kind` must
// be set.
struct UICollectionViewLayoutAttributes {
    UICollectionElementCategory category = UICollectionElementCategory::cell;
    std::string kind;  // of a supplementary view
    NSIndexPath indexPath;
    CGRect frame;
    int zIndex = 0;
};

enum class UICollectionViewScrollDirection { vertical, horizontal };

enum class UICollectionViewScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    // A data source with a single section can leave this out. The item count and the cell method
    // have no default and must be implemented.
    virtual int numberOfSectionsInCollectionView(UICollectionView&) { return 1; }
    virtual int numberOfItemsInSection(UICollectionView&, int section) = 0;
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) = 0;
    virtual std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView&,
                                                                                        const std::string& /*kind*/,
                                                                                        const NSIndexPath&) {
        // Null means there is no view to offer, so a data source without headers and footers need
        // not override this.
        return nullptr;
    }
};

// Deriving from the scroll delegate lets one object receive scrolling and item callbacks. Every
// method added here has a default, and selection is allowed unless shouldSelectItemAtIndexPath is
// overridden to return false.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual void willDisplayCell(UICollectionView&, UICollectionViewCell&, const NSIndexPath&) {}
    virtual void didEndDisplayingCell(UICollectionView&, UICollectionViewCell&, const NSIndexPath&) {}
    virtual bool shouldSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) { return true; }
    virtual void didSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) {}
    virtual void didDeselectItemAtIndexPath(UICollectionView&, const NSIndexPath&) {}
};

// The flow layout's questions; unanswered (nullopt) ones use the layout's own values.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    // An optional keeps "no answer" apart from a real answer of zero. For line spacing, returning
    // 0 asks for touching lines, whereas nullopt falls back to the layout's minimumLineSpacing, 10
    // by default.
    virtual std::optional<CGSize> sizeForItemAtIndexPath(UICollectionView&, UICollectionViewLayout&,
                                                         const NSIndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> insetForSectionAtIndex(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumLineSpacingForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                                                       int) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                                                            int) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForFooterInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
};

// Places the elements of a collection view. Subclasses override the placement
// and, to steer where a drag comes to rest, `targetContentOffsetForProposedContentOffset`.
class UICollectionViewLayout {
public:
    virtual ~UICollectionViewLayout() = default;
    UICollectionView* collectionView() const { return collectionView_; }

    // Override this to compute placement once and store it. The queries below are const and may be
    // asked repeatedly, so they are best served from stored results.
    virtual void prepareLayout() {}
    virtual CGSize collectionViewContentSize() const = 0;
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(
        const CGRect& rect) const = 0;
    // Nullopt lets a layout say that it has no placement for the path, which a default-constructed
    // attribute value could not be told apart from.
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const NSIndexPath& indexPath) const = 0;
    // Returning `proposed` unchanged lets a drag rest where its momentum would take it. A paging
    // layout would return the nearest page start instead: with pages 300 wide, a proposed x of 340
    // becomes 300.
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint /*velocity*/) {
        return proposed;
    }
    // Whether a scroll needs the elements placed again (pinned headers do).
    virtual bool shouldInvalidateLayoutForBoundsChange(const CGRect& /*newBounds*/) const { return false; }
    // The size a shown cell reported for itself, for layouts with estimated sizes.
    virtual void cellDidReportSize(const NSIndexPath& /*indexPath*/, CGSize /*size*/) {}
    // A layout that returns true here should also override cellDidReportSize and
    // forgetReportedSizes, since their defaults ignore the sizes and have nothing to clear.
    virtual bool usesEstimatedSizes() const { return false; }
    virtual void forgetReportedSizes() {}
    // UICollectionView befriends this class, and friendship is not inherited. A custom layout
    // therefore cannot touch the view's private state itself and has to go through this method.
    void invalidateLayout();

private:
    friend class UICollectionView;
    // A plain pointer that does not own the view: the view holds the layout by shared_ptr, so an
    // owning pointer back would keep both alive forever. It is null until a view sets it, so
    // layouts must check collectionView() before using it.
    UICollectionView* collectionView_ = nullptr;
};

// Items in lines: rows that wrap down the page when scrolling vertically,
// columns that wrap to the right when scrolling horizontally.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    // These settings are plain fields, and assigning one runs no code. Frames already computed
    // stay as they are until the layout is prepared again, so call invalidateLayout() after
    // changing a setting on a layout in use.
    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::vertical;
    CGSize itemSize{50, 50};
    // Non-zero: items start at this size and take the size their cell reports once shown.
    CGSize estimatedItemSize{0, 0};
    CGFloat minimumLineSpacing = 10;
    CGFloat minimumInteritemSpacing = 10;
    UIEdgeInsets sectionInset;
    CGSize headerReferenceSize{0, 0};
    CGSize footerReferenceSize{0, 0};
    bool sectionHeadersPinToVisibleBounds = false;

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const NSIndexPath& indexPath) const override;
    // A pinned header's position depends on the scroll offset, so its frame goes out of date as
    // the content moves. Without pinning, frames do not depend on the offset and scrolling can
    // keep them.
    bool shouldInvalidateLayoutForBoundsChange(const CGRect&) const override {
        return sectionHeadersPinToVisibleBounds;
    }
    void cellDidReportSize(const NSIndexPath& indexPath, CGSize size) override;
    void forgetReportedSizes() override { reported_.clear(); }
    // Both axes must be positive. An estimate of {100, 44} turns self-sizing on, while {100, 0}
    // leaves it off.
    bool usesEstimatedSizes() const override { return estimatedItemSize.width > 0 && estimatedItemSize.height > 0; }

private:
    struct SectionFrames {
        // Empty when the section has no such element, which differs from an element with a zero
        // frame.
        std::optional<CGRect> header, footer;
        std::vector<CGRect> items;
        CGRect extent;  // from the header's start to the footer's end
    };
    std::vector<SectionFrames> sections_;
    CGSize contentSize_;
    // Keyed by position and not by the item's identity. If the data shifts, a size stored for item
    // 3 would apply to whatever item is third afterwards, which is why forgetReportedSizes exists.
    std::map<NSIndexPath, CGSize> reported_;
};

// A scrolling grid of items placed by a layout. Only items on screen have
// cells; the rest go to queues per identifier for `dequeueReusableCell`.
class UICollectionView : public UIScrollView {
public:
    static std::shared_ptr<UICollectionView> create(const CGRect& frame,
                                                    std::shared_ptr<UICollectionViewLayout> layout);
    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    // Null when no data source was set or it has since been destroyed, so check the result. The
    // returned pointer keeps the object alive while the caller uses it.
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    // The view does not extend the object's life. Passing a freshly made shared_ptr that nobody
    // else stores leaves nothing to ask once the call's temporaries are gone.
    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);
    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;
    void registerCell(const std::string& identifier, CellFactory factory);
    template <typename Cell>
    void registerClass(const std::string& identifier) {
        // `Cell` must derive from UICollectionViewCell and be constructible without arguments. Use
        // registerCell with a custom factory for a cell that needs constructor parameters.
        registerCell(identifier, [] { return std::make_shared<Cell>(); });
    }
    // The kind is part of the registration, so a header and a footer may use the same identifier
    // with different factories without clashing.
    void registerSupplementaryView(const std::string& kind, const std::string& identifier,
                                   SupplementaryFactory factory);
    // A queued or new cell; null only when nothing is registered under the identifier.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& identifier,
                                                              const NSIndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                               const std::string& identifier,
                                                                               const NSIndexPath& indexPath);

    void reloadData();
    void reloadSections(const std::set<int>& sections);
    void reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths);
    int numberOfSections();
    int numberOfItemsInSection(int section);

    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<NSIndexPath> indexPathsForVisibleItems() const;
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath) const;
    std::optional<NSIndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    std::optional<NSIndexPath> indexPathForItemAtPoint(CGPoint point) const;
    std::shared_ptr<UICollectionReusableView> supplementaryViewForElementKind(const std::string& kind,
                                                                              const NSIndexPath& indexPath) const;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& ip) const;

    void scrollToItemAtIndexPath(const NSIndexPath& indexPath, UICollectionViewScrollPosition position, bool animated);

    bool allowsSelection = true;
    // Returns a copy without duplicates, sorted by index path and not by the order of selection. A
    // caller can deselect items while looping over it, because the set itself is not being
    // iterated.
    std::vector<NSIndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
    void selectItemAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated,
                               UICollectionViewScrollPosition position);
    void deselectItemAtIndexPath(const NSIndexPath& indexPath, bool animated);

    CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity) override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    // Counts from the cell pool alone; headers and footers have their own pool and are not
    // included.
    std::size_t createdCellCount() const { return cellPool_.createdCount(); }

protected:
    void contentOffsetDidChange() override;

private:
    using Key = std::pair<std::string, NSIndexPath>;  // kind and index path of a supplementary view
    void handleTap(UITapGestureRecognizer& tap);
    void ensureLayout();
    void layoutVisible();
    void recycleCell(const NSIndexPath& ip);
    void recycleSupplementary(const Key& key);
    void recycleAll();

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    UIReusePool<UICollectionViewCell> cellPool_;
    // The joined key keeps kinds apart in one pool: identifier "title" for headers is stored under
    // "UICollectionElementKindSectionHeader/title".
    UIReusePool<UICollectionReusableView> supplementaryPool_;  // keyed by kind + "/" + identifier
    std::vector<int> counts_;
    bool layoutValid_ = false;
    bool laying_ = false;
    CGSize layoutSize_;
    // Each index path maps to at most one cell. The map is sorted by path, so finding the path of
    // a given cell means searching the values.
    std::map<NSIndexPath, std::shared_ptr<UICollectionViewCell>> visible_;
    // The kind belongs to the key because a section's header and footer can share an index path;
    // with the path alone, one would replace the other.
    std::map<Key, std::shared_ptr<UICollectionReusableView>> supplementary_;
    // Selection is stored by path, apart from each cell's own flag, so an item can stay selected
    // while it is off screen and has no cell.
    std::set<NSIndexPath> selected_;
    std::shared_ptr<UITapGestureRecognizer> tap_;

    friend class UICollectionViewLayout;
};

using UICollectionViewPtr = std::shared_ptr<UICollectionView>;

}  // namespace platform
