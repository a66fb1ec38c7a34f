// The password step's rules without drawing: when its button takes a tap,
// which passwords and entries are refused, what each step sends, and that a
// step's request goes once however often it is asked for.
#include "tradehall/account/login/EXAccountPasswordVcViewModel.hpp"

#include <gtest/gtest.h>

#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tradehall/account/login/EXAccountEntryVm.hpp"
#include "tradehall/account/login/EXCodeInputVm.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;
using logintest::waitFor;

namespace passwordstepvm {

using Verdict = EXAccountPasswordVcViewModel::Verdict;

class PasswordStepVm : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("passwordvm");
        ui.install();
        flow.install();
        exchange = std::make_unique<logintest::AccountExchange>();
    }
    void TearDown() override { exchange.reset(); }

    std::shared_ptr<EXAccountPasswordVcViewModel> make(EXAccountPasswordIntent intent,
                                                       EXAccountContextType chain = EXAccountContextType::reset) {
        auto context = std::make_shared<EXAccountContext>();
        context->type = chain;
        auto vm = EXAccountPasswordVcViewModel::create(intent, context);
        vm->onSignTypeChanged = [this](EXAccountSignUpType kind) {
            selectorShown = kind == EXAccountSignUpType::phone;
        };
        vm->onVerificationAsked = [this](bool google) { askedGoogle = google; };
        vm->onResetStepPassed = [this] { ++stepsPassed; };
        vm->onResetFinished = [this] { ++finished; };
        return vm;
    }
    std::uint64_t sent(const char* path) const { return exchange->api->requestCount(path); }
    bool answered(const EXAccountPasswordVcViewModel& vm) {
        return waitFor([&] { return !vm.inFlight() && !vm.verifying.value(); });
    }
    std::string codeFor(const std::string& account) { return exchange->accounts->lastCode(account); }

    const std::string mail{ExchangeSim::AccountEndpoints::kDemoEmail};
    nettest::UIRecorder ui;
    logintest::FlowRecorder flow;
    std::unique_ptr<logintest::AccountExchange> exchange;
    std::optional<bool> selectorShown;
    std::optional<bool> askedGoogle;
    int stepsPassed = 0;
    int finished = 0;
};

TEST_F(PasswordStepVm, ARegistrationPasswordIsJudgedByLengthThenByTheRule) {
    struct Row {
        std::string password, code, codeRequired;
        bool enabled;
        Verdict verdict;
        std::string refusal;
    };
    const std::vector<Row> rows = {
        {"Abc1234", "", "0", false, Verdict::disabled, ""},  // 7 characters
        {"Abcd1234", "", "0", true, Verdict::sent, ""},      // the code is optional
        {"12345678", "", "0", true, Verdict::refused, "L:login_tip_passwordRequire"},
        {"abcdefgh", "", "0", true, Verdict::refused, "L:login_tip_passwordRequire"},
        {"Abcd123_", "", "0", true, Verdict::refused, "L:login_tip_passwordRequire"},  // "_" is no allowed sign
        {"Abcd1234!@#$%^&*()9", "", "0", true, Verdict::sent, ""},
        {"Abcdefghij1234567890x", "", "0", false, Verdict::disabled, ""},  // 21 characters
        {"Abcd1234", "", "1", false, Verdict::disabled, ""},               // the code is required
        {"Abcd1234", "INV1", "1", true, Verdict::sent, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.password + " / " + row.code + " / " + row.codeRequired);
        auto vm = make(EXAccountPasswordIntent::set, EXAccountContextType::regist);
        vm->accountContext->account = "new@trovane.example";
        vm->accountContext->invitationCode_required = row.codeRequired;
        vm->textsChanged(row.password, row.code);
        EXPECT_EQ(vm->submitEnabled.value(), row.enabled);
        const auto before = sent("user/confirm_pwd");
        flow.fails.clear();
        const auto outcome = vm->submit(row.password, row.code);
        EXPECT_EQ(outcome.verdict, row.verdict);
        EXPECT_EQ(outcome.refusal, row.refusal);
        EXPECT_EQ(flow.fails, row.refusal.empty() ? std::vector<std::string>{} : std::vector{row.refusal});
        ASSERT_TRUE(answered(*vm));
        EXPECT_EQ(sent("user/confirm_pwd") - before, row.verdict == Verdict::sent ? 1u : 0u);
        if (row.verdict != Verdict::sent) continue;
        const auto request = exchange->api->lastRequest("user/confirm_pwd");
        EXPECT_EQ(request->textParam("registerCode"), "new@trovane.example");
        EXPECT_EQ(request->textParam("loginPword"), row.password);
        EXPECT_EQ(request->textParam("newPassword"), row.password);
        EXPECT_EQ(request->textParam("invitedCode"), row.code);
    }
    EXPECT_EQ(make(EXAccountPasswordIntent::set)->codePlaceholder(),
              "L:register_text_inviteCodeL:regitser_tip_inputOptional");
}

