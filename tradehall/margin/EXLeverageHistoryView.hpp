#pragma once

#include <memory>

#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustView.hpp"
#include "tradehall/base/kit/orders/EXOrderLists.hpp"
#include "tradehall/margin/EXLeverOrderKind.hpp"

namespace Tradehall {

// A finished margin order in the spot history row; times with dashes.
class EXLeverageHistoryTC : public EXHistoryEntrustTC {
public:
    static constexpr const char* kIdentifier = "EXLeverageHistoryTC";
    using EXHistoryEntrustTC::EXHistoryEntrustTC;
    // Sets every label, so that a reused row keeps nothing of its last order.
    void configure(const EXLeverageHistoryDetailModel& order) { showOrder(order, EXLeverOrderKind::kTimePattern); }
};

// The user's finished margin orders of a pair, twenty a page.
// "coin", "market", "symbol", "isShowCanceled", "side", "type" and "status" are read.
class EXLeverageHistoryView : public EXOrderHistoryList<EXLeverOrderKind> {
public:
    static std::shared_ptr<EXLeverageHistoryView> create();

    void loadOrders() { loadData(); }
};

extern template class EXOrderHistoryList<EXLeverOrderKind>;

}  // namespace Tradehall
