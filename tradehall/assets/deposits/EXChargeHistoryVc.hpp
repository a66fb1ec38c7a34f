/*
 * Presents one coin's deposit, withdrawal or transfer records as a table, while the rows, filter
 * values and paging state stay in a view model that the screen owns. Several public members are
 * references into that model, so writing the coin, the kind or the filter through the screen
 * changes what the next page request sends. The table takes its row count straight from the loaded
 * pages.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVm.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

namespace constraints {
// A forward declaration is enough here, because the header only holds a shared pointer to the
// type.
class Constraint;
}

namespace Tradehall {

// One record: the kind as title, then date, amount and status.
class EXChargeHistoryCell : public platform::UITableViewCell {
public:
    // Registration and dequeue must both use this string, or the table cannot match a row to its
    // cell class.
    static constexpr const char* kIdentifier = "EXChargeHistoryCell";
    explicit EXChargeHistoryCell(const std::string& identifier);
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> arrowImg;
    std::shared_ptr<platform::UILabel> leftTitleLabel;
    std::shared_ptr<platform::UILabel> leftValueLabel;
    std::shared_ptr<platform::UILabel> middleTitleLabel;
    std::shared_ptr<platform::UILabel> middleValueLabel;
    std::shared_ptr<platform::UILabel> rightTitleLabel;
    std::shared_ptr<platform::UILabel> rightValueLabel;
    std::shared_ptr<platform::UIView> line;
    void configure(const FinanceItem& item);
};

// The deposits, withdrawals or transfers of one coin over their model, with
// a date filter, pull-to-refresh and load-more.
class EXChargeHistoryVc : public BaseVC,
                          public NavigationPlugin,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public EXFilterViewDelegate,
                          public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXChargeHistoryVc> create() { return std::make_shared<EXChargeHistoryVc>(); }
    EXChargeHistoryVc();

    static constexpr int kPageSize = EXChargeHistoryVm::kPageSize;
    // The records' requests and pages.
    const std::shared_ptr<EXChargeHistoryVm> vm = std::make_shared<EXChargeHistoryVm>();
    // The model's state under the screen's own names.
    std::string& symbol = vm->symbol;
    std::shared_ptr<EXFilterView> filter;
    // This reference and its neighbours bind to the model while the screen is constructed. Members
    // initialise in declaration order, so vm has to stay declared above them, and its const
    // pointer keeps them from outliving a replaced model.
    FilterParams& filterParam = vm->filterParam;
    // Starts as none in the model, and its raw value goes out with each page request, so the kind
    // has to be written before the first load.
    EXJournalListSceneKey& historyScene = vm->scene;
    // The table counts its rows from here, so a change to the rows needs a table reload before the
    // two agree again.
    Keelbase::PagedRows<FinanceItem>& pages = vm->list.pages;
    const std::shared_ptr<platform::UITableView> historyTable;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Page 1 again, or the next page.
    void loadPage(bool fromStart);
    void showFilter();
    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;
    // Pushes the detail of the record at `row`, labelled with this list's kind.
    void openDetail(std::size_t row);

    // The section is ignored because the records form a single list.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    // UIKit's grouped tables read a height of 0 as a request for the default spacing; 0.01 is too
    // small to see and avoids that.
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0.01; }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 0.01; }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    // Subscriptions put in the bag end when the screen is destroyed.
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
