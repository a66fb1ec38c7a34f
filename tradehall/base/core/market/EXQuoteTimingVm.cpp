/*
 * Turns what a screen shows into one tracking record: report reads the socket's state, record
 * works out the duration and errorType picks the code.
 */
#include "tradehall/base/core/market/EXQuoteTimingVm.hpp"

#include <cmath>

#include "tradehall/base/core/market/EXMarketService.hpp"

namespace Tradehall {

std::string EXQuoteTimingVm::errorType(Shown shown, bool streamOpen) {
    // A shown quote outranks the stream's state: it gives "0" even if the stream has closed since.
    if (shown == Shown::quote) return "0";
    if (!streamOpen) return "1";
    return shown == Shown::blank ? "2" : "3";
}

EXInterfaceData EXQuoteTimingVm::record(Shown shown, bool streamOpen, std::optional<double> begin,
                                        std::optional<double> end) const {
    EXInterfaceData data(page_, action_);
    // Times are in seconds: 10.0 to 10.25 gives "250".
    if (begin && end) data.duration = std::to_string(std::llround((*end - *begin) * 1000));
    data.errorType = errorType(shown, streamOpen);
    return data;
}

void EXQuoteTimingVm::report(Shown shown, std::optional<double> begin, std::optional<double> end) const {
    // A missing socket counts as a closed stream.
    const auto& socket = EXMarketService::shared()->webSocket();
    EXTracking::shared().report(record(shown, socket && socket->isConnected(), begin, end));
}

}  // namespace Tradehall
