// Quick re-login and the scanned web login against a local exchange: what
// each sends, what the screen is told after the exchange took it or refused
// it, and that a second tap while one is out sends nothing.
#include "tradehall/account/login/EXReLoginVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tradehall/account/login/EXWebLoginVm.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {
namespace quickwebloginvm {

using platform::RunLoop;

using logintest::kDemo;
using logintest::kPassword;
const std::string kGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);
constexpr const char* kQuickPath = "app-auth/user/quick_login";
constexpr const char* kQrInfoPath = "get_ip_by_qrcode";
constexpr const char* kQrConfirmPath = "confirm_pc_login";

class QuickAndWebLoginVm : public logintest::LoginModelTest {
protected:
    QuickAndWebLoginVm() : LoginModelTest("quickwebloginvm") {}
    // A session of the demo account opened on the exchange's side: the first
    // step's token is the session, the confirmation gives the quick token.
    ExchangeSim::Accounts::Session demoSession() {
        exchange.accounts().setGoogleAuth(kDemo, true);
        auto& accounts = exchange.accounts().model();
        const auto step = accounts.startLogin(kDemo, "", kPassword, {});
        EXPECT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Step>(step));
        const auto token = std::get<ExchangeSim::Accounts::Step>(step).token;
        const auto confirmed = accounts.confirmLogin(token, "1", kGoogle);
        EXPECT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Session>(confirmed));
        return {token, std::get<ExchangeSim::Accounts::Session>(confirmed).quickToken};
    }

};

// The quick token the exchange takes logs in and keeps biometric login on;
// one it refuses, or none stored, turns it off and hands over to the full
// login, with nothing sent for a missing token.
TEST_F(QuickAndWebLoginVm, TheQuickTokenLogsInOrBiometricLoginGoesOff) {
    struct Case {
        const char* what;
        bool stored;
        const char* refusal;  // the exchange's refusal of quick logins, "" none
        bool sent;
        bool loggedIn;
    };
    const std::vector<Case> cases = {
        {"a token the exchange takes", true, "", true, true},
        {"a token the exchange refuses", true, ExchangeSim::Accounts::kQuickRefused.data(), true, false},
        {"no token stored", false, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto session = demoSession();
        exchange.accounts().setQuickRefusal(c.refusal);
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(""), "token"));
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword"));
        if (c.stored) {
            ASSERT_TRUE(XUserDefault::setObject(platform::Value(session.quickToken), "quickToken"));
        } else {
            ASSERT_TRUE(XUserDefault::removeObject("quickToken"));
        }
        flow.dismissals = 0;
        int gaveUp = 0;
        auto vm = EXReLoginVm::create();
        vm->onGaveUp = [&] { ++gaveUp; };
        const auto before = api->requestCount(kQuickPath);
        EXPECT_EQ(vm->checkPassed(), c.sent);
        if (c.sent) {
            EXPECT_FALSE(vm->checkPassed()) << "the first is still out";
        }
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->inFlight(); }, testsupport::kWait));
        RunLoop::runFor(0.5);
        EXPECT_EQ(api->requestCount(kQuickPath), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(api->lastRequest(kQuickPath)->textParam("quicktoken"), session.quickToken);
        }
        EXPECT_EQ(gaveUp, c.loggedIn ? 0 : 1);
        EXPECT_EQ(flow.dismissals, c.loggedIn ? 1 : 0);
        EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword").value_or(""), c.loggedIn ? "100" : "");
        EXPECT_EQ(XUserDefault::string("quickToken").has_value(), c.loggedIn);
        EXPECT_EQ(!XUserDefault::string("token").value_or("").empty(), c.loggedIn);
        EXPECT_EQ(flow.successes.empty(), !c.loggedIn);
        flow.successes.clear();
        logintest::answerWhatIsInFlight();
    }
}

// A code the exchange issued names its computer and is confirmed once; the
// confirmation then closes. A code it never issued names none and the
// screen stays; one confirmed already is over, and the screen closes too.
TEST_F(QuickAndWebLoginVm, AScannedWebLoginNamesItsComputerAndIsConfirmedOnce) {
    const auto session = demoSession();
    api->setValidToken(session.token);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(session.token), "token"));
    struct Case {
        const char* what;
        bool issued;
        bool confirmedBefore;
        bool found;
        bool confirmed;
        int finished;
    };
    const std::vector<Case> cases = {
        {"an issued code", true, false, true, true, 1},
        {"a code never issued", false, false, false, false, 0},
        {"a code confirmed already", true, true, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto id = c.issued ? exchange.accounts().openQrLogin() : std::string("https://trovane.example/p/7");
        if (c.confirmedBefore) {
            ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(
                exchange.accounts().model().confirmQrLogin(session.token, id)));
        }
        auto vm = EXWebLoginVm::create(id);
        int finished = 0;
        vm->onFinished = [&] { ++finished; };
        std::vector<EXQRLoginModel> found;
        const auto looked = api->requestCount(kQrInfoPath);
        ASSERT_TRUE(vm->lookUp([&](const EXQRLoginModel& info) { found.push_back(info); }));
        ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount(kQrInfoPath) > looked; }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.3);
        EXPECT_EQ(api->lastRequest(kQrInfoPath)->textParam("qrcodeId"), id) << "the text goes as scanned";
        ASSERT_EQ(found.size(), c.found ? 1u : 0u) << testing::PrintToString(ui.toasts);
        if (c.found) {
            EXPECT_EQ(found[0].ipAddress, "127.0.0.1");
            EXPECT_EQ(found[0].equipment, "Desktop browser");
        }

        const auto sent = api->requestCount(kQrConfirmPath);
        ASSERT_TRUE(vm->confirm());
        EXPECT_FALSE(vm->confirm()) << "the first is still out";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->inFlight(); }, testsupport::kWait));
        RunLoop::runFor(1.0);
        EXPECT_EQ(api->requestCount(kQrConfirmPath), sent + 1);
        EXPECT_EQ(exchange.accounts().qrConfirmed(id), c.confirmed);
        EXPECT_EQ(finished, c.finished);
    }
    EXPECT_FALSE(EXWebLoginVm::create("")->confirm()) << "an empty code sends nothing";
}

}  // namespace quickwebloginvm
}  // namespace Tradehall
