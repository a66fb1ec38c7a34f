#pragma once

#include <string>

#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// Where spot orders hold and pay money: what the matching asks of the
// accounts. The exchange keeps them in its ledger; a benchmark's floor in
// plain maps.
class SpotFunds {
public:
    using Decimal = Keelbase::Decimal;
    virtual ~SpotFunds() = default;

    virtual Decimal available(const std::string& account, const std::string& coin) = 0;
    virtual Decimal frozen(const std::string& account, const std::string& coin) = 0;
    // Available to frozen; false, and nothing held, when not enough is available.
    virtual bool hold(const std::string& account, const std::string& coin, const Decimal& amount) = 0;
    // Frozen back to available.
    virtual void release(const std::string& account, const std::string& coin, const Decimal& amount) = 0;
    // One fill: `paid` of one coin leaves what the order froze, `received` of
    // the other arrives, less `fee`, which the exchange keeps.
    virtual void settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                        const std::string& receivedCoin, const Decimal& received, const Decimal& fee) = 0;
};

}  // namespace ExchangeSim
