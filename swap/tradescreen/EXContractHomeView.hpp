#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/ui/EXSwapView.hpp"

namespace refresh {
class RefreshHeader;
}  // namespace refresh

namespace segmentedtitle {
class SegmentedTitleDataSource;
}  // namespace segmentedtitle

namespace Swap {

class EXViewModel;
class EXContractHomeViewModel;
class EXContractNewSectionHeaderView;
class EXContactHomeOrderListView;
class EXPagingView;
class EXContractHomeHeaderView;

// The scrolling body of the contract trading screen: one nested paging view
// whose table header is the page header, with a title bar pinned under it and
// the positions, current orders and plan orders paged below. It numbers the
// titles with the lists' lengths while a user is logged in, refreshes the
// page on a pull, and tells the view model while the user scrolls so live
// updates pause. Create with `create(viewModel)`; main thread only.
class EXContractHomeView : public EXSwapView,
                           public segmentedtitle::PagingViewDelegate,
                           public segmentedtitle::SegmentedTitleViewDelegate,
                           public platform::UIGestureRecognizerDelegate {
public:
    // Keeps the view model only when it is the trading page's.
    static std::shared_ptr<EXContractHomeView> create(const std::shared_ptr<EXViewModel>& viewModel);
    explicit EXContractHomeView(const std::shared_ptr<EXViewModel>& viewModel);
    ~EXContractHomeView() override;

    bool refreshedAsset = false;
    std::shared_ptr<EXContractHomeViewModel> viewModel;
    const std::vector<std::string> titles;
    std::vector<std::string> newTitles;

    const std::shared_ptr<EXPagingView>& pagingView();
    // The table header: the page header on the same view model.
    const std::shared_ptr<EXContractHomeHeaderView>& pagingHeader();
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& dataSource();
    const std::shared_ptr<EXContractNewSectionHeaderView>& secionHeader();
    const std::shared_ptr<EXContactHomeOrderListView>& posionList();
    const std::shared_ptr<EXContactHomeOrderListView>& currentEntrustList();
    const std::shared_ptr<EXContactHomeOrderListView>& planEntrustList();

    // Couples the title bar to the lists and reloads both.
    void reloadPagingLayout();
    // Resizes the table header to `height`, keeping its origin and width.
    void reloadHeaderWith(platform::CGFloat height);
    // The title of list `index`, with its length while logged in.
    void updateTitleNumber(int index);
    // The available and the total balance of the contract on show, at the
    // contract's value precision with the margin coin; "0" without an account
    // entry, empty without a view model.
    std::string availableAssetText() const;
    std::string totalAssetText() const;
    void updateAsset();
    // The whole page again: the stream, the contract, the user's settings.
    void pullToRefresh();

    // The paging view's questions and reports.
    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    int numberOfListsInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAtIndex(segmentedtitle::PagingView&,
                                                                       int index) override;
    void mainTableViewWillBeginDragging(segmentedtitle::PagingView&) override;
    void mainTableViewDidScroll(segmentedtitle::PagingView&) override;
    void mainTableViewDidEndDragging(segmentedtitle::PagingView&, bool willDecelerate) override;
    void mainTableViewDidEndDecelerating(segmentedtitle::PagingView&) override;
    void mainTableViewDidEndScrollingAnimation(segmentedtitle::PagingView&) override;

    // A title tap asks a logged-out user to log in.
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;
    void didClickSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;

    // The main table pans together with other pans, but not with the title bar's.
    bool shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer& recognizer,
                                           platform::UIGestureRecognizer& other) override;

protected:
    void setupView() override;
    void bindViewModel() override;

private:
    std::shared_ptr<EXContactHomeOrderListView> makeList(int kind);
    void scrollSettled();
    void titleTapped();
    void endRefresh();

    std::shared_ptr<EXPagingView> pagingView_;
    std::shared_ptr<EXContractHomeHeaderView> pagingHeader_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> dataSource_;
    std::shared_ptr<EXContractNewSectionHeaderView> secionHeader_;
    std::shared_ptr<EXContactHomeOrderListView> posionList_;
    std::shared_ptr<EXContactHomeOrderListView> currentEntrustList_;
    std::shared_ptr<EXContactHomeOrderListView> planEntrustList_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Swap
