#include "tradehall/orders/EXCurrentEntrustVC.hpp"

#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

const std::shared_ptr<EXCurrentEntrustView>& EXCurrentEntrustVC::mainView() {
    if (!mainView_) mainView_ = EXCurrentEntrustView::create();
    return mainView_;
}

void EXCurrentEntrustVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    mainView()->entity = pair;
    mainView()->loadData();
}

void EXCurrentEntrustVC::handleFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    mainView()->filterData = filter;
    Keelbase::scroll(*mainView()->tableView(), Keelbase::scrollsTo::top, false);
    mainView()->loadData();
}

void EXCurrentEntrustVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
    exEmptyDataSet(*mainView()->tableView());
}

void EXCurrentEntrustVC::setNavCustomV() {
    // A page inside the orders screen, under that screen's bar.
    showNavBar(false);
}

}  // namespace Tradehall
