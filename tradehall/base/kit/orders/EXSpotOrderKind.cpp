/*
 * Builds the spot account's order requests from the shared filter map and fills the order detail
 * screen. The current-orders request has no page parameter and reads only side and type; the
 * history request also carries the page number, start and end times and a status.
 */
#include "tradehall/base/kit/orders/EXSpotOrderKind.hpp"

#include <optional>

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"

namespace Tradehall {

namespace {

// Tells a key never chosen, which gives nullopt, from one chosen as "all", which is stored as an
// empty text.
std::optional<std::string> spotChosen(const EXSpotOrderKind::Filter& filter, const char* key) {
    const auto it = filter.find(key);
    return it == filter.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

AppAPIEndPoint EXSpotOrderKind::currentOrders(const std::string& symbol, const Filter& filter) {
    return AppAPIEndPoint::getNewEntrustList(symbol, "100", "1", spotChosen(filter, "side"),
                                             spotChosen(filter, "type"));
}

AppAPIEndPoint EXSpotOrderKind::historyOrders(const std::string& symbol, int page, const std::string& isShowCanceled,
                                              const Filter& filter) {
    // Here both cases become an empty text, while status is passed on as the optional and keeps
    // the difference.
    const auto value = [&](const char* key) { return spotChosen(filter, key).value_or(""); };
    return AppAPIEndPoint::getHistoryEntrustList(symbol, "20", std::to_string(page), isShowCanceled, value("side"),
                                                 value("type"), value("startTime"), value("endTime"),
                                                 spotChosen(filter, "status"));
}

void EXSpotOrderKind::showDetail(EXHistoryDetailVC& detail, const HistoryOrder& order) {
    detail.setEntity(order);
    detail.setType(EXHistoryDetailType::coin);
}

}  // namespace Tradehall
