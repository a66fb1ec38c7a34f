#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/shell/push/EXGeTuiHandler.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {
namespace {

using ExchangeSim::WebPages;

// Real seconds a report that must not come is waited for, once the page's
// own report came (the frame's would have come with it).
constexpr double kQuietSeconds = 2;

std::string infoToken(const WebPages::Report& report) {
    if (!report.result.is_string()) return "<no text>";
    auto info = platform::json::parse(std::string(report.result.as_string()));
    const auto* token = info && info->object() ? info->object()->find("exchange_token") : nullptr;
    return token && token->string() ? *token->string() : "<none>";
}

class WebJourney : public ContractJourney {
protected:
    // The screen on top of the program's navigation stack, when it is a T.
    template <typename T>
    std::shared_ptr<T> topScreen() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController || delegate->navController->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<T>(delegate->navController->viewControllers().back());
    }
    // The web page on top, once its page named `title` has come in and drawn.
    std::shared_ptr<Tradehall::WebVC> pageShowing(const std::string& title) {
        if (!webPageShowing(title)) return nullptr;
        return topScreen<Tradehall::WebVC>();
    }
    // Waits for a report of the pages from a host ("127.0.0.1", "localhost").
    bool reportSoon(const std::string& hostStart, const std::string& method, std::size_t count = 1,
                    double realSeconds = 30) {
        return waitInRealTime([&] { return reportsOf(hostStart, method).size() >= count; }, realSeconds);
    }
    std::vector<WebPages::Report> reportsOf(const std::string& hostStart, const std::string& method) {
        std::vector<WebPages::Report> out;
        for (auto& report : reportsFrom(hostStart))
            if (report.method == method) out.push_back(report);
        return out;
    }

    // From the contracts tab's "more" menu, its guide: the exchange's guide
    // page (the menu's guide is for a logged-in user with a contract account).
    void openTheContractGuide() {
        auto bar = tabs();
        auto contracts =
            bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
        ASSERT_TRUE(contracts) << screen();
        tap(*contracts->chargeBtn());
        std::shared_ptr<Swap::EXContractMenuItemView> guide;
        ASSERT_TRUE(waitUntil(
            [&] {
                guide = onScreen<Swap::EXContractMenuItemView>(
                    [](const Swap::EXContractMenuItemView& v) { return v.nameLabel()->text() == "Futures guide"; });
                return guide != nullptr;
            },
            3))
            << screen();
        settle(1);
        tap(*guide);
        ASSERT_TRUE(pageShowing("Contract guide")) << screen();
    }

    // Logged in, the guide's link to the account page.
    void openTheAccountPageLoggedIn() {
        logInOnTheContractsTab();
        ASSERT_FALSE(HasFatalFailure());
        openTheContractGuide();
        ASSERT_FALSE(HasFatalFailure());
        tapOnPage("My account");
        ASSERT_TRUE(pageShowing("My account")) << screen();
    }

    std::vector<WebPages::Report> reportsFrom(const std::string& hostStart) {
        std::vector<WebPages::Report> out;
        for (auto& report : exchange().webPages().reports())
            if (report.request.host.rfind(hostStart, 0) == 0) out.push_back(report);
        return out;
    }
};

}  // namespace

