// The code step's model against a local exchange: which code each context
// takes and asks for, and what a right, a wrong and a second code lead to.
#include "tradehall/account/login/EXCodeInputVm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tradehall/account/login/EXAccountEntryVm.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {
namespace codeinputvm {

using platform::RunLoop;

using logintest::kDemo;
using logintest::kPassword;
constexpr const char* kMailCode = "v4/common/emailValidCode";
constexpr const char* kSmsCode = "v4/common/smsValidCode";
constexpr const char* kConfirmLogin = "user/confirm_login";
constexpr const char* kConfirmRegistration = "user/valid_code";

// The simulated exchange, its request log and the flow recorder come from the base class. This one
// adds ways to obtain a context and a model, and records what the model reports back.
class CodeInputVm : public logintest::LoginModelTest {
protected:
    CodeInputVm() : LoginModelTest("codeinputvm") {}

    // The context the account entry hands on: a login after its first step,
    // or a registration of `account` after the exchange took it.
    EXAccountContext entered(EXAccountContextType type, const std::string& account) {
        // Goes through the account entry instead of filling in a context by hand, so the exchange
        // has seen the login or sign-up and a login's token is one it issued.
        auto entry = EXAccountEntryVm::create();
        std::optional<EXAccountContext> next;
        entry->onCodeStep = [&](const EXAccountContext& c, const std::optional<EXLoginEntity>&) { next = c; };
        const bool phone = EXAccountEntryVm::accountKind(account) == EXAccountSignUpType::phone;
        if (type == EXAccountContextType::login) {
            EXPECT_TRUE(entry->signIn(account, kPassword, std::nullopt));
        } else {
            // The account fills one of the two fields and the other stays empty: "91234567" gives
            // ("91234567", "", 0, "+65"), a mail address gives ("", address, 1, "+65").
            EXPECT_TRUE(entry->signUp(phone ? account : "", phone ? "" : account, phone ? 0 : 1, "+65"));
        }
        EXPECT_TRUE(RunLoop::runUntil([&] { return next.has_value(); }, testsupport::kWait));
        // A timeout has already been marked as a failure above; the empty context merely lets the
        // function return.
        return next.value_or(EXAccountContext{});
    }
    std::shared_ptr<EXCodeInputVm> make(std::optional<EXCodeInputType> kind, EXAccountContext context) {
        auto vm = EXCodeInputVm::create(kind, std::move(context));
        // The callbacks hold a plain pointer to the fixture, so a model must not outlive its test.
        vm->onPasswordStep = [this](const EXAccountContext& c) { passwordSteps.push_back(c); };
        vm->onCodeRefused = [this](const rx::Error&) { ++refused; };
        return vm;
    }
    // Returns true at once when no confirmation is running, so it says something only after a
    // confirm() that returned true.
    bool answered(const EXCodeInputVm& vm) {
        return RunLoop::runUntil([&] { return !vm.confirming(); }, testsupport::kWait);
    }
    static std::string wrongOf(const std::string& code) { return code == "111111" ? "222222" : "111111"; }

