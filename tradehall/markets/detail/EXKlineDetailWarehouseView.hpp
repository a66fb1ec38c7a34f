#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/base/kit/views/controls/JXSegmentedCustomDataSource.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

class EXKlineWarehouseRuleCell;

// The rebalancing rules of a leveraged token: one row, repainted on every
// net value the view model publishes after the row was made.
class EXKlineDetailWarehouseRuleView : public EXTableView {
public:
    explicit EXKlineDetailWarehouseRuleView(std::shared_ptr<EXKlineDetailNewViewModel> model)
        : viewModel(std::move(model)) {}
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;

    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag disposeBag_;
};

// The rebalancing tab of a leveraged token: a bar of two sub-tabs, the rules
// and the records, over the pages it slides between.
class EXKlineDetailWarehouseView : public EXView,
                                   public EXKlineDetailList,
                                   public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr double kBarHeight = 46;
    explicit EXKlineDetailWarehouseView(std::shared_ptr<EXKlineDetailNewViewModel> model)
        : viewModel(std::move(model)) {}

    std::shared_ptr<JXSegmentedCustomDataSource> dataSource();
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView() const { return segmentedView_; }
    const std::shared_ptr<platform::UIScrollView>& listContainerView() const { return listContainerView_; }
    std::function<void(platform::UIScrollView&)> scrollCallback;
    // What the tab reports as its scroll view: a sub-tab's table once it scrolled.
    std::shared_ptr<platform::UIScrollView> scrollView = platform::UIScrollView::create();
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;

    int numberOfLists() const;
    // The sub-tab's page, made the first time it shows.
    std::shared_ptr<EXTableView> list(int index);
    int selectedList() const { return selected_; }

    double listContentHeight() override;
    void setListScrollEnabled(bool enabled) override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<EXTableView> makeList(int index);
    void showList(int index);

    std::shared_ptr<JXSegmentedCustomDataSource> dataSource_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<platform::UIView> separator_;
    std::shared_ptr<platform::UIScrollView> listContainerView_;
    std::vector<std::shared_ptr<EXTableView>> lists_;
    int selected_ = -1;
    bool scrollEnabled_ = true;
};

}  // namespace Tradehall
