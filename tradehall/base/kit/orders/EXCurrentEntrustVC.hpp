#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXCurrentEntrustView.hpp"
#include "tradehall/base/kit/orders/EXOrderPageVC.hpp"

namespace Tradehall {

// The current-orders page of the orders screen.
class EXCurrentEntrustVC : public EXOrderPageVC<EXCurrentEntrustView> {
public:
    static std::shared_ptr<EXCurrentEntrustVC> create() { return std::make_shared<EXCurrentEntrustVC>(); }
};

}  // namespace Tradehall
