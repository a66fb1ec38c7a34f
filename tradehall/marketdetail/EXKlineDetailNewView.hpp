/*
 * Declares a detail page built around one table, with the view itself as data source and delegate.
 * The table has no row while there are no titles and a single row otherwise, and its section
 * header is the tab bar. The tab names, the chosen index and the pages made so far are held side
 * by side here, so a change to one has to keep the others in step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/marketdetail/EXKlineDetailHeader.hpp"
#include "tradehall/marketdetail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/marketdetail/EXTableView.hpp"
#include "tradehall/views/base/EXView.hpp"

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
// header has gone, the chosen tab's page, and the trading footer.
class EXKlineDetailNewView : public EXView,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static constexpr double kTabBarHeight = 44;
    explicit EXKlineDetailNewView(std::shared_ptr<EXKlineDetailNewViewModel> viewModel);

    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    // The row count is read from this list, so the table has to reload before a change between
    // empty and filled shows.
    std::vector<std::string> titles;
    // Zero even while `titles` is empty, so check the list before using this as an index.
    int selectedIndex = 0;

    // These accessors return references to members, valid as long as this view lives; copy the
    // shared pointer to hold the object longer.
    const std::shared_ptr<platform::UITableView>& mainTable() const { return mainTable_; }
    const std::shared_ptr<EXKlineDetailHeader>& pagingHeader() const { return pagingHeader_; }
    const std::shared_ptr<EXKlineFooter>& footer() const { return footer_; }
    const std::vector<std::shared_ptr<platform::UIButton>>& tabButtons() const { return tabButtons_; }
    // The page of a tab, made on first use.
    std::shared_ptr<EXTableView> page(int index);

    void reloadTabs();
    void selectTab(int index);
    void buyAction();
    void sellAction();
    void layoutSubviews() override;

    // One row stands for the whole chosen page: three titles still give 1, and switching tabs
    // changes the row's content, not the count.
    int numberOfRowsInSection(platform::UITableView&, int) override { return titles.empty() ? 0 : 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    // The height does not depend on the titles, so the bar keeps its 44 points even with no tabs.
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override {
        return kTabBarHeight;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override { return tabBar_; }

protected:
    void onCreate() override;
    void onBind() override;

private:
    std::shared_ptr<EXTableView> makeTabPage(int index);
    void layoutTabBar();

    std::shared_ptr<platform::UITableView> mainTable_;
    std::shared_ptr<EXKlineDetailHeader> pagingHeader_;
    std::shared_ptr<EXKlineFooter> footer_;
    std::shared_ptr<platform::UIView> tabBar_, tabIndicator_;
    std::vector<std::shared_ptr<platform::UIButton>> tabButtons_;
    std::vector<std::shared_ptr<EXTableView>> pages_;
    // Declared last and so destroyed first: the subscriptions in it end before the views above are
    // released.
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
