#pragma once

#include <functional>
#include <string>

#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// The OTC accounts as the desk reaches them (they are the assets' own, wired
// in by the exchange): what a session's OTC account holds of a coin, and a
// user's account opened with its starting money.
struct OtcFunds {
    std::function<Keelbase::Decimal(const std::string& token, const std::string& coin)> heldOf;
    std::function<void(const std::string& account)> open;
};

}  // namespace ExchangeSim
