/*
 * Gives the margin record lists their common frame: table, large-title bar, filter sheet and both
 * pulls. A subclass hands its table to showList(), which wires everything up and asks for the
 * first page; from then on the pulls call the subclass's refresh() and loadMore(). The subclass
 * has to call endRefresh() when a load finishes, as nothing here stops the pull indicators.
 */
#include "tradehall/margin/EXLeverageFilteredListVc.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

std::shared_ptr<EXNavigation> EXLeverageFilteredListVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

// Moves the table's top edge along with the bar; before showList() there is no constraint yet and
// the call does nothing.
void EXLeverageFilteredListVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXLeverageFilteredListVc::showList(std::shared_ptr<platform::UITableView> table, const std::string& title) {
    tableView = std::move(table);
    view()->addSubview(tableView);
    constraints::makeConstraints(
        tableView, [&](constraints::ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    // Made apart from the other edges so that this one constraint can be kept and moved later.
    // With a status height of 44 the table starts at 140.
    topConstraint_ = constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 96);
                     }).front();
    auto self = std::static_pointer_cast<EXLeverageFilteredListVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));

    // Needs tableView to be set already, because navigation() passes it to the bar.
    auto bar = navigation();
    bar->middleTitle()->setText(title);
    bar->setRightItems({"screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    std::weak_ptr<EXLeverageFilteredListVc> weak = self;
    bar->rightItemCallback = [weak](int) {
        if (auto screen = weak.lock()) screen->showFilter();
    };
    bar->filter = filter;
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);

    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto screen = weak.lock()) screen->refresh();
    }));
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        if (auto screen = weak.lock()) screen->loadMore();
    }));
    // With nothing shown yet, the page after those shown is the first one.
    loadMore();
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(-110)}};
    });
}

void EXLeverageFilteredListVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    filter->dismiss();
}

// Ends both pulls, since the caller doesn't say which of them started the load.
void EXLeverageFilteredListVc::endRefresh() {
    if (!tableView) return;
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

void EXLeverageFilteredListVc::showFilter() {
    if (filter->isShow) return;
    filter->delegate = std::static_pointer_cast<EXLeverageFilteredListVc>(shared_from_this());
    // Handed over at each opening, so the sheet starts from the parameters currently in force.
    filter->filterParams = filterParam;
    filter->show(0, Keelbase::getStatusHeight2() + 44);
}

void EXLeverageFilteredListVc::startAgain() {
    if (auto header = tableView ? refresh::header(*tableView) : nullptr) {
        // The header's block calls refresh(), so calling it here as well would load the first page
        // twice.
        header->beginRefreshing();
    } else {
        refresh();
    }
}

}  // namespace Tradehall
