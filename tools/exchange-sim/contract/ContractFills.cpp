// Fills in lots: the simulator's liquidity at a price can be cut into
// pieces so that one order has several fills, each with its own fee.

#include <mutex>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;

void Impl::fillInLots(Order& order, const Decimal& price, const Decimal& volume, bool maker) {
    const auto lot = fillLots.find(order.contractId);
    if (lot == fillLots.end() || lot->second.sign() <= 0) {
        fill(order, price, volume, maker);
        return;
    }
    Decimal left = volume;
    while (left.sign() > 0) {
        const Decimal piece = left < lot->second ? left : lot->second;
        fill(order, price, piece, maker);
        left = left.subtract(piece);
    }
}

bool ContractUserState::setFillLot(std::int64_t contractId, std::string_view lot) {
    const auto value = Money::read(lot);
    if (!value || value->sign() < 0 || !ContractTerms::find(contractId)) return false;
    std::lock_guard lock(impl_->mutex);
    impl_->fillLots[contractId] = *value;
    return true;
}

}  // namespace ExchangeSim
