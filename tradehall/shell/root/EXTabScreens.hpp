#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/hubnav/EXHubNavigation.hpp"
#include "tradehall/marketlist/EXMarketHubController.hpp"
#include "tradehall/marketlist/EXMarketListContainer.hpp"
#include "tradehall/models/EXAppMarketModel.hpp"
#include "tradehall/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/screens/BaseVC.hpp"
#include "tradehall/screens/EXTabScreen.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"

namespace Tradehall {

#define TRADEHALL_TAB_SCREEN(Name)                                                                       \
    class Name : public EXTabScreen {                                                                    \
    public:                                                                                              \
        using EXTabScreen::EXTabScreen;                                                                  \
        static std::shared_ptr<Name> create(std::string title) { return std::make_shared<Name>(title); } \
    };

TRADEHALL_TAB_SCREEN(EXHomepageVc)
TRADEHALL_TAB_SCREEN(EXNewContractVc)

#undef TRADEHALL_TAB_SCREEN

// The assets tab; also pushed as a screen where assets have no tab.
class EXAssetsVc : public EXTabScreen, public EXTradeCmdProtocal {
public:
    using EXTabScreen::EXTabScreen;
    static std::shared_ptr<EXAssetsVc> create(std::string title) {
        return std::make_shared<EXAssetsVc>(std::move(title));
    }

    // The first page: 0 coin, 1 OTC, 2 contract, 3 "b2c", 4 margin.
    std::uint8_t assetType = 0;
    std::optional<EXTradeCmd> lastTradeCmd;

    // The account type an action names: "otc" 1, "contract" 2, "b2c" 3, "leverage" 4, else 0.
    static std::uint8_t assetTypeForAction(const std::string& action);
    // Uses `action` only.
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
};

}  // namespace Tradehall
