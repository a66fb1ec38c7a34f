#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <variant>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/security/AccountDeletion.hpp"
#include "exchange-sim/security/GestureLocks.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "tests/support/SignedCall.hpp"

namespace sjson = boost::json;

namespace {

using ExchangeSim::Accounts;
using ExchangeSim::GestureLocks;

TEST(GestureLocks, APatternIsFiveToNineDistinctPoints) {
    struct Row {
        const char* pattern;
        bool ok;
    };
    for (const Row row : {Row{"1234", false}, Row{"12345", true}, Row{"123456789", true}, Row{"1234567891", false},
                          Row{"12315", false}, Row{"01234", false}, Row{"12a45", false}, Row{"", false}}) {
        EXPECT_EQ(GestureLocks::patternAcceptable(row.pattern), row.ok) << row.pattern;
    }
}

TEST(GestureLocks, TheFifthWrongPatternInARowClearsTheLockAndARightOneResetsTheCount) {
    GestureLocks locks;
    const auto digest = locks.set("a@x.example", "20001", "14789");
    // What the profile shows is keyed with the exchange's secret: not the
    // pattern, and not the same for another account drawing the same pattern.
    EXPECT_EQ(digest.find("14789"), std::string::npos);
    EXPECT_NE(digest, locks.set("b@x.example", "20002", "14789"));
    EXPECT_TRUE(locks.digestMatches("20001", digest));
    EXPECT_FALSE(locks.digestMatches("20002", digest));

    for (int left : {4, 3}) {
        const auto check = locks.check("a@x.example", "12345");
        EXPECT_EQ(check.verdict, GestureLocks::Verdict::wrong);
        EXPECT_EQ(check.triesLeft, left);
    }
    EXPECT_EQ(locks.check("a@x.example", "14789").verdict, GestureLocks::Verdict::unlocked);
    for (int left : {4, 3, 2, 1}) EXPECT_EQ(locks.check("a@x.example", "98765").triesLeft, left);
    EXPECT_EQ(locks.check("a@x.example", "98765").verdict, GestureLocks::Verdict::lockedOut);
    EXPECT_FALSE(locks.isSet("a@x.example"));
    EXPECT_EQ(locks.check("a@x.example", "14789").verdict, GestureLocks::Verdict::noLock);
    EXPECT_TRUE(locks.isSet("b@x.example"));
}

// The exchange as the program meets it: signed calls with a session.
class SecurityRoutes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    sjson::object call(const std::string& path, sjson::object params, const std::string& token = "") {
        return simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params), .token = token});
    }
    static std::string code(const sjson::object& reply) { return std::string(reply.at("code").as_string()); }

    // A fresh e-mail account, registered as the program registers one.
    Accounts::Session registerFresh(const std::string& mail) {
        auto& accounts = exchange.accounts().model();
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.beginRegistration(mail, "", {})));
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.sendRegistrationCode(mail)));
        EXPECT_TRUE(
            std::holds_alternative<Accounts::Done>(accounts.checkRegistrationCode(mail, accounts.lastCode(mail))));
        auto session = accounts.completeRegistration(mail, "Fresh2026pass", "Fresh2026pass");
        EXPECT_TRUE(std::holds_alternative<Accounts::Session>(session));
        return std::get<Accounts::Session>(session);
    }
    std::string uidOf(const std::string& token) {
        return std::to_string(call("common/user_info", {}, token).at("data").as_object().at("id").as_int64());
    }

    ExchangeSim::Exchange exchange{{.seed = 5}};
};

TEST_F(SecurityRoutes, ALockSetWithThePasswordUnlocksAQuickLoginAndLocksOutAtTheFifthWrongPattern) {
    const std::string mail = "lock@trovane.example";
    const auto session = registerFresh(mail);
    const std::string uid = uidOf(session.token);
    EXPECT_EQ(code(call("auth/app/user/open_hand_one",
                        {{"loginPwd", "Wrong2026pass"}, {"nativePwd", "Wrong2026pass"}, {"uid", uid}}, session.token)),
              std::string(Accounts::kWrongPassword));
    const auto step =
        call("auth/app/user/open_hand_one",
             {{"loginPwd", "Fresh2026pass"}, {"nativePwd", "Fresh2026pass"}, {"uid", uid}}, session.token);
    ASSERT_EQ(code(step), "0");
    const std::string gesToken(step.at("data").as_object().at("token").as_string());
    EXPECT_EQ(code(call("auth/app/user/open_hand_two", {{"token", gesToken}, {"handPwd", "1478"}}, session.token)),
              "10001");
    EXPECT_EQ(code(call("auth/app/user/open_hand_two", {{"token", gesToken}, {"handPwd", "14789"}}, session.token)),
              "0");
    // The step token is good once.
    EXPECT_NE(code(call("auth/app/user/open_hand_two", {{"token", gesToken}, {"handPwd", "14789"}}, session.token)),
              "0");
    const auto profile = call("common/user_info", {}, session.token).at("data").as_object();
    const std::string digest(profile.at("gesturePwd").as_string());
    EXPECT_GT(digest.size(), 2u);
    EXPECT_EQ(
        sjson::value_to<int>(
            call("common/gesturePwd", {{"uid", uid}, {"gesturePwd", digest}}).at("data").as_object().at("isPass")),
        1);

    const auto right = call("app-auth/user/hand_login", {{"quicktoken", session.quickToken}, {"handPwd", "14789"}});
    ASSERT_EQ(code(right), "0");
    EXPECT_TRUE(exchange.accounts().accountOfToken(std::string(right.at("data").as_object().at("token").as_string())));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(code(call("app-auth/user/hand_login", {{"quicktoken", session.quickToken}, {"handPwd", "98765"}})),
                  GestureLocks::kWrongPattern);
    }
    EXPECT_EQ(code(call("app-auth/user/hand_login", {{"quicktoken", session.quickToken}, {"handPwd", "98765"}})),
              GestureLocks::kLockedOut);
    // Locked out, the right pattern opens nothing any more.
    EXPECT_EQ(code(call("app-auth/user/hand_login", {{"quicktoken", session.quickToken}, {"handPwd", "14789"}})),
              GestureLocks::kNoLock);
    // The clean-up needs the quick token of that uid; then the quick token is gone.
    EXPECT_NE(code(call("user/clean_handPwd", {{"uid", "1"}, {"quicktoken", session.quickToken}})), "0");
    EXPECT_EQ(code(call("user/clean_handPwd", {{"uid", uid}, {"quicktoken", session.quickToken}})), "0");
    EXPECT_FALSE(exchange.accounts().model().accountOfQuickToken(session.quickToken));
}