// The contract guide is the exchange's page, drawn by the engine with its
// title and progress in the bar; its row opens the account page through the
// bridge's common jump "web", with the login's cookie and the bridge's token,
// while the page's inner frame of another host runs no script. Once the
// exchange has forgotten that login, the page asks for a login; after it the
// page loads again with the new token cookie and the bridge tells it the new
// token. The outside page it links to gets no cookie and runs no script.
TEST_F(WebJourney, TheAccountPageHasTheTokenAsksForANewLoginAndAnOutsidePageHasNeither) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    const std::string first = savedToken();
    openTheContractGuide();
    ASSERT_FALSE(HasFatalFailure());
    auto guidePage = topScreen<Tradehall::WebVC>();
    EXPECT_TRUE(guidePage->customTitle.empty()) << "the bar's title is the page's own";
    EXPECT_EQ(guidePage->progressView()->progress(), 1.0f);
    EXPECT_TRUE(guidePage->progressView()->isHidden()) << "the progress goes once the page is in";
    const auto guide = exchange().webPages().requests("/web/guide");
    ASSERT_FALSE(guide.empty());
    EXPECT_NE(guide.back().query.find("isapp=1&ua=ios"), std::string::npos) << guide.back().query;
    EXPECT_EQ(guide.back().cookie("exchange-token"), first);
    tapOnPage("My account");
    ASSERT_TRUE(pageShowing("My account")) << screen();
    ASSERT_TRUE(reportSoon("127.0.0.1", "exchangeInfo")) << "no report from the page";
    EXPECT_EQ(infoToken(reportsOf("127.0.0.1", "exchangeInfo").back()), first);
    // The inner frame of another host is loaded, without the user's cookie,
    // and runs no script: it never reports.
    ASSERT_TRUE(waitInRealTime([&] { return !exchange().webPages().requests("/web/banner").empty(); }))
        << "the page's inner frame was loaded";
    const auto banner = exchange().webPages().requests("/web/banner");
    EXPECT_EQ(banner.back().host.rfind("localhost", 0), 0u);
    EXPECT_TRUE(banner.back().cookies.empty()) << "no cookie of the user for another host";
    EXPECT_FALSE(reportSoon("localhost", "frame", 1, kQuietSeconds)) << "the inner frame of another host ran its script";
    EXPECT_TRUE(waitInRealTime([&] { return onPage("Welcome back. Here is what your account offers.").has_value(); }))
        << "the page greets in the language the bridge told it";

    // The exchange starts again without its sessions: the page, opened
    // again from the guide, asks for a login.
    restartExchange();
    back();
    ASSERT_TRUE(pageShowing("Contract guide")) << screen();
    tapOnPage("My account");
    ASSERT_TRUE(waitInRealTime([&] { return showsLogin(); })) << "the page asks for the login\n" << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    auto account = pageShowing("My account");
    ASSERT_TRUE(account) << screen();
    const std::string token = savedToken();
    ASSERT_NE(token, first);
    ASSERT_TRUE(reportSoon("127.0.0.1", "exchangeInfo")) << "no report after the login";
    const auto reloaded = exchange().webPages().requests("/web/account");
    ASSERT_GE(reloaded.size(), 2u);
    EXPECT_EQ(reloaded.back().cookie("exchange-token"), token);
    EXPECT_EQ(reloaded.back().cookie("ex_token"), token);
    EXPECT_EQ(reloaded.back().query.find("%25"), std::string::npos) << "composed once: " << reloaded.back().query;
    const auto report = reportsOf("127.0.0.1", "exchangeInfo").back();
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(infoToken(report), token);
    EXPECT_EQ(report.request.cookie("exchange-token"), token) << "the page's own request carries the login too";

    tapOnPage("Partner offers");
    auto outside = pageShowing("Partner offers");
    ASSERT_TRUE(outside) << screen();
    const auto seen = exchange().webPages().requests("/web/outside");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].host.rfind("localhost", 0), 0u);
    EXPECT_TRUE(seen[0].cookies.empty()) << "no cookie at all for another host";
    // Its script never ran: no report, no command, and the page is still in front.
    settle(2);
    EXPECT_TRUE(reportsOf("localhost", "script").empty());
    EXPECT_TRUE(reportsOf("localhost", "exchangeInfo").empty());
    EXPECT_EQ(topScreen<Tradehall::WebVC>(), outside) << screen();
}

// The account page's profile link opens the profile through the common
// jump; its customer-service row opens the exchange's support page while
// the chat is off, and the support chat once the configuration switches it on.
TEST_F(WebJourney, SupportOpensTheSupportPageOrTheChatAsTheConfigurationSays) {
    openTheAccountPageLoggedIn();
    ASSERT_FALSE(HasFatalFailure());
    tapOnPage("Profile");
    ASSERT_TRUE(waitUntil([&] { return topScreen<Tradehall::EXMEVC>() != nullptr; })) << screen();
    settle(1);
    tap("Customer service");
    ASSERT_TRUE(pageShowing("Customer support")) << screen();
    const auto support = exchange().webPages().requests("/web/support");
    ASSERT_EQ(support.size(), 1u);
    EXPECT_NE(support[0].query.find("isapp=1"), std::string::npos);

    // The program starts again, still logged in, and reads the new configuration.
    exchange().shell().setSupport("1");
    restartProgram();
    openContractsTab();
    openTheContractGuide();
    ASSERT_FALSE(HasFatalFailure());
    tapOnPage("My account");
    ASSERT_TRUE(pageShowing("My account")) << screen();
    tapOnPage("Profile");
    ASSERT_TRUE(waitUntil([&] { return topScreen<Tradehall::EXMEVC>() != nullptr; })) << screen();
    settle(1);
    tap("Customer service");
    ASSERT_TRUE(waitUntil([&] {
        auto chat = topScreen<Tradehall::NavCustomVC>();
        return chat && !std::dynamic_pointer_cast<Tradehall::WebVC>(chat) &&
               !std::dynamic_pointer_cast<Tradehall::EXMEVC>(chat);
    })) << screen();
    settle(1);
    EXPECT_TRUE(shows("Customer service")) << "the chat under the program's own bar\n" << screen();
    EXPECT_EQ(exchange().webPages().requests("/web/support").size(), 1u) << "no second support page";
}

