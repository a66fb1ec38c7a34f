#include "tradehall/orders/EXHistoryEntrustVC.hpp"

#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

const std::shared_ptr<EXHistoryEntrustView>& EXHistoryEntrustVC::mainView() {
    if (!mainView_) {
        mainView_ = EXHistoryEntrustView::create();
        mainView_->owner = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
    }
    return mainView_;
}

void EXHistoryEntrustVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    mainView()->setEntity(pair);
}

void EXHistoryEntrustVC::handleFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    mainView()->applyFilter(filter);
}

void EXHistoryEntrustVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
    exEmptyDataSet(*mainView()->tableView());
}

void EXHistoryEntrustVC::setNavCustomV() {
    // A page inside the orders screen, under that screen's bar.
    showNavBar(false);
}

}  // namespace Tradehall
