/*
 * Gathers the headers of the tab screens, so that the bar, the tab anchor and the router get the
 * screen classes through one include. The using-declaration lets code in Tradehall write
 * EXNewContractVc for the Swap class; both names are one type, so a tab lookup or a dynamic_cast
 * by the short name matches the framework's screen.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXTabScreen.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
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
