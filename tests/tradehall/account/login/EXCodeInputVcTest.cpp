/*
 * Runs the code screen in a navigation stack against a simulated exchange and checks both what it
 * shows and which requests it sends. The context from the earlier step, with the kind passed in,
 * decides how a code is obtained and where a right one leads: a login dismisses the flow, a
 * registration opens the password step through the factory given at creation. Requests are
 * answered asynchronously, so the tests wait for recorded state instead of reading results
 * directly. The count-down and the delayed unlock are passed by advancing the run loop's clock.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tradehall/account/login/EXCodeInputVc.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"

namespace Tradehall {
namespace {

using logintest::waitFor;

// The code step against the local exchange, in a navigation stack of its own.
class CodeInputScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("codeinput");
        ui.install();
        flow.install();
        exchange = std::make_unique<logintest::AccountExchange>();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The navigation stack and the window go before the exchange, so what they show does not
        // outlive the server it talks to.
        nav.reset();
        window.reset();
        exchange.reset();
        platform::UIApplication::shared().reset();
    }
    std::shared_ptr<EXCodeInputVc> open(std::optional<EXCodeInputType> type, EXAccountContext context) {
        // The factory notes the context it is handed and returns a blank controller, so the move
        // to the password step shows in the stack without the real screen.
        auto screen = EXCodeInputVc::create(type, std::move(context), [this](const EXAccountContext& c) {
            passwordSteps.push_back(c);
            return platform::UIViewController::create();
        });
        // Replaces the fixture's stack, so a second call in one test lets go of the first; the
        // returned pointer is then what keeps the earlier screen alive.
        nav = NavController::create(screen);
        window->setRootViewController(nav);
        window->layoutIfNeeded();
        platform::RunLoop::runPending();
        return screen;
    }
    // There is no submit step: the sixth character completes the group and the screen confirms the
    // code by itself.
    static void enter(const std::shared_ptr<EXCodeInputVc>& screen, const std::string& code) {
        auto field = screen->codeGroupView()->inputTextField.lock();
        if (!field->isFirstResponder()) field->becomeFirstResponder();
        platform::UIWindow::sendText(code);
        platform::RunLoop::runPending();
    }
    // The first login step of the demo account, as the sign-in screen runs it.
    EXAccountContext demoLoginContext() {
        auto vm = EXLoginAndRegisterVM::create();
        vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt,
                   nullptr);
        EXPECT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); }));
        EXAccountContext c;
        c.type = EXAccountContextType::login;
        c.account = mail;
        c.signType = EXAccountSignUpType::mail;
        // A fatal assertion cannot be used in a function that returns a value, so a timed-out wait
        // above still gets here. The check on the entity avoids reading an empty optional.
        c.token = vm->loginEntity ? vm->loginEntity->token : std::string();
        return c;
    }

    const std::string mail{ExchangeSim::AccountEndpoints::kDemoEmail};
    nettest::UIRecorder ui;
    logintest::FlowRecorder flow;
    std::unique_ptr<logintest::AccountExchange> exchange;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
    std::vector<EXAccountContext> passwordSteps;
};

TEST_F(CodeInputScreenTest, RawValuesAreTheCheckTypes) {
    // These strings go out as checkType in the login confirmation, so changing one changes what
    // the server is asked to check. The tests below see "3" for a mail code and "1" for the
    // authenticator.
    EXPECT_EQ(rawValue(EXCodeInputType::gooleCode), "1");
    EXPECT_EQ(rawValue(EXCodeInputType::phoneCode), "2");
    EXPECT_EQ(rawValue(EXCodeInputType::emailCode), "3");
    EXPECT_EQ(codeInputTypeFromRaw("3"), EXCodeInputType::emailCode);
    EXPECT_FALSE(codeInputTypeFromRaw("4"));
    EXPECT_FALSE(codeInputTypeFromRaw(""));
}

TEST_F(CodeInputScreenTest, EmailLoginAsksForTheCodeOnceAndConfirmsWithTheFirstStepToken) {
    auto context = demoLoginContext();
    auto screen = open(EXCodeInputType::emailCode, context);
    // Nothing in the test asks for the code; opening the screen does. The wait ends once the
    // exchange has issued one.
    ASSERT_TRUE(waitFor([&] { return !exchange->accounts->lastCode(mail).empty(); }));
    const auto request = exchange->api->lastRequest("v4/common/emailValidCode");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("operationType"), "4");
    EXPECT_EQ(request->textParam("email"), mail);
    EXPECT_EQ(request->textParam("token"), context.token);
    EXPECT_FALSE(request->params.as_object().contains("countryCode"));
    EXPECT_EQ(exchange->api->requestCount("v4/common/emailValidCode"), 1u);
    EXPECT_EQ(screen->smalltitleLabel()->text().find(mail), std::string::npos) << "the address is shown masked";
    EXPECT_NE(screen->smalltitleLabel()->text().find("****"), std::string::npos);

    // A wrong code: the lines go red and the group opens again a second later.
    const auto code = exchange->accounts->lastCode(mail);
    // The guess depends on the real code, so that an issued 111111 cannot turn the wrong entry
    // into a right one.
    enter(screen, code == "111111" ? "222222" : "111111");
    ASSERT_TRUE(waitFor([&] { return !ui.toasts.empty(); }));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"Verification code error"});
    // Gets past the one-second delay. Until then the group is locked and would refuse the next
    // code.
    platform::RunLoop::advance(1.1);
    EXPECT_FALSE(screen->codeGroupView()->lock);

    enter(screen, code);
    ASSERT_TRUE(waitFor([&] { return flow.dismissals > 0; }));
    const auto confirm = exchange->api->lastRequest("user/confirm_login");
    EXPECT_EQ(confirm->textParam("checkType"), "3");
    EXPECT_EQ(confirm->textParam("authCode"), code);
    EXPECT_FALSE(confirm->params.as_object().contains("web3BindCode"));
    EXPECT_EQ(XUserDefault::string("token"), context.token) << "the first step's token is the session";
    EXPECT_FALSE(XUserDefault::string("countryNumber")) << "an e-mail login leaves the dialling code alone";
}

TEST_F(CodeInputScreenTest, TheCountDownHoldsTheResendBackForNinetySeconds) {
    auto screen = open(EXCodeInputType::emailCode, demoLoginContext());
    ASSERT_TRUE(waitFor([&] { return exchange->api->requestCount("v4/common/emailValidCode") == 1; }));
    const auto& button = screen->actionButton();
    // The three steps add up to 90 seconds: after 1 the title reads 89, after 89 the button is
    // still disabled, and the ninetieth enables it.
    platform::RunLoop::advance(1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->titleForState(platform::UIControlStateDisabled), "89(s) L:login_action_resendCode");
    platform::RunLoop::advance(88);
    EXPECT_FALSE(button->isEnabled());
    platform::RunLoop::advance(1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->titleForState(platform::UIControlStateNormal), "L:login_action_resendCode");

    // A resend starts the count-down over, which is why the title is back at 89 one second after
    // the second request.
    button->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return exchange->api->requestCount("v4/common/emailValidCode") == 2; }));
    platform::RunLoop::advance(1);
    EXPECT_EQ(button->titleForState(platform::UIControlStateDisabled), "89(s) L:login_action_resendCode");
}

TEST_F(CodeInputScreenTest, TheAuthenticatorCodeIsPastedAndConfirmedWithoutAnyCodeRequest) {
    // Set before demoLoginContext, so that the first login step already runs on an account with
    // the authenticator on.
    exchange->accounts->setGoogleAuth(mail, true);
    auto context = demoLoginContext();
    // demoLoginContext marks the context as a mail login. With that cleared, the kind passed to
    // open is what selects the authenticator.
    context.signType.reset();
    auto screen = open(EXCodeInputType::gooleCode, context);
    EXPECT_EQ(screen->actionButton()->titleForState(platform::UIControlStateNormal), "L:common_action_paste");
    EXPECT_EQ(screen->smalltitleLabel()->text(), "L:please_check_with_google_auth");

    // Seven characters and a short text confirm nothing; six do at once.
    for (const std::string text : {"1234567", "24 81"}) {
        platform::UIPasteboard::general().setString(text);
        screen->actionButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    }
    // The seven-character paste leaves the boxes alone. The second text has five characters, 2, 4,
    // a space, 8 and 1, so a blank at index 2 shows that it was drawn as pasted, and five are too
    // few to lock the group.
    EXPECT_EQ(screen->codeGroupView()->labelArray->at(2)->text(), " ");
    EXPECT_FALSE(screen->codeGroupView()->lock);
    platform::UIPasteboard::general().setString(std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    screen->actionButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return flow.dismissals > 0; }));
    EXPECT_EQ(exchange->api->lastRequest("user/confirm_login")->textParam("checkType"), "1");
    // For this kind the action button pastes where the other kinds resend, so both code paths must
    // stay at zero even after three taps.
    EXPECT_EQ(exchange->api->requestCount("v4/common/emailValidCode"), 0u);
    EXPECT_EQ(exchange->api->requestCount("v4/common/smsValidCode"), 0u);
}

TEST_F(CodeInputScreenTest, APhoneRegistrationChecksTheTextedCodeAndMovesToThePasswordStep) {
    const std::string phone = "91234567";
    auto vm = EXLoginAndRegisterVM::create();
    vm->currentType = EXLoginAndRegisterType::register_;
    vm->currentInputType = EXLoginAndRegisterInputType::phone;
    vm->countryCode = "+65";
    std::vector<EXLoginAndRegisterVM::StepOneEvent> steps;
    rx::DisposeBag bag;
    // The events serve to show when the exchange has answered the sign-up; their content is not
    // read.
    vm->loginOrRegisterOneSubject.subscribe([&](const auto& e) { steps.push_back(e); }).disposed(bag);
    // Registers the number first, because the code screen carries on from a sign-up the exchange
    // already knows.
    vm->submit(std::nullopt, phone, "", std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !steps.empty(); }));

    EXAccountContext context;
    context.type = EXAccountContextType::regist;
    context.account = phone;
    context.countryCode = "+65";
    context.signType = EXAccountSignUpType::phone;
    auto screen = open(std::nullopt, context);
    EXPECT_EQ(screen->inputType, EXCodeInputType::phoneCode) << "derived from the sign-up kind";
    ASSERT_TRUE(waitFor([&] { return !exchange->accounts->lastCode(phone).empty(); }));
    const auto request = exchange->api->lastRequest("v4/common/smsValidCode");
    EXPECT_EQ(request->textParam("operationType"), "1");
    EXPECT_EQ(request->textParam("countryCode"), "+65");
    EXPECT_EQ(request->textParam("mobile"), phone);
    EXPECT_EQ(screen->smalltitleLabel()->text(), "L:phone_didSendCode_to " + Keelbase::desensitizedPhone(phone));
    // The check above uses the masking helper for its expected text and would pass even if that
    // returned its input unchanged. This one makes sure the full number is gone.
    EXPECT_EQ(screen->smalltitleLabel()->text().find(phone), std::string::npos);

    enter(screen, exchange->accounts->lastCode(phone));
    ASSERT_TRUE(waitFor([&] { return !passwordSteps.empty(); }));
    // Despite its name, registerCode carries the phone number and not the code that was typed.
    EXPECT_EQ(exchange->api->lastRequest("user/valid_code")->textParam("registerCode"), phone);
    EXPECT_EQ(passwordSteps[0].account, phone);
    EXPECT_EQ(passwordSteps[0].invitationCode_required, "0");
    // Gives the push time to finish. Two controllers then mean the blank password screen lies on
    // top of the code screen.
    platform::RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 2u);

    // Back on the code step: the boxes are empty and open again.
    nav->popViewControllerAnimated(false);
    platform::RunLoop::advance(1);
    EXPECT_FALSE(screen->codeGroupView()->lock);
    EXPECT_EQ(screen->codeGroupView()->labelArray->at(0)->text(), "");
}

TEST_F(CodeInputScreenTest, WithoutAContextOrAKindNothingIsAskedOrConfirmed) {
    // Has a kind but an empty context, while the next screen has a login context but no kind.
    // Either gap must be enough to keep the screen from sending anything.
    auto bare = open(EXCodeInputType::phoneCode, EXAccountContext{});
    EXAccountContext login;
    login.type = EXAccountContextType::login;
    auto kindless = open(std::nullopt, login);
    enter(kindless, "123456");
    // There is no event to wait for when nothing should happen, so the loop runs until it is quiet
    // before the counts are read.
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(exchange->api->requestCount("v4/common/smsValidCode"), 0u);
    EXPECT_EQ(exchange->api->requestCount("user/confirm_login"), 0u);
    EXPECT_TRUE(kindless->bigTitleLabel()->text().empty());
}

}  // namespace
}  // namespace Tradehall
