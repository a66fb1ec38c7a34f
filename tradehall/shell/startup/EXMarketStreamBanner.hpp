#pragma once

#include <memory>

#include "platform/core/NotificationCenter.hpp"

namespace Keelbase {
class EXEmptyNetworkCell;
}  // namespace Keelbase

namespace Tradehall {

// Tells the user that the market stream is down: the kit's network banner
// under the status bar of the key window, from the moment the stream gives
// up its quick retries until it connects again.
class EXMarketStreamBanner : public std::enable_shared_from_this<EXMarketStreamBanner> {
public:
    static std::shared_ptr<EXMarketStreamBanner> create();
    ~EXMarketStreamBanner();

    // The banner on screen; none while the stream is up.
    const std::shared_ptr<Keelbase::EXEmptyNetworkCell>& banner() const { return banner_; }

private:
    void show();
    void hide();

    platform::ObserverToken failed_;
    platform::ObserverToken connected_;
    platform::ObserverToken reconnected_;
    std::shared_ptr<Keelbase::EXEmptyNetworkCell> banner_;
};

}  // namespace Tradehall
