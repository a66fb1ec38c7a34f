#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/assets/EXAssetsVc.hpp"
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

}  // namespace Tradehall
