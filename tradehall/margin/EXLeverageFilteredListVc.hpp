#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

// A margin record list under a large-title bar with a filter button: pulled
// down it starts again from the first page, pulled up it asks for the next,
// and a confirmed filter starts again through the pull.
class EXLeverageFilteredListVc : public BaseVC,
                                 public NavigationPlugin,
                                 public EXFilterViewDelegate,
                                 public platform::UITableViewDataSource,
                                 public platform::UITableViewDelegate,
                                 public Keelbase::EXEmptyDataSetable {
public:
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXFilterView> filter = EXFilterView::create();
    FilterParams filterParam;

    // From the first page again.
    virtual void refresh() = 0;
    void showFilter();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewWillDisappear(bool animated) override;

protected:
    // The page after those shown.
    virtual void loadMore() = 0;
    // Lays out `table` under the bar titled `title`, with its pulls, and asks
    // for the first page.
    void showList(std::shared_ptr<platform::UITableView> table, const std::string& title);
    void endRefresh();
    // After a confirmed filter: from the first page, through the pull when it shows.
    void startAgain();

private:
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
};

}  // namespace Tradehall
