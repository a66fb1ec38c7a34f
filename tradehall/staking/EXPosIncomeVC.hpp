/*
 * Declares a screen that is data source, delegate and empty-state host of its own table, with the
 * entries and the heading kept in one vector so that a row number is directly an index into it.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

// Every income entry of a project, as its opener hands them over, under a
// heading row.
class EXPosIncomeVC : public BaseVC,
                      public NavigationPlugin,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate,
                      public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXPosIncomeVC> create() { return std::make_shared<EXPosIncomeVC>(); }

    // Fill this before the view loads. Loading inserts the heading at the front when there are
    // entries, so afterwards the size is one more than the number of entries.
    std::vector<UserGainList> dataSouce;
    std::shared_ptr<platform::UITableView> tableView;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataSouce.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        // The same height for the heading and the entries.
        return 44;
    }

private:
    std::shared_ptr<EXNavigation> navigation_;
    // The table's top constraint, kept so that largeTitleValueChanged can shift the table as the
    // title changes height.
    std::shared_ptr<constraints::Constraint> top_;
};

}  // namespace Tradehall
