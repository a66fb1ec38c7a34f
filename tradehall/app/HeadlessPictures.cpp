#include "tradehall/app/HeadlessPictures.hpp"

#include <functional>
#include <string_view>

#include "platform/foundation/URL.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tradehall/account/login/StatementVC.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/profile/EXHelpVC.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"

namespace Tradehall {

const char* const HeadlessPictures::kTabNames[5] = {"home", "markets", "trade", "contract", "assets"};

namespace {

// Long enough for a screen's appearance and a presented screen's slide.
constexpr double kSettleSeconds = 1.0;
constexpr double kStep = 0.1;
// The market lists subscribe 0.3 seconds after they show and apply tickers
// every 3 seconds, so their picture waits for the first live flush.
constexpr double kMarketSettleSeconds = 4.0;

// The spot and contract trading screens wait for their books' first frames and tickers.
constexpr double kTradeSettleSeconds = 3.0;

// A detail screen waits for its history, ticker, book and deals.
constexpr double kDetailSettleSeconds = 3.0;

// The longest a web page may take to come in from the local exchange.
constexpr double kWebPageSeconds = 10.0;

// The markets row of BTC/USDT, else the first row on screen.
std::shared_ptr<HomePageTC> pictureMarketRow(const platform::UIView& root) {
    std::shared_ptr<HomePageTC> first, named;
    std::function<void(const platform::UIView&)> walk = [&](const platform::UIView& view) {
        for (const auto& sub : view.subviews()) {
            if (auto row = std::dynamic_pointer_cast<HomePageTC>(sub);
                row && row->entity && !row->entity->name.empty()) {
                if (!first) first = row;
                if (!named && row->entity->name == "BTC/USDT") named = row;
            }
            walk(*sub);
        }
    };
    walk(root);
    return named ? named : first;
}

}  // namespace

bool HeadlessPictures::takeDetail(AppDelegate& delegate) const {
    auto& window = delegate.window;
    if (!window) return true;
    // A quick press, so a busy machine never turns it into a long press.
    auto tapAt = [&](const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), window.get());
        const platform::CGPoint centre{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        window->sendTouch(platform::UITouch::Phase::began, centre);
        window->sendTouch(platform::UITouch::Phase::ended, centre);
    };
    std::shared_ptr<EXKlineDetailNewVC> detail;
    // A tap may only put away one step of the first-visit guide (one per tab of the hub it points at).
    for (int attempt = 0; attempt < 4 && !detail; ++attempt) {
        auto row = pictureMarketRow(*window);
        // Without a catalogue there is no pair to open.
        if (!row) return true;
        tapAt(*row);
        wait(kDetailSettleSeconds);
        detail = std::dynamic_pointer_cast<EXKlineDetailNewVC>(delegate.navController->topViewController());
    }
    if (!detail) return true;
    if (!take("detail")) return false;
    // The full-screen chart, by a tap on the menu bar's full-screen button.
    tapAt(*detail->detailNewView()->pagingHeader()->kline()->menuBar()->scaleBtn);
    wait(kDetailSettleSeconds);
    if (auto landscape = detail->landscape(); landscape && delegate.navController->topViewController() == landscape) {
        if (!take("detail-landscape")) return false;
        landscape->close();
        wait(kSettleSeconds);
    }
    delegate.navController->popViewControllerAnimated(false);
    wait(kSettleSeconds);
    return true;
}

bool HeadlessPictures::takeContractMarkets(AppDelegate& delegate) const {
    auto tabs = delegate.navController
                    ? std::dynamic_pointer_cast<TabbarController>(delegate.navController->viewControllers().front())
                    : nullptr;
    if (!tabs) return true;
    for (const auto& tab : tabs->viewControllers()) {
        auto hub = std::dynamic_pointer_cast<EXMarketHubController>(tab);
        if (!hub) continue;
        for (std::size_t page = 0; page < hub->rowDatas.size(); ++page) {
            if (hub->rowDatas[page] != EXMarketSegmentType::coExchange) continue;
            hub->selectSegment(static_cast<int>(page));
            // Two flushes of the contract tickers.
            wait(kMarketSettleSeconds + 6);
            return take("contract-markets");
        }
    }
    // Without contracts there is no such page.
    return true;
}

bool HeadlessPictures::takeWebPage(AppDelegate& delegate) const {
    // Only the local exchange's own pages: nothing is loaded from a real exchange for a picture.
    auto& doctor = *EXNetworkDoctor::shared();
    const auto api = platform::URL::parse(doctor.appApihost);
    if (!api || !api->hasHost() || !platform::isLoopbackHost(api->host()) || !delegate.navController) return true;
    const std::string site = doctor.appApihost + (doctor.appApihost.ends_with('/') ? "" : "/");
    // Each page as the engine draws it, once it is in.
    const auto picture = [&](const std::shared_ptr<NavCustomVC>& screen, const platform::WKWebView& web,
                             const std::string& name) {
        delegate.navController->pushViewController(screen, false);
        for (double waited = 0; waited < kWebPageSeconds && (web.isLoading() || !web.hasDrawnPage()); waited += kStep)
            wait(kStep);
        wait(kSettleSeconds);
        if (!take(name)) return false;
        delegate.navController->popViewControllerAnimated(false);
        wait(kSettleSeconds);
        return true;
    };
    auto guide = WebVC::create();
    guide->loadUrl(site + "web/guide");
    if (!picture(guide, *guide->webView(), "web")) return false;
    if (const auto address = EXHelpDetailVC::articleAddress(site + "web/help", "fees")) {
        auto article = WebVC::create();
        article->loadUrl(*address);
        if (!picture(article, *article->webView(), "help-article")) return false;
    }
    auto agreement = StatementVC::create();
    agreement->titleStr = LanguageTools::getString("register_action_agreement");
    return picture(agreement, *agreement->webView(), "agreement");
}

