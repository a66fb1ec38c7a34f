#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/markets/detail/EXKlineDetailHeader.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

// The trading footer: a large trade button and the contract button.
class EXKlineFooter : public platform::UIView {
public:
    static constexpr double kHeight = 74;
    static std::shared_ptr<EXKlineFooter> create(KLineAccountType type);
    explicit EXKlineFooter(KLineAccountType type);
    KLineAccountType footerType;
    std::shared_ptr<platform::UIView> footerBg, lineV;
    std::shared_ptr<platform::UIButton> buyBtn, sellBtn;
    void layoutSubviews() override;
};

// The detail page under the navigation bar: one scrolling list whose header
// is the chart block, a tab bar that stays under the navigation bar once the
// header has gone, the tab pages side by side in a horizontal pager, and the
// trading footer. Pulling the list down loads the chart's history afresh.
class EXKlineDetailNewView : public EXView,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate,
                             public segmentedtitle::SegmentedTitleViewDelegate,
                             public platform::UIGestureRecognizerDelegate {
public:
    static constexpr double kTabBarHeight = 44;
    explicit EXKlineDetailNewView(std::shared_ptr<EXKlineDetailNewViewModel> viewModel);

    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    // The tab titles (the paging list's data source).
    std::vector<std::string> titles;
    int selectedIndex = 0;

    const std::shared_ptr<platform::UITableView>& mainTable() const { return mainTable_; }
    const std::shared_ptr<EXKlineDetailHeader>& pagingHeader() const { return pagingHeader_; }
    const std::shared_ptr<EXKlineFooter>& footer() const { return footer_; }
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView() const { return segmentedView_; }
    const std::shared_ptr<Keelbase::EKMaskSegmentDatasource>& segmentedDataSource() const {
        return segmentedDataSource_;
    }
    // The horizontal pager holding the tab pages.
    const std::shared_ptr<platform::UIScrollView>& listContainer() const { return listContainer_; }
    // The title of tab `index` in the tab bar (what a finger taps).
    std::shared_ptr<platform::UIView> tabItem(int index) const;
    // The page of a tab, made on first use.
    std::shared_ptr<EXView> page(int index);

    void reloadTabs();
    void selectTab(int index);
    void buyAction();
    void sellAction();
    // The pull-to-refresh action: the chart's history from the start.
    void refreshHistory();
    // Pans of the tab bar's title strip never move the list with them.
    bool allowSimultaneousPan(const platform::UIGestureRecognizer& gesture,
                              const platform::UIGestureRecognizer& other) const;
    void layoutSubviews() override;

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;
    bool shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer& gesture,
                                           platform::UIGestureRecognizer& other) override {
        return allowSimultaneousPan(gesture, other);
    }

    int numberOfRowsInSection(platform::UITableView&, int) override { return titles.empty() ? 0 : 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override {
        return kTabBarHeight;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override { return tabBar_; }

protected:
    void onCreate() override;
    void onBind() override;

private:
    std::shared_ptr<EXView> makeTabPage(int index);
    void showPage(int index);
    void layoutPages();

    std::shared_ptr<platform::UITableView> mainTable_;
    std::shared_ptr<EXKlineDetailHeader> pagingHeader_;
    std::shared_ptr<EXKlineFooter> footer_;
    std::shared_ptr<platform::UIView> tabBar_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<Keelbase::EKMaskSegmentDatasource> segmentedDataSource_;
    std::shared_ptr<platform::UIScrollView> listContainer_;
    std::vector<std::shared_ptr<EXView>> pages_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
