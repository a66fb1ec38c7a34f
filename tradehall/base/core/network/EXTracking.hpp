#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// One timing record of a key screen or of the market stream.
struct EXInterfaceData {
    enum class Page { home, market, kline, transaction, wsService };
    enum class Action { sub_batch, sub_history, sub_depth, http_home, ws_open };

    // `line` is the base domain of the API host (the build's default one in
    // the overseas edition); duration and errorType are the sender's to fill.
    EXInterfaceData(Page page, Action action);

    static std::string text(Page page);
    static std::string text(Action action);

    std::string line;
    std::string duration;  // whole milliseconds
    std::string page;
    std::string action;
    std::string errorType;
};

// Sends timing records to the server; failures are dropped silently.
class EXTracking {
public:
    static EXTracking& shared();
    // Nothing is sent without a duration.
    void report(const EXInterfaceData& data);

    rx::DisposeBag disposeBag;
};

// Starts analytics at launch with its global values.
void startAnalyticsSession();
// The analytics application key of this build.
const std::string& analyticsAppKey();

}  // namespace Tradehall
