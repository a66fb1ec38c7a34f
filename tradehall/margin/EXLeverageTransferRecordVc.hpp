#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/data/SLSwapTransferModel.hpp"
#include "tradehall/base/screens/BaseVC.hpp"
#include "tradehall/base/screens/EXNavigation.hpp"
#include "tradehall/base/sheets/EXFilterView.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVm.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

// One margin pair's transfers of one coin between the spot and the margin
// account, page by page in the server's order, filtered by direction. The
// transfer screen sets the pair and the coin and pushes it.
class EXLeverageTransferRecordVc : public BaseVC,
                                   public NavigationPlugin,
                                   public EXFilterViewDelegate,
                                   public platform::UITableViewDataSource,
                                   public platform::UITableViewDelegate,
                                   public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXLeverageTransferRecordVc> create() {
        return std::make_shared<EXLeverageTransferRecordVc>();
    }

    std::string symbol;
    std::string coinName;
    // "" all directions, "1" into the margin account, "2" out of it.
    std::string transactionType;
    std::shared_ptr<EXLeverageTransferRecordVm> vm = EXLeverageTransferRecordVm::create();
    EXLeverPages<EXLeveTransferListModel>& pages = vm->pages;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXFilterView> filter = EXFilterView::create();
    FilterParams filterParam;

    // Asks for `pages.page`; a pull or a confirmed filter asks for page 1.
    void loadRecords();
    void refresh();
    void showFilter();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 12; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    void endRefresh();
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
};

}  // namespace Tradehall
