/*
 * Checks what ShellSwapPlatformHost::install() wires into the shared EXSwapPlatformSDK, by firing
 * the framework's callbacks and looking at what the shell does. Screen callbacks are given a
 * presenter and must push onto its navigation; identity verification and the contract jump get
 * none, so those tests put up a key window first. The fiat callback is checked through shared
 * state instead: rates are written to the market manager and read back from the swap framework's
 * private config. Each test installs the host itself before it touches the SDK, because the
 * callbacks reach the shell through that host.
 */
#include "tests/support/QuietSeams.hpp"
#include "tradehall/shell/startup/ShellSwapPlatformHost.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {
namespace {

using Presenter = Swap::EXSwapPlatformHost::Presenter;

// What each of the framework's screen callbacks leaves on top of the
// presenter's navigation.
struct HostPushCase {
    const char* name;
    std::function<void(Swap::EXSwapPlatformSDK&, const Presenter&)> call;
    std::function<void(const std::shared_ptr<platform::UIViewController>&)> expectTop;
};

// Built once and handed out by reference. The test runs each case's call twice, once with a
// presenter inside a navigation and once with one outside, so a call must not count on a push
// having happened; only expectTop may.
const std::vector<HostPushCase>& hostPushCases() {
    static const std::vector<HostPushCase> cases{
        {"transfer", [](auto& sdk, const Presenter& p) { sdk.transferOnClickedCallBack("USDT", p); },
         [](const auto& top) {
             auto transfer = std::dynamic_pointer_cast<EXAccountTransferVc>(top);
             // A failed ASSERT leaves only this lambda, which guards the dereferences below; the
             // loop over the cases then goes on to the next one.
             ASSERT_TRUE(transfer);
             EXPECT_EQ(transfer->transferFlow, EXTransferFlow::contractToExchagne) << "the contract account chosen";
             EXPECT_EQ(transfer->symbol, "USDT");
             EXPECT_TRUE(transfer->isPopRoot);
         }},
        {"deposit", [](auto& sdk, const Presenter& p) { sdk.rechargeCallBack("BTC", p); },
         [](const auto& top) {
             auto deposit = std::dynamic_pointer_cast<EXCoinRechageVc>(top);
             ASSERT_TRUE(deposit);
             EXPECT_EQ(deposit->symbol, "BTC");
         }},
        {"titled page",
         [](auto& sdk, const Presenter& p) {
             sdk.goToH5("https://www.ex.invalid/profit", std::string("Profit"), p, std::nullopt);
         },
         [](const auto& top) {
             auto page = std::dynamic_pointer_cast<WebVC>(top);
             ASSERT_TRUE(page);
             // The expected address goes through the same composeAddress as the page's own, so
             // this checks which address was passed on and not what composeAddress adds to it.
             EXPECT_EQ(page->urlStr, WebVC::composeAddress("https://www.ex.invalid/profit"));
             EXPECT_EQ(page->customTitle, "Profit");
         }},
        {"untitled page",
         [](auto& sdk, const Presenter& p) {
             sdk.goToH5("https://www.ex.invalid/help", std::string(), p, std::nullopt);
         },
         [](const auto& top) {
             auto page = std::dynamic_pointer_cast<WebVC>(top);
             ASSERT_TRUE(page);
             EXPECT_EQ(page->urlStr, WebVC::composeAddress("https://www.ex.invalid/help"));
             EXPECT_EQ(page->customTitle, "");
         }},
    };
    return cases;
}

TEST(ShellSwapPlatformHost, EachScreenCallbackPushesItsScreenOnThePresentersNavigationAndNoneWithoutOne) {
    ShellSwapPlatformHost::install();
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    ASSERT_TRUE(sdk.hasHost());
    for (const auto& c : hostPushCases()) {
        SCOPED_TRACE(c.name);
        auto presenter = platform::UIViewController::create();
        auto navigation = platform::UINavigationController::create(presenter);
        c.call(sdk, presenter);
        // The presenter is the navigation's root, so two means exactly one push: none would leave
        // 1 and a double push would give 3. It also keeps expectTop from being handed the
        // presenter itself.
        ASSERT_EQ(navigation->viewControllers().size(), 2u);
        c.expectTop(navigation->topViewController());

        // A presenter outside any navigation: nothing to push on, and no harm.
        auto alone = platform::UIViewController::create();
        c.call(sdk, alone);
        EXPECT_FALSE(alone->navigationController());
        // Presenting modally would be a way round the missing navigation; the callback must not
        // take it either.
        EXPECT_FALSE(alone->presentedViewController());
    }
}

TEST(ShellSwapPlatformHost, TheFiatCallbackWritesTheUsersFiatAndItsRateForTheFramework) {
    ShellSwapPlatformHost::install();
    auto market = EXAppMarketManager::shared();
    // A reference into the shared manager's map, so the writes here and the erase further down
    // change the map the callback reads.
    auto& rates = market->marketVm->currentRateMap;
    rates["lang_coin"] = platform::Value("EUR");
    rates["lang_logo"] = platform::Value("€");
    rates["coin_precision"] = platform::Value("3");
    // The rate sits under the name of the chosen coin: "lang_coin" gives "EUR", and the entry
    // "EUR" gives "0.92".
    rates["EUR"] = platform::Value("0.92");
    Swap::EXSwapPlatformSDK::shared().getFiatCoinSymbolBack();
    const auto& config = Swap::EXSwapPrivateConfig::shared();
    EXPECT_EQ(config.fiatCoinSymbol, "EUR");
    // The order is logo, rate, precision. The precision is stored as the text "3" and has to
    // arrive as the number 3.
    EXPECT_EQ(config.coinInfo, std::make_tuple(std::string("€"), std::string("0.92"), std::int64_t{3}));

    // No fiat chosen: the framework gets none, and no rate.
    rates.erase("lang_coin");
    // The "EUR" rate is still in the map at this point, so an empty rate shows that it is looked
    // up through the chosen coin and is not left over from the first call.
    Swap::EXSwapPlatformSDK::shared().getFiatCoinSymbolBack();
    EXPECT_EQ(config.fiatCoinSymbol, "");
    EXPECT_EQ(std::get<1>(config.coinInfo), "");
}

TEST(ShellSwapPlatformHost, IdentityVerificationOpensOnTheFrontScreensNavigation) {
    ShellSwapPlatformHost::install();
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto navigation = platform::UINavigationController::create(platform::UIViewController::create());
    window->setRootViewController(navigation);
    // The callback takes no presenter, so the front screen has to be found from the key window;
    // without this step the navigation could not be reached.
    window->makeKeyAndVisible();
    Swap::EXSwapPlatformSDK::shared().realNameAuthenticationCallBack();
    platform::RunLoop::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXRealNameCertificationChooseVC>(navigation->topViewController()));
}

