/*
 * Passes the pair and the filter on to the history list, which restarts from its first page by
 * itself.
 */
#include "tradehall/orders/EXHistoryEntrustVC.hpp"

namespace Tradehall {

void EXHistoryEntrustVC::didMakeMainView(EXHistoryEntrustView& list) {
    // The page owns the list, so the list's pointer back is weak.
    list.owner = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
}

void EXHistoryEntrustVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    mainView()->setEntity(pair);
}

void EXHistoryEntrustVC::handleFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    mainView()->applyFilter(filter);
}

}  // namespace Tradehall
