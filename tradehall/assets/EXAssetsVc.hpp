#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "tradehall/assets/EXAccountSummaryVm.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace segmentedtitle {
class SegmentedTitleDataSource;
class SegmentedIndicatorLineView;
}  // namespace segmentedtitle

namespace Tradehall {

class EXAccountTableHeader;
class EXAssetsHeaherView;

// One account's page until the account's own page lands: its summary from
// the balance store (spot, OTC, margin) or from the all-account summary
// (contract), with the account's tool bar left empty.
class EXAccountSummaryPage : public EXAssetBaseVc {
public:
    explicit EXAccountSummaryPage(EXCommonAssetModel summary);
    static std::shared_ptr<EXAccountSummaryPage> create(EXCommonAssetModel summary);

    const EXCommonAssetModel& summary() const { return summary_; }
    std::shared_ptr<EXAccountTableHeader> header;

    void viewDidLoad() override;
    // Loads the account's totals again and redraws.
    void reloadAssets() override;
    void refreshAssets() override { reloadAssets(); }
    void forgetUser() override;
    void viewWillAppear(bool animated) override;
    // Draws what the page holds, without loading.
    void redraw();

private:
    void apply(const std::string& total, const std::string& unit);
    EXCommonAssetModel summary_;
    const std::shared_ptr<EXAccountSummaryVm> totals_ = EXAccountSummaryVm::create();
};

// The assets tab: the total with the hide switch, a pinned bar of account
// titles (with the security advice banner under it) and one page per
// enabled account. The screen owns no balances; its pages load their own.
class EXAssetsVc : public BaseVC,
                   public EXTradeCmdProtocal,
                   public segmentedtitle::PagingViewDelegate,
                   public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static std::shared_ptr<EXAssetsVc> create(std::string title = {});
    explicit EXAssetsVc(std::string title = {});
    ~EXAssetsVc() override;

    std::vector<EXCommonAssetModel> assetModels;
    std::optional<EXAccountType> assetType;
    double segmentedHeight = 44;
    double safeAdviseViewHeight = 40;
    double tableHeaderViewHeight = 121;
    double canBackTableHeaderViewHeight = 141;
    int selectIndex = 0;
    std::shared_ptr<segmentedtitle::PagingView> pagingView;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> segmentedDataSource;
    std::shared_ptr<segmentedtitle::SegmentedIndicatorLineView> indicatorLienView;
    std::shared_ptr<EXAssetsHeaherView> assetsHeaderView;
    std::shared_ptr<platform::UIView> gradientBackgroundView;
    std::shared_ptr<platform::UIView> segmentdContainerView;
    std::shared_ptr<platform::UIView> safeView;
    std::vector<std::shared_ptr<EXAssetBaseVc>> controllers;
    std::shared_ptr<platform::UIButton> backButton;
    std::shared_ptr<platform::UILabel> navTitleLabel;
    bool hiddenSafeView = false;
    std::vector<std::string> segmentedTitles;
    std::shared_ptr<platform::UIButton> safeAdviceButton;

    // The account kind a command's target word names ("coin" for any other word).
    static EXAccountType assetTypeForAction(const std::string& action);
    // Stores the kind and pages to its first page, when there is one.
    void handleTradeCmd(const std::string& argument, const std::string& action) override;

    void viewDidLoad() override;

    void configAssets();
    void bindBalance();
    void togglePrivacy();
    void updatePrivacyIcon();
    void scrollHeaderFade(double offsetY);
    void showSafetyAdviceAlert();
    void onSafetyAdviceClosed(bool ticked);
    void loginSuccess();
    // Forgets every figure of the user who left.
    void forgetUser();
    void openTransfer();
    // Whether the screen is the root of its tab (a stack of one screen).
    bool isTabRoot() const;
    // The height of the pinned title bar (with the banner while it shows).
    double pinnedHeaderHeight() const;
    double headerHeight() const;

    // Paging view and title bar answers.
    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    int numberOfListsInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAtIndex(segmentedtitle::PagingView&, int index) override;

protected:
    // Only the page in view appears and disappears with the screen.
    std::vector<std::shared_ptr<platform::UIViewController>> childrenForAppearanceForwarding() const override;

private:
    // The parts of `viewDidLoad`, in its order.
    void buildTabBar();
    void buildPaging();
    void buildNavigation(const std::weak_ptr<EXAssetsVc>& weak);
    void showSafeAdvice();
    void buildPagesView();
    rx::DisposeBag bag_;
    const std::shared_ptr<EXAccountSummaryVm> totals_ = EXAccountSummaryVm::create();
    std::size_t offsetObserver_ = 0;
};

}  // namespace Tradehall