bool HeadlessPictures::takeSettings(AppDelegate& delegate) const {
    if (!delegate.navController) return true;
    delegate.navController->pushViewController(EXSetVC::create(), false);
    wait(kSettleSeconds);
    if (!take("settings")) return false;
    delegate.navController->popViewControllerAnimated(false);
    wait(kSettleSeconds);
    return true;
}

bool HeadlessPictures::takeStaking(AppDelegate& delegate) const {
    auto& doctor = *EXNetworkDoctor::shared();
    const auto api = platform::URL::parse(doctor.appApihost);
    if (!api || !api->hasHost() || !platform::isLoopbackHost(api->host()) || !delegate.navController) return true;
    auto home = EXPosHomeVC::create();
    delegate.navController->pushViewController(home, false);
    for (double waited = 0; waited < kWebPageSeconds && home->allDatas.empty(); waited += kStep) wait(kStep);
    // A category page rather than all projects: the second category.
    if (home->titles.size() > 2) {
        home->categoryView()->selectItemAt(2);
        home->pagingView->listContainerView()->didClickSelectedItemAt(2);
    }
    wait(kSettleSeconds);
    if (!take("staking")) return false;
    delegate.navController->popViewControllerAnimated(false);
    wait(kSettleSeconds);
    return true;
}

bool HeadlessPictures::takeOtcHome(AppDelegate& delegate) const {
    auto& doctor = *EXNetworkDoctor::shared();
    const auto api = platform::URL::parse(doctor.appApihost);
    if (!api || !api->hasHost() || !platform::isLoopbackHost(api->host()) || !delegate.navController) return true;
    auto home = EXOTCHomeContainerVc::create();
    delegate.navController->pushViewController(home, false);
    for (double waited = 0; waited < kWebPageSeconds && home->buyVc->searchModel.advertList.empty(); waited += kStep)
        wait(kStep);
    wait(kSettleSeconds);
    if (!take("otc")) return false;
    delegate.navController->popViewControllerAnimated(false);
    wait(kSettleSeconds);
    return true;
}

bool HeadlessPictures::run(AppDelegate& delegate, std::string* error) const {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    wait(kStep);
    if (!take("launch")) return fail("could not take the launch picture");
    for (double waited = 0; !delegate.navController && waited < MLLaunchActivityViewController::kShowSeconds + 5;
         waited += kStep)
        wait(kStep);
    auto tabs = delegate.navController
                    ? std::dynamic_pointer_cast<TabbarController>(delegate.navController->viewControllers().front())
                    : nullptr;
    if (!tabs) return fail("the root did not come up");
    for (std::size_t i = 0; i < tabs->viewControllers().size() && i < std::size(kTabNames); ++i) {
        tabs->tapTab(i);
        const std::string_view name = kTabNames[i];
        // The markets are pictured on the spot lists, whichever page the hub starts on.
        if (auto hub = std::dynamic_pointer_cast<EXMarketHubController>(tabs->viewControllers()[i])) {
            for (std::size_t page = 0; page < hub->rowDatas.size(); ++page)
                if (hub->rowDatas[page] == EXMarketSegmentType::exchange) hub->selectSegment(static_cast<int>(page));
        }
        wait(name == "markets"                       ? kMarketSettleSeconds
             : name == "trade" || name == "contract" ? kTradeSettleSeconds
                                                     : kSettleSeconds);
        if (!take(std::string("tab-") + kTabNames[i])) return fail(std::string("could not take ") + kTabNames[i]);
        if (std::string_view(kTabNames[i]) == "markets" && !takeDetail(delegate))
            return fail("could not take the pair's detail");
        if (std::string_view(kTabNames[i]) == "markets" && !takeContractMarkets(delegate))
            return fail("could not take the contract markets");
        if (std::string_view(kTabNames[i]) == "home" && !takeWebPage(delegate))
            return fail("could not take the web page");
        if (std::string_view(kTabNames[i]) == "home" && !takeSettings(delegate))
            return fail("could not take the settings");
        if (std::string_view(kTabNames[i]) == "home" && !takeStaking(delegate))
            return fail("could not take the staking home");
        if (std::string_view(kTabNames[i]) == "home" && !takeOtcHome(delegate))
            return fail("could not take the OTC home");
    }
    return true;
}

}  // namespace Tradehall
