// The account entry's first steps against a local exchange: what each sends,
// where it leads the page (the code step with its context, or a refusal),
// and that a second tap while one is out sends nothing.
#include "tradehall/account/login/EXAccountEntryVm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"

namespace Tradehall {
namespace accountentryvm {

using platform::RunLoop;
using Refusal = EXAccountEntryVm::Refusal;

using logintest::kDemo;
using logintest::kPassword;
constexpr const char* kLoginPath = "v6/user/login_in";
constexpr const char* kRegisterPath = "user/register";

class AccountEntryVm : public nettest::ScriptedExchangeTest {
protected:
    AccountEntryVm() : ScriptedExchangeTest("accountentryvm") {}

    std::shared_ptr<EXAccountEntryVm> make() {
        auto vm = EXAccountEntryVm::create();
        vm->onCodeStep = [this](const EXAccountContext& context, const std::optional<EXLoginEntity>& reply) {
            steps.push_back(context);
            replies.push_back(reply);
        };
        vm->onSignInRefused = [this](Refusal refusal) { refusals.push_back(refusal); };
        vm->onAlreadyRegistered = [this] { ++taken; };
        return vm;
    }
    bool answered(const EXAccountEntryVm& vm) {
        return RunLoop::runUntil([&] { return !vm.inFlight(); }, testsupport::kWait);
    }
    void clear() {
        steps.clear();
        replies.clear();
        refusals.clear();
        taken = 0;
    }

    std::vector<EXAccountContext> steps;
    std::vector<std::optional<EXLoginEntity>> replies;
    std::vector<Refusal> refusals;
    int taken = 0;
};

// A sign-in goes to the code step with the first step's token, or is
// refused at the row the exchange points at; only a phone number takes the
// dialling code, and a second tap while the first is out sends nothing.
TEST_F(AccountEntryVm, ASignInLeadsToTheCodeStepOrPointsAtTheRefusedRow) {
    struct Case {
        const char* what;
        std::string account;
        std::string password;
        bool authenticator;
        bool codeStep;
        Refusal refusal;
        std::optional<EXAccountSignUpType> signType;
        const char* countrySent;  // null: none sent
    };
    const std::vector<Case> cases = {
        {"the demo address", kDemo, kPassword, false, true, Refusal::none, EXAccountSignUpType::mail, nullptr},
        {"a wrong password", kDemo, "Wrong2026pass", false, false, Refusal::password, std::nullopt, nullptr},
        {"an unknown address", "nobody@trovane.example", kPassword, false, false, Refusal::account, std::nullopt,
         nullptr},
        {"an unknown phone", "91234567", kPassword, false, false, Refusal::account, std::nullopt, "+65"},
        // The authenticator's code follows: the kind of the account is not needed.
        {"the authenticator on", kDemo, kPassword, true, true, Refusal::none, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exchange.accounts().setGoogleAuth(kDemo, c.authenticator);
        clear();
        auto vm = make();
        const auto sent = api->requestCount(kLoginPath);
        const auto sentCode = EXAccountEntryVm::sentCode(c.account, "+65");
        ASSERT_TRUE(vm->signIn(c.account, c.password, sentCode));
        EXPECT_FALSE(vm->signIn(c.account, c.password, sentCode)) << "the first is still out";
        ASSERT_TRUE(answered(*vm));
        RunLoop::runFor(0.2);
        EXPECT_EQ(api->requestCount(kLoginPath), sent + 1);
        const auto request = api->lastRequest(kLoginPath);
        EXPECT_EQ(request->textParam("mobileNumber"), c.account);
        EXPECT_EQ(request->textParam("loginPword"), c.password);
        EXPECT_EQ(request->params.as_object().contains("countryCode"), c.countrySent != nullptr);
        if (c.countrySent) {
            EXPECT_EQ(request->textParam("countryCode"), c.countrySent);
        }
        EXPECT_EQ(vm->lastRefusal(), c.refusal);
        EXPECT_EQ(refusals, c.refusal == Refusal::none ? std::vector<Refusal>{} : std::vector{c.refusal});
        ASSERT_EQ(steps.size(), c.codeStep ? 1u : 0u);
        if (!c.codeStep) continue;
        EXPECT_EQ(steps[0].type, EXAccountContextType::login);
        EXPECT_EQ(steps[0].account, c.account);
        EXPECT_EQ(steps[0].signType, c.signType);
        EXPECT_FALSE(steps[0].token.empty());
        ASSERT_TRUE(replies[0]);
        EXPECT_EQ(replies[0]->token, steps[0].token);
        EXPECT_EQ(replies[0]->googleAuth, c.authenticator ? "1" : "0");
        EXPECT_EQ(steps[0].countryCode, "") << "an address takes no dialling code";
    }
    EXPECT_EQ(EXAccountEntryVm::sentCode("91234567", "+65"), "+65");
    EXPECT_EQ(EXAccountEntryVm::sentCode("123", "+65"), std::nullopt) << "three digits are no phone number";
    EXPECT_EQ(EXAccountEntryVm::sentCode(kDemo, "+65"), std::nullopt);
}

// A registration of the chosen kind goes to the code step with its account;
// an account the exchange has already is said, and an unknown kind sends nothing.
TEST_F(AccountEntryVm, ASignUpRegistersTheChosenKindOrSaysTheAccountIsTaken) {
    struct Case {
        const char* what;
        std::string phone, mail;
        std::int64_t kind;
        bool sent;
        bool codeStep;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"a new address", "91234567", "fresh@trovane.example", 1, true, true, false},
        {"a new phone", "91234568", "left@trovane.example", 0, true, true, false},
        {"the demo address", "", kDemo, 1, true, false, true},
        {"no kind", "91234569", "other@trovane.example", 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        auto vm = make();
        const auto before = api->requestCount(kRegisterPath);
        EXPECT_EQ(vm->signUp(c.phone, c.mail, c.kind, "+65"), c.sent);
        if (c.sent) {
            EXPECT_FALSE(vm->signUp(c.phone, c.mail, c.kind, "+65")) << "the first is still out";
        }
        ASSERT_TRUE(answered(*vm));
        RunLoop::runFor(0.2);
        EXPECT_EQ(api->requestCount(kRegisterPath), before + (c.sent ? 1 : 0));
        EXPECT_EQ(taken, c.taken ? 1 : 0);
        ASSERT_EQ(steps.size(), c.codeStep ? 1u : 0u);
        if (!c.sent) continue;
        // Only the chosen kind's account goes out; the other field's text stays here.
        const auto request = api->lastRequest(kRegisterPath);
        const auto& params = request->params.as_object();
        const bool phone = c.kind == 0;
        EXPECT_EQ(params.contains("mobile"), phone);
        EXPECT_EQ(params.contains("country"), phone);
        EXPECT_EQ(params.contains("email"), !phone);
        EXPECT_EQ(request->textParam(phone ? "mobile" : "email"), phone ? c.phone : c.mail);
        if (!c.codeStep) continue;
        EXPECT_EQ(steps[0].type, EXAccountContextType::regist);
        EXPECT_EQ(steps[0].account, phone ? c.phone : c.mail);
        EXPECT_EQ(steps[0].signType, phone ? EXAccountSignUpType::phone : EXAccountSignUpType::mail);
        EXPECT_EQ(steps[0].countryCode, phone ? "+65" : "");
        EXPECT_FALSE(replies[0]) << "a registration's code step has no login reply";
    }
}

}  // namespace accountentryvm
}  // namespace Tradehall
