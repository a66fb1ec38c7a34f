#pragma once

#include <memory>
#include <vector>

#include "platform/core/NotificationCenter.hpp"

namespace Keelbase {
class EXEmptyNetworkCell;
}  // namespace Keelbase

namespace Tradehall {

// Tells the user that a price stream is down: the kit's network banner
// under the status bar of the key window, from the moment the market or the
// contract stream gives up its quick retries until every such stream
// connects again.
class EXMarketStreamBanner : public std::enable_shared_from_this<EXMarketStreamBanner> {
public:
    static std::shared_ptr<EXMarketStreamBanner> create();
    ~EXMarketStreamBanner();

    // The banner on screen; none while the stream is up.
    const std::shared_ptr<Keelbase::EXEmptyNetworkCell>& banner() const { return banner_; }

private:
    enum Stream : unsigned { market = 1, contract = 2 };
    void streamDown(Stream stream);
    void streamUp(Stream stream);
    void show();
    void hide();

    std::vector<platform::ObserverToken> observers_;
    // The streams down now, one bit each.
    unsigned down_ = 0;
    std::shared_ptr<Keelbase::EXEmptyNetworkCell> banner_;
};

}  // namespace Tradehall
