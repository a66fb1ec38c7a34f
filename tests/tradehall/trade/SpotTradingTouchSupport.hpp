/*
 * Drives the whole program as a user would, with touches and typed text sent through a window,
 * while a local exchange answers its requests and streams. The fixture starts the exchange, points
 * the program at it, and only then builds the root screens. Its helpers build on one another: tap
 * waits for a view to be reachable, type taps before sending text, and the login and sheet helpers
 * chain those. Results can be read from the screens, from the recorded toasts or from the
 * exchange's own accounts.
 */
#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/account/login/EXSecurityCodeVC.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/drawer/EXTransactionDrawerTC.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"
#include "tradehall/security/GesstureAlertVC.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/shell/commands/EXURLRouter.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"
#include "tradehall/trade/EXTradeOrderCells.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace spottouch {

using namespace Tradehall;
using platform::RunLoop;
using TouchPhase = platform::UITouch::Phase;

// Records the failure toasts and passes every call on.
class SpotToastWatcher : public nettest::ForwardingNetworkUI {
public:
    // In order of arrival and not cleared here, so a test notes the size before an action and
    // waits for it to grow.
    std::vector<std::string> toasts;
    void showFail(const std::string& m) override {
        toasts.push_back(m);
        inner->showFail(m);
    }
};

