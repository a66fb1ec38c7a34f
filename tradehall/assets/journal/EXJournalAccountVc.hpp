/*
 * Runs one account's journal screen by serving as data source and delegate of the table and as
 * delegate of the filter sheet. The table's row count is read straight from `rows_`, a plain
 * vector held beside the view model, so the table has to be reloaded after that vector changes or
 * its count and cells fall out of step. The scene, symbol and filter choices are members too, and
 * so last as long as the controller does.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/assets/journal/EXJournalVm.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

namespace constraints {
// A forward declaration is enough here, because the class holds the constraint only through a
// shared_ptr.
class Constraint;
}  // namespace constraints

namespace Tradehall {

// The journal of one account (spot, OTC or fiat): a paged list with a
// drop-down filter of coin, type and dates. The opener sets `assetType`.
class EXJournalAccountVc : public BaseVC,
                           public NavigationPlugin,
                           public EXFilterViewDelegate,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate,
                           public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXJournalAccountVc> create() { return std::make_shared<EXJournalAccountVc>(); }

    // Null after construction, unlike `journalVm` and `filter`, whose initialisers run along with
    // the controller's own.
    std::shared_ptr<platform::UITableView> journalTable;
    std::optional<EXJournalSceneModel> sceneModel;
    EXSceneItem selectScene;
    std::optional<EXAccountType> assetType;
    std::shared_ptr<EXJournalVm> journalVm = EXJournalVm::create();
    std::shared_ptr<EXFilterView> filter = EXFilterView::create();
    FilterParams filterParam;
    std::string sceneKey;
    std::string symbol;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void refresh();
    void loadMore();
    void toggleFilter();
    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    // The records the list shows now.
    const std::vector<FinanceItem>& rows() const { return rows_; }

    // The section argument is ignored, so the count is right only for a table with a single
    // section. An empty vector gives 0 rows.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rows_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    // Next to nothing, but not 0: a grouped table in UIKit takes a zero height as a request for
    // its default header space.
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0.01; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return platform::UIView::create();
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void buildTable();
    void bindAccount();
    void showRows(const std::vector<FinanceItem>& rows);
    void fetchFiat(bool restart);

    // Backs both `rows()` and the row count. `rows()` hands out a reference, so a caller that
    // needs a stable snapshot has to copy it.
    std::vector<FinanceItem> rows_;
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
