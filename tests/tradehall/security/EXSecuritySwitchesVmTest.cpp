/*
 * Drives the security switches' model against a local exchange on which the demo account is really
 * signed in, so that passwords and codes are judged there. The fixture opens the session, puts its
 * token in the settings and fills the shared user record; the tests then change that record or the
 * stored quick logins, call the model and watch its callbacks. Results are compared with the
 * request counts of the exchange, which show whether a step was sent or stopped in the model.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/EXSecuritySwitchesVm.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using Form = std::map<std::string, std::string>;

// These live as long as the program, so the test tables may keep plain c_str() pointers into them.
const std::string kDemo(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kPassword(ExchangeSim::AccountEndpoints::kDemoPassword);
const std::string kGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);
constexpr const char* kOpenGesture = "auth/app/user/open_hand_one";
constexpr const char* kCloseGesture = "auth/app/user/close_hand";

// The switches' model against a local exchange, for the demo account (no
// phone, the authenticator on).
class SecuritySwitchesVm : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("securityswitchesvm");
        ui.install();
        ASSERT_TRUE(exchange.start());
        // The authenticator is turned on before the login starts, because the login's second step
        // is confirmed with its code.
        exchange.accounts().setGoogleAuth(kDemo, true);
        // A session of the demo account, opened on the exchange's side: the
        // gesture's steps check its password and codes.
        auto& accounts = exchange.accounts().model();
        const auto step = accounts.startLogin(kDemo, "", kPassword, {});
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Step>(step));
        const auto session = std::get<ExchangeSim::Accounts::Step>(step).token;
        ASSERT_TRUE(
            std::holds_alternative<ExchangeSim::Accounts::Session>(accounts.confirmLogin(session, "1", kGoogle)));
        // One token ties the sides together: the exchange accepts it, and the settings hold it for
        // the model's requests.
        exchange.api().setValidToken(session);
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = exchange.server().httpUrl("/");
        doctor->otcApi = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(session), "token"));
        // The user record is shared by the whole process and keeps what an earlier test wrote, so
        // the fields these tests lean on are set anew. They match the account at the exchange:
        // authenticator on, no phone.
        auto user = UserInfoEntity::sharedInstance();
        user->isOpenMobileCheck = "0";
        user->googleStatus = "1";
        user->mobileNumber.clear();
        user->uid = exchange.accounts().model().uidOf(kDemo);
        user->gesturePwd.clear();
        user->threePartyLoginAuthSwitch = 0;
        // Made last, once the hosts, the token and the user record are in place.
        vm = EXSecuritySwitchesVm::create();
        vm->onFail = [this](const std::string& text) { said.push_back(text); };
        vm->onGestureToken = [this](const std::string& token) { tokens.push_back(token); };
        vm->onGestureClosed = [this] { ++closed; };
    }
    void TearDown() override {
        // Time is moved on before the exchange stops, so that work still waiting on the loop runs
        // while its server is there.
        RunLoop::advance(4);
        exchange.stop();
    }
    std::uint64_t count(const char* path) { return exchange.api().requestCount(path); }
    // Lets replies and what they set off finish. A check that something did not happen means
    // little before this, since the loop may still hold it.
    static void drain() {
        RunLoop::runUntilQuiet(0.3);
        RunLoop::advance(0.1);
    }

    // Members go in reverse order, so the model is released before the recorder and the exchange
    // it works with.
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    nettest::UIRecorder ui;
    std::shared_ptr<EXSecuritySwitchesVm> vm;
    std::vector<std::string> said;
    std::vector<std::string> tokens;
    int closed = 0;
};

// The login protection turns the other way from the user's record at the
// exchange; the record and the notice follow only a change it took.
TEST_F(SecuritySwitchesVm, TheWalletProtectionFollowsOnlyAChangeTheExchangeTook) {
    struct Case {
        const char* what;
        int before;
        const char* path;
        int status;  // 0: the exchange answers as it does
        int after;
        const char* notice;
    };
    // The path must fit the state before: 0 asks for open, 1 for close. Each path is used normally
    // before the row that forces a 503 on it, so a forced status cannot spoil a row that should
    // succeed.
    const Case cases[] = {
        {"off turns on", 0, "three/party/login-protection/open", 0, 1, "third_account_verified_open"},
        {"on turns off", 1, "three/party/login-protection/close", 0, 0, "third_account_verified_close"},
        {"a refused opening leaves it off", 0, "three/party/login-protection/open", 503, 0, ""},
        {"a refused closing leaves it on", 1, "three/party/login-protection/close", 503, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = UserInfoEntity::sharedInstance();
        user->threePartyLoginAuthSwitch = c.before;
        vm->notice.clear();
        if (c.status) exchange.api().forceStatus(c.status, c.path);
        std::vector<bool> changed;
        // The callback points at this pass's vector and is set again in each pass, before the
        // toggle.
        vm->onProtectionChanged = [&](bool on) { changed.push_back(on); };
        const auto sent = count(c.path);
        vm->toggleWalletProtection();
        // The count shows only that the request has arrived; the drain after it lets the reply
        // reach the record and the notice.
        ASSERT_TRUE(RunLoop::runUntil([&] { return count(c.path) == sent + 1; }, 10));
        drain();
        EXPECT_EQ(user->threePartyLoginAuthSwitch, c.after);
        EXPECT_EQ(vm->notice, *c.notice ? securityText(c.notice) : std::string());
        // A refusal must not report a change, so that a switch on the screen stays where the
        // record is.
        EXPECT_EQ(changed.size(), c.status ? 0u : 1u);
    }
}

// The gesture sheet asks for what the account has on, and its form stops at
// the first missing field with nothing sent.
TEST_F(SecuritySwitchesVm, TheGestureSheetAsksForTheAccountsCodesAndStopsAtTheFirstMissing) {
    struct Case {
        const char* mobileCheck;
        const char* google;
        std::vector<std::string> keys;
        Form form;
        const char* said;
    };
    // A row gives the account's two checks, the sheet's fields in order and a form with something
    // missing. With the phone check on and the authenticator off, a form holding just a password
    // is stopped for the phone code; the authenticator is not asked for.
    const Case cases[] = {
        {"0", "0", {"password"}, {}, "common_tip_inputLoginPwd"},
        {"1", "0", {"password", "mobile"}, {{"password", "x"}}, "personal_tip_inputPhoneCode"},
        {"0", "1", {"password", "googleCode"}, {{"password", "x"}}, "common_tip_googleAuth"},
        // The authenticator is asked before the phone, and both before the password.
        {"1", "1", {"password", "mobile", "googleCode"}, {}, "common_tip_googleAuth"},
        {"1", "1", {"password", "mobile", "googleCode"}, {{"googleCode", "1"}}, "personal_tip_inputPhoneCode"},
        {"1",
         "1",
         {"password", "mobile", "googleCode"},
         {{"googleCode", "1"}, {"mobile", "2"}},
         "common_tip_inputLoginPwd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mobileCheck << c.google << " " << c.said);
        auto user = UserInfoEntity::sharedInstance();
        user->isOpenMobileCheck = c.mobileCheck;
        user->googleStatus = c.google;
        std::vector<std::string> keys;
        // The fields follow the user record at the time of the call, so one model serves all the
        // rows.
        for (const auto& row : vm->gestureRows()) keys.push_back(row->key);
        EXPECT_EQ(keys, c.keys);
        said.clear();
        vm->submitGesture(c.form);
        // The message is there without running the loop, as the form is checked before anything is
        // sent. Exactly one is expected, even for the empty form that lacks three fields.
        EXPECT_EQ(said, std::vector<std::string>{securityText(c.said)});
    }
    // A request sent by mistake gets the time to arrive, so that the zero below means none was
    // made.
    drain();
    EXPECT_EQ(count(kOpenGesture) + count(kCloseGesture), 0u);
}

// With no gesture stored the form opens one and hands on the exchange's
// token; with one stored it closes it, and the stored gesture is gone.
TEST_F(SecuritySwitchesVm, TheGestureFormOpensOrClosesByWhatIsStored) {
    struct Case {
        const char* what;
        const char* stored;
        const char* password;
        const char* path;
        bool opened;
        bool shut;
    };
    // What is stored picks the path, and the password decides the outcome. The wrong password is
    // not caught in the model: it is sent, and the exchange refuses it.
    const Case cases[] = {
        {"none stored opens", "", kPassword.c_str(), kOpenGesture, true, false},
        {"a wrong password opens nothing", "", "Wrong2026pass", kOpenGesture, false, false},
        {"one stored closes", "digest", kPassword.c_str(), kCloseGesture, false, true},
        {"a wrong password keeps it", "digest", "Wrong2026pass", kCloseGesture, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This settings entry is what gestureSet() reads, and an empty text counts as no gesture.
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(c.stored), "gesturesPassword"));
        tokens.clear();
        closed = 0;
        vm->notice.clear();
        EXPECT_EQ(EXSecuritySwitchesVm::gestureSet(), *c.stored != '\0');
        const auto sent = count(c.path);
        // The authenticator code is right in all rows, which leaves the password as the one reason
        // for a refusal. No phone code is given because the fixture leaves that check off.
        vm->submitGesture({{"password", c.password}, {"googleCode", kGoogle}});
        ASSERT_TRUE(RunLoop::runUntil([&] { return count(c.path) == sent + 1; }, 10));
        drain();
        // The toasts shown so far are printed on a failure, as they may tell why the exchange
        // refused.
        EXPECT_EQ(tokens.size(), c.opened ? 1u : 0u) << testing::PrintToString(ui.toasts);
        if (c.opened && !tokens.empty()) {
            EXPECT_FALSE(tokens.front().empty());
        }
        EXPECT_EQ(closed, c.shut ? 1 : 0);
        // An accepted opening stores nothing yet: it only hands on the token, so the first row
        // still reads as not set. The stored gesture goes only when the exchange has taken the
        // closing.
        EXPECT_EQ(EXSecuritySwitchesVm::gestureSet(), *c.stored != '\0' && !c.shut);
        // Only a closing leaves a notice; after an opening it stays empty and the token is the
        // sign of success.
        EXPECT_EQ(vm->notice, c.shut ? securityText("login_tip_gestureClosed") : std::string());
    }
}

// One quick login at a time: turning one on while the other is stored is refused.
TEST_F(SecuritySwitchesVm, OneQuickLoginAtATime) {
    struct Case {
        const char* row;
        bool on;
        const char* gesture;
        const char* biometric;
        bool refused;
    };
    // Turning one off is never refused, whatever else is stored. Face and fingerprint share one
    // stored entry, so the gesture stands against both: with "digest" stored, turning the face on
    // is refused, while turning the fingerprint off is not.
    const Case cases[] = {
        {"login_text_gesture", true, "", "100", true},   {"login_text_gesture", true, "", "", false},
        {"login_text_gesture", false, "", "100", false}, {"login_text_face", true, "digest", "", true},
        {"login_text_fingerprint", true, "", "", false}, {"login_text_fingerprint", false, "digest", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.on);
        // Both entries are written for each row, an empty text clearing what the row before left.
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(c.gesture), "gesturesPassword"));
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(c.biometric), "faceIdOrTouchIdPassword"));
        // The answer is the text to show, empty when the switch may turn; nothing is sent to find
        // it.
        EXPECT_EQ(EXSecuritySwitchesVm::fastLoginConflict(c.row, c.on),
                  c.refused ? securityText("login_tip_otherFastLoginIsActive") : std::string());
    }
}

}  // namespace
}  // namespace Tradehall