// Records where the shell was asked to go.
class RecordingNavigator final : public QuietScreenNavigator {
public:
    std::optional<std::size_t> tabIndexOfModule(EXAppConfigModules module) override {
        asked.push_back(module);
        // Only the transaction module has a tab here. The 2 is what the test later expects in
        // popped, which ties the pop to this answer.
        return module == EXAppConfigModules::transaction ? std::optional<std::size_t>(2) : std::nullopt;
    }
    void popToTab(std::size_t index,
                  std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion) override {
        popped.push_back(index);
        // Runs at once and with no screen, so steps the caller leaves for after the pop happen
        // inside the same call; if it were dropped, a caller waiting on the pop would never go on.
        if (completion) completion(nullptr);
    }
    std::vector<EXAppConfigModules> asked;
    std::vector<std::size_t> popped;
};

TEST(ShellSwapPlatformHost, TheContractJumpBringsTheTradingHubForwardOnItsContractPage) {
    ShellSwapPlatformHost::install();
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->setRootViewController(platform::UIViewController::create());
    window->makeKeyAndVisible();
    auto navigator = std::make_shared<RecordingNavigator>();
    ScopedScreenNavigator shell(navigator);
    std::vector<int> pages;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::tradeIndex, nullptr, [&](const platform::Notification& note) {
            auto it = note.userInfo.find(AppNotification::tradeIndexKey);
            // Failing here leaves only the observer, so pages stays empty and the check at the end
            // of the test fails too.
            ASSERT_NE(it, note.userInfo.end());
            // The cast needs this exact shared pointer type; a payload of another type throws
            // std::bad_any_cast.
            auto model = std::any_cast<std::shared_ptr<EXTradingTabSheetModel>>(it->second);
            pages.push_back(model->type);
        });
    Swap::EXSwapPlatformSDK::shared().kLineDetailJumpToContract();
    // Whole lists are compared, so a second pop or a second notice would fail as surely as a wrong
    // index or page.
    EXPECT_EQ(navigator->popped, std::vector<std::size_t>{2});
    EXPECT_EQ(pages, std::vector<int>{1}) << "the hub's contract page";
}

}  // namespace
}  // namespace Tradehall
