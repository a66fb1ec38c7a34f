/*
 * Exercises the current user from login through profile fetch, saving, restoring and logout. The
 * fixture joins host calls and posted notifications in a single log, so tests can check their
 * order across both channels. Tokens go through XUserDefault and savedLoginToken, while the
 * profile is kept as data under "userInfo" in the user defaults. The entity held by
 * UserInfoEntity::entity() is state shared by all of these calls, so most tests install their own
 * user there before calling dealEntity. The last test runs the same path over HTTP against a
 * simulated exchange.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::UserDefaults;
using platform::Value;

namespace {

// Logs what the current user asks of the features above it.
class LoggingUserInfoHost final : public UserInfoHost {
public:
    // Keeps a reference and no copy, so the vector passed in must outlive the host.
    explicit LoggingUserInfoHost(std::vector<std::string>& log) : log_(log) {}
    void fetchFavorites() override { log_.push_back("favourites"); }
    void setContractAccount(const std::optional<std::string>& token, const std::string& inviteUrl) override {
        log_.push_back("contract:" + token.value_or("none") + ":" + inviteUrl);
    }

private:
    std::vector<std::string>& log_;
};

class CurrentUser : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("userinfo");
        // The observers write into the same log as the host. That is what lets a test see, for
        // example, that "favourites" came before "loginSuccessNotification".
        for (const char* name : {"loginSuccessNotification", "EXLoginSuccess", "EXGetUserInfoSuccess"}) {
            tokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this, name](const platform::Notification&) { log.push_back(name); }));
        }
    }
    // The text must parse to a JSON object, because both the parse result and the object are
    // dereferenced unchecked.
    static UserInfoEntity reply(const char* json) {
        return UserInfoEntity::fromDictionary(*platform::json::parse(json)->object());
    }

    // Declared ahead of the host that refers to it: members are built in this order and destroyed
    // in reverse, so the log is there for the host's whole life.
    std::vector<std::string> log;
    std::vector<platform::ObserverToken> tokens;
    ScopedUserInfoHost host{std::make_shared<LoggingUserInfoHost>(log)};
    testsupport::ScopedTexts texts{[](const std::string& key) { return "L:" + key; }};
};

}  // namespace

TEST_F(CurrentUser, ReplyFillsUidFromIdAndCompanyRecords) {
    auto u = reply(R"({"id": 1001, "nickName": "n", "authLevel": "1", "googleStatus": "1",
        "userCompanyInfo": {"status": "3"}, "otcCompanyInfo": {"applyStatus": 2}, "dict": {"x": 1}})");
    // The id arrives as a number and is kept as text; applyStatus 2 becomes "2" in the same way.
    EXPECT_EQ(u.uid, "1001");
    EXPECT_EQ(u.userCompanyInfoModel.status, "3");
    EXPECT_EQ(u.otcCompanyInfoModel.applyStatus, "2");
    EXPECT_EQ(u.isOpenMobileCheck, "0");
    EXPECT_TRUE(u.otcBasicCheckPass());
    // Clearing the nickname is the only change between the two checks, so it alone turns the
    // result to false.
    u.nickName.clear();
    EXPECT_FALSE(u.otcBasicCheckPass());
    // No token saved: never editable, whatever the company status.
    EXPECT_FALSE(u.canEditOtcRealName());
    // Saving a token is the only change since the check above, so it alone makes the name
    // editable.
    EXPECT_TRUE(XUserDefault::setObject(Value("t"), "token"));
    EXPECT_TRUE(u.canEditOtcRealName());
}

TEST_F(CurrentUser, LoginStoresCredentialsForgetsProfileAndNotifiesLast) {
    EXPECT_TRUE(XUserDefault::setObject(Value("old@x"), "mobileNumber"));
    EXPECT_TRUE(XUserDefault::setObject(Value("bio"), "faceIdOrTouchIdPassword"));
    EXPECT_TRUE(XUserDefault::setObject(Value("q-old"), "quickToken"));
    UserInfoEntity::sharedInstance()->nickName = "before";

    // The same account logs in again with an empty quick token: the biometric password survives
    // and "q-old" is not overwritten by the empty text.
    UserInfoEntity::sharedInstance()->loginSuccess("t1", "", "old@x", "pwd");
    EXPECT_EQ(savedFaceIdOrTouchIdPassword(), "bio");
    EXPECT_EQ(XUserDefault::string("quickToken"), "q-old");
    EXPECT_EQ(savedLoginToken(), "t1");
    // The profile holding "before" is dropped at login, so no earlier user's data shows until a
    // new profile is installed.
    EXPECT_FALSE(UserInfoEntity::entity());
    EXPECT_EQ(log, (std::vector<std::string>{"favourites", "loginSuccessNotification"}));

    // Another account may not reuse the biometric credential; an empty account keeps the old one.
    UserInfoEntity::sharedInstance()->loginSuccess("t2", "q2", "new@x", "");
    EXPECT_EQ(savedFaceIdOrTouchIdPassword(), "");
    EXPECT_EQ(XUserDefault::string("mobileNumber"), "new@x");
    EXPECT_EQ(XUserDefault::string("quickToken"), "q2");
    UserInfoEntity::sharedInstance()->loginSuccess("t3", "", "", "");
    EXPECT_EQ(XUserDefault::string("mobileNumber"), "new@x");
    // These three entries read back through XUserDefault, yet none may appear in the plain
    // settings.
    for (const char* k : {"token", "quickToken", "faceIdOrTouchIdPassword"}) {
        EXPECT_FALSE(UserDefaults::standard().contains(k)) << k;
    }
}

TEST_F(CurrentUser, DealEntityPersistsRawValuesThenRewritesDisplayFields) {
    EXPECT_TRUE(XUserDefault::setObject(Value("live"), "token"));
    auto user = std::make_shared<UserInfoEntity>(
        reply(R"({"id": "7", "creditGrade": 0.8, "gesturePwd": "g-secret", "token": "stale", "lastLoginIp": ""})"));
    UserInfoEntity::entity() = user;
    user->dealEntity();
    // The shown grade is the discount in percent: (1 - 0.8) * 100 = 20.
    EXPECT_EQ(user->creditGrade, "20");
    EXPECT_EQ(user->lastLoginTime, "L:temp_none");
    EXPECT_EQ(user->lastLoginIp, "L:temp_none");
    // The saved login token wins over the "stale" one that came with the reply.
    EXPECT_EQ(user->token, "live");
    EXPECT_EQ(XUserDefault::getGesturePassword(""), "g-secret");

    // The saved profile keeps the server's grade but holds no secret in clear.
    auto data = UserDefaults::standard().data("userInfo");
    ASSERT_TRUE(data);
    const std::string saved(data->begin(), data->end());
    // Saving has to come before the display rewrite. If "20" were stored instead, the next
    // dealEntity after a restart would convert an already converted number.
    EXPECT_NE(saved.find("\"creditGrade\":\"0.8\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("g-secret"), std::string::npos);
    EXPECT_EQ(saved.find("live"), std::string::npos);

    // A restart restores it with the secret back and the token blank.
    UserInfoEntity::removeAllData();
    UserInfoEntity::getTmpDict();
    auto restored = UserInfoEntity::entity();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->uid, "7");
    // Restoring alone does not convert the grade, so the raw "0.8" is back rather than "20".
    EXPECT_EQ(restored->creditGrade, "0.8");
    EXPECT_EQ(restored->gesturePwd, "g-secret");
    EXPECT_EQ(restored->token, "");
    EXPECT_EQ(savedLoginToken(), "live");
}

TEST_F(CurrentUser, CreditGradeTable) {
    struct Case {
        const char* grade;
        const char* shown;
    };
    // Same formula at its edges: 0.95 gives 5 and 1 gives 0. An empty grade counts as 0, meaning
    // no discount, and gives 100.
    for (const auto& c : std::vector<Case>{{"0.95", "5"}, {"", "100"}, {"0", "100"}, {"1", "0"}}) {
        auto user = std::make_shared<UserInfoEntity>();
        user->creditGrade = c.grade;
        UserInfoEntity::entity() = user;
        user->dealEntity();
        EXPECT_EQ(user->creditGrade, c.shown) << c.grade;
    }
}

TEST_F(CurrentUser, UnreadableSavedProfileRestoresNothing) {
    // Two different failures are covered: first an entry of the wrong type, then real data whose
    // JSON is valid but is an array instead of an object.
    UserDefaults::standard().set("userInfo", Value("not data"));
    UserInfoEntity::getTmpDict();
    EXPECT_FALSE(UserInfoEntity::entity());
    const std::string bad = "[1]";
    UserDefaults::standard().setData("userInfo", Value::Data(bad.begin(), bad.end()));
    UserInfoEntity::getTmpDict();
    EXPECT_FALSE(UserInfoEntity::entity());
}

TEST_F(CurrentUser, LogoutRemovesTheTokenButKeepsTheProfile) {
    EXPECT_TRUE(XUserDefault::setObject(Value("t"), "token"));
    auto user = UserInfoEntity::sharedInstance();
    user->nickName = "n";
    user->token = "t";
    user->logout();
    EXPECT_FALSE(savedLoginToken());
    // Logout blanks the token on the very same object, so pointers held elsewhere still refer to
    // the current user.
    EXPECT_EQ(UserInfoEntity::sharedInstance(), user);
    EXPECT_EQ(user->token, "");
    // The host is told last, with no token and an empty invite address.
    EXPECT_EQ(log.back(), "contract:none:");
}

TEST_F(CurrentUser, ReloadTmpDictCopiesOnlyKnownEntries) {
    auto user = std::make_shared<UserInfoEntity>(reply(R"({"id": "1", "extraFlag": "1"})"));
    UserInfoEntity::entity() = user;
    user->reloadTmpDict("missing", Value("x"));
    EXPECT_TRUE(user->tmpDict.empty());
    // The value passed in is not used: the entry is copied from the reply, which holds "1" for
    // this key.
    user->reloadTmpDict("extraFlag", Value("ignored"));
    EXPECT_EQ(user->tmpDict.find("extraFlag")->toText(), "1");
}

TEST_F(CurrentUser, GetUserInfoAgainstTheExchangeInstallsProfileInOrder) {
    nettest::UIRecorder ui;
    ui.install();
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ASSERT_TRUE(exchange.start());
    ExchangeSim::Server& server = exchange.server();
    // The exchange has to know the token before the profile request carries it.
    exchange.api().setValidToken("tok-9");
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");

    UserInfoEntity::sharedInstance()->loginSuccess("tok-9", "q", "trader@x", "");
    bool done = false;
    UserInfoEntity::sharedInstance()->getUserInfo(
        [&] {
            log.push_back("success");
            done = true;
        },
        [&](const std::string& e) {
            log.push_back("failure:" + e);
            done = true;
        });
    // The success callback sets done before the contract call and the last two notifications are
    // logged, so the pending work must be run as well before the log is compared.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return done; }, 10.0));
    platform::RunLoop::runPending();
    exchange.stop();

    // The contract account is set before "EXLoginSuccess" goes out, so observers of that
    // notification run after the host has the token.
    EXPECT_EQ(log, (std::vector<std::string>{"favourites", "loginSuccessNotification", "success",
                                             "contract:tok-9:https://www.trovane.example/register?inviteCode=TV10001",
                                             "EXLoginSuccess", "EXGetUserInfoSuccess"}));
    auto user = UserInfoEntity::entity();
    ASSERT_TRUE(user);
    // A token that is no login is the demo account's.
    EXPECT_EQ(user->uid, "10001");
    EXPECT_EQ(user->nickName, "trader10001");
    EXPECT_EQ(user->token, "tok-9");
    EXPECT_TRUE(UserDefaults::standard().data("userInfo"));
    // The live token is a secret: in the credential store, never in the settings.
    EXPECT_EQ(platform::CredentialStore::standard().secret("tradehall.settings", "token"), "tok-9");
    EXPECT_FALSE(UserDefaults::standard().contains("token"));

    user->logout();
    EXPECT_FALSE(savedLoginToken());
    EXPECT_FALSE(platform::CredentialStore::standard().secret("tradehall.settings", "token"));
}
