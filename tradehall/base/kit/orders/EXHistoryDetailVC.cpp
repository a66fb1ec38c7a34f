/*
 * Keeps the chosen order and its kind, copies each into the detail view's model and shows that
 * view over the whole content area. Set the order and type before viewDidLoad(), which calls
 * loadData() and so fills the header from the model; the setters themselves redraw nothing. The
 * navigation title is built from the controller's own copies, picked by type_.
 */
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

// Created on first use, so the setters can fill the model before the page has loaded its views.
const std::shared_ptr<EXHistoryDetailView>& EXHistoryDetailVC::mainView() {
    if (!mainView_) mainView_ = EXHistoryDetailView::create();
    return mainView_;
}

void EXHistoryDetailVC::setEntity(const EXCurrentEntrustEntity& order) {
    entity_ = order;
    mainView()->model()->entity = order;
}

void EXHistoryDetailVC::setLeverEntity(const EXLeverageHistoryDetailModel& order) {
    leverEntity_ = order;
    mainView()->model()->leverEntity = order;
}

void EXHistoryDetailVC::setType(EXHistoryDetailType type) {
    type_ = type;
    mainView()->model()->type = type;
}

void EXHistoryDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    mainView()->loadData();
}

void EXHistoryDetailVC::setNavCustomV() {
    const bool lever = type_ == EXHistoryDetailType::lever;
    const std::string& side = lever ? leverEntity_.side : entity_.side;
    const std::string& base = lever ? leverEntity_.baseCoin : entity_.baseCoin;
    navCustomView()->middleTitle()->setText(
        Keelbase::localized(side == "BUY" ? "contract_action_buy" : "contract_action_sell") + " " +
        orderCoinName(base));
    setXscrollView(mainView()->tableView());
    setLastVC(true);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

}  // namespace Tradehall
