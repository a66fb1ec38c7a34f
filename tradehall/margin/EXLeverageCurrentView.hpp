#pragma once

#include <functional>
#include <memory>

#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXOrderLists.hpp"
#include "tradehall/margin/EXLeverOrderKind.hpp"

namespace Tradehall {

// The open-order row of the margin lists: the spot row as it is.
class EXLeverageCurrentTC : public EXCurrentEntrustTC {
public:
    static constexpr const char* kIdentifier = "EXLeverageCurrentTC";
    using EXCurrentEntrustTC::EXCurrentEntrustTC;
};

// The user's open margin orders of the screen's pair, of the filter's pair,
// or of every pair: one list of up to 100, cancelled from their rows.
// "isShowCanceled", "side", "type", "symbol" and "market" are read.
class EXLeverageCurrentView : public EXOrderCurrentList<EXLeverOrderKind> {
public:
    static std::shared_ptr<EXLeverageCurrentView> create();

    void loadOrders(std::function<void(bool)> answered = {}) { loadData(std::move(answered)); }
    void cancelEntrust(const EXCurrentEntrustEntity& order) { cancelOrder(order); }
};

extern template class EXOrderCurrentList<EXLeverOrderKind>;

}  // namespace Tradehall
