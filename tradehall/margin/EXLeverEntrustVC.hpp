#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXOrderPageVC.hpp"
#include "tradehall/base/kit/orders/EXOrdersScreenVC.hpp"
#include "tradehall/margin/EXLeverOrderKind.hpp"
#include "tradehall/margin/EXLeverageCurrentView.hpp"
#include "tradehall/margin/EXLeverageHistoryView.hpp"

namespace Tradehall {

// The open margin orders tab.
class EXLeverageCurrentVC : public EXOrderPageVC<EXLeverageCurrentView> {
public:
    static std::shared_ptr<EXLeverageCurrentVC> create() { return std::make_shared<EXLeverageCurrentVC>(); }
};

// The finished margin orders tab.
class EXLeverageHistoryVC : public EXOrderPageVC<EXLeverageHistoryView> {
public:
    static std::shared_ptr<EXLeverageHistoryVC> create() { return std::make_shared<EXLeverageHistoryVC>(); }
};

// The margin orders screen: the orders screen of the margin account.
class EXLeverEntrustVC : public EXOrdersScreenVC<EXLeverOrderKind> {
public:
    static std::shared_ptr<EXLeverEntrustVC> create() { return make<EXLeverEntrustVC>(); }
};

extern template class EXOrdersScreenVC<EXLeverOrderKind>;

}  // namespace Tradehall