// A person trading spot: the program's root under a window, fingers on the
// screen and keys, the local exchange with its accounts and spot market behind.
class SpotTradingTouch : public ::testing::Test {
protected:
    // The order matters: hosts are set before anything connects, and the stream and the market
    // list are ready before the root is built. A failed ASSERT ends SetUp, and GoogleTest then
    // skips the test body but still runs TearDown, which copes with a null window and tabs.
    void SetUp() override {
        storetest::freshDataFolder("spottouch");
        platform::TouchDispatcher::reset();
        seams = AppDelegate::installHooks();
        watcher = std::make_unique<nettest::ScopedWatcher<SpotToastWatcher>>(std::make_shared<SpotToastWatcher>());
        ASSERT_TRUE(exchange.start());
        accounts = simtest::held(exchange.accounts());
        spot = simtest::held(exchange.spot());
        // Asked for after start(), once the exchange is running, and set before the first market
        // request below.
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
        auto stream = EXMarketService::shared();
        // For the rest of this test's context.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>(exchange.marketStreamUrl()));
        // Connects only after the fixed host is installed, so that the stream goes to the local
        // exchange.
        stream->connectToMarketHost();
        ASSERT_TRUE(waitFor([&] { return stream->webSocket() && stream->webSocket()->isConnected(); }));
        EXAppCache::shared().setString("appGuideMarketShow", "1");
        EXAppMarketManager::shared()->fetchMarket();
        // The screens built below can then find a filled market list from their first moment.
        ASSERT_TRUE(waitFor([] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }));
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        window->makeKeyAndVisible();
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
        tabs = std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front());
        ASSERT_TRUE(tabs);
    }
    void TearDown() override {
        // The screens go first, then the loop runs for a second so that work they left queued can
        // finish while the toast watcher is still installed.
        window.reset();
        tabs.reset();
        RunLoop::advance(1);
        watcher.reset();
    }

    // Returns false when the condition has not come true within kWait, so callers wrap it in an
    // ASSERT. The condition may itself run the loop through settle.
    static bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); }
    // Moves time on in steps of 0.1 and lays the window out after each, so timers, queued work and
    // frames keep pace. Take the argument as a minimum: ten additions of 0.1 in floating point
    // stay just below 1, so settle(1) runs eleven steps, while settle(0.5) runs five.
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            RunLoop::advance(0.1);
            RunLoop::runUntilQuiet(0.01);
            window->layoutIfNeeded();
        }
    }
    // Touches the centre of the view, in the coordinates of the given window or of the main one.
    // Views shown in another window need that window passed, since both the hit test and the touch
    // go through it.
    void tap(const platform::UIView& view, const std::shared_ptr<platform::UIWindow>& in = nullptr) {
        auto& w = in ? in : window;
        w->layoutIfNeeded();
        const auto f = view.convertRectToView(view.bounds(), w.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        // A person waits for a loading spinner over the spot to go.
        for (int i = 0; i < 50; ++i) {
            auto hit = w->hitTest(p, nullptr);
            bool reached = false;
            // The deepest view under the point may be a child of the target, such as a label in a
            // button, so the target counts as reached when it is the hit view or one of its
            // ancestors.
            for (auto v = hit; v && !reached; v = v->superview()) reached = v.get() == &view;
            if (reached) break;
            settle(0.1);
        }
        // Sent even if the view was not reached in 50 rounds, about five seconds. A blocked tap
        // therefore shows up in the caller's next expectation, not here.
        w->sendTouch(TouchPhase::began, p);
        RunLoop::advance(0.05);
        w->sendTouch(TouchPhase::ended, p);
        settle(0.3);
    }
    void type(const platform::UIView& field, const std::shared_ptr<platform::UITextField>& input,
              const std::string& text) {
        tap(field);
        // sendText names no field, so the input must have the focus before the text is sent,
        // whether or not the tap gave it.
        if (!input->isFirstResponder()) input->becomeFirstResponder();
        // Cleared first so that the new text replaces the old: typing 30 over 20 gives 30, not
        // 2030.
        input->setText("");
        platform::UIWindow::sendText(text);
        RunLoop::runPending();
    }
    void typeStep(const std::shared_ptr<EXStepField>& field, const std::string& text) {
        type(*field, field->input(), text);
    }
    template <typename Found>
    std::shared_ptr<Found> findView(const std::function<bool(const Found&)>& match) {
        return testsupport::shownView<Found>(match);
    }
    // Looked up afresh on each call. The tab index is dereferenced unchecked, so the tab bar must
    // contain the trade hub.
    std::shared_ptr<EXTradeHubController> hub() {
        return std::dynamic_pointer_cast<EXTradeHubController>(
            tabs->viewControllers()[*tabs->indexOfTab<EXTradeHubController>()]);
    }
    std::shared_ptr<EXTransactionTradeVC> spotScreen() { return hub()->tradeVC(); }
    // A reference into the current screen's form, which holds only as long as that screen keeps
    // the form. Call it again rather than storing it.
    TradeCommonOrderArea& portraitForm() { return *spotScreen()->orderArea()->orderCommonArea; }

    // Through the login screens as the demo account: e-mail, password, the mailed code.
    void logInAsDemo() {
        // Needs the login to be presented already. The ASSERTs in here leave only this helper, as
        // GoogleTest's fatal checks return from the current function, so a calling test runs on
        // after a failure.
        auto presented = window->rootViewController()->presentedViewController();
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(presented);
        ASSERT_TRUE(nav) << "the order button opened the login";
        auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
        ASSERT_TRUE(login);
        const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
        auto view = login->loginView();
        type(*view->emailTF, view->emailTF->input(), mail);
        type(*view->passwordTF, view->passwordTF->input(),
             std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        RunLoop::advance(1);
        tap(*view->loginBtn);
        // The second controller on the login's own stack is the code screen, pushed once the
        // password step is accepted.
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
        RunLoop::advance(1);
        auto code = std::dynamic_pointer_cast<EXSecurityCodeVC>(nav->viewControllers().back());
        ASSERT_TRUE(code);
        // The code is read from the exchange's accounts in place of a mailbox, so it must have
        // been issued before it can be typed.
        ASSERT_TRUE(waitFor([&] { return !accounts->lastCode(mail).empty(); }));
        tap(*code->pinCodeField());
        if (!code->pinCodeField()->isFirstResponder()) code->pinCodeField()->becomeFirstResponder();
        for (char digit : accounts->lastCode(mail)) platform::UIWindow::sendText(std::string(1, digit));
        RunLoop::runPending();
        // Both are needed: a saved token alone does not show that the user's details have arrived.
        ASSERT_TRUE(
            waitFor([] { return savedLoginToken().has_value() && !UserInfoEntity::sharedInstance()->uid.empty(); }));
        settle(1.5);
        ASSERT_EQ(window->rootViewController()->presentedViewController(), nullptr);
        // The account has no quick unlock: the prompt to set one follows the login.
        auto root = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
        // A null root gives a null prompt, so the check below stops the helper before root is
        // dereferenced.
        auto prompt = root ? std::dynamic_pointer_cast<GesstureAlertVC>(root->viewControllers().back()) : nullptr;
        ASSERT_TRUE(prompt) << "the lock prompt follows the login";
        tap(*prompt->removeBtn);
        ASSERT_TRUE(
            waitFor([&] { return !std::dynamic_pointer_cast<GesstureAlertVC>(root->viewControllers().back()); }));
        settle(0.5);
    }
    // Until the spot screen's book has come live from the stream.
    bool bookIsLive() {
        auto& book = spotScreen()->depthArea();
        // Each round asks the exchange for a push, which a later settle can deliver. Both best
        // prices must be set as well, because tests read the best bid straight after this.
        return waitFor([&] {
            settle(0.1);
            exchange.market().pushNow();
            return !book.isTopRowBlank() && book.firstBuy && book.firstSell;
        });
    }
    // Logged out, the order button is the way in.
    void logInThroughTheOrderButton() {
        tap(*portraitForm().orderCreateBtn);
        settle(1);
        logInAsDemo();
        settle(3.5);  // a poll tick loads the balances
    }
    // The more sheet, then its entry of this action.
    void chooseFromMoreSheet(EXBouncedModelAction::Kind action) {
        tap(*hub()->navigation()->coinMapNavi()->moreBtn());
        settle(1);
        // The sheet lives in a window of its own, so the entry has to be tapped there and not in
        // the main window.
        auto sheetWindow = EntryKit::EntryDisplay::window();
        ASSERT_TRUE(sheetWindow);
        // Matched by action and not by title, so the texts and their language do not matter.
        auto item = findView<EXMenuItemView>([&](const EXMenuItemView& v) { return v.model->action.kind() == action; });
        ASSERT_TRUE(item);
        tap(*item, sheetWindow);
        settle(1);
    }
    // Read from the exchange's books and not from a label, so it proves that an order really moved
    // money. Text that is not a number, the empty string included, counts as 0.
    double available(const char* coin) {
        return std::strtod(spot->available(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), coin).c_str(),
                           nullptr);
    }

    AppDelegate::ShellSeams seams;
    std::unique_ptr<nettest::ScopedWatcher<SpotToastWatcher>> watcher;
    // Declared before the accounts, spot market and screens below. Members are destroyed in
    // reverse order, so the exchange outlives them.
    ExchangeSim::Exchange exchange{markettest::stillExchange(11)};
    std::shared_ptr<ExchangeSim::AccountEndpoints> accounts;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<TabbarController> tabs;
};

}  // namespace spottouch
