/*
 * Runs the login and registration view model without any screen against a local account exchange.
 * A test submits the first step, waits for its event, has a code sent, reads that code from the
 * exchange and hands it to the second step. The fixture collects the view model's events, the
 * network toasts and the login flow's calls, so outcomes are read from those records, from the
 * last request the exchange received and from the saved settings.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

using namespace Tradehall;
using logintest::waitFor;

namespace {

class LoginFlowVMTest : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("loginvm");
        ui.install();
        flow.install();
        exchange = std::make_unique<logintest::AccountExchange>();
        vm = EXLoginAndRegisterVM::create();
        vm->loginOrRegisterOneSubject.subscribe([this](const auto& e) { stepOnes.push_back(e); }).disposed(bag);
        vm->registerTwoSubject.subscribe([this](const auto& e) { registerTwos.push_back(e); }).disposed(bag);
    }
    void TearDown() override {
        vm.reset();
        exchange.reset();
    }

    std::string codeFor(const std::string& account) { return exchange->accounts->lastCode(account); }
    // The code exists once the exchange has handled the sending request, so this polls the
    // exchange instead of waiting for an event of the view model.
    bool waitCode(const std::string& account) {
        return waitFor([&] { return !codeFor(account).empty(); });
    }
    bool waitLoggedIn() {
        return waitFor([&] { return flow.dismissals > 0; });
    }

    nettest::UIRecorder ui;
    logintest::FlowRecorder flow;
    std::unique_ptr<logintest::AccountExchange> exchange;
    std::shared_ptr<EXLoginAndRegisterVM> vm;
    std::vector<EXLoginAndRegisterVM::StepOneEvent> stepOnes;
    std::vector<EXLoginAndRegisterVM::RegisterTwoEvent> registerTwos;
    // Declared last and so destroyed first: the subscriptions end before the vectors they push
    // into are gone.
    rx::DisposeBag bag;
};

TEST_F(LoginFlowVMTest, DemoEmailLoginTakesTheMailedCodeAndKeepsTheFirstStepToken) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !stepOnes.empty(); }));
    // The fourth element of a first-step event is the failure flag: false here, true after the
    // wrong password in the next test.
    ASSERT_FALSE(std::get<3>(stepOnes[0]));
    EXPECT_EQ(vm->authCodeType, EXAuthCodeType::emailCode);
    const auto request = exchange->api->lastRequest("v6/user/login_in");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("countryCode"), "") << "an e-mail login carries no dialling code";

    vm->sendAuthCode();
    ASSERT_TRUE(waitCode(mail));
    vm->requestLogin(codeFor(mail), std::nullopt, nullptr);
    ASSERT_TRUE(waitLoggedIn());
    // The password step already brought this token in loginEntity. The code step saves that same
    // token and does not replace it with another.
    EXPECT_EQ(XUserDefault::string("token"), vm->loginEntity->token);
    EXPECT_FALSE(XUserDefault::string("quickToken").value_or("").empty());
    EXPECT_EQ(XUserDefault::string("mobileNumber"), mail);
    ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));
    EXPECT_EQ(UserInfoEntity::sharedInstance()->uid, "10001");
    EXPECT_EQ(flow.successes, std::vector<std::string>{"L:login_tip_loginsuccess"});
}

TEST_F(LoginFlowVMTest, WrongPasswordAndWrongCodeAreRefusedWithTheServerMessage) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    vm->submit(mail, std::nullopt, "Wrong12345", std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !stepOnes.empty(); }));
    ASSERT_TRUE(std::get<3>(stepOnes[0]));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"Incorrect password"});
    EXPECT_FALSE(vm->loginEntity);

    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    // The refused submit produced the first event, so the accepted one is the second.
    ASSERT_TRUE(waitFor([&] { return stepOnes.size() == 2; }));
    vm->sendAuthCode();
    ASSERT_TRUE(waitCode(mail));
    // Guarantees a wrong code whatever the exchange drew: 111111, unless that is the real one, and
    // then 222222.
    const std::string wrong = codeFor(mail) == "111111" ? "222222" : "111111";
    vm->requestLogin(wrong, std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return ui.toasts.size() == 2; }));
    EXPECT_EQ(ui.toasts[1], "Verification code error");
    EXPECT_FALSE(XUserDefault::string("token"));
    vm->requestLogin(codeFor(mail), std::nullopt, nullptr);
    EXPECT_TRUE(waitLoggedIn()) << "the right code still works after a wrong one";
}

TEST_F(LoginFlowVMTest, PhoneRegistrationSendsOnlyThePhoneAndItsDiallingCode) {
    vm->currentType = EXLoginAndRegisterType::register_;
    vm->currentInputType = EXLoginAndRegisterInputType::phone;
    vm->countryCode = "+65";
    // Both accounts are handed in, as a form with a filled hidden field would do. currentInputType
    // decides which one is sent, so the address must not appear in the request.
    vm->submit("left@over.example", "91234567", "", std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !stepOnes.empty(); }));
    const auto request = exchange->api->lastRequest("user/register");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("mobile"), "91234567");
    EXPECT_EQ(request->textParam("country"), "+65");
    EXPECT_FALSE(request->params.as_object().contains("email")) << "the hidden e-mail field's text stays here";

    vm->sendAuthCode();
    ASSERT_TRUE(waitCode("91234567"));
    vm->requestRegister(codeFor("91234567"), nullptr);
    ASSERT_TRUE(waitFor([&] { return !registerTwos.empty(); }));
    EXPECT_EQ(std::get<0>(registerTwos[0]), "91234567");
    EXPECT_TRUE(std::get<1>(registerTwos[0]));
}

TEST_F(LoginFlowVMTest, AlreadyRegisteredOffersLoginAndOtherFailuresStayQuiet) {
    int switches = 0;
    vm->autoChangeChannelSubject.subscribe([&](const auto&) { ++switches; }).disposed(bag);
    // Set before the submit, so that the already registered prompt is confirmed and leads to the
    // channel switch counted below.
    flow.confirmAlert = true;
    vm->currentType = EXLoginAndRegisterType::register_;
    vm->submit(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), std::nullopt, "", std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return flow.alreadyRegistered == 1; }));
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(stepOnes.empty());

    vm->submit("not-an-address", std::nullopt, "", std::nullopt, nullptr);
    // The refusal of the registered address left the first toast, so the second belongs to the
    // malformed one. It raises neither the prompt nor a first-step event.
    ASSERT_TRUE(waitFor([&] { return ui.toasts.size() == 2; }));
    EXPECT_EQ(flow.alreadyRegistered, 1);
    EXPECT_TRUE(stepOnes.empty());
}

// Three calls lack what they need: a phone number for the phone input type, an account to send a
// code to, and a finished first step for the confirmation.
TEST_F(LoginFlowVMTest, MissingValuesSendNothing) {
    vm->currentInputType = EXLoginAndRegisterInputType::phone;
    vm->submit("a@b.example", std::nullopt, "x", std::nullopt, nullptr);
    vm->sendSmsCode();
    vm->requestLogin("123456", std::nullopt, nullptr);
    // A request that must not happen cannot be waited for, so the loop runs until it is quiet
    // before the absence is checked.
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in"));
    EXPECT_FALSE(exchange->api->lastRequest("v4/common/smsValidCode"));
    EXPECT_FALSE(exchange->api->lastRequest("user/confirm_login"));
}

}  // namespace
