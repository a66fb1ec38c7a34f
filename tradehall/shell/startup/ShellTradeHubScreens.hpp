#pragma once

#include "tradehall/trade/EXTradeHubScreens.hpp"

namespace Tradehall {

// The P2P home and the grid-bot page the trading hub asks for.
class ShellTradeHubScreens final : public EXTradeHubScreens {
public:
    std::shared_ptr<platform::UIViewController> makeP2PHome() override;
    std::shared_ptr<EXHubGridPage> makeGridPage(const CoinMapEntity& pair) override;
};

}  // namespace Tradehall
