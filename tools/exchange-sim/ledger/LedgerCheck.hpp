#pragma once

#include <memory>
#include <string>
#include <utility>

#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

// A route handler that has the ledger checked after it answered, so that a
// movement that broke the books is pinned to the request that made it.
template <typename Handler>
auto checkedByLedger(std::weak_ptr<Ledger> ledger, std::string what, Handler handler) {
    return [ledger = std::move(ledger), what = std::move(what), handler = std::move(handler)](const auto& request) {
        auto reply = handler(request);
        if (auto held = ledger.lock()) held->checkAfter(what);
        return reply;
    };
}

}  // namespace ExchangeSim
