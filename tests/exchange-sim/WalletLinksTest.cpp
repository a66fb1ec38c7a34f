/*
 * Checks how a wallet proves itself and is tied to an account, first on WalletLinks alone and then
 * through the signed routes of a started exchange. A login takes a nonce, signs it and sends both
 * back. For an unbound wallet the reply holds a bind code, which either the register route or a
 * registration by mail can use up; for a bound one it holds a token that confirm_login turns into
 * a session. The two wallets at the top serve all the tests, while every test has links of its
 * own, so a binding made in one is not seen in another.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <variant>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/wallet/PersonalSign.hpp"
#include "exchange-sim/wallet/WalletLinks.hpp"
#include "tests/support/SignedCall.hpp"

namespace wjson = boost::json;

namespace {

using ExchangeSim::Accounts;
using ExchangeSim::WalletLinks;

namespace PersonalSign = ExchangeSim::PersonalSign;

// The keys come from fixed seeds, and the addresses below are derived from them. Within a file
// such constants are initialized from top to bottom, so the keys must stay above the addresses.
const PersonalSign::PrivateKey kKeyA = PersonalSign::keyFromSeed("wallet a");
const PersonalSign::PrivateKey kKeyB = PersonalSign::keyFromSeed("wallet b");
const std::string kWalletA = PersonalSign::addressOf(kKeyA);
const std::string kWalletB = PersonalSign::addressOf(kKeyB);

// Signs as the wallet of the given address: key A for kWalletA, key B for whatever else is passed.
// The message is what WalletLinks::signedText makes of the nonce, so a test must not sign the
// nonce by itself.
std::string signedBy(const std::string& address, const std::string& nonce) {
    return PersonalSign::sign(address == kWalletA ? kKeyA : kKeyB, WalletLinks::signedText(nonce));
}

// A nonce proves one signature of the wallet it was issued to, within its
// lifetime; whatever was presented for it, it is spent.
TEST(WalletLinks, ANonceServesOneSignatureOfItsWalletWhileItLives) {
    std::int64_t now = 1000;
    // The clock reads now by reference, so the test ages a nonce by adding to the variable instead
    // of waiting.
    WalletLinks links([&] { return now; });
    struct Case {
        const char* what;
        std::string presenter;
        std::string signer;
        std::int64_t age;
        bool passes;
    };
    // The lifetime includes its last moment: a nonce issued at 1000 still passes at 1000 +
    // kNonceLifetime and fails one later. The last two rows part the two ways to be the wrong
    // wallet: one presents its own valid signature for a nonce of wallet A, the other signs for an
    // address that is not its own.
    const std::vector<Case> cases{
        {"its wallet, fresh", kWalletA, kWalletA, 0, true},
        {"its wallet, at the lifetime", kWalletA, kWalletA, WalletLinks::kNonceLifetime, true},
        {"its wallet, past the lifetime", kWalletA, kWalletA, WalletLinks::kNonceLifetime + 1, false},
        {"another wallet presents it", kWalletB, kWalletB, 0, false},
        {"signed by another wallet", kWalletA, kWalletB, 0, false},
    };
    for (const auto& c : cases) {
        now = 1000;
        // The nonce is issued to wallet A in every row; the rows vary who presents it, who signs
        // it and when.
        const auto nonce = links.issueNonce(kWalletA);
        now += c.age;
        EXPECT_EQ(links.takeSignedNonce(c.presenter, nonce, signedBy(c.signer, nonce)), c.passes) << c.what;
        // The second attempt has the right wallet and a right signature. In the rows still within
        // the lifetime, nothing but the earlier use can refuse it, even where that use failed.
        EXPECT_FALSE(links.takeSignedNonce(kWalletA, nonce, signedBy(kWalletA, nonce))) << c.what << ": spent";
    }
    const auto nonce = links.issueNonce(kWalletA);
    EXPECT_FALSE(links.takeSignedNonce(kWalletA, nonce, "")) << "an empty signature";
    for (const std::string& bad : {std::string("0x1234"), std::string(132, 'z')}) {
        // Each malformed signature gets a new nonce; with a spent one the refusal would say
        // nothing about the signature. The first is far too short, the second has the length of
        // "0x" and 65 bytes in hex, 2 + 130 = 132, but no hex digits.
        const auto n = links.issueNonce(kWalletA);
        EXPECT_FALSE(links.takeSignedNonce(kWalletA, n, bad)) << bad;
    }
    const auto fresh = links.issueNonce(kWalletA);
    std::string tampered = signedBy(kWalletA, fresh);
    // Swaps one hex digit for a different one whatever it was: a '0' becomes '1', anything else
    // becomes '0'. The length and the form stay right, so it is the check of the signature itself
    // that must fail.
    tampered[10] = tampered[10] == '0' ? '1' : '0';
    EXPECT_FALSE(links.takeSignedNonce(kWalletA, fresh, tampered)) << "a signature changed in transit";
    // The signature is right for this text, but the nonce was never handed out.
    EXPECT_FALSE(links.takeSignedNonce(kWalletA, "never-issued", signedBy(kWalletA, "never-issued")));
}

TEST(WalletLinks, AnAddressBelongsToOneAccountAndAnAccountHasOneWalletPerApp) {
    WalletLinks links;
    using R = WalletLinks::Refusal;
    EXPECT_EQ(links.bind("a@x", "MetaMask", kWalletA), R::none);
    // Account b has no wallet yet, so the refusal comes from the address, which a holds.
    EXPECT_EQ(links.bind("b@x", "Token Pocket", kWalletA), R::addressTaken);
    // Here the address is free, and the refusal comes from a's MetaMask place being filled.
    EXPECT_EQ(links.bind("a@x", "MetaMask", kWalletB), R::categoryTaken);
    // The category must match to the letter: without its space the name is not known.
    EXPECT_EQ(links.bind("a@x", "TokenPocket", kWalletB), R::badCategory);
    EXPECT_EQ(links.bind("a@x", "Token Pocket", kWalletB), R::none);
    EXPECT_EQ(links.accountOf(kWalletA), std::optional<std::string>("a@x"));

    const auto rows = links.rowsOf("a@x");
    // There is a row per wallet app whether or not it is bound, in a fixed order with MetaMask
    // first. An account without wallets, like b below, has rows too, with an empty binding.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].category, "MetaMask");
    ASSERT_TRUE(rows[0].binding && rows[1].binding);
    EXPECT_EQ(rows[1].binding->address, kWalletB);
    EXPECT_FALSE(links.rowsOf("b@x")[0].binding);

    // Tried while the binding still exists, so the refusal is about whose it is. The reply is the
    // same as for an id that is gone.
    EXPECT_EQ(links.unbind("b@x", rows[0].binding->id), R::unknownBinding) << "not b's to unbind";
    EXPECT_EQ(links.unbind("a@x", rows[0].binding->id), R::none);
    EXPECT_EQ(links.unbind("a@x", rows[0].binding->id), R::unknownBinding);
    EXPECT_FALSE(links.accountOf(kWalletA));

    const auto code = links.issueBindCode(kWalletA, "MetaMask");
    ASSERT_TRUE(links.takeBindCode(code));
    EXPECT_FALSE(links.takeBindCode(code)) << "a bind code registers once";
}

// The wallet routes as the program calls them, signed, with a session where
// they need one.
class WalletRoutes : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test's body, so no route is
    // called on an exchange that did not start.
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    wjson::object call(const std::string& path, wjson::object params, const std::string& token = "",
                       const std::string& method = "POST") {
        return simtest::signedObject(exchange.server(),
                                     {.path = path, .params = std::move(params), .token = token, .method = method});
    }
    static std::string code(const wjson::object& reply) { return std::string(reply.at("code").as_string()); }
    wjson::object data(const wjson::object& reply) { return reply.at("data").as_object(); }
    std::string text(const wjson::object& o, const char* key) { return std::string(o.at(key).as_string()); }

    std::string nonceFor(const std::string& address) {
        return text(data(call("web3/wallet/getNonce", {{"walletAddress", address}})), "nonce");
    }
    // Goes the whole way of a wallet login. The nonce is asked for first because the signature is
    // made from it, and each call takes a new one, so a test may log in repeatedly.
    wjson::object walletLogin(const std::string& address, const std::string& category = "MetaMask") {
        const auto nonce = nonceFor(address);
        return call("web3/wallet/login", {{"walletAddress", address},
                                          {"nonce", nonce},
                                          {"signature", signedBy(address, nonce)},
                                          {"walletCategory", category},
                                          {"chainId", "1"}});
    }
    // Logs the demo account in on the model itself, without the routes. The token of the login
    // step becomes the session's token once confirmLogin accepts the code, which is read back with
    // lastCode. If a step is refused, std::get throws and the test fails there.
    Accounts::Session demoSession() {
        auto& accounts = exchange.accounts().model();
        const std::string mail(Accounts::kDemoEmail);
        const auto step = accounts.startLogin(mail, "", std::string(Accounts::kDemoPassword), {});
        const auto token = std::get<Accounts::Step>(step).token;
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.sendStepCode(token, "", mail, false, true)));
        const auto session = accounts.confirmLogin(token, "3", accounts.lastCode(mail));
        return Accounts::Session{token, std::get<Accounts::Session>(session).quickToken};
    }

    ExchangeSim::Exchange exchange{{.seed = 5}};
};

TEST_F(WalletRoutes, AnUnboundWalletRegistersOnceWithItsCodeAndThenLogsInAsThatAccount) {
    const auto first = data(walletLogin(kWalletA, "Token Pocket"));
    // An unbound wallet gets no session from its signature, just the code to register with.
    EXPECT_EQ(first.at("isBind").as_int64(), 0);
    const std::string bindCode = text(first, "code");
    ASSERT_FALSE(bindCode.empty());

    const auto registered = call("web3/wallet/register", {{"web3BindCode", bindCode}});
    ASSERT_EQ(code(registered), "0");
    const auto account = data(registered);
    EXPECT_NE(text(account, "token"), text(account, "quicktoken")) << "the quick token is its own";
    // The register call above used the code up; a second use is answered like an expired step.
    EXPECT_EQ(code(call("web3/wallet/register", {{"web3BindCode", bindCode}})), std::string(Accounts::kStepExpired));

    const auto again = data(walletLogin(kWalletA, "Token Pocket"));
    EXPECT_EQ(again.at("isBind").as_int64(), 1);
    EXPECT_EQ(text(again, "type"), "0") << "no protection switched on";
    // With type "0" the token is enough, and no code is sent along.
    const auto session = call("web3/wallet/confirm_login", {{"token", text(again, "token")}});
    ASSERT_EQ(code(session), "0");
    const auto list = data(call("web3/wallet/bind_list", {}, text(data(session), "token"), "GET"));
    // Index 1 is the place of Token Pocket, the app this wallet logged in with.
    EXPECT_EQ(text(list.at("list").as_array()[1].as_object(), "walletAddress"), kWalletA);
}

TEST_F(WalletRoutes, ABindNeedsTheSignedNonceAndTheAccountsCodeAndUnbindingItsCode) {
    const auto session = demoSession();
    auto& accounts = exchange.accounts().model();
    const std::string mail(Accounts::kDemoEmail);
    const auto list = data(call("web3/wallet/bind_list", {}, session.token, "GET"));
    const std::string factor = std::to_string(list.at("type").as_int64());
    ASSERT_EQ(factor, accounts.securityFactorOf(mail));
    // Asks for a code on the channel of the account's factor: by SMS for "2", otherwise by mail.
    // The code must come by the same channel that target names below, or lastCode would look in
    // the wrong place.
    const auto sendCode = [&] {
        return code(call(factor == "2" ? "v4/common/smsValidCode" : "v4/common/emailValidCode",
                         {{"operationType", "41"}}, session.token));
    };

    auto nonce = nonceFor(kWalletB);
    // The signature and the code are both lacking, and the answer names the signature: the proof
    // is judged before the code. The nonce fetched above is not sent, so it is still good for the
    // next call.
    EXPECT_EQ(
        code(call("web3/wallet/bind", {{"authCode", ""}, {"walletAddress", kWalletB}, {"walletCategory", "MetaMask"}},
                  session.token)),
        std::string(Accounts::kBadSignature))
        << "no proof, no bind";
    // The proof is right this time, which leaves the code as the reason for the refusal.
    EXPECT_EQ(code(call("web3/wallet/bind",
                        {{"authCode", "000000"},
                         {"walletAddress", kWalletB},
                         {"walletCategory", "MetaMask"},
                         {"nonce", nonce},
                         {"signature", signedBy(kWalletB, nonce)}},
                        session.token)),
              std::string(Accounts::kWrongCode));
    ASSERT_EQ(sendCode(), "0");
    const std::string target = factor == "2" ? std::get<Accounts::Profile>(accounts.profileOf(mail)).mobile : mail;
    // A nonce serves for one presentation, so the retry needs another.
    nonce = nonceFor(kWalletB);
    EXPECT_EQ(code(call("web3/wallet/bind",
                        {{"authCode", accounts.lastCode(target)},
                         {"walletAddress", kWalletB},
                         {"walletCategory", "MetaMask"},
                         {"nonce", nonce},
                         {"signature", signedBy(kWalletB, nonce)}},
                        session.token)),
              "0");
    const auto bound = data(call("web3/wallet/bind_list", {}, session.token, "GET")).at("list").as_array();
    const auto row = bound[0].as_object();
    EXPECT_EQ(row.at("bindStatus").as_int64(), 1);
    const std::string bindId = text(row, "id");

    // Unbinding takes no signature, but an empty code is refused even from the session that made
    // the binding.
    EXPECT_EQ(code(call("web3/wallet/unbind", {{"authCode", ""}, {"bindId", bindId}}, session.token)),
              std::string(Accounts::kWrongCode));
    // The unbinding gets a code of its own, sent after the one the bind used.
    ASSERT_EQ(sendCode(), "0");
    EXPECT_EQ(
        code(call("web3/wallet/unbind", {{"authCode", accounts.lastCode(target)}, {"bindId", bindId}}, session.token)),
        "0");
    EXPECT_FALSE(exchange.walletLinks().accountOf(kWalletB));
}

// With the login protection on, a bound wallet's login asks for the account's factor.
TEST_F(WalletRoutes, TheProtectionSwitchDecidesWhetherAWalletLoginAsksASecondFactor) {
    const auto session = demoSession();
    const std::string mail(Accounts::kDemoEmail);
    // Bound directly on the model, since the proof and the code of a bind are not the matter here.
    ASSERT_EQ(exchange.walletLinks().bind(mail, "MetaMask", kWalletA), WalletLinks::Refusal::none);
    EXPECT_EQ(text(data(walletLogin(kWalletA)), "type"), "0");
    ASSERT_EQ(code(call("three/party/login-protection/open", {}, session.token)), "0");
    // The wallet and the call are the same as before the switch; type now names the factor to be
    // asked instead of "0".
    EXPECT_EQ(text(data(walletLogin(kWalletA)), "type"), exchange.accounts().model().securityFactorOf(mail));
    const auto nonce = nonceFor(kWalletA);
    // A second factor does not stand in for the signature: without one the login is refused at
    // once.
    EXPECT_EQ(code(call("web3/wallet/login", {{"walletAddress", kWalletA},
                                              {"nonce", nonce},
                                              {"signature", ""},
                                              {"walletCategory", "MetaMask"},
                                              {"chainId", "1"}})),
              std::string(Accounts::kBadSignature));
}

}  // namespace

// A wallet without an account may register a new one by mail: the finished
// registration holds the wallet, and a bind code serves only once.
TEST_F(WalletRoutes, ARegistrationCarryingTheBindCodeLinksTheWalletToTheNewAccount) {
    const std::string bindCode = text(data(walletLogin(kWalletB)), "code");
    ASSERT_FALSE(bindCode.empty());
    auto& accounts = exchange.accounts().model();
    const std::string mail = "fresh-wallet@trovane.example";
    // The bind code goes in at the first step and is not passed again, so the registration has to
    // carry it to the end.
    ASSERT_TRUE(std::holds_alternative<Accounts::Done>(accounts.beginRegistration(mail, "", {}, bindCode)));
    ASSERT_TRUE(std::holds_alternative<Accounts::Done>(accounts.sendRegistrationCode(mail)));
    ASSERT_TRUE(std::holds_alternative<Accounts::Done>(accounts.checkRegistrationCode(mail, accounts.lastCode(mail))));
    EXPECT_FALSE(exchange.walletLinks().accountOf(kWalletB)) << "nothing is linked before the password";
    ASSERT_TRUE(std::holds_alternative<Accounts::Session>(accounts.completeRegistration(mail, "abcd1234", "abcd1234")));
    EXPECT_EQ(exchange.walletLinks().accountOf(kWalletB), std::optional<std::string>(mail));
    // Completing the registration used the code up, so the register route cannot make another
    // account with it.
    EXPECT_EQ(code(call("web3/wallet/register", {{"web3BindCode", bindCode}})), std::string(Accounts::kStepExpired));
}
