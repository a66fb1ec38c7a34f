/*
 * Declares the task centre screen, from the controller down to its header and pinned tab bar. The
 * controller holds one EXTaskViewModel and one main view. The main view is built around a view
 * model as well and, as the paging view's delegate, supplies the header, the pinned bar and a list
 * for the index asked for. The lists are EXTaskListView objects, which read their tasks from the
 * view model they are given and send collect requests back to it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/rewards/EXTaskListView.hpp"
#include "tradehall/rewards/EXTaskSIgnMainView.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace Swap {
// A forward declaration is enough because only a shared_ptr to the paging view is held here. Code
// that calls its members needs the full definition.
class EXPagingView;
}  // namespace Swap

namespace Tradehall {

// The pinned tab bar of the task centre and of the reward account.
class EXTaskCenterSegmentView : public EXView {
public:
    using EXView::EXView;
    // The accessors hand out the pointer by reference, so a caller that needs the view to outlive
    // this one must copy the shared_ptr.
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView();
    const std::shared_ptr<segmentedtitle::SegmentedIndicatorLineView>& lineIndicatorLienView();

protected:
    void onCreate() override;

private:
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<segmentedtitle::SegmentedIndicatorLineView> line_;
};

// The banner and, when the server offers it, the sign-in panel.
class EXTaskCenterHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXTaskCenterHeaderView> create(const platform::CGRect& frame);
    static constexpr double kBannerHeight = 190;
    std::optional<std::string> bannerUrl;
    std::shared_ptr<platform::UIImageView> bannerView;
    std::shared_ptr<EXTaskSIgnMainView> signMainview;
    // Only an http(s) address replaces the banner shown.
    void setBannerUrl(std::optional<std::string> url);
    static std::string placeholderName();
};

// The task centre's content: header, pinned tabs and one task list per tab.
class EXTaskCenterMainView : public EXView, public segmentedtitle::PagingViewDelegate {
public:
    explicit EXTaskCenterMainView(std::shared_ptr<EXTaskViewModel> model);
    static std::shared_ptr<EXTaskCenterMainView> initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm);
    // 202 is 12 more than the header's kBannerHeight of 190. Neither constant is computed from the
    // other, so a change to one does not carry over.
    static constexpr double kHeaderWithoutPanel = 202;
    std::vector<TaskType> taskTypes = allTaskTypes();
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<EXTaskListView>> lists;
    std::shared_ptr<EXTaskViewModel> vm;

    const std::shared_ptr<EXTaskCenterHeaderView>& pagingHeader();
    const std::shared_ptr<Swap::EXPagingView>& pagingView();
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& dataSource();
    const std::shared_ptr<EXTaskCenterSegmentView>& secionHeader();
    void buildLists();
    void refreshHeader();
    void reloadAll();
    void endRefreshing();
    // The header's height for the home record held now.
    double headerHeight() const;

    // The paging view pulls its content through these overrides. A view and its height are asked
    // for separately, so both answers must describe the same state.
    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    int numberOfListsInPagingView(segmentedtitle::PagingView&) override;
    // EXTaskListView implements ListContainerList, so a task list can be returned here directly,
    // without a wrapper.
    std::shared_ptr<segmentedtitle::ListContainerList> initListAtIndex(segmentedtitle::PagingView&, int index) override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<EXTaskCenterHeaderView> pagingHeader_;
    std::shared_ptr<Swap::EXPagingView> pagingView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> dataSource_;
    std::shared_ptr<EXTaskCenterSegmentView> secionHeader_;
};

// The task centre: daily sign-in, the task lists and the way to my rewards.
class EXTaskCenterViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXTaskCenterViewController> create() {
        return std::make_shared<EXTaskCenterViewController>();
    }
    ~EXTaskCenterViewController() override;
    // Created by the member initialiser, so it exists before viewDidLoad runs and before a main
    // view is made.
    std::shared_ptr<EXTaskViewModel> vm = EXTaskViewModel::create();
    const std::shared_ptr<EXTaskCenterMainView>& mainView();
    // Only swaps the stored pointer. The view hierarchy is untouched: an earlier view is not
    // removed and the new one is not added.
    void setMainView(std::shared_ptr<EXTaskCenterMainView> view) { mainView_ = std::move(view); }
    std::shared_ptr<platform::UIButton> rewardsButton;

    void viewDidLoad() override;
    void configUI();
    void configNav();
    // Virtual, so a derived screen can take over this step. A call made from this class's
    // constructor would not reach the override.
    virtual void subEvent();
    void logSuccess();
    void signSuccessAlert();
    void collectSuccessAlert();
    void gotoRewardCenter();
    // Built 0.1 s after their cue, from the state at that moment.
    std::shared_ptr<class EXSignSuccessAlertView> buildSignSuccessAlert();
    // The name written with class declares EXSignSuccessAlertView in this namespace, so no include
    // is needed here. Both builders return the same alert type.
    std::shared_ptr<class EXSignSuccessAlertView> buildCollectSuccessAlert();

private:
    void requestAll();
    std::shared_ptr<EXTaskCenterMainView> mainView_;
    // Subscriptions put in the bag end when it is destroyed. As the last member it goes first,
    // before the main view and the view model that the subscriptions may use.
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
