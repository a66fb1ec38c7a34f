#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// One request that may show the loading indicator.
struct LoadingStatusModel {
    std::string identifer;
    bool loading = false;
};

// The one loading overlay that every request shares: shown while at least one
// request that asked for it still waits, hidden when the last one ends.
class EXLoadingOverlay {
public:
    static EXLoadingOverlay& shared();
    void acquire();
    void release();
    int waiting() const { return waiting_; }

private:
    int waiting_ = 0;
};

// The plugin of every request provider: the loading indicator of requests
// still waiting after half a second, and request timings for analytics.
class EXLoadingPlugin : public std::enable_shared_from_this<EXLoadingPlugin> {
public:
    static std::shared_ptr<EXLoadingPlugin> create() { return std::make_shared<EXLoadingPlugin>(); }

    // Send time of the last request per request key (main clock).
    std::map<std::string, double> trackItem;
    std::vector<std::shared_ptr<LoadingStatusModel>> loadings;
    // False silences the indicator of the next request; any reply sets it again.
    bool needLoading = true;

    // Paths of the contract set that never touch the indicator.
    static bool isExcludedPath(const std::string& path);

    // Before sending. Returns the request's waiting entry, if it has one.
    std::shared_ptr<LoadingStatusModel> willSend(const Endpoint& endpoint);
    // After the reply or failure of the request `willSend` answered `entry` for.
    void didReceive(const Endpoint& endpoint, const std::shared_ptr<LoadingStatusModel>& entry);
};

}  // namespace Tradehall
