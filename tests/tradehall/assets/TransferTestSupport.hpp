/*
 * Builds the ground that the transfer tests stand on: a scripted exchange on one side and the
 * app's process-wide managers on the other, brought into step before the test body runs. SetUp
 * works in a chain where later links use earlier ones: the exchange parts and contract host come
 * first, then the app config, the login that yields the token, the market list, the contract
 * account opened with that token, and finally the window. The touch helpers all pass through
 * settle, which moves the run loop's time forward and lays the window out, so they work only once
 * SetUp has made the window. The shared managers outlive the fixture, so state that would leak
 * into the next test is cleared by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/Transfers.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace transfertest {

// The demo account at the local exchange with its spot, contract and OTC
// accounts, transfers and journals, logged in through the real login on
// both hosts, with a window to touch.
class TransferOnline : public nettest::ScriptedExchangeTest {
protected:
    // The base is told not to log in, because logInAsDemo does it later, after the flow recorder
    // and the exchange parts it relies on are in place.
    TransferOnline()
        : ScriptedExchangeTest(Setup{.folder = "transfers", .exchange = exchangeOptions(), .login = Login::none}) {}

    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be looked up here before the exchange is used.
        if (HasFatalFailure()) return;
        // Installed ahead of the login, since logInAsDemo takes a recorded dismissal as the sign
        // that the flow has finished.
        flow.install();
        // The person info is a singleton, so what an earlier test left in it would otherwise be
        // read as this account's data.
        Swap::EXSwapPersonInfo::shared().clearUserData();
        contractApi = simtest::held(exchange.contractApi());
        catalogue = simtest::held(exchange.catalogue());
        accounts = simtest::held(exchange.accounts());
        market = simtest::held(exchange.market());
        spot = simtest::held(exchange.spot());
        contractMarket = simtest::held(exchange.contractMarket());
        contractUsers = simtest::held(exchange.contractUsers());
        assets = simtest::held(exchange.assets());
        journals = simtest::held(exchange.journals());
        wallet = simtest::held(exchange.wallet());
        // The contract side has its own host setting, which must point at the local server before
        // the public info and account requests further down.
        Swap::EXSwapPrivateConfig::shared().base_host = server.httpUrl("/");

        Tradehall::EXAppConfigModel config;
        config.otcOpen = "1";
        config.contractOpen = "1";
        config.lever_open = "1";
        // The switches are applied before the login and the market fetch, so both run with OTC,
        // contracts and margin already open.
        Tradehall::EXAppConfigManager::shared()->applyConfig(config, true);
        logInAsDemo();
        Tradehall::EXAppMarketManager::shared()->fetchMarket();
        // The market list arrives asynchronously, and a test that looked up a coin before it was
        // filled would find nothing.
        ASSERT_TRUE(waitFor([] { return !Tradehall::EXAppMarketManager::shared()->marketVm->coinList.empty(); }));
        bool publicInfo = false;
        // Both callbacks raise the same flag, so the wait ends on a refusal as well as on success;
        // it proves that the request was answered, not what the answer was.
        Swap::EXContractNetwork::queryPublicInfo([&](const auto&) { publicInfo = true; },
                                                 [&](const auto&) { publicInfo = true; }, false);
        ASSERT_TRUE(waitFor([&] { return publicInfo; }));
        // Three states are needed: empty means no reply yet, while true and false are the reply
        // itself. The wait checks for a reply and the assertion after it checks the outcome.
        std::optional<bool> opened;
        Swap::EXContractNetwork::creatContractAccount(token, [&](bool ok) { opened = ok; });
        ASSERT_TRUE(waitFor([&] { return opened.has_value(); }));
        ASSERT_TRUE(*opened);
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window goes first, then two seconds of run loop time let delayed work run out while
        // the server and the base fixture still stand.
        window.reset();
        platform::RunLoop::advance(2);
        ScriptedExchangeTest::TearDown();
        Swap::EXSwapPersonInfo::shared().clearUserData();
    }

    // Through the login steps with the mailed code; the session token then
    // opens both hosts.
    void logInAsDemo() {
        // Cleared so that the wait near the end can only be met by this login's reply, not by a
        // value left over from an earlier test.
        Tradehall::UserAuthInfo::shared().kycRight.reset();
        auto vm = Tradehall::EXLoginAndRegisterVM::create();
        bool stepOne = false;
        // Declared after stepOne and so destroyed before it: the subscription, which writes to
        // stepOne by reference, ends while that variable still exists.
        rx::DisposeBag bag;
        vm->loginOrRegisterOneSubject.subscribe([&](const auto&) { stepOne = true; }).disposed(bag);
        vm->submit(demo, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt,
                   nullptr);
        ASSERT_TRUE(waitFor([&] { return stepOne; }));
        vm->sendAuthCode();
        // The code is read straight from the exchange's account part, and asking for it before it
        // exists would give the second step an empty code.
        ASSERT_TRUE(waitFor([&] { return !accounts->lastCode(demo).empty(); }));
        vm->requestLogin(accounts->lastCode(demo), std::nullopt, nullptr);
        ASSERT_TRUE(waitFor([&] { return flow.dismissals > 0; }));
        // The login's own allowance request is answered before a test goes on.
        ASSERT_TRUE(waitFor([] { return Tradehall::UserAuthInfo::shared().kycRight.has_value(); }));
        // A missing token and an empty one are folded into one value, so the single assertion
        // below catches both.
        token = Tradehall::XUserDefault::string("token").value_or("");
        ASSERT_FALSE(token.empty());
        // The token has to be known on both sides: the exchange's contract API is told to accept
        // it, and the SDK's active account is set to carry it.
        contractApi->setValidToken(token);
        Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{token};
    }

    // Contracts keep their listed prices: the figures the tests read stay put.
    static ExchangeSim::ExchangeOptions exchangeOptions() {
        auto options = nettest::stillExchange();
        options.contractsFollowStream = false;
        return options;
    }

    // Gives false when the time limit passes first, and does not fail the test itself, so the
    // caller chooses between asserting and carrying on.
    static bool waitFor(const std::function<bool()>& done) {
        return platform::RunLoop::runUntil(done, testsupport::kWait);
    }
    // Time moves in steps of a tenth of a second, with pending work and layout after each, so that
    // an animation or reply started in one step is seen by the next. settle(0.3) makes three
    // passes.
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            platform::RunLoop::advance(0.1);
            platform::RunLoop::runUntilQuiet(0.01);
            window->layoutIfNeeded();
        }
    }
    // Waits for what is in flight and any loading overlay, then a finger on
    // the middle of the view.
    void tap(const platform::UIView& view, std::shared_ptr<platform::UIWindow> in = nullptr) {
        // Without a window argument the fixture's own is used; alerts are shown in another window,
        // which the caller passes in, as a point is only meaningful in the window that receives
        // it.
        auto& w = in ? in : window;
        settle(0.2);
        waitFor([&] { return !ui.overlayVisible; });
        w->layoutIfNeeded();
        // The middle is worked out in window coordinates after the layout above: a view at (20,
        // 100) sized 80 by 40 is touched at (60, 120).
        const auto f = view.convertRectToView(view.bounds(), w.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        w->sendTouch(platform::UITouch::Phase::began, p);
        platform::RunLoop::advance(0.05);
        w->sendTouch(platform::UITouch::Phase::ended, p);
        settle(0.3);
    }
    // The touched view and the text field are separate because the field may sit inside a larger
    // control. Focus is forced if the touch did not give it, since sendText names no target, and
    // old text is cleared so that only the new text remains.
    void type(const platform::UIView& field, const std::shared_ptr<platform::UITextField>& input,
              const std::string& text) {
        tap(field);
        if (!input->isFirstResponder()) input->becomeFirstResponder();
        input->setText("");
        platform::UIWindow::sendText(text);
        platform::RunLoop::runPending();
    }
    template <typename Found>
    std::shared_ptr<Found> findView(const std::function<bool(const Found&)>& match) {
        return testsupport::shownView<Found>(match);
    }
    std::string spotHeld(const std::string& coin) { return spot->available(demo, coin); }
    // The balance store's spot row of a coin, once the balances are in.
    Tradehall::EXAccountCoinMapItem spotRow(const std::string& coin) {
        // The request is sent once and the store polled for its result. On a timeout the
        // expectation fails without stopping the test, and the caller gets a row with an empty
        // coin name.
        Tradehall::EXAccountBalanceManager::shared()->requestBalance();
        Tradehall::EXAccountCoinMapItem found;
        EXPECT_TRUE(waitFor([&] {
            for (const auto& row : Tradehall::EXAccountBalanceManager::shared()->accountModel->allCoinMapList)
                if (row.coinName == coin) found = row;
            return !found.coinName.empty();
        }));
        return found;
    }

    const std::string demo{ExchangeSim::AccountEndpoints::kDemoEmail};
    logintest::FlowRecorder flow;
    std::shared_ptr<ExchangeSim::ContractApi> contractApi;
    std::shared_ptr<ExchangeSim::Catalogue> catalogue;
    std::shared_ptr<ExchangeSim::AccountEndpoints> accounts;
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    std::shared_ptr<ExchangeSim::ContractMarketData> contractMarket;
    std::shared_ptr<ExchangeSim::ContractUserState> contractUsers;
    std::shared_ptr<ExchangeSim::AssetBalances> assets;
    std::shared_ptr<ExchangeSim::Journals> journals;
    std::shared_ptr<ExchangeSim::Wallet> wallet;
    // Empty until logInAsDemo has read it from the user defaults.
    std::string token;
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace transfertest
