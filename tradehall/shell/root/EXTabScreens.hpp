#pragma once

#include <memory>
#include <string>

#include "tradehall/shell/screens/BaseVC.hpp"

namespace Tradehall {

// A tab's screen until its feature builds it out: the tab's title over the
// themed background. Each tab has its own class, so that tabs are told apart
// by what they hold, never by position.
class EXTabScreen : public BaseVC {
public:
    explicit EXTabScreen(std::string title) { setTitle(std::move(title)); }
    void viewDidLoad() override;
};

#define TRADEHALL_TAB_SCREEN(Name)                                                                       \
    class Name : public EXTabScreen {                                                                    \
    public:                                                                                              \
        using EXTabScreen::EXTabScreen;                                                                  \
        static std::shared_ptr<Name> create(std::string title) { return std::make_shared<Name>(title); } \
    };

TRADEHALL_TAB_SCREEN(EXHomepageVc)
TRADEHALL_TAB_SCREEN(EXMarketHubController)
TRADEHALL_TAB_SCREEN(EXTradeHubController)
TRADEHALL_TAB_SCREEN(EXNewContractVc)
TRADEHALL_TAB_SCREEN(EXAssetsVc)

#undef TRADEHALL_TAB_SCREEN

}  // namespace Tradehall