// A notification tapped from outside the program opens its contract link;
// one tapped while the program is in front opens nothing; the logged-in
// user's push client id reaches the exchange.
TEST_F(WebJourney, ATappedNotificationOpensItsContractAndTheClientIdGoesUpForTheUser) {
    Tradehall::EXGeTuiHandler::shared()->cid = "cid-journey";
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    ASSERT_TRUE(waitUntil([&] { return exchange().webPages().cidOf(demo).has_value(); })) << "no client id";
    EXPECT_EQ(exchange().webPages().cidOf(demo), "cid-journey");

    const auto payload = platform::json::serialize(platform::Value(platform::Value::Object{
        {"title", "Order filled"}, {"message", "BTC-USDT"}, {"url", "trovane://home/slContract/detail?contractId=1"}}));
    const platform::Value notification(platform::Value::Object{{"_gmid_", "task-7:m"}, {"payload", payload}});
    auto& app = platform::UIApplication::shared();
    app.setApplicationIconBadgeNumber(3);
    platform::DeviceStandIns::injectPush(notification, true);
    settle(1);
    EXPECT_FALSE(topScreen<Swap::EXSwapKLineDetailVC>()) << "in front: nothing opens";
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);

    app.enterBackground();
    app.setApplicationIconBadgeNumber(2);
    platform::DeviceStandIns::injectPush(notification, true);
    ASSERT_TRUE(waitUntil([&] { return topScreen<Swap::EXSwapKLineDetailVC>() != nullptr; })) << screen();
    EXPECT_EQ(topScreen<Swap::EXSwapKLineDetailVC>()->itemModel()->instrument_id, 1);
    EXPECT_EQ(app.applicationState(), platform::UIApplicationState::active);
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
    settle(1);
}

// The account page's share links: the position sheet's confirm hands a
// 375 x 667 picture to the system share sheet; the trader card, held and
// saved, goes to the album with its toast. Its mail link opens outside the
// program once the user confirms, and the page stays.
TEST_F(WebJourney, ThePagesShareCommandsShareThePositionAndSaveTheTraderCardAndMailOpensOutside) {
    openTheAccountPageLoggedIn();
    ASSERT_FALSE(HasFatalFailure());
    auto account = topScreen<Tradehall::WebVC>();
    platform::DeviceStandIns::reset();
    tapOnPage("Email support");
    ASSERT_TRUE(showsSoon(Tradehall::LanguageTools::getString("webview_tip_openOutside"))) << screen();
    EXPECT_TRUE(platform::DeviceStandIns::shared().openedURLs.empty()) << "not before the user confirms";
    tap(Tradehall::LanguageTools::getString("common_text_btnConfirm"));
    ASSERT_TRUE(waitUntil([] { return !platform::DeviceStandIns::shared().openedURLs.empty(); })) << screen();
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs,
              std::vector<std::string>{"mailto:support@trovane.example"});
    settle(1);
    EXPECT_EQ(topScreen<Tradehall::WebVC>(), account) << "opened outside, not in the program";

    tapOnPage("Share my position");
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXShareSheet>() != nullptr; })) << screen();
    settle(1);
    EXPECT_TRUE(shows("+12.50%")) << screen();
    platform::DeviceStandIns::reset();
    tap("Share");
    ASSERT_TRUE(waitUntil([] { return !platform::DeviceStandIns::shared().shares.empty(); })) << screen();
    const auto& shared = platform::DeviceStandIns::shared().shares.front();
    ASSERT_EQ(shared.images.size(), 1u);
    EXPECT_EQ(shared.images[0]->size(), (platform::CGSize{375, 667}));
    // The sheet waits with the picture until the person saves it.
    std::shared_ptr<platform::UIActivityViewController> sheet;
    ASSERT_TRUE(waitUntil([&] { return (sheet = presented<platform::UIActivityViewController>()) != nullptr; }))
        << screen();
    settle(1);
    ASSERT_TRUE(sheet->saveButton) << screen();
    look();
    tap(*sheet->saveButton);
    ASSERT_TRUE(waitUntil([] { return !platform::DeviceStandIns::shared().savedPhotos.empty(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return !presented<platform::UIActivityViewController>(); })) << screen();
    platform::DeviceStandIns::reset();
    settle(2);

    tapOnPage("Share trader card");
    std::shared_ptr<Tradehall::EXContractDocumentaryShareView> poster;
    ASSERT_TRUE(waitUntil([&] { return (poster = onScreen<Tradehall::EXContractDocumentaryShareView>()) != nullptr; }))
        << screen();
    settle(1);
    EXPECT_TRUE(shows("Dana Demo")) << screen();
    const auto card = poster->shareContentView->convertRectToView(poster->shareContentView->bounds(), nullptr);
    hold({card.midX(), card.midY()}, 0.8);
    ASSERT_TRUE(showsSoon("Save image")) << screen();
    tap("Save image");
    ASSERT_TRUE(waitUntil([] { return !platform::DeviceStandIns::shared().savedPhotos.empty(); })) << screen();
    EXPECT_TRUE(showsSoon("Picture saved")) << screen();
}

}  // namespace journey
