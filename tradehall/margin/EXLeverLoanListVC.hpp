#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverLoanListVm.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

// The two titles above the loan records: current and finished borrowings.
class EXLoanListMenu : public platform::UIView {
public:
    static std::shared_ptr<EXLoanListMenu> create(platform::CGRect frame);

    std::function<void(int)> onMenuCallback;
    int currentPage = 0;
    std::shared_ptr<platform::UIButton> currentBtn;
    std::shared_ptr<platform::UIButton> historyBtn;

    void onTitleBtnSelcted(const platform::UIButton& sender);
    // 0 or 1 takes the chosen style; any other index changes nothing.
    void selectPage(int index);
    void layoutSubviews() override;

private:
    void build();
};

// One tab of the loan records: a list of one pair's borrowings in the
// record row, a row opening its repayments. Every failure ends the spinners
// and keeps the rows and the page.
class EXBorrowListPage : public BaseVC,
                         public segmentedtitle::ListContainerList,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate,
                         public Keelbase::EXEmptyDataSetable {
public:
    std::string coinMapName;
    std::shared_ptr<platform::UITableView> tableView;

    virtual const std::vector<EXBorrowRow>& rows() const = 0;
    virtual void loadBorrowRecords() = 0;
    // A pull: page 1 again.
    virtual void refresh() = 0;

    void viewDidLoad() override;
    std::shared_ptr<platform::UIView> listView() override { return view(); }
    void listDidAppear() override {
        if (onListShown) onListShown();
    }
    // Set by the container: the page has come into view.
    std::function<void()> onListShown;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rows().size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

protected:
    virtual bool isHistory() const = 0;
    void setupTableView();
    void endRefresh();
    // The list's reply reloads the rows, and any reply ends the spinners.
    void bindList(EXLeverRecordsVm& list);
};

// Current borrowings: one page of 100, reloaded from the top by a pull and
// after a repayment from a row.
class EXCurrentBorrowVc : public EXBorrowListPage {
public:
    static std::shared_ptr<EXCurrentBorrowVc> create() { return std::make_shared<EXCurrentBorrowVc>(); }
    std::shared_ptr<EXCurrentBorrowVm> vm = EXCurrentBorrowVm::create();
    int& page = vm->page;
    std::vector<EXBorrowRow>& modelsArr = vm->modelsArr;

    const std::vector<EXBorrowRow>& rows() const override { return modelsArr; }
    void loadBorrowRecords() override;
    void refresh() override;

protected:
    bool isHistory() const override { return false; }
};

// Finished borrowings, 20 a page, with load-more.
class EXHistoryBorrowVc : public EXBorrowListPage {
public:
    static std::shared_ptr<EXHistoryBorrowVc> create() { return std::make_shared<EXHistoryBorrowVc>(); }
    std::shared_ptr<EXHistoryBorrowVm> vm = EXHistoryBorrowVm::create();
    EXLeverPages<EXBorrowRow>& pages = vm->pages;

    const std::vector<EXBorrowRow>& rows() const override { return pages.rows; }
    void loadBorrowRecords() override;
    void refresh() override;

protected:
    bool isHistory() const override { return true; }
};

// A margin pair's loan records: current and finished borrowings, side by
// side, switched by the menu or a swipe. The opener sets the pair (without
// "/") and the tab.
class EXLeverLoanListVC : public BaseVC, public NavigationPlugin, public segmentedtitle::ListContainerDataSource {
public:
    static std::shared_ptr<EXLeverLoanListVC> create() { return std::make_shared<EXLeverLoanListVC>(); }

    std::string coinMapName;
    int currentIdx = 0;
    std::shared_ptr<EXLoanListMenu> pageTitleView;
    std::shared_ptr<segmentedtitle::ListContainerView> pageContentView;
    std::shared_ptr<EXCurrentBorrowVc> currentVc;
    std::shared_ptr<EXHistoryBorrowVc> historyVc;

    void setupPages();
    // The container shows a page: the menu follows.
    void pageShown(int index);

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    int numberOfLists(segmentedtitle::ListContainerView&) override { return 2; }
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView&,
                                                                  int index) override;

private:
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
