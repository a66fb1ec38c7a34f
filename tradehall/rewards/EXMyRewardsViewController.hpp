/*
 * Lays out the rewards screen as nested layers: a controller owns one view model and one main
 * view, and the main view holds the header, the pager, the tabs and the list pages. The main view
 * is also the pager's delegate, so the pager gets its header, pinned section and pages by asking
 * it. Data reaches the header through plain optional fields, and a confirmed withdrawal travels
 * back out through a callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/rewards/EXRewardListView.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace Swap {
// A forward declaration is enough while the class is only held by shared_ptr; code that creates or
// uses the pager needs the full type.
class EXPagingView;
}  // namespace Swap

namespace Tradehall {

class EXTaskCenterSegmentView;

// The reward account's header: the USDT value left to withdraw, the withdraw
// button and, while something can be withdrawn, its notice.
class EXRewardsHeaderView : public EXView {
public:
    using EXView::EXView;
    static constexpr double kHeight = 109;
    // The notice takes 26 points more than the plain header, 135 against 109.
    static constexpr double kHeightWithNotice = 135;
    // These three are plain fields and start empty. Assigning one runs no code of the header, so
    // drawing the new values takes a call to updateContent().
    std::optional<EXTaskHomeModel> taskHome;
    std::optional<EXUserUnWithdrawalData> unWithdrawal;
    std::optional<EXWithdrawRewardinfo> withDrawInfo;
    // Calling it while unset throws std::bad_function_call. The main view owns the header, so a
    // callback that captures the main view strongly would keep both alive for good.
    std::function<void()> doWithdrawCallback;
    std::shared_ptr<platform::UILabel> titleLabel, amountLabel, desLabel;
    std::shared_ptr<EXButton> withdrawBtn;

    void updateContent();
    // Asks first; only a confirmation calls `doWithdrawCallback`.
    void clickBtn();
    // Whether the button may withdraw: switched on and P above zero or empty.
    static bool withdrawAllowed(const std::optional<EXTaskHomeModel>& home, const std::string& pending);

protected:
    void onCreate() override;
};

// The reward account's content: header, pinned tabs, one page per list.
class EXRewardMianView : public EXView, public segmentedtitle::PagingViewDelegate {
public:
    explicit EXRewardMianView(std::shared_ptr<EXTaskViewModel> model);
    static std::shared_ptr<EXRewardMianView> initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm);
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<EXRewardListView>> lists;
    std::shared_ptr<EXTaskViewModel> vm;

    // These accessors return a const reference to the pointer: a caller can use the object but not
    // replace it, and must copy the shared_ptr to keep the object beyond this view's life.
    const std::shared_ptr<EXRewardsHeaderView>& pagingHeader();
    const std::shared_ptr<Swap::EXPagingView>& pagingView();
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& dataSource();
    const std::shared_ptr<EXTaskCenterSegmentView>& secionHeader();
    void reloadAll();
    void finishLoad(RewardType type);
    void resetFootersAndEndPull();
    void updateHeaderHeight();
    double headerHeight() const;

    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    int numberOfListsInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAtIndex(segmentedtitle::PagingView&, int index) override;

protected:
    void onCreate() override;

private:
    void handle(const EXTaskCenterApiEndpoint& c);
    std::shared_ptr<EXRewardsHeaderView> pagingHeader_;
    std::shared_ptr<Swap::EXPagingView> pagingView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> dataSource_;
    std::shared_ptr<EXTaskCenterSegmentView> secionHeader_;
    // Members are destroyed in reverse order, so as the last one the bag ends its subscriptions
    // before the header, pager and tabs above are released.
    rx::DisposeBag bag_;
};

// My rewards: what is left to withdraw, what was received and withdrawn.
class EXMyRewardsViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXMyRewardsViewController> create() {
        return std::make_shared<EXMyRewardsViewController>();
    }
    // Created together with the controller, so it exists before viewDidLoad() runs. The main view
    // and its lists have model pointers of their own, which do not follow if this one is replaced
    // later.
    std::shared_ptr<EXTaskViewModel> rewardCenterVm = EXTaskViewModel::create();
    const std::shared_ptr<EXRewardMianView>& mainView();
    // Only swaps the stored pointer; a main view that is already on screen is not removed or
    // replaced by this call.
    void setMainView(std::shared_ptr<EXRewardMianView> view) { mainView_ = std::move(view); }
    void viewDidLoad() override;
    void configView();
    void configNav();

private:
    std::shared_ptr<EXRewardMianView> mainView_;
};

}  // namespace Tradehall
