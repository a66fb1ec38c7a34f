#pragma once

#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// What the margin trading page opens of the margin screens: its orders, the
// borrowing and the loans to repay. The shell hands in the margin feature's;
// a call before it does stops the run.
class EXLeverTradeScreens {
public:
    virtual ~EXLeverTradeScreens() = default;
    // The pair's margin orders.
    virtual std::shared_ptr<platform::UIViewController> makeOrders(const CoinMapEntity& pair) = 0;
    // The borrowing form of the pair named `coinName`.
    virtual std::shared_ptr<platform::UIViewController> makeBorrow(const std::string& coinName) = 0;
    // The loans of the pair named `coinName`, each with its repayment.
    virtual std::shared_ptr<platform::UIViewController> makeBorrowRecords(const std::string& coinName) = 0;

    static EXLeverTradeScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXLeverTradeScreens> install(std::shared_ptr<EXLeverTradeScreens> screens);
};

using ScopedLeverTradeScreens = platform::ScopedSeam<EXLeverTradeScreens>;

}  // namespace Tradehall
