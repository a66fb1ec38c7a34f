/*
 * Journeys through the invite screens, driven by taps on screen texts and views and checked
 * against the app's state, the screen and the requests the exchange received. Every test starts
 * with openTheAgentHome, which logs in, walks from the profile to the agent home and keeps that
 * screen in the fixture. From there one test copies the link and code and reads the saved poster
 * back, one opens the ratio table, and one pages both invitation lists. Request counts run from
 * the mark set just before the invite row is tapped.
 */
#include <memory>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/buttons/EXCopyInfoView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"
#include "tradehall/rewards/referral/EXContractAgentInfoCell.hpp"
#include "tradehall/rewards/referral/EXInvitationDetailVC.hpp"
#include "tradehall/rewards/referral/EXInvitationInfoTableViewCell.hpp"

namespace journey {
namespace {

class AgentJourney : public ContractJourney {
protected:
    template <typename T>
    std::shared_ptr<T> agentTop() const {
        // Each step may come up empty: no key window, a root that is no navigation controller, an
        // empty stack, or another type in front. All of them give null, so this can be polled
        // while screens are still changing.
        auto window = platform::UIApplication::shared().keyWindow();
        auto nav = window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController())
                          : nullptr;
        return nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                      : nullptr;
    }
    template <typename T>
    std::shared_ptr<T> agentReached() {
        std::shared_ptr<T> screen;
        // The wait's result is dropped on purpose of the return value: if T never comes to the
        // front, screen is still null, so callers must assert on what they get.
        waitUntil([&] { return (screen = agentTop<T>()) != nullptr; });
        settle(1);
        return screen;
    }
    // Logged in as the demo account, the profile's invite row.
    void openTheAgentHome() {
        logInOnTheContractsTab();
        // A fatal assertion in a helper only returns from that helper, so the check has to be
        // repeated after each one, here and in every test that calls this method.
        ASSERT_FALSE(HasFatalFailure());
        openProfileThroughTheGuide();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(agentReached<Tradehall::EXMEVC>()) << screen();
        ASSERT_TRUE(showsSoon("Invite friends")) << screen();
        // Set before the tap, so the requests the agent home sends while opening are counted and
        // those of the login are not.
        mark();
        tap("Invite friends");
        home = agentReached<Tradehall::EXContractAgentHomeVc>();
        ASSERT_TRUE(home) << screen();
        // The screen comes to the front before its agent data is in; the tests read figures that
        // depend on it.
        ASSERT_TRUE(waitUntil([&] { return home->contractAgent.has_value(); })) << screen();
        settle(1);
    }
    // Null until openTheAgentHome has got as far as the agent home.
    std::shared_ptr<Tradehall::EXContractAgentHomeVc> home;
};

}  // namespace

// The invite row opens the agent home with the demo user's link and code;
// both copy, and the saved poster's QR code carries the invitation link.
TEST_F(AgentJourney, TheInviteRowOpensTheAgentHomeWhoseLinkCodeAndPosterAreTheUsers) {
    openTheAgentHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto user = Tradehall::UserInfoEntity::sharedInstance();
    ASSERT_FALSE(user->inviteUrl.empty());
    EXPECT_TRUE(shows(user->inviteUrl)) << screen();
    EXPECT_TRUE(shows(user->inviteCode)) << screen();
    EXPECT_EQ(received("co/agent/getInviteConfig").size(), 1u);
    ASSERT_EQ(received("co/agent/getAgentUser").size(), 1u);
    EXPECT_EQ(received("co/agent/getCoAgentInfo").size(), 1u);
    look();
    docsPicture("tradehall-agent-home.png");

    auto cell = onScreen<Tradehall::EXInvitationInfoTableViewCell>();
    ASSERT_TRUE(cell);
    tap(*cell->linkView->copyBgView.lock());
    EXPECT_EQ(platform::UIPasteboard::general().string(), user->inviteUrl);
    ASSERT_TRUE(showsSoon("Copied")) << screen();
    tap(*cell->codeView->copyBgView.lock());
    EXPECT_EQ(platform::UIPasteboard::general().string(), user->inviteCode);

    // Emptied first, so that the single photo expected below, at index 0, can only be this poster.
    platform::DeviceStandIns::shared().savedPhotos.clear();
    tap("Invitation poster");
    ASSERT_TRUE(showsSoon("Share a poster")) << screen();
    look();
    tap("Save image");
    ASSERT_TRUE(showsSoon("Picture saved")) << screen();
    ASSERT_EQ(platform::DeviceStandIns::shared().savedPhotos.size(), 1u);
    auto image = platform::UIImage::imageWithContentsOfFile(platform::DeviceStandIns::shared().savedPhotos[0]);
    ASSERT_TRUE(image);
    // 897 / 495 is about 1.812, so a picture cut to a ratio of 1.80 already fails.
    EXPECT_NEAR(image->size().height / image->size().width, 897.0 / 495, 0.01) << "the whole poster";
    // An album shows a see-through pixel over its own backdrop, so a saved poster has none.
    int seeThrough = 0, firstRow = -1;
    // The count goes up only for pixels that are not opaque, and firstRow is set when it was still
    // 0. With the first such pixel in row 3, firstRow stays 3 whatever follows; with none it stays
    // -1.
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x)
            if (image->pixelAt(x, y).a != 255 && seeThrough++ == 0) firstRow = y;
    EXPECT_EQ(seeThrough, 0) << "first in row " << firstRow << " of " << image->pixelHeight();
    // Read from the saved file's pixels, so this covers what the album received and not just what
    // the sheet showed.
    const auto codes = Keelbase::QRCodeDetector::featuresInImage(*image);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].messageString, user->inviteUrl);
    settle(1);
    EXPECT_FALSE(shows("Share a poster")) << "the sheet closes once the album has the poster";
}

