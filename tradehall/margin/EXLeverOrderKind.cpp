/*
 * Builds the margin order requests from the screens' filter and decides how their results show. A
 * filter is a sparse map: a key it lacks reads as empty text, so requests can be built from any
 * selection.
 */
#include "tradehall/margin/EXLeverOrderKind.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"

namespace Tradehall {

namespace {

std::string leverFilterValue(const EXLeverOrderKind::Filter& filter, const char* key) {
    // `find` rather than `[]`, which would insert the key and doesn't compile on a const map.
    const auto it = filter.find(key);
    return it == filter.end() ? std::string() : it->second;
}

}  // namespace

AppAPIEndPoint EXLeverOrderKind::currentOrders(const std::string& symbol, const Filter& filter) {
    // The flag is inverted on its way out: "1" sends "0", while "0" or no entry sends "1".
    const std::string isShowCanceled = leverFilterValue(filter, "isShowCanceled") == "1" ? "0" : "1";
    return AppAPIEndPoint::getEntrustHistorySearch("1", "100", "1", leverFilterValue(filter, "side"), symbol, "2", "",
                                                   isShowCanceled, "", leverFilterValue(filter, "type"));
}

bool EXLeverOrderKind::showsListNote(std::size_t count, const Filter& filter) {
    const std::string market = leverFilterValue(filter, "market");
    // Three orders with no "market" entry show the note; an empty list never does.
    return count > 0 && (market.empty() || market == "ForceALL");
}

AppAPIEndPoint EXLeverOrderKind::historyOrders(const std::string& symbol, int page, const std::string& isShowCanceled,
                                               const Filter& filter) {
    // Unlike in `currentOrders`, `isShowCanceled` goes out exactly as the caller gives it.
    return AppAPIEndPoint::getLeverOrderHistory(std::to_string(page), "20", symbol, isShowCanceled,
                                                leverFilterValue(filter, "side"), leverFilterValue(filter, "type"),
                                                leverFilterValue(filter, "status"));
}

void EXLeverOrderKind::showDetail(EXHistoryDetailVC& detail, const HistoryOrder& order) {
    detail.setLeverEntity(order);
    detail.setType(EXHistoryDetailType::lever);
}

}  // namespace Tradehall
