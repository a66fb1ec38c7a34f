#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXHistoryEntrustView.hpp"
#include "tradehall/base/kit/orders/EXOrderPageVC.hpp"

namespace Tradehall {

// The order history page of the orders screen.
class EXHistoryEntrustVC : public EXOrderPageVC<EXHistoryEntrustView> {
public:
    static std::shared_ptr<EXHistoryEntrustVC> create() { return std::make_shared<EXHistoryEntrustVC>(); }
};

}  // namespace Tradehall