TEST_F(SecurityRoutes, AFreshAccountMeetsTheConditionsAndOnceDeletedCannotLogIn) {
    const std::string mail = "leaving@trovane.example";
    const auto session = registerFresh(mail);
    EXPECT_EQ(call("getDeleteAccountStatus", {}, session.token).at("data").at("deleteAccount"), "1");
    const auto conditions = call("cancellation/verification", {}, session.token).at("data").as_object();
    for (const char* key :
         {"verifyGeneralOrder", "verifyOutboundTransaction", "verifyContract", "verifyAssets", "verifyLeverOrder"}) {
        EXPECT_EQ(conditions.at(key).as_int64(), 1) << key;
    }
    // The e-mail code is asked for the account's own address, which the request does not name.
    EXPECT_EQ(code(call("user/deleteAccount", {{"emailAuthCode", "000000"}}, session.token)),
              std::string(Accounts::kWrongCode));
    EXPECT_TRUE(exchange.accounts().hasAccount(mail));
    EXPECT_EQ(code(call("v4/common/emailValidCode", {{"operationType", "30"}}, session.token)), "0");
    const auto deleted =
        call("user/deleteAccount", {{"emailAuthCode", exchange.accounts().lastCode(mail)}}, session.token);
    ASSERT_EQ(code(deleted), "0");
    EXPECT_FALSE(std::string(deleted.at("msg").as_string()).empty());
    EXPECT_FALSE(exchange.accounts().hasAccount(mail));
    EXPECT_TRUE(exchange.accountDeletion().closed(mail));
    EXPECT_FALSE(exchange.accounts().accountOfToken(session.token));
    const auto login = exchange.accounts().model().startLogin(mail, "", "Fresh2026pass", {});
    ASSERT_TRUE(std::holds_alternative<Accounts::Refusal>(login));
    EXPECT_EQ(std::get<Accounts::Refusal>(login).code, Accounts::kWrongAccount);
    EXPECT_FALSE(std::holds_alternative<Accounts::Session>(exchange.accounts().model().quickLogin(session.quickToken)));
}

// The conditions read what the account holds: a P2P trade under way keeps
// it from meeting them.
TEST_F(SecurityRoutes, AP2PTradeUnderWayDoesNotMeetTheConditions) {
    const std::string mail = "holding@trovane.example";
    const auto session = registerFresh(mail);
    const auto conditionOf = [&](const char* key) {
        return call("cancellation/verification", {}, session.token).at("data").at(key).as_int64();
    };
    ASSERT_EQ(conditionOf("verifyOutboundTransaction"), 1);
    ASSERT_EQ(conditionOf("verifyAssets"), 1);
    const auto offered = exchange.otc().search({.side = "BUY", .coin = "USDT", .payCoin = "CNY"});
    ASSERT_FALSE(offered.adverts.empty());
    const auto& advert = offered.adverts.front();
    const auto total = Keelbase::Decimal::parse(advert.minTrade);
    const auto volume = total.divide(Keelbase::Decimal::parse(advert.price),
                                     Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down});
    const auto placed = exchange.otcOrders().place(uidOf(session.token), advert.id, "buy", total.toString(),
                                                   volume.toString(), advert.price);
    ASSERT_EQ(placed.code, "") << placed.msg;
    EXPECT_EQ(conditionOf("verifyOutboundTransaction"), 0) << "an unpaid order is a trade under way";
    EXPECT_EQ(code(call("user/deleteAccount", {}, session.token)), ExchangeSim::AccountDeletion::kConditionsUnmet);
}

TEST_F(SecurityRoutes, DeletionIsRefusedWhileNotOfferedAndAnUnmetConditionKeepsTheAccount) {
    const std::string mail = "staying@trovane.example";
    const auto session = registerFresh(mail);
    exchange.accountDeletion().setOffered(false);
    EXPECT_EQ(call("getDeleteAccountStatus", {}, session.token).at("data").at("deleteAccount"), "0");
    EXPECT_NE(code(call("user/deleteAccount", {}, session.token)), "0");
    EXPECT_TRUE(exchange.accounts().hasAccount(mail));

    ExchangeSim::AccountDeletion held([](const std::string&, const std::string&) {
        ExchangeSim::AccountDeletion::Conditions c;
        c.verifyGeneralOrder = 0;
        return c;
    });
    EXPECT_FALSE(held.conditions("t", mail).allMet());
    EXPECT_TRUE(ExchangeSim::AccountDeletion::Conditions{}.allMet());
}

}  // namespace
