#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/Seam.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

// A run with nothing handed in: not even what every test gets.
TEST(ShellSeams, NoSeamHasAStandInAndTheProgramsWiringHandsInEveryOne) {
    platform::AppContext bare;
    // Every seam the code calls through is known to the check ...
    std::vector<std::string> known;
    for (const auto& seam : platform::knownSeams()) known.push_back(platform::seamName(*seam.interface));
    for (const char* name : {"Tradehall::NetworkUI", "Tradehall::SheetUI", "Tradehall::EXScreenNavigator",
                             "Tradehall::EXAppConfigUI", "Tradehall::ExWalletApp", "Tradehall::GT3CaptchaService"})
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name;
    // ... none answers before something is handed in ...
    EXPECT_EQ(platform::missingSeams().size(), known.size());
    {
        auto delegate = AppDelegate::create(nullptr, testsupport::quietServices());
        auto seams = AppDelegate::installHooks(delegate);
        // ... and the program's own wiring leaves none out.
        EXPECT_EQ(platform::missingSeams(), std::vector<std::string>{});
    }
    // What the run handed in ends with it.
    EXPECT_EQ(platform::missingSeams().size(), known.size());
}

struct UninstalledCall {
    const char* seam;
    std::function<void()> call;
};

// A call through a seam nothing was handed in for stops the run and names the
// seam, instead of a tap that does nothing.
TEST(ShellSeams, ACallThroughAnUninstalledSeamStopsNamingIt) {
    const std::vector<UninstalledCall> cases{
        {"Tradehall::NetworkUI", [] { NetworkUI::shared().showFail("x"); }},
        {"Tradehall::SheetUI", [] { SheetUI::shared().dismiss(); }},
        {"Tradehall::BusinessToolsUI", [] { BusinessToolsUI::shared().showProgress(); }},
        // Held for another queue: refused as it is taken, not when the other queue runs.
        {"Tradehall::EXAppConfigUI", [] { EXAppConfigUI::current(); }},
    };
    for (const auto& c : cases) {
        platform::AppContext bare;
        EXPECT_DEATH(c.call(), std::string("nothing was handed in for the seam ") + c.seam) << c.seam;
    }
}

#ifdef TRADEHALL_DEBUG
// A debug start-up that leaves a seam out stops at once, naming it.
TEST(ShellSeams, ADebugStartUpMissingASeamStopsNamingIt) {
    auto seams = AppDelegate::installHooks();
    ScopedSheetUI none(nullptr);
    EXPECT_DEATH(platform::checkSeamsInstalled(), "installed nothing for the seam Tradehall::SheetUI");
}
#endif

// The applied configuration's share page, coupon entry and company domain
// reach the contract framework: the program's wiring once left them out.
TEST(ShellSeams, TheConfigurationsSharedSettingsReachTheContractFramework) {
    auto seams = AppDelegate::installHooks();
    EXAppConfigUI::shared().setSwapPrivateConfig({"https://share.example/p", "https://coupon.example", "1", "example"});
    const auto& config = Swap::EXSwapPrivateConfig::shared();
    EXPECT_EQ(config.sharePage, "https://share.example/p");
    EXPECT_EQ(config.coCouponSwitchUrl, "https://coupon.example");
    EXPECT_EQ(config.coCouponSwitchUrlStatus, "1");
    EXPECT_EQ(config.companyDomain, "example");
    EXPECT_TRUE(config.couponEntryShown());
}

}  // namespace
}  // namespace Tradehall