TEST_F(PasswordStepVm, TheForgottenAccountIsAPhoneOrAMailByItsText) {
    struct Row {
        std::string text;
        EXAccountSignUpType kind;
        bool enabled;
    };
    const std::vector<Row> rows = {
        {"1234", EXAccountSignUpType::phone, false},  // four digits are no phone number yet
        {"123", EXAccountSignUpType::mail, false},
        {"12345", EXAccountSignUpType::phone, true},
        {"123456789012", EXAccountSignUpType::phone, false},  // twelve digits are too many
        {"12a45", EXAccountSignUpType::mail, false},
        {"demo@trovane.example", EXAccountSignUpType::mail, true},
        {"", EXAccountSignUpType::mail, false},
    };
    auto vm = make(EXAccountPasswordIntent::forgot);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        vm->textsChanged(row.text, "");
        EXPECT_EQ(vm->accountContext->signType, row.kind);
        EXPECT_EQ(selectorShown, row.kind == EXAccountSignUpType::phone);
        EXPECT_EQ(vm->submitEnabled.value(), row.enabled);
    }
    EXPECT_EQ(vm->submit("demo@trovane.example", "").verdict, Verdict::disabled) << "the captcha starts this step";
}

TEST_F(PasswordStepVm, EachResetStepIsSentOnceAndTheChainEndsAtTheRoot) {
    auto forgot = make(EXAccountPasswordIntent::forgot);
    // Asked in the turn that sends the first code: by the time a wait has
    // returned, its answer may already be in.
    std::optional<bool> resentWhileOut;
    forgot->onVerificationAsked = [&](bool google) {
        askedGoogle = google;
        resentWhileOut = forgot->sendVerificationCode();
    };
    forgot->textsChanged(mail, "");
    ASSERT_TRUE(forgot->requestResetStepOne(mail, "+44"));
    EXPECT_FALSE(forgot->requestResetStepOne(mail, "+44")) << "the first is still out";
    ASSERT_TRUE(waitFor([&] { return askedGoogle.has_value(); }));
    EXPECT_FALSE(*askedGoogle) << "the demo account has no authenticator";
    EXPECT_EQ(sent("user/reset_password_step_one"), 1u);
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_one")->textParam("email"), mail);
    EXPECT_EQ(forgot->accountContext->countryCode, "") << "a mail account takes no dialling code";
    EXPECT_FALSE(forgot->accountContext->token.empty());
    EXPECT_EQ(resentWhileOut, false) << "the first code is still on its way";
    ASSERT_TRUE(waitFor([&] { return !codeFor(mail).empty(); }));
    ASSERT_TRUE(answered(*forgot));
    EXPECT_EQ(sent("v4/common/emailValidCode"), 1u);
    EXPECT_EQ(exchange->api->lastRequest("v4/common/emailValidCode")->textParam("operationType"), "3");

    ASSERT_TRUE(forgot->requestResetStepTwo(codeFor(mail), std::string()));
    EXPECT_FALSE(forgot->requestResetStepTwo(codeFor(mail), std::string()));
    ASSERT_TRUE(waitFor([&] { return stepsPassed == 1; }));
    EXPECT_EQ(sent("user/reset_password_step_two"), 1u);
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_two")->textParam("googleCode"), "");

    auto reset = EXAccountPasswordVcViewModel::create(EXAccountPasswordIntent::reset, forgot->accountContext);
    reset->onResetFinished = [this] { ++finished; };
    struct Row {
        std::string password, repeat;
        bool enabled;
        Verdict verdict;
        std::string refusal;
    };
    const std::vector<Row> rows = {
        {"", "", false, Verdict::disabled, ""},
        {"Newpass12", "", false, Verdict::disabled, ""},
        {"Newpass12", "Newpass13", true, Verdict::refused, "L:common_tip_inputsNotMatch"},
        {"onlyletters", "onlyletters", true, Verdict::refused, "L:login_tip_passwordRequire"},
        {"Newpass12 ", "Newpass12 ", true, Verdict::refused, "L:login_tip_passwordRequire"},  // a blank is no sign
        {"Newpass12", "Newpass12", true, Verdict::sent, ""},
        {"Newpass12", "Newpass12", true, Verdict::busy, ""},  // the first is still out
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.password + " / " + row.repeat);
        reset->textsChanged(row.password, row.repeat);
        EXPECT_EQ(reset->submitEnabled.value(), row.enabled);
        const auto outcome = reset->submit(row.password, row.repeat);
        EXPECT_EQ(outcome.verdict, row.verdict);
        EXPECT_EQ(outcome.refusal, row.refusal);
    }
    ASSERT_TRUE(waitFor([&] { return finished == 1; }));
    EXPECT_EQ(sent("user/reset_password_step_three"), 1u);
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_three")->textParam("loginPword"), "Newpass12");
    EXPECT_EQ(XUserDefault::string("mobileNumber"), mail);
}

