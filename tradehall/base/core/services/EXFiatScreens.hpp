#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

struct FinanceItem;

// What the asset screens open of the fiat screens, which build on them. The
// shell hands in the fiat feature's; a call before it does stops the run.
class EXFiatScreens {
public:
    virtual ~EXFiatScreens() = default;
    virtual std::shared_ptr<platform::UIViewController> makeDeposit(const B2CCoinMapItem& coin) = 0;
    virtual std::shared_ptr<platform::UIViewController> makeWithdraw(const B2CCoinMapItem& coin) = 0;
    // A fiat journal entry's detail; `onCancelled` runs after its cancel went through.
    virtual std::shared_ptr<platform::UIViewController> makeJournalDetail(const FinanceItem& item,
                                                                          const std::string& sceneKey,
                                                                          std::function<void()> onCancelled) = 0;

    static EXFiatScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXFiatScreens> install(std::shared_ptr<EXFiatScreens> screens);
};

using ScopedFiatScreens = platform::ScopedSeam<EXFiatScreens>;

}  // namespace Tradehall