    std::vector<EXAccountContext> passwordSteps;
    int refused = 0;
};

// Each context asks for its own code with its operation, and a reset's
// context or one without a kind asks for none.
TEST_F(CodeInputVm, EachContextAsksForItsOwnCode) {
    // "given" is the kind handed to the model and "kind" the one it must settle on. "path" and
    // "operation" describe the expected request.
    struct Case {
        const char* what;
        EXAccountContextType type;
        std::optional<EXAccountSignUpType> signType;
        std::optional<EXCodeInputType> given;
        std::optional<EXCodeInputType> kind;
        const char* path;  // null: nothing asked
        const char* operation;
    };
    const std::vector<Case> cases = {
        {"a mail login", EXAccountContextType::login, EXAccountSignUpType::mail, EXCodeInputType::emailCode,
         EXCodeInputType::emailCode, kMailCode, "4"},
        {"a phone login", EXAccountContextType::login, EXAccountSignUpType::phone, EXCodeInputType::phoneCode,
         EXCodeInputType::phoneCode, kSmsCode, "25"},
        // A registration's code goes where the person registers, whatever was handed in.
        {"a mail registration", EXAccountContextType::regist, EXAccountSignUpType::mail, EXCodeInputType::phoneCode,
         EXCodeInputType::emailCode, kMailCode, "1"},
        {"a phone registration", EXAccountContextType::regist, EXAccountSignUpType::phone, std::nullopt,
         EXCodeInputType::phoneCode, kSmsCode, "1"},
        {"the authenticator", EXAccountContextType::login, std::nullopt, EXCodeInputType::gooleCode,
         EXCodeInputType::gooleCode, nullptr, ""},
        {"a reset", EXAccountContextType::reset, EXAccountSignUpType::mail, EXCodeInputType::emailCode,
         EXCodeInputType::emailCode, nullptr, ""},
        {"no kind", EXAccountContextType::login, EXAccountSignUpType::mail, std::nullopt, std::nullopt, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXAccountContext context{.type = c.type};
        context.signType = c.signType;
        // An empty signType does not equal phone, so the authenticator row gets the mail address
        // and no country code.
        context.account = c.signType == EXAccountSignUpType::phone ? "91234567" : "new@trovane.example";
        context.countryCode = c.signType == EXAccountSignUpType::phone ? "+65" : "";
        context.token = c.type == EXAccountContextType::login ? "step-token" : "";
        auto vm = make(c.given, context);
        EXPECT_EQ(vm->kind(), c.kind);
        // The request log runs on through all rows, so each row is judged by the difference from
        // these counts.
        const auto mails = api->requestCount(kMailCode);
        const auto texts = api->requestCount(kSmsCode);
        // The return value tells whether a request was started, which lets a caller know at once
        // that there is nothing to wait for.
        EXPECT_EQ(vm->requestCode(), c.path != nullptr);
        // Waits for quiet instead of for a request, which also gives the rows that must send
        // nothing time to show a stray one.
        RunLoop::runUntilQuiet(0.3);
        // Adding the two paths together also catches a row that asks by mail and by text at once.
        EXPECT_EQ(api->requestCount(kMailCode) - mails + api->requestCount(kSmsCode) - texts, c.path ? 1u : 0u);
        if (!c.path) continue;
        const auto request = api->lastRequest(c.path);
        EXPECT_EQ(request->textParam("operationType"), c.operation);
        const bool login = c.type == EXAccountContextType::login;
        // A token is put in the context for logins alone, so the other rows have none to compare.
        if (login) {
            EXPECT_EQ(request->textParam("token"), "step-token");
        }
        // This compares pointers, not text. It works because the table stores this very constant.
        if (c.path == kSmsCode && !login) {
            EXPECT_EQ(request->textParam("mobile"), "91234567");
            EXPECT_EQ(request->textParam("countryCode"), "+65");
        }
        if (c.path == kMailCode) {
            EXPECT_EQ(request->textParam("email"), context.account);
        }
    }
}

// A wrong code opens the boxes again; the right one logs in with the first
// step's token, or moves a registration on to its password. A code typed
// while one is out sends nothing.
TEST_F(CodeInputVm, AWrongCodeIsRefusedAndTheRightOneLogsInOrMovesOnToThePassword) {
    struct Case {
        const char* what;
        EXAccountContextType type;
        std::string account;
        const char* confirmPath;
    };
    const std::vector<Case> cases = {
        {"a mail login", EXAccountContextType::login, kDemo, kConfirmLogin},
        {"a mail registration", EXAccountContextType::regist, "fresh@trovane.example", kConfirmRegistration},
        {"a phone registration", EXAccountContextType::regist, "91234567", kConfirmRegistration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto context = entered(c.type, c.account);
        // The mail kind is handed in for the phone registration too; the model replaces it with
        // the kind the sign-up used, so the code still goes out by text.
        auto vm = make(EXCodeInputType::emailCode, context);
        ASSERT_TRUE(vm->requestCode());
        ASSERT_TRUE(RunLoop::runUntil([&] { return !exchange.accounts().lastCode(c.account).empty(); },
                                      testsupport::kWait));
        const auto code = exchange.accounts().lastCode(c.account);
        // The recorders are shared by all rows and are cleared for each. The request count is
        // taken as a starting value instead, because both registrations confirm on the same path.
        refused = 0;
        passwordSteps.clear();
        flow.dismissals = 0;
        const auto before = api->requestCount(c.confirmPath);

        // confirm returns true when it sends the code. The run loop does not turn between these
        // two calls, so the first answer cannot have arrived and even the right code must be
        // turned away.
        ASSERT_TRUE(vm->confirm(wrongOf(code)));
        EXPECT_FALSE(vm->confirm(code)) << "the first code is still out";
        ASSERT_TRUE(answered(*vm));
        // Leaves extra time after the answer, so that a late second request, password step or
        // dismissal would show in the checks below.
        RunLoop::runFor(0.2);
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(api->requestCount(c.confirmPath), before + 1);
        EXPECT_TRUE(passwordSteps.empty());
        EXPECT_EQ(flow.dismissals, 0);

        // The code asked for at the start still works after a wrong try, so no new one is
        // requested.
        ASSERT_TRUE(vm->confirm(code));
        ASSERT_TRUE(answered(*vm));
        // Either outcome ends the wait; the checks after it decide which one is right for the row.
        ASSERT_TRUE(RunLoop::runUntil([&] { return !passwordSteps.empty() || flow.dismissals > 0; },
                                      testsupport::kWait));
        EXPECT_EQ(refused, 1);
        if (c.type == EXAccountContextType::login) {
            const auto confirm = api->lastRequest(kConfirmLogin);
            EXPECT_EQ(confirm->textParam("checkType"), "3");
            EXPECT_EQ(confirm->textParam("authCode"), code);
            EXPECT_EQ(confirm->textParam("token"), context.token);
            EXPECT_EQ(XUserDefault::string("token"), context.token) << "the first step's token is the session";
            EXPECT_TRUE(passwordSteps.empty());
            // A login ends here. The remaining checks are for registrations, which must reach the
            // password step exactly once.
            continue;
        }
        // The request names the account being registered in registerCode, be it an address or a
        // number.
        EXPECT_EQ(api->lastRequest(kConfirmRegistration)->textParam("registerCode"), c.account);
        ASSERT_EQ(passwordSteps.size(), 1u);
        EXPECT_EQ(passwordSteps[0].account, c.account);
        EXPECT_EQ(passwordSteps[0].invitationCode_required, "0");
        EXPECT_EQ(flow.dismissals, 0) << "a registration is not logged in before its password";
    }
}

}  // namespace codeinputvm
}  // namespace Tradehall
