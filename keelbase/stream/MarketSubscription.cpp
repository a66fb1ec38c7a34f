/*
 * Passes a hold from owner to owner by move and gives it back to its stream at the end; a stream
 * already gone is not called.
 */
#include "keelbase/stream/MarketSubscription.hpp"

#include <utility>

#include "keelbase/stream/MarketStream.hpp"

namespace Keelbase {

MarketSubscription::MarketSubscription(MarketSubscription&& other) noexcept
    : service_(std::move(other.service_)),
      event_(std::move(other.event_)),
      channels_(std::exchange(other.channels_, {})),
      cbid_(std::move(other.cbid_)),
      recordKeys_(std::exchange(other.recordKeys_, {})) {}

MarketSubscription& MarketSubscription::operator=(MarketSubscription&& other) noexcept {
    if (this == &other) return *this;
    // The hold carried so far ends first, or its counts would stay raised.
    end();
    service_ = std::move(other.service_);
    event_ = std::move(other.event_);
    channels_ = std::exchange(other.channels_, {});
    cbid_ = std::move(other.cbid_);
    recordKeys_ = std::exchange(other.recordKeys_, {});
    return *this;
}

MarketSubscription::~MarketSubscription() {
    end();
}

void MarketSubscription::end() {
    auto service = service_.lock();
    // Cleared before the release, so a second call finds no stream and lowers no count twice.
    service_.reset();
    if (service) service->release(*this);
    channels_.clear();
    recordKeys_.clear();
}

}  // namespace Keelbase