TEST_F(PasswordStepVm, AnExpiredResetTokenEndsTheChainWithItsTipAndNoLogout) {
    exchange->api->forceCode("10021", "expired", "user/reset_password_step_three");
    auto context = std::make_shared<EXAccountContext>();
    context->type = EXAccountContextType::reset;
    context->account = mail;
    context->token = "stale-step-token";
    auto reset = EXAccountPasswordVcViewModel::create(EXAccountPasswordIntent::reset, context);
    reset->onResetFinished = [this] { ++finished; };
    reset->textsChanged("Newpass12", "Newpass12");
    ASSERT_EQ(reset->submit("Newpass12", "Newpass12").verdict, Verdict::sent);
    ASSERT_TRUE(waitFor([&] { return finished == 1; }));
    EXPECT_EQ(flow.fails, std::vector<std::string>{"L:account_action_token_expire_tip"});
    EXPECT_EQ(flow.dismissals, 0);
    EXPECT_FALSE(XUserDefault::string("mobileNumber")) << "nothing is remembered of a failed reset";
}

TEST_F(PasswordStepVm, AReplyAfterTheStepIsGoneDoesNothing) {
    auto forgot = make(EXAccountPasswordIntent::forgot);
    ASSERT_TRUE(forgot->requestResetStepOne(mail, std::nullopt));
    forgot.reset();
    platform::RunLoop::runUntilQuiet(1);
    EXPECT_FALSE(askedGoogle);
    EXPECT_EQ(sent("v4/common/emailValidCode"), 0u) << "no code for a step nobody shows";
}

// Counts the loading indicator a step shows and hides.
struct CountingHost : LoadingHudHost {
    int shown = 0, hidden = 0;
    std::function<void()> onHide;
    void showLoadingHud() override { ++shown; }
    void hideLoadingHud() override {
        ++hidden;
        if (onHide) onHide();
    }
};

// A registration's password, after its account and code went through: the
// step and its indicator stay until the new user's profile is in and the
// flow closed; a refusal frees the step for another try and says so.
TEST_F(PasswordStepVm, ARegistrationsPasswordHoldsTheStepUntilTheUserIsInOrItIsRefused) {
    struct Case {
        const char* what;
        std::string account;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"the exchange refuses it", "refused@trovane.example", true},
        {"the exchange takes it", "taken@trovane.example", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto entry = EXAccountEntryVm::create();
        std::optional<EXAccountContext> registered;
        entry->onCodeStep = [&](const EXAccountContext& context, const auto&) { registered = context; };
        ASSERT_TRUE(entry->signUp("", c.account, 1, ""));
        ASSERT_TRUE(waitFor([&] { return registered.has_value(); }));
        auto code = EXCodeInputVm::create(std::nullopt, *registered);
        std::optional<EXAccountContext> confirmed;
        code->onPasswordStep = [&](const EXAccountContext& context) { confirmed = context; };
        ASSERT_TRUE(code->requestCode());
        ASSERT_TRUE(waitFor([&] { return !codeFor(c.account).empty(); }));
        ASSERT_TRUE(code->confirm(codeFor(c.account)));
        ASSERT_TRUE(waitFor([&] { return confirmed.has_value(); }));

        if (c.refused) exchange->api->forceCode("10001", "refused", "user/confirm_pwd");
        auto step = make(EXAccountPasswordIntent::set, EXAccountContextType::regist);
        *step->accountContext = *confirmed;
        auto host = std::make_shared<CountingHost>();
        std::optional<int> closedAtHide;
        host->onHide = [&] { closedAtHide = flow.dismissals; };
        step->loadingHost = host;
        int refusals = 0;
        step->onPasswordRefused = [&] { ++refusals; };
        flow.dismissals = 0;
        step->textsChanged("Abcd1234", "");
        ASSERT_EQ(step->submit("Abcd1234", "").verdict, Verdict::sent);
        EXPECT_EQ(step->submit("Abcd1234", "").verdict, Verdict::busy) << "the first is still out";
        EXPECT_EQ(host->shown, 1);
        ASSERT_TRUE(answered(*step));
        EXPECT_EQ(host->hidden, 1) << "the indicator goes with the step";
        EXPECT_EQ(refusals, c.refused ? 1 : 0);
        EXPECT_EQ(flow.dismissals, c.refused ? 0 : 1);
        EXPECT_EQ(closedAtHide, c.refused ? 0 : 1) << "the indicator stays until the user is in";
        EXPECT_EQ(sent("user/confirm_pwd"), c.refused ? 1u : 2u);
        if (!c.refused) {
            EXPECT_FALSE(XUserDefault::string("quickToken").value_or("").empty());
            EXPECT_EQ(XUserDefault::string("mobileNumber"), c.account);
        }
    }
}

}  // namespace passwordstepvm
