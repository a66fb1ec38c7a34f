#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/homepage/EXHomepageVc.hpp"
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


#undef TRADEHALL_TAB_SCREEN

// The contract tab shows the framework's trading screen.
using Swap::EXNewContractVc;

}  // namespace Tradehall
