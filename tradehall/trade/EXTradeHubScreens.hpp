#pragma once

#include <memory>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/navigation/EXHubGridPage.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The screens of other features the trading hub holds or opens: its grid-bot
// page and the P2P home of its fiat tab. The shell hands its own in; a call
// before it does stops the run.
class EXTradeHubScreens {
public:
    virtual ~EXTradeHubScreens() = default;
    // A new P2P home, ready to push.
    virtual std::shared_ptr<platform::UIViewController> makeP2PHome() = 0;
    // A new grid-bot page on `pair`, its requests not yet sent.
    virtual std::shared_ptr<EXHubGridPage> makeGridPage(const CoinMapEntity& pair) = 0;

    static EXTradeHubScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXTradeHubScreens> install(std::shared_ptr<EXTradeHubScreens> screens);
};

using ScopedTradeHubScreens = platform::ScopedSeam<EXTradeHubScreens>;

}  // namespace Tradehall
