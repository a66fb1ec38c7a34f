/*
 * Exercises input validators, the choice and presentation of login forms, what happens to the open
 * screens when a session ends, and the text of coin and fiat amounts. Validators and formatting
 * are called directly with tables of input and expected result. The login tests run against a fake
 * UI that records forms and holds back the end of each presentation until the test releases it.
 * Only the gesture test starts the simulated exchange, since that form depends on a server reply.
 * Stored values and shared objects carry over between the rows of a table, so each row sets those
 * it depends on.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/shell/tools/FakeBusinessToolsUI.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;

TEST(BusinessToolsValidators, PasswordRule) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A password needs 8 to 20 characters with at least one letter and one digit. Symbols such as
    // ! and ( are accepted but not required, while a space or a dot is refused.
    const std::vector<Case> cases{
        {"12345678", false},
        {"abcdefgh", false},
        {"abc12345", true},
        {"abc1234!", true},
        {"Ab(1)*&^%", true},
        {"abc1234", false},                // 7
        {"abc12345678901234567", true},    // 20
        {"abc123456789012345678", false},  // 21
        {"abc 12345", false},
        {"abc.12345", false},
        {"", false},
        {"ABCdef12", true},  // case-insensitive letters
    };
    // The input is printed on failure, as all rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(BusinessTools::checkPasswordRule(c.text), c.ok) << c.text;
}

TEST(BusinessToolsValidators, EmailRule) {
    struct Case {
        std::string text;
        bool ok;
    };
    // The rows probe both sides of each limit. A last label of 25 letters passes and one of 26
    // fails; an address of 99 characters passes and one of 102 fails. A numeric host is accepted
    // in square brackets.
    const std::vector<Case> cases{
        {"a@b.c", false},  // the last label needs two letters
        {"a@b.co", true},
        {"a@bc", false},
        {"ab@c", false},  // under 5 characters
        {"user.name-1@mail.example.com", true},
        {"user@example.museum", true},  // a top-level label longer than four letters
        {"next@trovane.example", true},
        {"user@ex." + std::string(25, 'a'), true},
        {"user@ex." + std::string(26, 'a'), false},
        {"user@example.info", true},
        {"user@[192.168.1.20]", true},
        {"user@@example.com", false},
        {std::string(92, 'a') + "@ex.com", true},   // 99
        {std::string(95, 'a') + "@ex.com", false},  // 102
    };
    for (const auto& c : cases) EXPECT_EQ(BusinessTools::isValidEmail(c.text), c.ok) << c.text;
}

TEST(BusinessToolsValidators, DigitsOnly) {
    // Empty text counts as all digits, so a caller that needs a number has to test for emptiness
    // separately. Leading zeros are accepted as well.
    for (const char* ok : {"", "0", "000123", "9876543210"}) EXPECT_TRUE(BusinessTools::isAllDigits(ok)) << ok;
    for (const char* bad : {"12a3", "1.5", " 1", "-1"}) EXPECT_FALSE(BusinessTools::isAllDigits(bad)) << bad;
}

namespace {

// Members are built in the order they are declared, and several are references into earlier ones:
// forms, biometry and the counters point into tools.ui, and server into exchange. Moving a
// reference above its owner would bind it to something not yet built.
class LoginPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("businesstools");
        // The fake keeps the completion in pending instead of running it at once, which leaves
        // time to test calls made while a form is still being presented.
        tools.ui->holdPresentation = true;
        ui.install();
    }
    // Runs after each test of the fixture, including those that never started the exchange.
    void TearDown() override { exchange.stop(); }

    void startServer() {
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        shell = simtest::held(exchange.shell());
        // The address is taken after the start, so requests go to the server that is now running.
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    // The login screen finished its presentation.
    void finishPresenting() {
        ASSERT_TRUE(tools.ui->pending);
        // The completion is moved out and pending is cleared before the call. Clearing afterwards
        // would wipe a new presentation that the completion itself had started.
        auto done = std::move(tools.ui->pending);
        tools.ui->pending = nullptr;
        done();
    }

    nettest::UIRecorder ui;
    toolstest::ScopedFakeTools tools;
    std::vector<EXLoginForm>& forms = tools.ui->forms;
    std::string& biometry = tools.ui->biometry;
    int& progressShows = tools.ui->progressShows;
    int& progressHides = tools.ui->progressHides;
    // The fixed seed and the still streams keep market movement out of the login tests.
    ExchangeSim::Exchange exchange{
        {.seed = 2, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
};

}  // namespace

TEST_F(LoginPrompt, SecondCallWhilePresentingIsIgnoredAndTheFlagClearsOncePresented) {
    BusinessTools::presentLogin("");
    BusinessTools::presentLogin("");
    EXPECT_EQ(forms, std::vector<EXLoginForm>{EXLoginForm::login});
    // The ignored call must not show a second progress indicator either, or shows and hides would
    // no longer match.
    EXPECT_EQ(progressShows, 1);
    EXPECT_TRUE(BusinessTools::isPresentingLogin());
    finishPresenting();
    EXPECT_FALSE(BusinessTools::isPresentingLogin());
    EXPECT_EQ(progressHides, 1);
    // Presenting has ended, so the same call now goes through and adds a second form.
    BusinessTools::presentLogin("");
    EXPECT_EQ(forms.size(), 2u);
}

TEST_F(LoginPrompt, QuickLoginFormsFollowTheStoredCredentials) {
    struct Case {
        const char* mode;
        const char* quickToken;
        const char* biometricCredential;
        const char* biometry;
        EXLoginForm form;
    };
    // Quick login needs an empty mode, a quick token, a biometric credential and a biometry of 1
    // or 2. Even mode 0 counts as a mode, because the test is for empty text and not for zero.
    // Taking away any one of the conditions leads to the ordinary form.
    const std::vector<Case> cases{
        {"1", "qt", "pw", "2", EXLoginForm::login},  // a mode skips quick login
        {"0", "qt", "pw", "1", EXLoginForm::login},
        {"", "", "pw", "1", EXLoginForm::login},  // no quick token
        {"", "qt", "pw", "1", EXLoginForm::reLogin},
        {"", "qt", "pw", "2", EXLoginForm::reLogin},
        {"", "qt", "pw", "0", EXLoginForm::login},
        {"", "qt", "", "2", EXLoginForm::login},  // neither biometric nor gesture credential
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(XUserDefault::setObject(platform::Value(std::string(c.quickToken)), "quickToken"));
        EXPECT_TRUE(
            XUserDefault::setObject(platform::Value(std::string(c.biometricCredential)), "faceIdOrTouchIdPassword"));
        biometry = c.biometry;
        forms.clear();
        BusinessTools::presentLogin(c.mode);
        ASSERT_EQ(forms.size(), 1u) << c.mode << c.quickToken << c.biometry;
        EXPECT_EQ(forms[0], c.form) << c.mode << c.quickToken << c.biometry;
        // Each row has to end its presentation, or the next presentLogin would be ignored as a
        // second call.
        finishPresenting();
    }
}

TEST_F(LoginPrompt, GestureLoginAsksTheExchangeAndFallsBackToTheLoginForm) {
    startServer();
    // This test stores a quick token but no biometric credential, so the choice falls to the
    // gesture password.
    EXPECT_TRUE(XUserDefault::setObject(platform::Value(std::string("qt")), "quickToken"));
    UserInfoEntity::sharedInstance()->uid = "1001";
    struct Case {
        std::string userGesture;
        std::string storedGesture;
        EXLoginForm form;
    };
    const std::string good(ExchangeSim::Shell::kGesturePassword);
    // The user's own gesture is sent when it is longer than one character, otherwise the stored
    // one. In the last row 1234 is sent although the stored gesture is the right one, so the
    // refusal shows which of the two was used.
    const std::vector<Case> cases{
        {good, "", EXLoginForm::gestureUnlock},
        {"0", good, EXLoginForm::gestureUnlock},  // one character: the stored one is sent
        {"", good, EXLoginForm::gestureUnlock},
        {"1234", good, EXLoginForm::login},  // the user's own pattern wins and is refused
    };
    for (const auto& c : cases) {
        UserInfoEntity::sharedInstance()->gesturePwd = c.userGesture;
        EXPECT_TRUE(XUserDefault::setObject(platform::Value(c.storedGesture), "gesturesPassword"));
        forms.clear();
        BusinessTools::presentLogin("");
        // The form appears only after the server has answered, so the run loop has to turn until
        // then, for at most 10 seconds.
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !forms.empty(); }, 10)) << c.userGesture;
        EXPECT_EQ(forms[0], c.form) << c.userGesture << "/" << c.storedGesture;
        // Shows that the exchange was really asked, and for this user, so the form is not a purely
        // local decision.
        EXPECT_EQ(api->lastRequest("common/gesturePwd")->textParam("uid"), "1001");
        finishPresenting();
    }
    // A failed request ends in the login form.
    UserInfoEntity::sharedInstance()->gesturePwd = good;
    // A held, non-listening port: a stopped server's port could be taken by another test's server.
    testsupport::RefusingPort refusing;
    // The gesture is the accepted one here, so only the failed connection can lead to the login
    // form.
    EXNetworkDoctor::shared()->appApihost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    forms.clear();
    BusinessTools::presentLogin("");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !forms.empty(); }, 15));
    EXPECT_EQ(forms[0], EXLoginForm::login);
    finishPresenting();
}

TEST_F(LoginPrompt, LoginSuccessBlockRunsOnceAtTheNextLogin) {
    int runs = 0;
    BusinessTools::shared()->loginSuccessBlock = [&] { ++runs; };
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(BusinessTools::kLoginSuccess);
    center.post(BusinessTools::kLoginSuccess);  // a later user-info refresh
    // The second post finds no block left, so the count stays at 1.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(BusinessTools::shared()->loginSuccessBlock);

    // A block that stores a new block keeps the new one for the next login.
    BusinessTools::shared()->loginSuccessBlock = [&] {
        ++runs;
        // This assignment happens while the outer block is running. The stored block must
        // therefore be cleared before it is run; clearing it afterwards would throw the new one
        // away.
        BusinessTools::shared()->loginSuccessBlock = [&] { runs += 10; };
    };
    center.post(BusinessTools::kLoginSuccess);
    center.post(BusinessTools::kLoginSuccess);
    // The count was 1; the outer block makes it 2 and the block it stored adds 10.
    EXPECT_EQ(runs, 12);
}

TEST_F(LoginPrompt, ResetToRootLeavesTheAssetsTabOnlyWhenLoggedOut) {
    struct Case {
        std::optional<bool> onAssets;
        bool loggedIn;
        std::vector<int> selected;
        int pops;
    };
    // Tab 0 is selected only when a logged out user stands on the assets tab. A logged out user on
    // another tab still goes back to the root, and a logged in user stays in place.
    const std::vector<Case> cases{
        {true, false, {0}, 1},
        {false, false, {}, 1},
        {true, true, {}, 0},
        {std::nullopt, false, {}, 0},  // no root navigation or tab bar
    };
    for (const auto& c : cases) {
        // A new fake for each row hides the fixture's own, so the counts start from zero.
        toolstest::ScopedFakeTools tools;
        tools.ui->onAssets = c.onAssets;
        // Storing an empty optional leaves no token, which is how a row becomes logged out.
        EXPECT_TRUE(XUserDefault::setObject(
            c.loggedIn ? std::optional(platform::Value(std::string("tok"))) : std::nullopt, "token"));
        BusinessTools::resetToRootAfterLogout();
        // Presented screens are dismissed in all four rows, even for a user who is still logged
        // in.
        EXPECT_EQ(tools.ui->dismissals, 1);
        EXPECT_EQ(tools.ui->selected, c.selected);
        EXPECT_EQ(tools.ui->pops, c.pops);
    }
}

// A session that ends keeps the screens for the account that comes back;
// another account's login leaves them for the root, once.
TEST_F(LoginPrompt, APlaceKeptAtASessionsEndIsLeftOnlyForAnotherAccount) {
    struct Case {
        const char* loggingIn;
        int pops;
    };
    for (const auto& c : std::vector<Case>{{"1001", 0}, {"2002", 1}}) {
        toolstest::ScopedFakeTools tools;
        tools.ui->onAssets = true;
        // The uid has to be set before the place is kept, since it is the account that later
        // logins are compared with.
        UserInfoEntity::sharedInstance()->uid = "1001";
        BusinessTools::keepPlaceForLogin();
        EXPECT_EQ(tools.ui->dismissals, 1) << "what is presented goes";
        EXPECT_EQ(tools.ui->pops, 0);
        // For 1001 the account matches and nothing is popped; 2002 differs and causes one pop.
        // Either way the kept place is used up: otherwise 3003, which also differs from 1001,
        // would cause another pop below.
        BusinessTools::leavePlaceOfAnother(c.loggingIn);
        EXPECT_EQ(tools.ui->pops, c.pops) << c.loggingIn;
        BusinessTools::leavePlaceOfAnother("3003");
        EXPECT_EQ(tools.ui->pops, c.pops) << "a later login finds no place kept";
    }
}

TEST(BusinessToolsFormatting, AmountsFollowPrecisionRulesAndFiatHasItsPrefix) {
    // A fresh folder keeps coin and rate data stored by other tests from changing the precisions
    // and the unknown rates expected here.
    storetest::freshDataFolder("businessformat");
    constexpr auto kAmount = Keelbase::AmountSign::nonNegative;
    constexpr auto kSigned = Keelbase::AmountSign::signedValue;
    // With the first flag false, trailing zeros are dropped, so a precision of 3 does not pad the
    // result.
    EXPECT_EQ(formatCoinAmount("BTC", false, false, 3, false, "1.2300", kAmount), "1.23");
    // With that flag true, the text is padded to the full precision.
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 3, false, "1.2", kAmount), "1.200");
    // Precision 0 or ignored: eight decimals when asked, else the coin's display precision (8 unknown).
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 0, false, "1.2", kAmount), "1.20000000");
    EXPECT_EQ(formatCoinAmount("BTC", true, true, 3, true, "1.2", kAmount), "1.20000000");
    // Empty input stays empty instead of becoming the unknown mark, so a missing amount and an
    // unreadable one look different.
    EXPECT_EQ(formatCoinAmount("BTC", false, false, 3, false, "", kAmount), "");
    // What is no finite number, or a balance below zero, shows as unknown; signed amounts keep their sign.
    EXPECT_EQ(formatCoinAmount("BTC", false, false, 3, false, "abc", kAmount), "--");
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 6, false, "NaN", kAmount), "--");
    // 1e400 is beyond the range of a double, so it counts as not finite although it is written as
    // a number.
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 3, false, "1e400", kAmount), "--");
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 2, false, "-12.5", kSigned), "-12.50");
    // The same -12.5 that is shown as a signed amount is unknown as a balance: the sign argument
    // alone decides.
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 2, false, "-12.5", Keelbase::AmountSign::nonNegative), "--");
    EXPECT_EQ(fiatValueText("NOPE", true, "inf", kAmount), "≈--");
    // A rate not known leaves the worth unknown: never a zero.
    EXPECT_EQ(fiatValueText("NOPE", true, "12.5", kAmount), "\u2248--");
    // The flag controls only the prefix; the unknown mark is the same with and without it.
    EXPECT_EQ(fiatValueText("NOPE", false, "12.5", kAmount), "--");
    // The prefix is left out for empty input, so it does not stand alone.
    EXPECT_EQ(fiatValueText("NOPE", true, "", kAmount), "");
    EXPECT_EQ(fiatValueText("NOPE", true, "-3", kAmount), "\u2248--");
    // A leading number is read and the rest ignored, giving 12.00, whereas abc has no leading
    // number and is unknown.
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 2, false, "12abc", kAmount), "12.00");
    // A precision of 50 gives the unknown mark even though 7.08 is a valid number.
    EXPECT_EQ(formatCoinAmount("BTC", true, false, 50, false, "7.08", kAmount), "--");
    EXPECT_EQ(formatByCoinPrecision("USD", true, false, "1.5", kAmount), "1.5000");
    // The last flag chooses between two precisions for USD: four decimals without it, two with it.
    EXPECT_EQ(formatByCoinPrecision("USD", true, true, "1.5", kAmount), "1.50");
}
