/*
 * Shows a list of income entries in a plain table under a navigation bar that moves with the large
 * title. The opener fills dataSouce before the view loads; viewDidLoad then puts a heading entry
 * in front and hooks up the table. From there the table asks for cells, and the heading entry is
 * told apart by its special value.
 */
#include "tradehall/staking/EXPosIncomeVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"

namespace Tradehall {

std::shared_ptr<EXNavigation> EXPosIncomeVC::navigation() {
    // Passes the navigation_ member along with the table, so tableView has to exist first;
    // viewDidLoad creates it before asking for the bar.
    return listBarFor(navigation_, tableView, shared_from_this());
}

void EXPosIncomeVC::largeTitleValueChanged(platform::CGFloat height) {
    // top_ is null until viewDidLoad has made the constraint, so a height reported earlier is
    // ignored.
    if (top_) top_->updateOffset(height);
}

void EXPosIncomeVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = plainListTable();
    registerStakingCells(*tableView);
    tableView->registerCell("income", [](const std::string& id) {
        return platform::UITableViewCellPtr(
            EXBaseCell::create<EXIncomeCell>(platform::UITableViewCellStyle::defaultStyle, id));
    });
    view()->addSubview(tableView);
    using constraints::ConstraintMaker;
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    // Made apart from the other three edges so that this single constraint can be kept and moved
    // later. One edge is constrained, so front() is the one wanted.
    top_ = constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
               make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 106);
           }).front();
    // The heading becomes row 0: three entries give four rows. An empty list gets no heading and
    // stays at zero rows, which leaves the table empty for the empty state set up below.
    if (!dataSouce.empty()) {
        UserGainList heading;
        heading.special = platform::Value(std::string("title"));
        heading.gainTime = LanguageTools::getString("pos_string_timeEarn");
        heading.gainAmount = LanguageTools::getString("pos_string_earnNumber");
        dataSouce.insert(dataSouce.begin(), heading);
    }
    // shared_from_this needs a shared owner, so the screen has to be made through create() or
    // another shared_ptr.
    auto self = std::static_pointer_cast<EXPosIncomeVC>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto bar = navigation();
    bar->middleTitle()->setText(LanguageTools::getString("pos_string_earnDetail"));
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
    exEmptyDataSet(*tableView);
    tableView->reloadData();
}

platform::UITableViewCellPtr EXPosIncomeVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    const auto& gain = dataSouce.at(static_cast<std::size_t>(indexPath.row));
    // True for the heading added in viewDidLoad, which takes another cell class; the identifiers
    // must match the registered ones because the casts are unchecked.
    if (gain.hasSpecial()) {
        auto cell = std::static_pointer_cast<EXPosIncomeTitleCell>(table.dequeueReusableCell("EXPosIncomeTitleCell", indexPath));
        cell->bind(gain);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXIncomeCell>(table.dequeueReusableCell("income", indexPath));
    cell->bind(gain);
    return cell;
}

}  // namespace Tradehall