// The demo account is an agent: its ratio shows as the range of its levels,
// and the hint beside it opens the level table until "I know".
TEST_F(AgentJourney, AnAgentSeesItsFiguresAndOpensTheRebateRatioAlert) {
    openTheAgentHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Senior contract agent")) << screen();
    auto cell = onScreen<Tradehall::EXContractAgentInfoCell>();
    ASSERT_TRUE(cell) << screen();
    // The finger moves up 400 points, scrolling the lower part of the page into view before the
    // ratio is looked for.
    drag({187, 650}, {187, 250});
    settle(1);
    EXPECT_TRUE(shows("10%～35%")) << screen();
    tap(*cell->infoView->indicatorBtn);
    ASSERT_TRUE(showsSoon("Level 5")) << screen();
    EXPECT_TRUE(shows("35%"));
    EXPECT_TRUE(shows("Level 1"));
    look();
    tap("I know");
    settle(1);
    EXPECT_FALSE(shows("Level 5")) << screen();
}

// The invitations and their rewards page by 20 on both tabs; a short page
// ends each list.
TEST_F(AgentJourney, BothInvitationTabsPageToTheirEnd) {
    openTheAgentHome();
    ASSERT_FALSE(HasFatalFailure());
    tap("Invitations and rewards");
    auto details = agentReached<Tradehall::EXInvitationDetailVC>();
    ASSERT_TRUE(details) << screen();
    ASSERT_TRUE(showsSoon("20001")) << screen();
    look();
    const auto pullUp = [&] {
        // Several pulls, each given time to settle, because one drag need not reach the end of a
        // page of 20 rows.
        for (int i = 0; i < 3; ++i) {
            drag({187, 700}, {187, 150}, 0.2);
            settle(0.5);
        }
    };
    pullUp();
    // 25 rows are a full page of 20 and a short one of 5, hence exactly two requests.
    ASSERT_TRUE(waitUntil([&] { return details->personList.size() == 25; })) << screen();
    const auto persons = received("app-increment-api/invitation/myInvitations");
    ASSERT_EQ(persons.size(), 2u);

    tap("Invitation rewards");
    settle(1);
    EXPECT_TRUE(shows("Paid")) << screen();
    look();
    pullUp();
    // Here the second page holds 3 rows: 20 + 3 = 23.
    ASSERT_TRUE(waitUntil([&] { return details->rewardlist.size() == 23; })) << screen();
    EXPECT_EQ(received("app-increment-api/invitation/myInvitationRewards").size(), 2u);
    // Pulling again past the short page must leave the count at two; a third request would mean
    // the list does not know it has ended.
    pullUp();
    settle(1);
    EXPECT_EQ(received("app-increment-api/invitation/myInvitationRewards").size(), 2u) << "the list has ended";
}

}  // namespace journey
