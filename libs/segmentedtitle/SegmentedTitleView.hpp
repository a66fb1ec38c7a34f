#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {

// Hears about selections; every method has a default.
class SegmentedTitleViewDelegate {
public:
    virtual ~SegmentedTitleViewDelegate() = default;
    // Any selection, by tap, by scroll or in code.
    virtual void didSelectedItemAt(SegmentedTitleView&, int /*index*/) {}
    virtual void didClickSelectedItemAt(SegmentedTitleView&, int /*index*/) {}
    virtual void didScrollSelectedItemAt(SegmentedTitleView&, int /*index*/) {}
    virtual bool canClickItemAt(SegmentedTitleView&, int /*index*/) { return true; }
};

// A horizontal bar of titles with indicators under or behind the selected
// one. The selection changes by a tap on an item, by paging a linked content
// scroll view (one page per item) or in code, and the indicators follow the
// content while it scrolls.
class SegmentedTitleView : public platform::UIView {
public:
    using CellFactory = std::function<std::shared_ptr<SegmentedTitleCell>()>;

    // The way to make a title bar: it assembles its parts once it is shared.
    static std::shared_ptr<SegmentedTitleView> create(const CGRect& frame = CGRect{});
    explicit SegmentedTitleView(const CGRect& frame = CGRect{});
    ~SegmentedTitleView() override;

    const std::shared_ptr<SegmentedTitleDataSource>& dataSource() const { return dataSource_; }
    void setDataSource(std::shared_ptr<SegmentedTitleDataSource> dataSource);
    const std::vector<std::shared_ptr<SegmentedIndicatorView>>& indicators() const { return indicators_; }
    void setIndicators(std::vector<std::shared_ptr<SegmentedIndicatorView>> indicators);
    std::weak_ptr<SegmentedTitleViewDelegate> delegate;

    // The paging content the bar follows and drives.
    void setContentScrollView(const std::shared_ptr<platform::UIScrollView>& scrollView);
    std::shared_ptr<platform::UIScrollView> contentScrollView() const { return contentScrollView_.lock(); }
    // Paging lists the bar drives: it follows their scroll view, reloads them
    // with its own reload (at its selection) and passes on title taps.
    void setListContainer(const std::shared_ptr<SegmentedListContainer>& container);
    std::shared_ptr<SegmentedListContainer> listContainer() const { return listContainer_.lock(); }

    int defaultSelectedIndex = 0;
    int selectedIndex() const { return selectedIndex_; }
    // Gaps before the first and after the last item; automatic: the item spacing.
    CGFloat contentEdgeInsetLeft = SegmentedAutomaticDimension;
    CGFloat contentEdgeInsetRight = SegmentedAutomaticDimension;
    // A bar beside a fixed control shows every title whole: where they run
    // past its width the gaps narrow, then the titles' type, down to the least size.
    bool fitsTitles = false;
    CGFloat leastTitleSize = 12;

    // Rebuilds the items from the data source and selects `defaultSelectedIndex`.
    void reloadData();
    // Selects in code; the content scroll view moves to the item's page.
    void selectItemAt(int index);
    // Redraws one item from the data source, as it stands selected or not;
    // a title that changed its width lays every item out again.
    void reloadItem(int index);

    // Cells: a data source registers its kinds and dequeues one per item.
    void registerCellClass(const std::string& identifier, CellFactory factory);
    std::shared_ptr<SegmentedTitleCell> dequeueReusableCell(const std::string& identifier, int index);

    const std::vector<CGRect>& itemFrames() const { return itemFrames_; }
    const std::vector<std::shared_ptr<SegmentedTitleCell>>& cells() const { return cells_; }
    const std::shared_ptr<platform::UIScrollView>& collectionView() const { return collectionView_; }
    // The item at a point in this view's coordinates, or -1.
    int indexAtPoint(platform::CGPoint point) const;

    void layoutSubviews() override;

private:
    void keepBackgroundsBehind();
    enum class Reason { click, scroll, code };
    void layoutItems();
    void fitTitles();
    void select(int index, Reason reason);
    void refreshCells(int left, int right, CGFloat percent);
    void contentOffsetChanged(platform::CGPoint offset);
    SegmentedItemGeometry geometry(int index) const;
    void handleTap(platform::CGPoint pointInCollection);

    std::shared_ptr<SegmentedTitleDataSource> dataSource_;
    std::vector<std::shared_ptr<SegmentedIndicatorView>> indicators_;
    std::shared_ptr<platform::UIScrollView> collectionView_;
    std::weak_ptr<platform::UIScrollView> contentScrollView_;
    std::weak_ptr<SegmentedListContainer> listContainer_;
    std::size_t offsetObserver_ = 0;
    bool movingContent_ = false;
    int selectedIndex_ = 0;
    std::vector<CGRect> itemFrames_;
    std::vector<std::shared_ptr<SegmentedTitleCell>> cells_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::map<int, std::shared_ptr<SegmentedTitleCell>>> reusable_;
    platform::CGSize laidOutSize_{-1, -1};
};

}  // namespace segmentedtitle
