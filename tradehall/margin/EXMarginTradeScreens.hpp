#pragma once

#include "tradehall/base/core/services/EXLeverTradeScreens.hpp"

namespace Tradehall {

// The margin feature's screens for the margin trading page.
class EXMarginTradeScreens : public EXLeverTradeScreens {
public:
    std::shared_ptr<platform::UIViewController> makeOrders(const CoinMapEntity& pair) override;
    std::shared_ptr<platform::UIViewController> makeBorrow(const std::string& coinName) override;
    std::shared_ptr<platform::UIViewController> makeBorrowRecords(const std::string& coinName) override;
};

}  // namespace Tradehall
