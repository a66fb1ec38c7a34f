#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVm.hpp"
#include "tradehall/margin/EXLeverRecordsVm.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// A borrowing shared by its list and its row, so a row (and the repay screen
// it opens) keeps its own borrowing when a reload replaces the list.
using EXBorrowRow = std::shared_ptr<const EXCurrentBorrowListModel>;
std::vector<EXBorrowRow> leverBorrowRows(const std::vector<EXCurrentBorrowListModel>& reply);

// What a repayment paid, empty for a kind it does not name.
std::string leverRepaymentTypeText(const std::string& type);

class EXBorrowRecordDetailCell : public EXBaseCell {
public:
    static constexpr double kHeight = 111;
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> titleSymbolLab, timeLab, amountLab, amountTitleLab, typeTitleLab, typeLab;
    // Every label is set, so a reused row keeps nothing of the one before.
    void configure(const EXReturnInfoListModel& model);
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The repayments of one borrowing, page by page.
class EXBorrowRecordDetailVc : public BaseVC,
                               public NavigationPlugin,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate,
                               public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXBorrowRecordDetailVc> create() { return std::make_shared<EXBorrowRecordDetailVc>(); }

    std::string id;
    std::shared_ptr<EXBorrowRecordDetailVm> vm = EXBorrowRecordDetailVm::create();
    EXLeverPages<EXReturnInfoListModel>& pages = vm->pages;
    std::shared_ptr<platform::UITableView> tableView;

    // Loads the page `pages.page`; a pull asks for page 1 first.
    void loadRepayments();
    void refresh();

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXBorrowRecordDetailCell::kHeight;
    }

private:
    void endRefresh();
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
