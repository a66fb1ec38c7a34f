/*
 * Hands the pair and the filter to the list and reloads it; mainView() builds the list on first
 * use, so either call may come before the page loads.
 */
#include "tradehall/orders/EXCurrentEntrustVC.hpp"

#include "keelbase/ui/extensions/UITableViewEx.hpp"

namespace Tradehall {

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

}  // namespace Tradehall
