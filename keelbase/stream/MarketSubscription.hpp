#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Keelbase {

class MarketStream;

// A hold on market-stream channels: while it lives the channels stay
// subscribed (and are asked for again after a reconnect); dropping it ends
// them, leaving channels another hold still names. Move it to hand it on;
// assigning one ends what it held before, after the new one is taken, so a
// channel both name stays on the wire. A screen keeps its holds in its base
// (`Keelbase::ShownHolds`), which drops them when it goes.
class MarketSubscription {
public:
    MarketSubscription() = default;
    MarketSubscription(const MarketSubscription&) = delete;
    MarketSubscription& operator=(const MarketSubscription&) = delete;
    MarketSubscription(MarketSubscription&& other) noexcept;
    MarketSubscription& operator=(MarketSubscription&& other) noexcept;
    ~MarketSubscription();

    bool holds() const { return !channels_.empty() || !recordKeys_.empty(); }

private:
    friend class MarketStream;
    void end();

    std::weak_ptr<MarketStream> service_;
    // A task subscription ("sub", "sub_batch") of these channels...
    std::string event_;
    std::string channels_;
    std::string cbid_;
    // ...or recorded subscriptions and requests, by their keys.
    std::vector<std::string> recordKeys_;
};

}  // namespace Keelbase
