/*
 * Checks when the banner for a lost stream appears in the window and when it goes. The tests play
 * the market and contract streams by posting their notifications, then look at once at the banner
 * object and at the window's subviews. The banner stays while either stream is down, and it leaves
 * together with the object that owns it.
 */
#include "tradehall/shell/startup/EXMarketStreamBanner.hpp"

#include <gtest/gtest.h>

#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

// Looks at direct children only, so a banner placed deeper in the view tree would not be counted.
std::size_t streamBannersIn(const platform::UIView& view) {
    std::size_t count = 0;
    for (const auto& child : view.subviews())
        if (std::dynamic_pointer_cast<Keelbase::EXEmptyNetworkCell>(child)) ++count;
    return count;
}

void postStreamNote(const char* name) {
    platform::NotificationCenter::defaultCenter().post(name);
}

class StreamBanner : public testing::Test {
protected:
    void SetUp() override {
        // The text is set on the shared data source before a banner is made, so the title can be
        // compared with a known string.
        Keelbase::EXUIDatasource::shared().networkError = "Network unavailable";
        window->makeKeyAndVisible();
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
};

TEST_F(StreamBanner, ShowsTheKitsNetworkBannerFromGivingUpUntilTheStreamIsBack) {
    auto banner = EXMarketStreamBanner::create();
    EXPECT_FALSE(banner->banner());

    postStreamNote(EXMarketService::kReconnectFailedNotification);
    ASSERT_TRUE(banner->banner());
    EXPECT_EQ(banner->banner()->superview(), window);
    // The banner sits just below the safe area's top inset, as wide as the window and 44 high.
    const auto frame = banner->banner()->frame();
    EXPECT_EQ(frame.origin.y, platform::UIScreen::mainScreen().safeAreaInsets().top);
    EXPECT_EQ(frame.size.width, window->bounds().width());
    EXPECT_EQ(frame.size.height, 44);
    EXPECT_EQ(banner->banner()->titleLable->text(), "Network unavailable");

    // Every failed try says so again; the user still sees one banner.
    postStreamNote(EXMarketService::kReconnectFailedNotification);
    // Counted in the window and not through banner(), which would hide a second view left behind
    // by a replaced pointer.
    EXPECT_EQ(streamBannersIn(*window), 1u);

    postStreamNote(EXMarketService::kReconnectedNotification);
    EXPECT_FALSE(banner->banner());
    EXPECT_EQ(streamBannersIn(*window), 0u);

    postStreamNote(EXMarketService::kReconnectFailedNotification);
    // A plain connect clears the banner just as a reconnect does.
    postStreamNote(EXMarketService::kConnectedNotification);
    EXPECT_EQ(streamBannersIn(*window), 0u);
}

TEST_F(StreamBanner, ContractStreamDownShowsItTooUntilEveryStreamIsBack) {
    auto banner = EXMarketStreamBanner::create();
    postStreamNote(Swap::EXCOMarketService::kReconnectFailedNotification);
    ASSERT_TRUE(banner->banner());
    EXPECT_EQ(streamBannersIn(*window), 1u);
    // The market stream coming back says nothing of the contract stream.
    postStreamNote(EXMarketService::kReconnectFailedNotification);
    // Contract down, market down, market back: one stream is still down, so the banner stays until
    // the contract stream reports in two lines later.
    postStreamNote(EXMarketService::kReconnectedNotification);
    EXPECT_TRUE(banner->banner());
    postStreamNote(Swap::NOTI_CONCTRACT_WS_RECONNECTED);
    EXPECT_FALSE(banner->banner());

    postStreamNote(EXMarketService::kReconnectFailedNotification);
    postStreamNote(Swap::EXCOMarketService::kReconnectFailedNotification);
    // The same rule the other way round, with connect instead of reconnect: the contract stream is
    // back, but the market stream still holds the banner up.
    postStreamNote(Swap::NOTI_CONCTRACT_WS_CONNECTED);
    EXPECT_TRUE(banner->banner());
    postStreamNote(EXMarketService::kConnectedNotification);
    EXPECT_EQ(streamBannersIn(*window), 0u);
}

TEST_F(StreamBanner, GoesWithItsOwnerAndTheStartUpWiresOneWithTheStream) {
    {
        auto banner = EXMarketStreamBanner::create();
        postStreamNote(EXMarketService::kReconnectFailedNotification);
        EXPECT_EQ(streamBannersIn(*window), 1u);
    }
    EXPECT_EQ(streamBannersIn(*window), 0u);
    // The view has already gone with its owner. This post shows that the destroyed banner no
    // longer reacts to notifications either.
    postStreamNote(EXMarketService::kReconnectFailedNotification);
    EXPECT_EQ(streamBannersIn(*window), 0u);

    auto services = testsupport::quietServices();
    // The connect step does nothing here, so the stream news comes from the notes posted below.
    services->on.connectMarketStream = [] {};
    auto delegate = AppDelegate::create(window, services);
    delegate->didFinishLaunching();
    postStreamNote(EXMarketService::kReconnectFailedNotification);
    // The test's own banner is gone by now, so the one counted here was made by the start-up.
    EXPECT_EQ(streamBannersIn(*window), 1u);
    postStreamNote(EXMarketService::kReconnectedNotification);
    EXPECT_EQ(streamBannersIn(*window), 0u);
}

}  // namespace
}  // namespace Tradehall
