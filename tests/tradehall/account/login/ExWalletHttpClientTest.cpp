/*
 * Sends wallet requests through the client to a local exchange that already has a logged-in demo
 * account, and checks what went out and whether the caller was told to continue. One test walks a
 * table of cases in order, and the cases share the exchange's wallet links, so a row builds on the
 * state the rows before it left. For each row the test compares request counters from before and
 * after, the session header, the count of refused requests and the state of the link.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange-sim/wallet/WalletLinks.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/account/login/ExWalletHttpClient.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace {

using Tradehall::ExWalletHttpClient;
using Tradehall::StandInWalletApp;
using Tradehall::Web3WalletType;

// The wallet client's requests go out through the program's one request
// service as every other does: signed (the exchange refuses an unsigned
// one), with the session's token, a refusal told as a toast with nothing
// continuing, and no bind without the wallet's signature.
class WalletClient : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        TransferOnline::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would use members that were never set up.
        if (HasFatalFailure()) return;
        // With the authenticator on, the bound list names factor 1 and the changes to a link take
        // the authenticator's code.
        accounts->setGoogleAuth(demo, true);
        screen = platform::UIViewController::create();
        window->setRootViewController(screen);
        host = Tradehall::ScreenLoadingHud::over(screen);
    }

    ExchangeSim::WalletLinks& links() { return exchange.walletLinks(); }
    std::optional<ExchangeSim::WalletLinks::Binding> bound() {
        for (const auto& row : links().rowsOf(demo))
            if (row.category == "MetaMask") return row.binding;
        return std::nullopt;
    }

    // The address comes from the same seed as the key that signs the nonce below. With different
    // seeds the signature would not belong to the address being bound.
    const std::string address = StandInWalletApp::addressOf(StandInWalletApp::keyFromSeed("stand-in wallet"));
    std::shared_ptr<platform::UIViewController> screen;
    // What the calling model hands in: the indicator over its screen.
    std::shared_ptr<Tradehall::LoadingHudHost> host;
};

TEST_F(WalletClient, SendsThroughTheOneServiceAndContinuesOnlyOnWhatTheExchangeAccepted) {
    const std::string wrongCode = "000000";
    const std::string code(ExchangeSim::AccountEndpoints::kGoogleCode);
    struct Case {
        const char* what;
        std::function<void()> before;
        // Sends; calls `done` where the client continues.
        std::function<void(std::function<void()> done)> act;
        std::vector<std::string> sent;
        bool continues;
        std::function<void()> after;
    };
    // The order of the rows matters: the first binds the wallet, the second fails to unbind it,
    // the third unbinds it and the fourth binds it again. Moving a row breaks those that read
    // bound().
    const Case cases[] = {
        {"the bound list names the wallet and the factor a change asks for",
         [this] { ASSERT_EQ(links().bind(demo, "MetaMask", address), ExchangeSim::WalletLinks::Refusal::none); },
         [this](std::function<void()> done) {
             ExWalletHttpClient::shared().fetchBindList(
                 host, [this, done](std::vector<Tradehall::ExWalletBindListItemModel> rows) {
                     bool named = false;
                     for (const auto& row : rows)
                         if (row.walletCategory == "MetaMask")
                             named = row.isBindStatus() && row.walletAddress == address && row.authCodeType == 1;
                     EXPECT_TRUE(named);
                     done();
                 });
         },
         {"web3/wallet/bind_list"},
         true,
         {}},
        {"an unbind with a wrong code is refused, said, and ends nothing",
         {},
         [this, wrongCode](std::function<void()> done) {
             // bound() is dereferenced when the row runs, not when the table is built, so it
             // relies on the link made by the first row.
             ExWalletHttpClient::shared().unbindWallet(bound()->id, wrongCode, host, done);
         },
         {"web3/wallet/unbind"},
         false,
         [this] {
             EXPECT_TRUE(bound()) << "the refused unbind ended the link";
             ASSERT_FALSE(ui.toasts.empty());
             EXPECT_EQ(ui.toasts.back(), "Verification code error");
         }},
        {"an unbind with the authenticator's code ends the link",
         {},
         [this, code](std::function<void()> done) {
             ExWalletHttpClient::shared().unbindWallet(bound()->id, code, host, done);
         },
         {"web3/wallet/unbind"},
         true,
         [this] { EXPECT_FALSE(bound()); }},
        {"a bind goes with the nonce the wallet signed",
         {},
         [this, code](std::function<void()> done) {
             ExWalletHttpClient::shared().fetchNonce(
                 host, address, std::string("1"), Web3WalletType::metaMask, true, {},
                 [this, code, done](const Tradehall::ExWalletNonceModel& nonce) {
                     // The signature covers the exchange's own text built around the nonce and not
                     // the bare nonce. Signing anything else would have the bind refused.
                     const auto signature =
                         StandInWalletApp::personalSign(StandInWalletApp::keyFromSeed("stand-in wallet"),
                                                        ExchangeSim::WalletLinks::signedText(nonce.nonce));
                     ExWalletHttpClient::shared().bindWithSignature(signature, code, address, Web3WalletType::metaMask,
                                                                    nonce, host, done);
                 });
         },
         {"web3/wallet/getNonce", "web3/wallet/bind"},
         true,
         [this] {
             ASSERT_TRUE(bound());
             EXPECT_EQ(bound()->address, address);
         }},
        {"a bind without the wallet's signature sends nothing",
         {},
         [this, code](std::function<void()> done) {
             Tradehall::ExWalletNonceModel nonce;
             // A filled nonce and a valid code leave the empty signature as the one reason for the
             // client to send nothing.
             nonce.nonce = "n1";
             ExWalletHttpClient::shared().bindWithSignature("", code, address, Web3WalletType::metaMask, nonce, host,
                                                            done);
         },
         {},
         false,
         {}},
        {"a login whose model is gone stops at the nonce",
         {},
         [this](std::function<void()> done) {
             // The controller is a temporary and the host a local variable, so the test holds
             // neither once the row's action returns. The nonce request has gone out by then, but
             // its reply finds no screen to continue for.
             auto gone = Tradehall::ScreenLoadingHud::over(platform::UIViewController::create());
             ExWalletHttpClient::shared().fetchNonce(gone, address, std::string("1"), Web3WalletType::metaMask, false,
                                                     [done](const Tradehall::ExWalletBindStatusModel&) { done(); });
         },
         {"web3/wallet/getNonce"},
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<std::string> watched = {"web3/wallet/bind_list", "web3/wallet/unbind", "web3/wallet/getNonce",
                                                  "web3/wallet/bind", "web3/wallet/login"};
        std::map<std::string, std::uint64_t> before;
        // The counters run on through the whole table, so each row keeps its own starting values.
        for (const auto& path : watched) before[path] = api->requestCount(path);
        const auto refusedBefore = api->refusedCount();
        bool continued = false;
        c.act([&] { continued = true; });
        settle(3);
        EXPECT_EQ(continued, c.continues);
        for (const auto& path : watched) {
            // Watched paths that a row does not list must stay at zero, which also catches a
            // follow-up request that should not have been sent.
            const bool expected = std::find(c.sent.begin(), c.sent.end(), path) != c.sent.end();
            EXPECT_EQ(api->requestCount(path) - before[path], expected ? 1u : 0u) << path;
            if (expected && path != "web3/wallet/getNonce") {
                EXPECT_EQ(api->lastRequest(path)->header("exchange-token"), token)
                    << path << " went without the session";
            }
        }
        // The wrong unbind code above is refused in the reply and leaves this counter alone, so a
        // rise here points to the request itself being turned away.
        EXPECT_EQ(api->refusedCount(), refusedBefore) << "a request went unsigned";
        if (c.after) c.after();
    }
}

}  // namespace
