/*
 * Proves that state reached through the shared() accessors and static settings belongs to one
 * AppContext and ends with it. One test fills the stores in a first context, lets it be destroyed,
 * and looks for defaults in a second. The other builds a view in two contexts in turn, since a
 * resource registered for one run is not there in the next.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSNibBaseView.hpp"
#include "swap/ui/EXSTextField.hpp"

namespace {

using platform::AppContext;

// What one run of the program leaves in the kit and the framework.
void fillEverything() {
    // Each value set in this function must differ from its default, or the second run could not
    // tell a reset store from a leaked one: "OK" against "Confirm", for example.
    Swap::EXContractsModel btc;
    btc.instrument_id = 1;
    btc.symbol = "BTC-USDT";
    Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
    Swap::EXSwapPrivateConfig::shared().appName = "first";
    Swap::EXSwapPersonInfo::shared().swapAssetDict["USDT"].totalAmount = "5";
    Swap::EXSNibBaseView::frameworkBundle().registerNib("FirstRunOnly",
                                                        [](platform::UIView&) { return platform::UIView::create(); });
    Keelbase::LanguageHandler::setPhoneLanguage("ko_KR");
    Keelbase::EXUIDatasource::shared().confirmTitle = "OK";
    Keelbase::EXUIDatasource::shared().isDarkConfig = true;
    Keelbase::KeyboardToolbar::enableAutoToolbar() = false;
}

// The inner block matters: the first context must be destroyed before the second is built.
TEST(FrameworkRuns, ASecondRunFindsNothingOfTheFirst) {
    {
        AppContext firstRun;
        fillEverything();
        // Shows the filling took hold; without it the checks below would also pass if nothing had
        // ever been stored.
        ASSERT_TRUE(Swap::EXSwapPublicInfo::shared().getAllSwapInfo());
    }
    AppContext secondRun;
    EXPECT_FALSE(Swap::EXSwapPublicInfo::shared().getAllSwapInfo());
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().appName, "");
    EXPECT_TRUE(Swap::EXSwapPersonInfo::shared().swapAssetDict.empty());
    EXPECT_FALSE(Swap::EXSNibBaseView::frameworkBundle().hasNib("FirstRunOnly"));
    EXPECT_EQ(Keelbase::LanguageHandler::phoneLanguage(), "");
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().confirmTitle, "Confirm");
    EXPECT_FALSE(Keelbase::EXTheme::isDarkConfig());
    EXPECT_TRUE(Keelbase::KeyboardToolbar::enableAutoToolbar());
}

// Each run's framework bundle is new, so a view must find its file in every run.
TEST(FrameworkRuns, FrameworkViewsLoadTheirInterfaceFileInEveryRun) {
    // The second pass is the telling one: a registration done once per process would satisfy only
    // the first.
    for (int run = 0; run < 2; ++run) {
        AppContext context;
        auto field = Swap::EXSTextField::create();
        EXPECT_TRUE(field->input) << "run " << run;
        EXPECT_FALSE(field->subviews().empty()) << "run " << run;
    }
}

}  // namespace
