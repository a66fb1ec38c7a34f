/*
 * Puts a coin's transfer history on screen with a single object acting as controller, table
 * source, table delegate and filter delegate. The list state lives in the records loader: filter
 * and refresh actions change it, and the table methods read it back. The table and its top
 * constraint come into being when the view loads, while the filter and the loader exist from
 * construction.
 */
#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/assets/transfer/SLSwapTransferModel.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

namespace constraints {
// A forward declaration is enough, as the constraint is held here by shared pointer alone.
class Constraint;
}  // namespace constraints

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// One coin's transfers between the spot and the contract account, with a
// filter of direction and dates, pull-to-refresh and load-more. The opener
// sets `symbol` and pushes it.
class EXSwapTransferRecordVc : public BaseVC,
                               public NavigationPlugin,
                               public EXFilterViewDelegate,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate,
                               public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXSwapTransferRecordVc> create() { return std::make_shared<EXSwapTransferRecordVc>(); }

    // Read once while the view loads, for the bar's title and for the loader; a later change
    // reaches neither.
    std::string symbol;
    // Null until viewDidLoad, so endRefresh and filterConfirmWithParams, which dereference it,
    // must not be called earlier.
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXFilterView> filter = EXFilterView::create();
    // The pages, the direction and the last confirmed filter.
    std::shared_ptr<EXSwapTransferRecordLoader> records = EXSwapTransferRecordLoader::create();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    void endRefresh();
    void filterAction();
    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;
    EXFilterDataModelPtr getTradTypeModel() const;

    // The section is ignored: the whole list is one section, and its count must match what
    // cellForRowAtIndexPath indexes.
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(records->modelsArr.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 12; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    void handNavigationBar();
    void bindCell();

    std::shared_ptr<EXNavigation> navigation_;
    // Null until viewDidLoad; largeTitleValueChanged checks for that.
    std::shared_ptr<constraints::Constraint> topConstraint_;
};

}  // namespace Tradehall
