#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/margin/EXLeveTransferModel.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverageFilteredListVc.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVm.hpp"

namespace Tradehall {

// One margin pair's transfers of one coin between the spot and the margin
// account, page by page in the server's order, filtered by direction. The
// transfer screen sets the pair and the coin and pushes it.
class EXLeverageTransferRecordVc : public EXLeverageFilteredListVc {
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

    // Asks for `pages.page`; a pull or a confirmed filter asks for page 1.
    void loadRecords();
    void refresh() override;

    void viewDidLoad() override;

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 12; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

protected:
    void loadMore() override { loadRecords(); }
};

}  // namespace Tradehall
