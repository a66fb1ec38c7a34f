/*
 * Drives the login, registration, password, wallet, captcha and region screens by touches and
 * typed text against a local exchange, then checks the requests, the settings and the screens. A
 * base fixture sets up the app's hooks, a toast watcher, the exchange and a window, and its
 * helpers walk whole flows; two derived fixtures add a wallet and the account entry. Time has two
 * sources: the run loop's virtual clock is advanced by hand for animations and count-downs, while
 * waitFor polls for replies. Typed codes are collected, so a test can end by searching settings
 * and logs for secrets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "exchange-sim/wallet/WalletLinks.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/tradehall/account/login/LoginTestSupport.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXAccountPasswordVc.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXCodeInputVc.hpp"
#include "tradehall/account/login/EXForgotPasswordVC.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/account/login/EXReLoginVC.hpp"
#include "tradehall/account/login/EXRegisterPasswordVC.hpp"
#include "tradehall/account/login/EXSecurityCodeVC.hpp"
#include "tradehall/account/login/EXWalletLoginEntry.hpp"
#include "tradehall/account/login/EXWebLoginVC.hpp"
#include "tradehall/account/login/GT3Tool.hpp"
#include "tradehall/account/login/StatementVC.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/assets/deposits/EXIdentityAuthInfoModel.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {
namespace {

using logintest::waitFor;

// Records the failure toasts the network layer shows and passes every call on.
class ToastWatcher : public nettest::ForwardingNetworkUI {
public:
    std::vector<std::string> toasts;
    void showFail(const std::string& m) override {
        toasts.push_back(m);
        inner->showFail(m);
    }
};

// The program's login prompt against the local exchange, driven by touches
// and typing as a person would.
class LoginScreensEndToEnd : public ::testing::Test {
protected:
    // The order matters. The data folder is emptied before anything can read settings, and the log
    // sink and the three standard streams are redirected before the app's hooks and the exchange
    // start, so their first lines are captured too. The toast watcher comes after the hooks, so
    // that it lies over the network interface they put in place. The window comes last and becomes
    // key, because touches and typed text need it.
    void SetUp() override {
        storetest::freshDataFolder("loginscreens");
        previousSink =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        oldClog = std::clog.rdbuf(streamed.rdbuf());
        oldCerr = std::cerr.rdbuf(streamed.rdbuf());
        oldCout = std::cout.rdbuf(streamed.rdbuf());
        platform::DeviceStandIns::reset();
        seams = AppDelegate::installHooks();
        watcher = std::make_unique<nettest::ScopedWatcher<ToastWatcher>>(std::make_shared<ToastWatcher>());
        exchange = std::make_unique<logintest::AccountExchange>();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // The streams get their own buffers back first: they point at streamed, a member that dies
    // with the fixture, and a later write would go to freed memory. The log sink captures this
    // fixture as well, so it is put back for the same reason.
    void TearDown() override {
        std::clog.rdbuf(oldClog);
        std::cerr.rdbuf(oldCerr);
        std::cout.rdbuf(oldCout);
        platform::setLogSink(previousSink);
        // A captcha choice must not outlive its test.
        EXAppConfigManager::shared()->applyConfig(EXAppConfigModel{}, true);
        exchange.reset();
        watcher.reset();
        window.reset();
        platform::UIApplication::shared().reset();
        platform::DeviceStandIns::reset();
    }

    // Opens the login prompt as the app does and gives the presentation a second to finish. The
    // result is null when nothing, or something other than a NavController, is presented, so
    // callers assert it. Its first screen depends on the saved state: EXLoginAndRegisterVC for an
    // ordinary login, EXReLoginVC once loginDemoAndLogOut has left a quick token and the biometric
    // setting.
    std::shared_ptr<NavController> openLogin() {
        BusinessTools::presentLogin("");
        platform::RunLoop::advance(1);
        return std::dynamic_pointer_cast<NavController>(root->presentedViewController());
    }
    // The re-login prompt, its biometric check at opening made to fail.
    std::shared_ptr<EXReLoginVC> openReLoginAfterAFailedCheck() {
        // Set before the prompt opens, because the screen runs its check on opening. With a
        // passing check it would log in straight away and leave no screen to test.
        platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::AuthenticationFailed;
        auto nav = openLogin();
        return nav ? std::dynamic_pointer_cast<EXReLoginVC>(nav->viewControllers().front()) : nullptr;
    }
    // The screen's loading indicator goes only once its request's reply is in,
    // however long the exchange takes on a loaded machine.
    static bool waitRepliedTo(const std::shared_ptr<platform::UIViewController>& screen) {
        // Pending work runs first, so that an indicator about to appear is up before the first
        // poll. Otherwise the loop could find none and report a reply that has not come yet.
        platform::RunLoop::runPending();
        return waitFor([&] {
            platform::RunLoop::advance(0.02);
            return !progresshud::ProgressHUD::HUDForView(screen->view());
        });
    }
    // Gives a push one second to finish and then returns the last screen on the stack, or null
    // when it is of another type. Callers first wait for the expected stack size, because this
    // does not wait for a reply.
    template <typename Screen>
    std::shared_ptr<Screen> top(const std::shared_ptr<NavController>& nav) {
        platform::RunLoop::advance(1);
        return std::dynamic_pointer_cast<Screen>(nav->viewControllers().back());
    }
    // A person waits for the loading overlay of a request still out to go
    // before touching: on a loaded machine the reply can come after the
    // overlay's half-second delay has passed on the virtual clock.
    static void waitRequestsAnswered() {
        waitFor([] { return NetWorkService<AppAPIEndPoint>::shared()->plugin->loadings.empty(); });
        platform::RunLoop::runPending();
    }
    // Finds the view's centre in window coordinates, which is what the null target means, and
    // touches the window there. Hit testing then decides who receives the touch, so a view covered
    // by an overlay does not react, just as for a person. Layout is brought up to date first,
    // because a stale frame would send the touch to the wrong place.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        waitRequestsAnswered();
        window->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
    }
    // The same touch for a view that lives in another window. Sheets, alerts and the region picker
    // are shown in EntryDisplay's own window, where a touch on the login window would not reach
    // them.
    static void tapIn(const std::shared_ptr<platform::UIWindow>& in, const std::shared_ptr<platform::UIView>& view) {
        waitRequestsAnswered();
        in->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        in->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
    }
    // Touches the visible field and then makes sure its inner input has the focus, since typed
    // text goes to the first responder and the touch may land on a part of the field that does not
    // take it. Text is added to what is already there: typing abcdefg and then h leaves abcdefgh.
    // A test that wants a new value clears the field first.
    void type(const std::shared_ptr<platform::UIView>& field, const std::shared_ptr<platform::UIResponder>& input,
              const std::string& text) {
        tap(field);
        if (!input->isFirstResponder()) input->becomeFirstResponder();
        platform::UIWindow::sendText(text);
        platform::RunLoop::runPending();
    }
    void typeField(const std::shared_ptr<EXBasicTextField>& field, const std::string& text) {
        type(field, field->input(), text);
    }
    // Waits until the exchange has issued a code for the account. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value. On a time-out the test is marked as
    // failed and the caller gets an empty text.
    std::string codeFor(const std::string& account) {
        EXPECT_TRUE(waitFor([&] { return !exchange->accounts->lastCode(account).empty(); })) << account;
        return exchange->accounts->lastCode(account);
    }
    // Logged in with the profile loaded, and the login flow closed.
    bool waitLoggedIn() {
        // The token alone is not enough: it is saved before the profile has arrived, so the user's
        // id is awaited as well. The extra second lets the prompt slide away, and a prompt that is
        // still presented makes the result false even though the login itself worked.
        if (!waitFor([&] { return savedLoginToken().has_value() && !UserInfoEntity::sharedInstance()->uid.empty(); }))
            return false;
        platform::RunLoop::advance(1);
        return root->presentedViewController() == nullptr;
    }
    // The code screen's six boxes, typed one digit after another.
    void typeCode(const std::shared_ptr<EXSecurityCodeVC>& screen, const std::string& code) {
        // The code is noted for the later search through settings and logs. The digits go in
        // singly, as from a keyboard, and no button follows: the full set of six is what submits
        // the code.
        typedCodes.push_back(code);
        tap(screen->pinCodeField());
        if (!screen->pinCodeField()->isFirstResponder()) screen->pinCodeField()->becomeFirstResponder();
        for (char digit : code) platform::UIWindow::sendText(std::string(1, digit));
        platform::RunLoop::runPending();
    }
    // Walks the complete registration from the login prompt: the entry screen, the code screen and
    // the password screen, which make the stack one, two and three deep. An ASSERT in here ends
    // this helper alone and not the test that called it, so a caller that goes on to use the
    // result should look at HasFatalFailure or assert the state itself.
    void registerByEmail(const std::string& mail, const std::string& password) {
        auto nav = openLogin();
        ASSERT_TRUE(nav);
        auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
        ASSERT_TRUE(login);
        tap(login->channelBtn());
        ASSERT_EQ(login->vm()->currentType, EXLoginAndRegisterType::register_);
        auto view = login->loginView();
        EXPECT_TRUE(view->passwordTF->isHidden()) << "registration asks for no password first";
        typeField(view->emailTF, mail);
        ASSERT_TRUE(view->loginBtn->isEnabled());
        tap(view->loginBtn);
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
        auto code = top<EXSecurityCodeVC>(nav);
        ASSERT_TRUE(code);
        typeCode(code, codeFor(mail));
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
        auto passwordScreen = top<EXRegisterPasswordVC>(nav);
        ASSERT_TRUE(passwordScreen);
        // The button stays off until both password rules pass, which is checked before and after
        // typing.
        EXPECT_FALSE(passwordScreen->submitBtn()->isEnabled());
        typeField(passwordScreen->passwordTF(), password);
        EXPECT_EQ(passwordScreen->rule1V()->status(), EXPasswordRuleStatus::pass);
        EXPECT_EQ(passwordScreen->rule2V()->status(), EXPasswordRuleStatus::pass);
        ASSERT_TRUE(passwordScreen->submitBtn()->isEnabled());
        tap(passwordScreen->submitBtn());
        ASSERT_TRUE(waitLoggedIn());
    }
    // Logs in by e-mail up to the code screen.
    std::shared_ptr<EXSecurityCodeVC> loginUpToCode(const std::shared_ptr<NavController>& nav, const std::string& mail,
                                                    const std::string& password) {
        // An empty mail leaves the address field as it is, which is how a second attempt after a
        // refusal is made. The check for a disabled button is then skipped. The password is added
        // to the field's present text, so the caller clears the old one before trying again.
        auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
        auto view = login->loginView();
        typeField(view->emailTF, mail);
        if (!mail.empty()) {
            EXPECT_FALSE(view->loginBtn->isEnabled()) << "no password yet";
        }
        typeField(view->passwordTF, password);
        // The number of toasts is noted before the tap, so the wait can end in two ways: a second
        // screen on the stack, or one more toast for a refusal. After a refusal the login screen
        // is still on top, so the cast in top gives null and the caller sees the failure without
        // waiting for a time-out.
        const auto toastsBefore = (*watcher)->toasts.size();
        platform::RunLoop::advance(1);  // the button lets one tap a second through
        tap(view->loginBtn);
        if (!waitFor([&] { return nav->viewControllers().size() == 2 || (*watcher)->toasts.size() > toastsBefore; }))
            return nullptr;
        return top<EXSecurityCodeVC>(nav);
    }

    // Every secret the flows typed or received must be in neither the
    // settings file nor any line the program wrote.
    void expectNoSecretInSettingsOrLogs(const std::vector<std::string>& secrets) {
        // Reads the whole settings file and joins the redirected streams with the recorded log
        // lines. Both texts must hold something, because a search in an empty capture would pass
        // without proving anything. A secret must not be empty either: find matches an empty text
        // at position 0 of any string, which would be reported as a leak.
        std::ifstream in(platform::Folders::dataDirectory() / "settings.json");
        const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(settings.empty()) << "the flows wrote settings";
        std::string logs = streamed.str();
        for (const auto& line : logLines) logs += line + "\n";
        ASSERT_FALSE(logs.empty());
        for (const auto& secret : secrets) {
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(settings.find(secret), std::string::npos) << "settings hold a secret";
            EXPECT_EQ(logs.find(secret), std::string::npos) << "a log line holds a secret";
        }
    }

    platform::LogSink previousSink;
    std::vector<std::string> logLines;
    std::stringstream streamed;
    std::streambuf* oldClog = nullptr;
    std::streambuf* oldCerr = nullptr;
    std::streambuf* oldCout = nullptr;
    // Filled by the helpers that type codes. Tests that type a code by other means add it
    // themselves, or it would not be searched for.
    std::vector<std::string> typedCodes;
    AppDelegate::ShellSeams seams;
    std::unique_ptr<nettest::ScopedWatcher<ToastWatcher>> watcher;
    std::unique_ptr<logintest::AccountExchange> exchange;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
};

// Covers one account's life in a single run: registration, logout, a wrong password, the right
// one, a wrong code, a resent code and the final login. The stages depend on each other, since the
// exchange keeps the account and the toast list keeps growing, which is why the later checks
// expect exactly one and then two toasts.
TEST_F(LoginScreensEndToEnd, RegisterByEmailLogOutAndLogInAgainWithRefusalsAndAResentCode) {
    const std::string mail = "new.trader@trovane.example";
    const std::string password = "Tr4derPass";
    registerByEmail(mail, password);
    EXPECT_TRUE(exchange->accounts->hasAccount(mail));
    EXPECT_EQ(XUserDefault::string("mobileNumber"), mail);
    ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));

    UserInfoEntity::sharedInstance()->logout();
    EXPECT_FALSE(savedLoginToken());

    auto nav = openLogin();
    ASSERT_TRUE(nav);
    ASSERT_FALSE(loginUpToCode(nav, mail, "Wrong12345"));
    EXPECT_EQ((*watcher)->toasts, std::vector<std::string>{"Incorrect password"});

    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    // The refused password is still in the field and typing adds to it, so it is removed first.
    // The address stays, and the empty mail passed next relies on that.
    login->loginView()->passwordTF->input()->setText("");
    auto code = loginUpToCode(nav, "", password);
    ASSERT_TRUE(code);
    const auto first = codeFor(mail);
    EXPECT_FALSE(code->twoL()->text().empty());
    // The label must show some form of the account, but the full address may not appear in it.
    EXPECT_EQ(code->twoL()->text().find(mail), std::string::npos) << "the address is shown masked";

    // The count-down holds the resend button back for 90 seconds.
    // (The screen has been up for one second.)
    EXPECT_FALSE(code->resendBtn()->isEnabled());
    EXPECT_EQ(code->timerL()->text(), "89 s");
    // With 89 seconds left, 88 more leave one, and the button must still be off. The next single
    // second brings the count to zero, so the two checks pin the end of the count-down to the
    // second.
    platform::RunLoop::advance(88);
    EXPECT_FALSE(code->resendBtn()->isEnabled());
    platform::RunLoop::advance(1);
    EXPECT_TRUE(code->resendBtn()->isEnabled());
    EXPECT_TRUE(code->timerL()->isHidden());
    tap(code->resendBtn());
    // Waiting for a code that differs from the first proves that the resend reached the exchange.
    // It also makes sure that the code typed at the end is the new one.
    ASSERT_TRUE(waitFor([&] { return exchange->accounts->lastCode(mail) != first; }));
    EXPECT_FALSE(code->resendBtn()->isEnabled()) << "a resend starts the count-down again";

    typeCode(code, first == "111111" ? "222222" : "111111");
    ASSERT_TRUE(waitFor([&] { return (*watcher)->toasts.size() == 2; }));
    EXPECT_EQ((*watcher)->toasts[1], "Verification code error");
    EXPECT_FALSE(savedLoginToken());

    // Empties the boxes, so that the next code begins in the first one whatever the refused
    // attempt left behind.
    code->pinCodeField()->reset();
    typeCode(code, exchange->accounts->lastCode(mail));
    ASSERT_TRUE(waitLoggedIn());

    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(password);
    secrets.push_back("Wrong12345");
    secrets.push_back(*savedLoginToken());
    // An absent quick token becomes an empty text here, and the search refuses empty secrets. So
    // this line also requires the login to have stored a quick token.
    secrets.push_back(XUserDefault::string("quickToken").value_or(""));
    expectNoSecretInSettingsOrLogs(secrets);
}

// The registration's password goes as typed, blanks and all, and the same
// typing logs in again.
TEST_F(LoginScreensEndToEnd, ARegistrationSetsThePasswordAsTypedBlanksIncluded) {
    const std::string mail = "blank.trader@trovane.example";
    const std::string password = " Tr4derPass ";
    registerByEmail(mail, password);
    // registerByEmail stops at its own failed assertion but returns here as usual, so the failure
    // is looked up before the recorded request is used.
    ASSERT_FALSE(HasFatalFailure());
    const auto sent = exchange->api->lastRequest("user/confirm_pwd");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("loginPword"), password);
    EXPECT_EQ(sent->textParam("newPassword"), password);
    UserInfoEntity::sharedInstance()->logout();
    // A bare view model is enough for this check. A filled loginEntity means that the exchange
    // accepted the password, and the code step adds nothing to that question.
    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, password, std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); })) << "the same typing logs in";
}

// Follows a registration by phone with a country picked from the searchable list. The picked
// dialling code has to arrive in three places: the view model, the saved settings and the register
// request. The account name saved at the end is the bare phone number, without the code.
TEST_F(LoginScreensEndToEnd, RegisterByPhoneWithARegionPickedBySearch) {
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    tap(login->channelBtn());
    auto view = login->loginView();
    view->selectTitle(1);  // the phone title of the registration bar
    ASSERT_EQ(login->vm()->currentInputType, EXLoginAndRegisterInputType::phone);
    ASSERT_FALSE(view->phoneRow->isHidden());

    tap(view->regionLeftView);
    platform::RunLoop::advance(1);
    // The picker is not pushed onto the login stack. It is shown through EntryDisplay, so both its
    // controller and its rows have to be reached through that display's window.
    auto shown = EntryKit::EntryDisplay::displayedView();
    ASSERT_TRUE(shown);
    auto picker = std::dynamic_pointer_cast<RegionVC>(shown->viewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->regionNameSetions.size(), 24u);
    type(picker->searchField, picker->searchField, "sing");
    // The search leaves one section with one row, so index path 0, 0 below can only be the wanted
    // country.
    ASSERT_EQ(picker->regionNameSetions, std::vector<std::string>{"S"});
    ASSERT_EQ(picker->regionTableViewRowDatas.at("S").size(), 1u);
    platform::RunLoop::advance(1);
    // A table returns a cell only for a row it has laid out, so the layout pass must come between
    // filtering and asking for the cell.
    picker->tableView->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<RegionTC>(picker->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->codeLabel->text(), "+65");
    tapIn(EntryKit::EntryDisplay::window(), cell->btn);
    platform::RunLoop::advance(1);
    EXPECT_EQ(login->vm()->countryCode, "+65");
    // The choice is saved at the moment of picking, before any request is sent, and not after a
    // successful registration.
    EXPECT_EQ(XUserDefault::string("countryNumber"), "+65");

    const std::string phone = "91234567";
    typeField(view->phoneTF, phone);
    tap(view->loginBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto request = exchange->api->lastRequest("user/register");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("country"), "+65");
    EXPECT_FALSE(request->params.as_object().contains("email"));
    auto code = top<EXSecurityCodeVC>(nav);
    ASSERT_TRUE(code);
    typeCode(code, codeFor(phone));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    auto passwordScreen = top<EXRegisterPasswordVC>(nav);
    ASSERT_TRUE(passwordScreen);
    typeField(passwordScreen->passwordTF(), "Ph0nePass");
    tap(passwordScreen->submitBtn());
    ASSERT_TRUE(waitLoggedIn());
    EXPECT_EQ(XUserDefault::string("mobileNumber"), phone);
}

// Logs the demo account in through the view model, as an earlier session
// did, then logs out with biometric login switched on.
void loginDemoAndLogOut(logintest::AccountExchange& exchange) {
    auto vm = EXLoginAndRegisterVM::create();
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); }));
    vm->sendAuthCode();
    ASSERT_TRUE(waitFor([&] { return !exchange.accounts->lastCode(mail).empty(); }));
    vm->requestLogin(exchange.accounts->lastCode(mail), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));
    // Everything the login still has under way lands first.
    platform::RunLoop::runUntilQuiet(0.3);
    platform::RunLoop::advance(2);
    // Written while the account is still logged in, because the setting has to outlast the logout
    // together with the quick token. The tests that follow depend on this pair: with it, the login
    // prompt opens on the re-login screen and starts the biometric check.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword").ok());
    UserInfoEntity::sharedInstance()->logout();
    ASSERT_FALSE(savedLoginToken());
}

// Two attempts on the same screen, one with a failing check and one with a passing one. The stored
// quick token may leave the device only in the second. It must also still be stored after the
// login, along with the biometric setting, or the next quick login would have nothing to send.
TEST_F(LoginScreensEndToEnd, QuickReLoginTakesTheQuickTokenOnlyAfterTheBiometricCheckPasses) {
    loginDemoAndLogOut(*exchange);
    const auto quickToken = XUserDefault::string("quickToken");
    ASSERT_TRUE(quickToken && !quickToken->empty());

    // The check fails: nothing is sent and the screen stays for another try.
    auto reLogin = openReLoginAfterAFailedCheck();
    ASSERT_TRUE(reLogin);
    auto nav = reLogin->navigationController();
    // There is no event for a request that is not sent. A virtual second and a quiet run loop give
    // a wrongly started one the time to show up before its absence is asserted.
    platform::RunLoop::advance(1);
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_FALSE(exchange->api->lastRequest("app-auth/user/quick_login"))
        << "no token leaves without the owner's check";
    EXPECT_FALSE(savedLoginToken());
    EXPECT_EQ(root->presentedViewController(), nav);

    // The check passes on the biometric button: the quick token logs in.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap(reLogin->reLoginView()->clickBtn);
    ASSERT_TRUE(waitLoggedIn());
    const auto request = exchange->api->lastRequest("app-auth/user/quick_login");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("quicktoken"), *quickToken);
    EXPECT_EQ(XUserDefault::string("quickToken"), quickToken) << "the quick token is kept";
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword"), "100");
}

TEST_F(LoginScreensEndToEnd, AQuickTokenTheServerRefusesTurnsBiometricLoginOffAndOpensTheAccountEntry) {
    loginDemoAndLogOut(*exchange);
    // Makes the exchange refuse the quick login with a code for which the app shows no toast. The
    // stored token is then of no further use, so the test expects the token and the biometric
    // setting to be dropped and the user to be led to the full login.
    exchange->accounts->setQuickRefusal(std::string(ExchangeSim::AccountEndpoints::kQuickRefused));
    // A slow refusal, so the re-login screen is still the one shown when the test looks.
    exchange->server.setDelay(1.0, "app-auth/user/quick_login");
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    ASSERT_TRUE(std::dynamic_pointer_cast<EXReLoginVC>(nav->viewControllers().front()));
    // The removal of the quick token is the visible sign that the refusal was handled. Only after
    // that is time given for one flow to leave and the other to come up.
    ASSERT_TRUE(waitFor([&] { return !XUserDefault::string("quickToken").has_value(); }));
    platform::RunLoop::advance(2);
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword").value_or(""), "");
    // The presented controller is read again, because the account entry arrives in a navigation
    // stack of its own and nav still points at the re-login flow.
    auto full = std::dynamic_pointer_cast<NavController>(root->presentedViewController());
    ASSERT_TRUE(full);
    auto entry = std::dynamic_pointer_cast<EXAccountActionVc>(full->viewControllers().front());
    ASSERT_TRUE(entry) << "the account entry takes over";
    EXPECT_FALSE(entry->isShowingSignUp());
    EXPECT_TRUE((*watcher)->toasts.empty()) << "the refusal code is a silent one";
}

// The quick token went while the re-login screen was open: no empty token
// is sent, and the full login takes over as after a refusal.
TEST_F(LoginScreensEndToEnd, AQuickTokenGoneBeforeTheBiometricCheckSendsNothingAndOpensTheAccountEntry) {
    loginDemoAndLogOut(*exchange);
    auto reLogin = openReLoginAfterAFailedCheck();
    ASSERT_TRUE(reLogin);
    platform::RunLoop::advance(1);
    // Removed only after the screen has opened, so the screen was built with a token and has to
    // notice the loss when the check passes.
    ASSERT_TRUE(XUserDefault::removeObject("quickToken").ok());

    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap(reLogin->reLoginView()->clickBtn);
    // The expected outcome is that nothing is sent, so time is let pass and any request still out
    // is waited for before the checks.
    platform::RunLoop::advance(2);
    waitRequestsAnswered();
    EXPECT_FALSE(exchange->api->lastRequest("app-auth/user/quick_login")) << "an empty quick token was sent";
    EXPECT_FALSE(savedLoginToken());
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword").value_or(""), "");
    auto full = std::dynamic_pointer_cast<NavController>(root->presentedViewController());
    ASSERT_TRUE(full);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXAccountActionVc>(full->viewControllers().front()))
        << "the account entry takes over";
}

// A registration keeps the reply's own quick token, the one the exchange
// takes for a quick login, and not the session token.
TEST_F(LoginScreensEndToEnd, ARegistrationKeepsTheRepliedQuickTokenForTheQuickLogin) {
    registerByEmail("quick.trader@trovane.example", "Qu1ckTrader");
    const auto session = savedLoginToken();
    const auto quickToken = XUserDefault::string("quickToken");
    ASSERT_TRUE(session && quickToken && !quickToken->empty());
    EXPECT_NE(*quickToken, *session);
    // The stored token is tried directly against the exchange, without the re-login screen. The
    // comparison above shows only that it differs from the session token, while an accepted quick
    // login shows that it is the right one.
    auto answer = nettest::observe(mapModel<EXLoginSuccessEntity>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quickLogin(*quickToken))));
    ASSERT_TRUE(waitFor([&] { return answer->calls > 0; }));
    EXPECT_TRUE(answer->value) << "the exchange refused the stored quick token";
}

// Takes a web login through its whole round: the exchange opens a QR login, its id is drawn as a
// picture, the scanner reads the picture, and the confirmation screen shows who is asking.
// Confirming needs a session, so the demo account is logged in again first.
TEST_F(LoginScreensEndToEnd, AWebLoginIsConfirmedByScanningItsQrPicture) {
    loginDemoAndLogOut(*exchange);
    // Logged in again for the scan, by the quick re-login; on a loaded
    // machine it can be over before a test would look at its screen.
    BusinessTools::presentLogin("");
    ASSERT_TRUE(waitLoggedIn());

    // The computer's login page shows a code; the phone reads it from a picture.
    const auto qrcodeId = exchange->accounts->openQrLogin();
    // The id makes a real round trip through drawing and decoding, with H, the highest error
    // correction level of QR codes. The scanned text must equal the id exactly, since it is sent
    // back to the exchange as it was read.
    auto picture = Keelbase::QRCodeCreate().creteScancode(qrcodeId, 200, "H");
    ASSERT_TRUE(picture && !picture->isEmpty());
    auto scanner = Keelbase::EXScanVc::create();
    std::optional<std::string> scanned;
    scanner->onScanResultCallback = [&](const std::string& text) { scanned = text; };
    scanner->setImage(picture);
    ASSERT_TRUE(waitFor([&] { return scanned.has_value(); }));
    EXPECT_EQ(*scanned, qrcodeId);

    EXWebLoginVC::openFromScan(*scanned, root);
    // The screen appears after the exchange has answered with the details of the asking computer,
    // so its appearance is polled for. It comes wrapped in an EXPresentContainer, and the
    // confirmation screen is that container's content.
    ASSERT_TRUE(waitFor([&] { return root->presentedViewController() != nullptr; }));
    platform::RunLoop::advance(1);
    auto container = std::dynamic_pointer_cast<EXPresentContainer>(root->presentedViewController());
    ASSERT_TRUE(container);
    auto confirm = std::dynamic_pointer_cast<EXWebLoginVC>(container->contentVC());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->infoBg->ipValueLabel->text(), "127.0.0.1");
    EXPECT_EQ(confirm->infoBg->deviceValueLabel->text(), "Desktop browser");
    // Scanning and showing the details must not confirm anything. The exchange learns of the
    // approval only through the tap below.
    EXPECT_FALSE(exchange->accounts->qrConfirmed(qrcodeId));

    tap(confirm->confirmBtn);
    ASSERT_TRUE(waitFor([&] { return exchange->accounts->qrConfirmed(qrcodeId); }));
    EXPECT_EQ(exchange->api->lastRequest("confirm_pc_login")->textParam("qrcodeId"), qrcodeId);
    // The reply is in once the confirmation starts to leave.
    ASSERT_TRUE(waitFor([&] {
        auto shown = root->presentedViewController();
        return !shown || shown->isBeingDismissed();
    }));
    platform::RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the confirmation closes itself";
}

// Follows the reset through its screens: login, forgotten password, new password, and back to the
// login screen, which gives stack sizes one, two, three and one. The new password has a blank at
// each end on purpose, so that a trim anywhere between the field and the exchange shows up in the
// request or in the sign-in afterwards.
TEST_F(LoginScreensEndToEnd, AForgottenPasswordIsResetWithTheMailedCodeAndTheNewOneLogsIn) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    tap(login->loginView()->forgetPwdBtn);
    auto forgot = top<EXForgotPasswordVC>(nav);
    ASSERT_TRUE(forgot);
    EXPECT_FALSE(forgot->submitBtn->isEnabled());
    typeField(forgot->emailTF, mail);
    ASSERT_TRUE(forgot->submitBtn->isEnabled());
    tap(forgot->submitBtn);
    // Submitting the address is what has the code mailed. The same screen then uncovers its code
    // field, so the stack does not grow at this point.
    const auto code = codeFor(mail);
    platform::RunLoop::advance(1);
    ASSERT_FALSE(forgot->codeTF->isHidden());
    EXPECT_TRUE(forgot->googleTF->isHidden()) << "the demo account has no authenticator";
    typeField(forgot->codeTF, code);
    typedCodes.push_back(code);
    // The code request's loading indicator covers the screen until its reply is in.
    ASSERT_TRUE(waitFor([&] { return exchange->api->lastRequest("v4/common/emailValidCode").has_value(); }));
    ASSERT_TRUE(waitRepliedTo(forgot));
    platform::RunLoop::advance(2);
    tap(forgot->verifyBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    auto reset = top<EXForgotResetPasswordVC>(nav);
    ASSERT_TRUE(reset);
    // Blanks are part of the password: a repeat without them is another password.
    const std::string fresh = " N3wDemoPass ";
    typeField(reset->passwordTF, fresh);
    // The repeat differs only by the two blanks. Since the rule already passes, the disabled
    // button can come only from the comparison of the two fields.
    typeField(reset->repeatTF, "N3wDemoPass");
    EXPECT_EQ(reset->rule2V->status(), EXPasswordRuleStatus::pass);
    EXPECT_FALSE(reset->confirmBtn->isEnabled());
    reset->repeatTF->input()->setText("");
    typeField(reset->repeatTF, fresh);
    ASSERT_TRUE(reset->confirmBtn->isEnabled());
    tap(reset->confirmBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_three")->textParam("loginPword"), fresh)
        << "what the rules judged, as typed, is what is set";

    // The sign-in sends what is typed, so the same typing logs in and the trimmed text does not.
    auto trimmed = EXLoginAndRegisterVM::create();
    // Two sign-ins show which form was stored. The one without blanks has to fail, and as no toast
    // came before it, the first toast is its refusal.
    trimmed->submit(mail, std::nullopt, "N3wDemoPass", std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return (*watcher)->toasts.size() == 1; }));
    EXPECT_EQ((*watcher)->toasts.front(), "Incorrect password");
    EXPECT_FALSE(trimmed->loginEntity.has_value());
    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, fresh, std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); })) << "the new password logs in";
    // The password is given without its blanks, because that finds both the padded and the trimmed
    // form in a text.
    expectNoSecretInSettingsOrLogs({"N3wDemoPass", code});
}

// The account flow's code step inside the login prompt: its six boxes typed
// by touch, a wrong code refused, a resend after the count-down, the login.
TEST_F(LoginScreensEndToEnd, TheAccountCodeStepTakesTheMailedCodeTypedIntoItsBoxes) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); }));
    // The context is filled by hand with what the sign-in page would have collected. The token
    // comes from a first step run through a bare view model, so the code screen can be tested
    // alone, without walking through the pages before it.
    EXAccountContext context;
    context.type = EXAccountContextType::login;
    context.account = mail;
    context.signType = EXAccountSignUpType::mail;
    context.token = vm->loginEntity->token;

    auto nav = openLogin();
    ASSERT_TRUE(nav);
    nav->pushViewController(EXCodeInputVc::create(EXCodeInputType::emailCode, context), false);
    auto screen = top<EXCodeInputVc>(nav);
    ASSERT_TRUE(screen);
    // Nothing here asks for a code: the view model did only the password step, so the code awaited
    // is the one the screen requests on opening.
    const auto first = codeFor(mail);
    EXPECT_EQ(screen->smalltitleLabel()->text().find(mail), std::string::npos) << "the address is shown masked";
    auto group = screen->codeGroupView();
    const auto typeBoxes = [&](const std::string& code) {
        typedCodes.push_back(code);
        tap(group);
        // Typed digits go to whatever has the focus, so the touch must have brought it to the
        // hidden field behind the boxes. The assertion ends only this lambda, and the test goes on
        // to its next check.
        ASSERT_TRUE(group->inputTextField.lock()->isFirstResponder()) << "a touch on the boxes brings the keyboard";
        for (char digit : code) platform::UIWindow::sendText(std::string(1, digit));
        platform::RunLoop::runPending();
    };

    typeBoxes(first == "111111" ? "222222" : "111111");
    ASSERT_TRUE(waitFor([&] { return !(*watcher)->toasts.empty(); }));
    EXPECT_EQ((*watcher)->toasts.back(), "Verification code error");
    // A refused code locks the boxes for a moment, and 1.1 seconds are enough for them to open. No
    // reset is called before the next code, unlike on the other code screen.
    platform::RunLoop::advance(1.1);
    EXPECT_FALSE(group->lock) << "the boxes open again";

    // One second passed in top and 1.1 after the refusal, so 89 more make 91.1, which is past the
    // end of the count-down.
    platform::RunLoop::advance(89);
    ASSERT_TRUE(screen->actionButton()->isEnabled());
    tap(screen->actionButton());
    ASSERT_TRUE(waitFor([&] { return exchange->accounts->lastCode(mail) != first; }));
    platform::RunLoop::advance(1);
    EXPECT_FALSE(screen->actionButton()->isEnabled()) << "a resend starts the count-down again";

    typeBoxes(exchange->accounts->lastCode(mail));
    ASSERT_TRUE(waitLoggedIn());
    // The login keeps the token of the first step. The code step approves it and does not bring a
    // new one.
    EXPECT_EQ(*savedLoginToken(), context.token);
    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(context.token);
    expectNoSecretInSettingsOrLogs(secrets);
}

// The login screen's wallet buttons against the local exchange, with the
// platform's stand-in wallet app.
class WalletLoginEndToEnd : public LoginScreensEndToEnd {
protected:
    // Keeps the flow's fail toasts and passes every call on to the program's.
    class FailWatcher final : public EXLoginFlowUI {
    public:
        std::vector<std::string> fails;
        std::shared_ptr<EXLoginFlowUI> inner;
        void showSuccess(const std::string& t) override { inner->showSuccess(t); }
        void showFail(const std::string& t) override {
            fails.push_back(t);
            inner->showFail(t);
        }
        void confirmAlreadyRegistered(std::function<void()> f) override { inner->confirmAlreadyRegistered(f); }
        void dismissLoginFlow(std::function<void()> f) override { inner->dismissLoginFlow(std::move(f)); }
    };

    // The base comes first, because its hooks put the flow interface in place that is to be
    // wrapped. The scope is created before inner is set, as it is the scope that knows the
    // previous interface. Between those two lines the watcher has nothing to forward to, so no
    // flow call may happen there.
    void SetUp() override {
        LoginScreensEndToEnd::SetUp();
        failWatcher = std::make_shared<FailWatcher>();
        failScope = std::make_unique<ScopedLoginFlowUI>(failWatcher);
        failWatcher->inner = failScope->previous();
        wallet = std::make_shared<StandInWalletApp>();
        walletScope = std::make_unique<ScopedWalletApp>(wallet);
    }
    // The two scopes end before the base takes the exchange and the window away, so the app gets
    // its own flow interface and wallet back while the rest still stands. An alert left open by a
    // test is dismissed, or it would appear in the next one.
    void TearDown() override {
        failScope.reset();
        walletScope.reset();
        Keelbase::KeelbaseAlert::dismiss();
        LoginScreensEndToEnd::TearDown();
    }
    // Returns the login view and also hands the stack back through nav, because the wallet tests
    // watch how deep it gets. When the prompt does not open, the result is null and nav is empty.
    std::shared_ptr<EXLoginView> loginScreen(std::shared_ptr<NavController>& nav) {
        nav = openLogin();
        if (!nav) return nullptr;
        return std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front())->loginView();
    }

    const std::vector<std::string>& flowFails() const { return failWatcher->fails; }
    // The wallet approves; its account reaches the program a moment after the session.
    static void pairWithTheWallet() {
        platform::RunLoop::runPending();
        platform::RunLoop::advance(0.5);
    }
    // Binds the stand-in wallet to `account`, its login asking for the factor `type`.
    void bindStandInWallet(const std::string& account, const std::string& type) {
        auto& links = exchange->exchange.walletLinks();
        // The link is made directly at the exchange, without the binding screens. The factor
        // decides what the later login asks for: in these tests 0 goes straight through and 3 asks
        // for the mailed code.
        ASSERT_EQ(links.bind(account, "MetaMask", wallet->address), ExchangeSim::WalletLinks::Refusal::none);
        links.setLoginFactor(wallet->address, type);
    }

    std::shared_ptr<StandInWalletApp> wallet;
    std::unique_ptr<ScopedWalletApp> walletScope;
    std::shared_ptr<FailWatcher> failWatcher;
    std::unique_ptr<ScopedLoginFlowUI> failScope;
};

// The shortest way in by wallet: a tap on its button, the wallet's approval, and a login without a
// code. The requests show the parts the exchange needs, which are the wallet's name, its address
// and the chain, and the confirming request must not carry an authCode field at all.
TEST_F(WalletLoginEndToEnd, ABoundWalletWithoutASecondFactorLogsInFromItsButton) {
    bindStandInWallet(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), "0");
    std::shared_ptr<NavController> nav;
    auto view = loginScreen(nav);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->thirdParty->orLine->subviews().size(), 2u);
    EXPECT_TRUE(view->thirdParty->metaButton->imageForState(platform::UIControlStateNormal)) << "the icon is drawn";
    tap(view->thirdParty->metaButton);
    pairWithTheWallet();
    ASSERT_TRUE(waitLoggedIn());
    const auto step = exchange->api->lastRequest("web3/wallet/login");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->textParam("walletCategory"), "MetaMask");
    EXPECT_EQ(step->textParam("walletAddress"), wallet->address);
    EXPECT_EQ(step->textParam("chainId"), "1");
    EXPECT_FALSE(exchange->api->lastRequest("web3/wallet/confirm_login")->params.as_object().contains("authCode"));
    // The wallet's signature is treated as a secret like the tokens, so it too must be found in
    // neither settings nor logs.
    expectNoSecretInSettingsOrLogs(
        {step->textParam("signature"), *savedLoginToken(), XUserDefault::string("quickToken").value_or("")});
}

TEST_F(WalletLoginEndToEnd, AWalletThatAsksForTheMailedCodeTakesItInTheCodeSheet) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    bindStandInWallet(mail, "3");
    std::shared_ptr<NavController> nav;
    auto view = loginScreen(nav);
    ASSERT_TRUE(view);
    // The link was made under the name MetaMask, yet the login comes through the Token Pocket
    // button. It is accepted, so the exchange finds the account by the wallet's address and not by
    // the app's name.
    tap(view->thirdParty->tpButton);
    pairWithTheWallet();
    std::shared_ptr<EXActionSheetView> sheet;
    ASSERT_TRUE(waitFor([&] {
        sheet = std::dynamic_pointer_cast<EXActionSheetView>(EntryKit::EntryDisplay::displayedView());
        return sheet != nullptr;
    })) << "the code is asked for in a sheet";
    EXPECT_EQ(exchange->api->lastRequest("web3/wallet/login")->textParam("walletCategory"), "Token Pocket");
    // Opening the sheet must not send a code. The request appears only after the row's own button
    // has been used.
    EXPECT_FALSE(exchange->api->lastRequest("v4/common/emailValidCode")) << "the code goes out on request only";
    const auto rows = sheet->contentStacks->arrangedSubviews();
    ASSERT_EQ(rows.size(), 1u);
    auto row = std::dynamic_pointer_cast<EXInputFieldsSheet>(rows.front());
    ASSERT_TRUE(row && row->model);
    EXPECT_EQ(row->model->key, "emailValidCode");
    ASSERT_TRUE(sheet->itemBtnCallback);
    // Runs what the row's send button triggers, with the row's key telling which kind of code is
    // wanted.
    sheet->itemBtnCallback("emailValidCode");
    platform::RunLoop::advance(0.5);  // the code is asked for a moment after the tap
    const auto code = codeFor(mail);
    // The wallet asked for factor 3, and the operation code for 3 is 4. A code requested for
    // another operation would not belong to this login.
    EXPECT_EQ(exchange->api->lastRequest("v4/common/emailValidCode")->textParam("operationType"), "4");
    typedCodes.push_back(code);
    ASSERT_TRUE(row->rxField);
    tapIn(EntryKit::EntryDisplay::window(), row->rxField);
    for (char digit : code) platform::UIWindow::sendText(std::string(1, digit));
    platform::RunLoop::runPending();
    // In this sheet footerCancelBtn is the button that goes on: it is enabled once the code is in,
    // and the tap on it leads to the confirming login request.
    ASSERT_TRUE(sheet->footerCancelBtn->isEnabled());
    tapIn(EntryKit::EntryDisplay::window(), sheet->footerCancelBtn);
    platform::RunLoop::advance(1);  // the sheet hands the code over as it closes
    ASSERT_TRUE(waitLoggedIn()) << ::testing::PrintToString(flowFails());
    EXPECT_EQ(exchange->api->lastRequest("web3/wallet/confirm_login")->textParam("authCode"), code);
    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(*savedLoginToken());
    expectNoSecretInSettingsOrLogs(secrets);
}

// No link is made beforehand, so the exchange answers that the wallet is unknown. The program must
// then open the linking screen and hand over the address, the wallet's kind and the reply's code.
// Registration from that screen needs this code, and no session may exist yet.
TEST_F(WalletLoginEndToEnd, AnUnboundWalletOpensTheLinkingScreenWithItsAddressAndBindCode) {
    std::shared_ptr<NavController> nav;
    auto view = loginScreen(nav);
    ASSERT_TRUE(view);
    tap(view->thirdParty->metaButton);
    pairWithTheWallet();
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    auto link = top<EXThirdPartyLoginWithAssociateVC>(nav);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->accountType, EXThirdPartyLoginWithAssociateAccountType::metamask);
    EXPECT_EQ(link->address, wallet->address);
    ASSERT_TRUE(link->walletStatus);
    EXPECT_EQ(link->walletStatus->isBind, 0);
    EXPECT_FALSE(link->walletStatus->code.empty());
    EXPECT_FALSE(savedLoginToken());
}

TEST_F(WalletLoginEndToEnd, AFailedConnectionIsToldAndTheLastTappedWalletWins) {
    std::shared_ptr<NavController> nav;
    auto view = loginScreen(nav);
    ASSERT_TRUE(view);
    // The error applies to one connection only, so the taps further down connect without it being
    // cleared.
    wallet->nextError = "The wallet app is not installed";
    tap(view->thirdParty->metaButton);
    platform::RunLoop::runPending();
    // The failure is reported a short while after the tap and not within it. Both sides are
    // checked: nothing straight away, and exactly one message after 0.2 seconds.
    EXPECT_TRUE(flowFails().empty());
    platform::RunLoop::advance(0.2);
    EXPECT_EQ(flowFails(), std::vector<std::string>{"The wallet app is not installed"});
    EXPECT_FALSE(exchange->api->lastRequest("web3/wallet/getNonce"));

    // Two taps before the first connection answers: the second attempt's
    // handler runs, once, and the first attempt's session starts nothing.
    platform::RunLoop::advance(1);  // a button lets one tap a second through
    // The actions are sent directly, because tap would first wait for open requests and run the
    // loop, and the first connection could then answer before the second tap. The limit of one tap
    // a second counts for each button by itself, so the second button is not held back by the
    // first.
    view->thirdParty->metaButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    view->thirdParty->tpButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    pairWithTheWallet();
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    // Two more seconds give a late reply to the first attempt the chance to push a second linking
    // screen, which the unchanged stack size then rules out.
    platform::RunLoop::advance(2);
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    auto link = std::dynamic_pointer_cast<EXThirdPartyLoginWithAssociateVC>(nav->viewControllers()[1]);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->accountType, EXThirdPartyLoginWithAssociateAccountType::tokenPocket) << "the Token Pocket handler";
    EXPECT_EQ(exchange->api->lastRequest("web3/wallet/login")->textParam("walletCategory"), "Token Pocket");
}

// The verified identity the withdrawal check shows: fetched after a login and
// shown only masked; neither value lands in the settings or a log line.
TEST_F(LoginScreensEndToEnd, TheVerifiedIdentityIsShownMaskedAndKeptNowhere) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); }));
    vm->sendAuthCode();
    vm->requestLogin(codeFor(mail), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));
    std::optional<EXIdentityAuthInfoModel> info;
    // Asked for directly and after the login, since the reply concerns the account that is logged
    // in. The model holds the plain name and number, and masking happens only in its display
    // functions.
    mapModel<EXIdentityAuthInfoModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::securityAuthInfo()))
        .subscribe([&](const EXIdentityAuthInfoModel& reply) { info = reply; });
    ASSERT_TRUE(waitFor([&] { return info.has_value(); }));
    const std::string name(ExchangeSim::AccountEndpoints::kDemoRealName);
    const std::string number(ExchangeSim::AccountEndpoints::kDemoIdNumber);
    EXPECT_EQ(info->userName, name);
    EXPECT_EQ(info->displayUserName(), "D********");
    EXPECT_EQ(info->displayIdNumber(), "D4*****79");
    // The search uses the full values, not the masked ones, because a leak would contain the plain
    // text.
    expectNoSecretInSettingsOrLogs({name, number});
}

// In Chinese the picker groups by the names' pinyin and searches the Chinese
// names and the dialling codes.
TEST_F(LoginScreensEndToEnd, TheRegionPickerSearchesChineseNamesInChinese) {
    // The language is set before the prompt opens, so that the picker builds its names and
    // sections in Chinese.
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    ASSERT_TRUE(LanguageTools::isHan());
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    auto view = login->loginView();
    view->selectTitle(1);
    tap(view->regionLeftView);
    platform::RunLoop::advance(1);
    auto shown = EntryKit::EntryDisplay::displayedView();
    ASSERT_TRUE(shown);
    auto picker = std::dynamic_pointer_cast<RegionVC>(shown->viewController());
    ASSERT_TRUE(picker);
    type(picker->searchField, picker->searchField, "中国");
    ASSERT_EQ(picker->regionNameSetions, std::vector<std::string>{"Z"}) << "中国 is under its pinyin's Z";
    ASSERT_EQ(picker->regionTableViewRowDatas.at("Z").size(), 1u);
    picker->tableView->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<RegionTC>(picker->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "中国");
    // The old text is taken out first, because typing adds to it, and 中国 followed by china would
    // find nothing whatever the rule was.
    picker->searchField->setText("");
    type(picker->searchField, picker->searchField, "china");
    EXPECT_TRUE(picker->regionNameSetions.empty()) << "English names are not searched in Chinese";
    while (!picker->searchField->text().empty()) platform::UIWindow::sendBackspace();
    // The text was removed with the backspace key and not by setting it, so the list had to follow
    // real edits. After the last one, the number of sections must equal that of the unfiltered
    // data.
    platform::RunLoop::runPending();
    EXPECT_EQ(picker->regionNameSetions.size(), picker->allRowDatas.size()) << "an empty search shows all again";
}

// The slide captcha configured: the page the simulator serves and the result
// it posts guard exactly one login step.
TEST_F(LoginScreensEndToEnd, TheSlideCaptchaGuardsOneLoginStepWithThePagesOwnResult) {
    // Follows one guarded login: the tap opens the captcha instead of sending, the page posts its
    // result, and the login request carries it. The configuration is applied before the prompt
    // opens, and the fixture's TearDown takes it back, so it does not reach other tests.
    EXAppConfigModel config;
    config.verificationType = "1";
    config.nc_url = exchange->server.httpUrl(ExchangeSim::AccountEndpoints::kCaptchaPath);
    config.nc_appkey = "sim";
    EXAppConfigManager::shared()->applyConfig(config, true);
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);

    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    auto view = login->loginView();
    typeField(view->emailTF, mail);
    typeField(view->passwordTF, std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    tap(view->loginBtn);
    auto panel = EXCaptchaMananger::shared().currentPanel();
    ASSERT_TRUE(panel) << "the captcha comes first";
    // The page's address is the configured one with the key added as a query, so sim arrives as
    // ?appkey=sim.
    EXPECT_EQ(panel->webView()->url(), config.nc_url + "?appkey=sim");
    auto& fake = *testsupport::FakePage::of(*panel->webView());
    ASSERT_TRUE(waitFor([&] { return !panel->webView()->isLoading() && !fake.source().empty(); }));
    const auto& page = fake.source();
    // The searched text is 12 characters long, so start is the first character after the opening
    // quote, and the token reaches up to the next quote. The token has to come from the served
    // page, because the exchange checks the one it issued.
    const auto start = page.find("data-token=\"") + 12;
    const std::string token = page.substr(start, page.find('"', start) - start);
    platform::Value::Object result;
    result.set("token", platform::Value(token));
    result.set("sig", platform::Value("slide-sig"));
    result.set("sessionId", platform::Value("slide-session"));
    // A field the program does not know. It must be dropped and not passed on with the login
    // request.
    result.set("extra", platform::Value("ignored"));

    // A frame inside the page is not the captcha page: its message is dropped.
    fake.post("getSlideData", platform::Value(result), platform::WKFrameInfo::make(panel->webView()->url(), false));
    platform::RunLoop::runPending();
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in"));
    EXPECT_TRUE(EXCaptchaMananger::shared().currentPanel());

    // Posted without frame information, the same result counts as coming from the page itself, and
    // the login goes on.
    fake.post("getSlideData", platform::Value(result));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto request = exchange->api->lastRequest("v6/user/login_in");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("verificationType"), "1");
    EXPECT_EQ(request->textParam("token"), token);
    EXPECT_EQ(request->textParam("sig"), "slide-sig");
    // The page sends no scene, so this value is the program's own. The page's sessionId goes out
    // under the name csessionid.
    EXPECT_EQ(request->textParam("scene"), "other");
    EXPECT_EQ(request->textParam("csessionid"), "slide-session");
    EXPECT_FALSE(request->params.as_object().contains("extra"));
    EXPECT_FALSE(EXCaptchaMananger::shared().aliModel()) << "the result is used once";

    // A guarded request without a fresh slide carries no proof, and the exchange refuses it.
    auto vm = EXLoginAndRegisterVM::create();
    std::vector<EXLoginAndRegisterVM::StepOneEvent> outcomes;
    rx::DisposeBag bag;
    vm->loginOrRegisterOneSubject.subscribe([&](const auto& e) { outcomes.push_back(e); }).disposed(bag);
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(std::get<3>(outcomes[0]));
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in")->params.as_object().contains("token"));
    expectNoSecretInSettingsOrLogs({token, "slide-sig", "slide-session"});
}

// The outside captcha configured: the platform's stand-in service solves the
// challenge the exchange issued, and its values guard exactly one login step.
TEST_F(LoginScreensEndToEnd, TheOutsideCaptchaGuardsOneLoginStepWithTheServicesValues) {
    // The same guard with an outside service in place of a page. Three taps cover its outcomes in
    // turn: closed by the user, failed, solved. The service's run counter marks the end of each
    // attempt, since the first two send nothing that could be waited for.
    auto service = std::make_shared<StandInCaptchaService>();
    ScopedCaptchaService serviceScope(service);
    logintest::FlowRecorder flow;
    flow.install();
    EXAppConfigModel config;
    config.verificationType = "2";
    EXAppConfigManager::shared()->applyConfig(config, true);
    // Set before the run, because the language is handed to the service when it starts. zh_TC must
    // arrive there as zh-tw.
    Keelbase::LanguageHandler::setPhoneLanguage("zh_TC");
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);

    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    auto view = login->loginView();
    typeField(view->emailTF, mail);
    typeField(view->passwordTF, std::string(ExchangeSim::AccountEndpoints::kDemoPassword));

    // Closed by the user: nothing is sent and nothing is said.
    service->nextError = -1;
    tap(view->loginBtn);
    ASSERT_TRUE(waitFor([&] { return service->runs == 1; }));
    platform::RunLoop::runUntilQuiet(0.2);
    platform::RunLoop::advance(1.1);  // the button lets one tap a second through
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in"));
    EXPECT_TRUE(flow.fails.empty());
    EXPECT_EQ(service->lastLanguage, "zh-tw");

    // Another failure: the failure text, and still nothing sent.
    service->nextError = 7;
    tap(view->loginBtn);
    ASSERT_TRUE(waitFor([&] { return service->runs == 2; }));
    platform::RunLoop::runUntilQuiet(0.2);
    platform::RunLoop::advance(1.1);
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in"));
    EXPECT_EQ(flow.fails, std::vector<std::string>{Keelbase::localized("cp_extra_text10")});

    tap(view->loginBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto request = exchange->api->lastRequest("v6/user/login_in");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("verificationType"), "2");
    const auto challenge = request->textParam("geetest_challenge");
    EXPECT_FALSE(challenge.empty());
    // Both values are derived from the challenge in the same request, so a result left over from
    // another challenge would not match.
    EXPECT_EQ(request->textParam("geetest_validate"), StandInCaptchaService::standInValidate(challenge));
    EXPECT_EQ(request->textParam("geetest_seccode"), StandInCaptchaService::standInValidate(challenge) + "|jordan");

    // The values are used once: a guarded request without a new run carries none and is refused.
    auto vm = EXLoginAndRegisterVM::create();
    std::vector<EXLoginAndRegisterVM::StepOneEvent> outcomes;
    rx::DisposeBag bag;
    vm->loginOrRegisterOneSubject.subscribe([&](const auto& e) { outcomes.push_back(e); }).disposed(bag);
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(std::get<3>(outcomes[0]));
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in")->params.as_object().contains("geetest_challenge"));
    expectNoSecretInSettingsOrLogs({challenge, StandInCaptchaService::standInValidate(challenge)});
}

// A second captcha run fails the first, so its caller hears an outcome.
TEST_F(LoginScreensEndToEnd, ASecondCaptchaRunFailsTheFirst) {
    EXAppConfigModel config;
    config.verificationType = "1";
    config.nc_url = exchange->server.httpUrl(ExchangeSim::AccountEndpoints::kCaptchaPath);
    config.nc_appkey = "sim";
    EXAppConfigManager::shared()->applyConfig(config, true);
    // Lists are used instead of single flags, so that a callback that runs twice is noticed as
    // well as one that never runs.
    std::vector<bool> first, second;
    EXCaptchaMananger::shared().captchaThenLoginSubmit([&](bool passed) { first.push_back(passed); });
    EXCaptchaMananger::shared().captchaThenLoginSubmit([&](bool passed) { second.push_back(passed); });
    // The first caller hears its failure before the second call has returned, as the run loop is
    // not turned in between. The second run stays open until its panel is closed, which counts as
    // not passed.
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_TRUE(second.empty());
    EXCaptchaMananger::shared().currentPanel()->closeBtnAction();
    EXPECT_EQ(second, std::vector<bool>{false});
}

}  // namespace
}  // namespace Tradehall

namespace Tradehall {
namespace {

// A tip's link text may sit anywhere on its line: a tap along it finds it.
bool tapActionOf(const std::shared_ptr<Keelbase::EXRichTextLabel>& tip) {
    // Tries points six apart along the middle line, at 2, 8, 14 and so on, and stops at the first
    // that hits a link, so the action runs once. The label must have been laid out before: with a
    // width of zero no point is tried and the result is false.
    for (platform::CGFloat x = 2; x < tip->bounds().size.width; x += 6) {
        if (tip->tapAtPoint({x, tip->bounds().size.height / 2})) {
            platform::RunLoop::runPending();
            return true;
        }
    }
    return false;
}

// The account entry's screens against the local exchange: the entry with its
// two pages, the password step by intent, and the agreement page.
class AccountEntryEndToEnd : public LoginScreensEndToEnd {
protected:
    // Presents the entry on the wanted page and then lets the presentation, a layout pass and the
    // work queued by it run. The entry's country check belongs to that layout pass, so a test can
    // look for the notice as soon as this returns.
    std::shared_ptr<EXAccountActionVc> openEntry(bool signup) {
        auto entry = EXAccountActionVc::present(signup);
        platform::RunLoop::advance(1);
        window->layoutIfNeeded();
        platform::RunLoop::runPending();
        return entry;
    }
    std::shared_ptr<NavController> navOf(const std::shared_ptr<EXAccountActionVc>& entry) {
        return std::dynamic_pointer_cast<NavController>(entry->navigationController());
    }
    // The row as a whole is touched, while the text goes to the input inside it. As with the other
    // fields, the text is added to what the row already holds.
    void typeRow(const std::shared_ptr<EXAccountInfoInputView>& row, const std::string& text) {
        type(row, row->inputTextField, text);
    }
    // The country-limit notice on screen, if any.
    static std::shared_ptr<EXNormalAlert> notice() {
        return std::dynamic_pointer_cast<EXNormalAlert>(EntryKit::EntryDisplay::displayedView());
    }
    void answerNotice(bool agree) {
        auto alert = notice();
        ASSERT_TRUE(alert);
        // In this notice passiveBtn is the one that agrees and goes on to sign-up, and positiveBtn
        // is the one that leaves. The extra second lets the notice close, so a later look for it
        // does not find the old one.
        tapIn(EntryKit::EntryDisplay::window(), agree ? alert->passiveBtn : alert->positiveBtn);
        platform::RunLoop::advance(1);
    }
    // A later layout pass of the whole screen, as a rotation brings.
    void layoutAgain(const std::shared_ptr<EXAccountActionVc>& entry) {
        entry->view()->setNeedsLayout();
        window->layoutIfNeeded();
        platform::RunLoop::advance(1);
    }
    // The account code step's six boxes, typed by touch.
    void typeBoxes(const std::shared_ptr<EXCodeInputVc>& screen, const std::string& code) {
        // Notes the code for the secret search and types it singly. The boxes hold only a weak
        // pointer to their field, so it is locked before the focus is checked.
        typedCodes.push_back(code);
        auto group = screen->codeGroupView();
        tap(group);
        if (auto field = group->inputTextField.lock(); field && !field->isFirstResponder())
            field->becomeFirstResponder();
        for (char digit : code) platform::UIWindow::sendText(std::string(1, digit));
        platform::RunLoop::runPending();
    }
    void tapTip(const std::shared_ptr<Keelbase::EXRichTextLabel>& tip) {
        window->layoutIfNeeded();
        ASSERT_TRUE(tapActionOf(tip));
    }
    void limitRegistration() {
        // Turns the country notice on. It has to run before openEntry, since the check is made
        // while the entry opens. The fixture's TearDown applies an empty configuration, which
        // turns it off again.
        EXAppConfigModel config;
        config.registerLocalLimitSwitch = "1";
        EXAppConfigManager::shared()->applyConfig(config, true);
    }
};

// The entry runs its check from a layout pass, and layout happens many times in the life of a
// screen. The test therefore answers the notice and forces another pass each time: the page must
// stay where the answer put it, and no further notice may come. Only a new way into sign-up asks
// again, and after agreeing not even that does.
TEST_F(AccountEntryEndToEnd, TheEntryCheckRunsOnceSoALaterLayoutPassUndoesNoAnswer) {
    limitRegistration();
    auto entry = openEntry(true);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isShowingSignUp());
    ASSERT_TRUE(notice()) << "the notice guards the way into sign-up";
    EXPECT_FALSE(entry->showSignup) << "the opening is taken once";

    // Leaving returns to sign-in, and the next layout pass keeps it there.
    answerNotice(false);
    EXPECT_FALSE(entry->isShowingSignUp());
    // Declining is not remembered, so the next attempt is asked again. Agreeing stores NotLimit
    // under this key, and that is what silences later attempts.
    EXPECT_FALSE(XUserDefault::string("eftLimitKey").has_value());
    layoutAgain(entry);
    EXPECT_FALSE(entry->isShowingSignUp());
    EXPECT_FALSE(notice()) << "no second notice without a second attempt";

    // The sign-in page's tip asks again; agreeing is remembered and kept.
    tapTip(entry->signInVc->tipsLabel);
    platform::RunLoop::advance(1);
    answerNotice(true);
    EXPECT_TRUE(entry->isShowingSignUp());
    EXPECT_EQ(XUserDefault::string("eftLimitKey"), "NotLimit");
    layoutAgain(entry);
    EXPECT_TRUE(entry->isShowingSignUp());
    EXPECT_FALSE(notice());
    tapTip(entry->signUpVc->tipsLabel);
    EXPECT_FALSE(entry->isShowingSignUp()) << "the sign-up tip turns back to sign-in";
    tapTip(entry->signInVc->tipsLabel);
    EXPECT_TRUE(entry->isShowingSignUp()) << "once agreed, no notice again";
    EXPECT_FALSE(notice());
}

// The tenant that registers on its own web site: only the opening on sign-up
// goes there, and only once.
TEST_F(AccountEntryEndToEnd, TheWebRegisteringTenantOpensItsPageOnceAndItsTipStillChecks) {
    const auto folder = platform::Folders::dataDirectory() / "tenant-bundle";
    std::filesystem::create_directories(folder);
    // A small bundle of its own gives this test another tenant's number and registration host. The
    // path is set before the entry opens, because the entry reads both while opening.
    std::ofstream(folder / "Info.json") << R"({"appCompanyID": "1490", "exRegisterHost": "www.trovane.example"})";
    platform::Bundle::setMainPath(folder);
    // The destructor puts the real bundle back on every way out of the test, including an ASSERT
    // that returns early. Otherwise the following tests would run as this tenant.
    struct BackToTheRealBundle {
        ~BackToTheRealBundle() { platform::Bundle::setMainPath({}); }
    } restore;
    limitRegistration();

    auto entry = openEntry(true);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isShowingSignUp());
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs,
              std::vector<std::string>{"https://www.trovane.example/en/register"});
    EXPECT_FALSE(notice());
    layoutAgain(entry);
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs.size(), 1u) << "the browser opens once";

    // Goes back to sign-in and enters again the way the tip does. This way in shows the notice and
    // opens no browser, so the number of opened addresses stays at one.
    entry->showSignInPage();
    entry->checkCountryLimit();  // what the sign-in page's tip runs
    platform::RunLoop::advance(1);
    EXPECT_TRUE(notice()) << "the tip's way in still checks";
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs.size(), 1u);
    // The notice is answered so that it does not stay on the shared display after the test.
    answerNotice(false);
}

// The bar's button: the entry closes the flow; a pushed step goes back and,
// as the shell's reset after it does, closes the flow as well.
TEST_F(AccountEntryEndToEnd, TheAccountBarClosesTheEntryAndAPushedStepWithIt) {
    auto entry = openEntry(false);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->navigationBar->leftButton->imageForState(platform::UIControlStateNormal))
        << "the close icon is drawn";
    tap(entry->navigationBar->leftButton);
    platform::RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // The first entry has been dismissed, so a new one is presented for the second half, with a
    // navigation stack of its own.
    entry = openEntry(false);
    ASSERT_TRUE(entry);
    auto nav = navOf(entry);
    tap(entry->signInVc->forgetBtn);
    auto forgot = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(forgot);
    // One tap has two effects that are checked apart: the step leaves the stack, which is down to
    // the entry again, and the whole flow is no longer presented.
    tap(forgot->navigationBar->leftButton);
    platform::RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// An address that is already registered: the alert's confirm turns to sign-in.
TEST_F(AccountEntryEndToEnd, SigningUpAnExistingAccountOffersTheSignInPage) {
    auto entry = openEntry(true);
    ASSERT_TRUE(entry);
    auto up = entry->signUpVc;
    typeRow(up->mailInputView, std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    tap(up->submitButton);
    // The refusal brings a toast and, a moment later, an alert. The toast marks that the reply is
    // in, and the second after it lets the alert appear.
    ASSERT_TRUE(waitFor([&] { return !(*watcher)->toasts.empty(); }));
    platform::RunLoop::advance(1);
    auto alert = std::dynamic_pointer_cast<Keelbase::EXCommonAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(alert);
    // The alert alone changes nothing. The page turns only when its confirming button, btn2, is
    // tapped.
    EXPECT_TRUE(entry->isShowingSignUp());
    tapIn(EntryKit::EntryDisplay::window(), alert->btn2());
    platform::RunLoop::advance(1);
    EXPECT_FALSE(entry->isShowingSignUp());
    EXPECT_EQ(navOf(entry)->viewControllers().size(), 1u) << "no code step for an existing account";
}

// Runs a whole registration and a whole sign-in through the entry pages. On the way it checks the
// refusals a user can meet: a password that is too short, one with letters only, and a wrong one
// at sign-in. What the registration stored, namely the account and its tokens, is what the second
// half starts from.
TEST_F(AccountEntryEndToEnd, SignUpByMailAndSignInThroughTheEntryPagesWithRefusals) {
    const std::string mail = "entry.trader@trovane.example";
    const std::string password = "Entr4nce99";
    auto entry = openEntry(true);
    ASSERT_TRUE(entry);
    auto nav = navOf(entry);
    ASSERT_TRUE(nav);
    EXPECT_TRUE(entry->isShowingSignUp());
    EXPECT_FALSE(notice()) << "this configuration asks for no notice";
    auto up = entry->signUpVc;
    // In signUpType 1 stands for e-mail and 0 for phone. The phone row and the country block are
    // hidden for 1 and must not leave fields in the request either.
    EXPECT_EQ(up->signUpType.value(), 1) << "e-mail first by default";
    EXPECT_TRUE(up->phoneInputView->isHidden());
    EXPECT_TRUE(up->countryCodeView->isHidden());
    EXPECT_FALSE(up->submitButton->isEnabled());
    typeRow(up->mailInputView, mail);
    ASSERT_TRUE(up->submitButton->isEnabled());
    tap(up->submitButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto registered = exchange->api->lastRequest("user/register");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->textParam("email"), mail);
    EXPECT_FALSE(registered->params.as_object().contains("mobile"));
    EXPECT_FALSE(registered->params.as_object().contains("country"));
    auto code = top<EXCodeInputVc>(nav);
    ASSERT_TRUE(code);
    typeBoxes(code, codeFor(mail));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));

    // The account flow's password step ends the registration.
    auto step = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->passwordIntent, EXAccountPasswordIntent::set);
    EXPECT_EQ(step->accountContext->account, mail);
    EXPECT_FALSE(step->submitButton->isEnabled());
    typeRow(step->topInputView, "abcdefg");
    EXPECT_FALSE(step->submitButton->isEnabled()) << "seven characters";
    // The h joins the seven letters already typed and makes eight. Length alone enables the
    // button, while the mixture of letters and digits is judged at the tap, which is why the tap
    // that follows sends nothing.
    typeRow(step->topInputView, "h");
    ASSERT_TRUE(step->submitButton->isEnabled());
    tap(step->submitButton);
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_FALSE(exchange->api->lastRequest("user/confirm_pwd")) << "letters only break the rule";
    // Replaces the whole text and tells the row's listeners, as typing would. Typing the password
    // here would have added it to the eight letters.
    step->topInputView->setTextNotifying(password);
    platform::RunLoop::advance(2);  // the button lets one tap a second through
    tap(step->submitButton);
    ASSERT_TRUE(waitFor([&] { return exchange->api->lastRequest("user/confirm_pwd").has_value(); }));
    ASSERT_TRUE(waitLoggedIn()) << ::testing::PrintToString((*watcher)->toasts);
    const auto confirmed = exchange->api->lastRequest("user/confirm_pwd");
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->textParam("invitedCode"), "") << "an optional code goes out empty";
    EXPECT_NE(XUserDefault::string("quickToken").value_or(""), *savedLoginToken())
        << "the reply's own quick token is kept";
    EXPECT_EQ(XUserDefault::string("mobileNumber"), mail);

    UserInfoEntity::sharedInstance()->logout();
    entry = openEntry(false);
    ASSERT_TRUE(entry);
    nav = navOf(entry);
    auto in = entry->signInVc;
    EXPECT_FALSE(entry->isShowingSignUp());
    // The account saved at registration survives the logout and fills the row again. As it is an
    // e-mail address, the country part of the row stays hidden.
    EXPECT_EQ(in->accountInputView->text(), mail) << "the last account comes back";
    EXPECT_TRUE(in->accountInputView->leftSelectView->isHidden()) << "an address has no country";
    EXPECT_FALSE(in->submitButton->isEnabled());
    typeRow(in->passwordInputView, "Wrong12345");
    ASSERT_TRUE(in->submitButton->isEnabled());
    // Earlier steps may have left toasts, so the wait compares with the count before the tap
    // instead of looking for a first one.
    const auto toastsBefore = (*watcher)->toasts.size();
    tap(in->submitButton);
    ASSERT_TRUE(waitFor([&] { return (*watcher)->toasts.size() > toastsBefore; }));
    platform::RunLoop::advance(1);
    EXPECT_EQ((*watcher)->toasts.back(), "Incorrect password");
    EXPECT_TRUE(in->passwordInputView->inputTextField->isFirstResponder()) << "the refused row is the one to fix";
    EXPECT_EQ(*in->passwordInputView->hintLine->backgroundColor(), *platform::UIColor::redColor());
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in")->params.as_object().contains("countryCode"));

    in->passwordInputView->setTextNotifying("");
    typeRow(in->passwordInputView, password);
    // The login button lets one tap a second through, so time is let pass between the refused
    // attempt and the next.
    platform::RunLoop::advance(2);
    tap(in->submitButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    code = top<EXCodeInputVc>(nav);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->inputType, EXCodeInputType::emailCode);
    typeBoxes(code, codeFor(mail));
    ASSERT_TRUE(waitLoggedIn());

    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(password);
    secrets.push_back("Wrong12345");
    secrets.push_back(*savedLoginToken());
    secrets.push_back(XUserDefault::string("quickToken").value_or(""));
    expectNoSecretInSettingsOrLogs(secrets);
}

// Follows the dialling code through both pages. At sign-in it goes out with a phone number and
// stays out for an e-mail address. At sign-up it is read from the country label, and when nothing
// can be read there, the field is left out of the request.
TEST_F(AccountEntryEndToEnd, APhoneSignInKeepsItsCountryAndASignUpSendsNoCountryItCannotRead) {
    auto entry = openEntry(false);
    ASSERT_TRUE(entry);
    auto in = entry->signInVc;
    ASSERT_TRUE(in->countryCode);
    const auto dialling = *in->countryCode;
    EXPECT_EQ(in->accountInputView->codeLabel->text(), dialling);

    // An address first: it goes without the country, which stays chosen.
    typeRow(in->accountInputView, "someone@trovane.example");
    typeRow(in->passwordInputView, "Whatever12");
    tap(in->submitButton);
    ASSERT_TRUE(waitFor([&] { return exchange->api->lastRequest("v6/user/login_in").has_value(); }));
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in")->params.as_object().contains("countryCode"));
    // The reply to the unknown account is let in before the row is inspected, since the mark and
    // the focus are set by that reply.
    platform::RunLoop::runUntilQuiet(0.2);
    platform::RunLoop::advance(2);
    EXPECT_TRUE(in->accountInputView->inputTextField->isFirstResponder()) << "an unknown account marks its row";
    EXPECT_EQ(*in->accountInputView->hintLine->backgroundColor(), *platform::UIColor::redColor());

    // Replaces the address with digits, which brings the country part back. The code chosen
    // earlier must still be there, though the last request went without it.
    in->accountInputView->setTextNotifying("91234567");
    EXPECT_FALSE(in->accountInputView->leftSelectView->isHidden()) << "digits read as a phone number";
    EXPECT_EQ(in->countryCode, dialling);
    tap(in->submitButton);
    ASSERT_TRUE(waitFor(
        [&] { return exchange->api->lastRequest("v6/user/login_in")->textParam("mobileNumber") == "91234567"; }));
    EXPECT_EQ(exchange->api->lastRequest("v6/user/login_in")->textParam("countryCode"), dialling);
    platform::RunLoop::runUntilQuiet(0.2);
    platform::RunLoop::advance(2);

    // Sign-up by phone, with a country block that holds no dialling code.
    tapTip(in->tipsLabel);
    ASSERT_TRUE(entry->isShowingSignUp());
    auto up = entry->signUpVc;
    tap(up->segmentLeftButton);
    ASSERT_EQ(up->signUpType.value(), 0);
    EXPECT_FALSE(up->countryCodeView->isHidden());
    EXPECT_NE(up->countryCodeLabel->text().find(dialling), std::string::npos);
    // The label normally ends in a code, as in SINGAPORE+65. Country holds none, so there is
    // nothing to send.
    up->countryCodeLabel->setText("Country");
    typeRow(up->phoneInputView, "6123");
    EXPECT_FALSE(up->submitButton->isEnabled()) << "four digits are no phone number";
    // The digits join those already typed: 6123 and 4567 make 61234567, which is long enough for a
    // phone number.
    typeRow(up->phoneInputView, "4567");
    ASSERT_TRUE(up->submitButton->isEnabled());
    tap(up->submitButton);
    ASSERT_TRUE(waitFor([&] { return exchange->api->lastRequest("user/register").has_value(); }));
    const auto request = exchange->api->lastRequest("user/register");
    EXPECT_EQ(request->textParam("mobile"), "61234567");
    EXPECT_FALSE(request->params.as_object().contains("country")) << "never the label's own text";
    EXPECT_FALSE(request->params.as_object().contains("email"));
}

// The counterpart of the e-mail flow for a phone number: a country is picked, the account is
// registered, and after a logout the sign-in page has to bring back both the number and its
// country without another choice.
TEST_F(AccountEntryEndToEnd, SignUpByPhoneWithAPickedCountryThenSignInWithIt) {
    const std::string phone = "81234567";
    const std::string password = "Ph0neEntry1";
    auto entry = openEntry(true);
    ASSERT_TRUE(entry);
    auto nav = navOf(entry);
    auto up = entry->signUpVc;
    tap(up->segmentLeftButton);
    ASSERT_EQ(up->signUpType.value(), 0);
    tap(up->countryCodeView);
    platform::RunLoop::advance(1);
    auto shown = EntryKit::EntryDisplay::displayedView();
    ASSERT_TRUE(shown);
    auto picker = std::dynamic_pointer_cast<RegionVC>(shown->viewController());
    ASSERT_TRUE(picker);
    type(picker->searchField, picker->searchField, "sing");
    platform::RunLoop::advance(1);
    picker->tableView->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<RegionTC>(picker->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    tapIn(EntryKit::EntryDisplay::window(), cell->btn);
    platform::RunLoop::advance(1);
    // The register request takes its country from this label, so the code has to remain readable
    // at its end: SINGAPORE+65 gives +65.
    EXPECT_EQ(up->countryCodeLabel->text(), "SINGAPORE+65") << "the name directly followed by the code";

    typeRow(up->phoneInputView, phone);
    ASSERT_TRUE(up->submitButton->isEnabled());
    tap(up->submitButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto registered = exchange->api->lastRequest("user/register");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->textParam("mobile"), phone);
    EXPECT_EQ(registered->textParam("country"), "+65");
    auto code = top<EXCodeInputVc>(nav);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->inputType, EXCodeInputType::phoneCode);
    typeBoxes(code, codeFor(phone));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    auto step = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(step);
    typeRow(step->topInputView, password);
    tap(step->submitButton);
    ASSERT_TRUE(waitLoggedIn());
    EXPECT_EQ(XUserDefault::string("countryNumber"), "+65") << "the next phone form starts on this country";

    UserInfoEntity::sharedInstance()->logout();
    entry = openEntry(false);
    ASSERT_TRUE(entry);
    nav = navOf(entry);
    auto in = entry->signInVc;
    EXPECT_EQ(in->accountInputView->text(), phone);
    EXPECT_FALSE(in->accountInputView->leftSelectView->isHidden());
    // Nothing was chosen on this page. The code comes from the saved countryNumber, and the login
    // request below has to carry it.
    EXPECT_EQ(in->accountInputView->codeLabel->text(), "+65");
    typeRow(in->passwordInputView, password);
    tap(in->submitButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_EQ(exchange->api->lastRequest("v6/user/login_in")->textParam("countryCode"), "+65");
    code = top<EXCodeInputVc>(nav);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->inputType, EXCodeInputType::phoneCode);
    typeBoxes(code, codeFor(phone));
    ASSERT_TRUE(waitLoggedIn());
    EXPECT_EQ(XUserDefault::string("mobileNumber"), phone);

    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(password);
    secrets.push_back(*savedLoginToken());
    expectNoSecretInSettingsOrLogs(secrets);
}

// One screen class serves two steps of this chain: with the forgot intent it takes the address and
// the code, and pushed once more it takes the new password. The reset applies the same password
// rule as registration, and success leads back to the entry page.
TEST_F(AccountEntryEndToEnd, AForgottenPasswordIsResetThroughThePasswordStepUnderTheRegistrationRule) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto entry = openEntry(false);
    ASSERT_TRUE(entry);
    auto nav = navOf(entry);
    tap(entry->signInVc->forgetBtn);
    auto forgot = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(forgot);
    EXPECT_EQ(forgot->passwordIntent, EXAccountPasswordIntent::forgot);
    EXPECT_TRUE(forgot->bottomInputView->isHidden());
    EXPECT_FALSE(forgot->submitButton->isEnabled());
    typeRow(forgot->topInputView, mail);
    ASSERT_TRUE(forgot->submitButton->isEnabled());
    tap(forgot->submitButton);
    const auto code = codeFor(mail);
    typedCodes.push_back(code);
    platform::RunLoop::advance(1);
    ASSERT_FALSE(forgot->codeInputView->isHidden());
    EXPECT_TRUE(forgot->googleInputView->isHidden()) << "the demo account has no authenticator";
    // The mask keeps the first three characters before the @ and the whole domain, with four stars
    // between them.
    EXPECT_EQ(forgot->codeInputView->countryLabel->text(), "dem****@trovane.example") << "the address is masked";
    ASSERT_TRUE(waitFor([&] { return exchange->api->lastRequest("v4/common/emailValidCode").has_value(); }));
    platform::RunLoop::runUntilQuiet(0.2);
    platform::RunLoop::advance(2);
    typeRow(forgot->codeInputView, code);
    tap(forgot->verifyButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    auto reset = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->accountContext, forgot->accountContext) << "one context carries the chain";

    // Two different entries, then a password the registration rule refuses: nothing is sent.
    typeRow(reset->topInputView, "onlyletters");
    // The entries differ in the last letter only, so the first tap is stopped by the comparison.
    // Once they are equal, the second tap is stopped by the rule, since there is no digit. One
    // check afterwards covers both, as neither may have sent anything.
    typeRow(reset->bottomInputView, "onlyletterz");
    tap(reset->submitButton);
    reset->bottomInputView->setTextNotifying("onlyletters");
    platform::RunLoop::advance(2);
    tap(reset->submitButton);
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_FALSE(exchange->api->lastRequest("user/reset_password_step_three"));

    const std::string fresh = "N3wEntryPass";
    // Both rows are replaced and not typed into, because the refused entries are still in them.
    reset->topInputView->setTextNotifying(fresh);
    reset->bottomInputView->setTextNotifying(fresh);
    platform::RunLoop::advance(2);
    tap(reset->submitButton);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_three")->textParam("loginPword"), fresh);
    // A reset logs nobody in, but it does save the account, so that the sign-in page can offer it.
    EXPECT_EQ(XUserDefault::string("mobileNumber"), mail);

    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, fresh, std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); })) << "the new password logs in";
    expectNoSecretInSettingsOrLogs({fresh, code});
}

// The agreement is text from the exchange shown in a web view, and the view may do nothing but
// show it. The test tries the three ways out in turn: running a script, following a link and
// asking for navigation directly.
TEST_F(AccountEntryEndToEnd, TheAgreementShowsWithoutScriptsBridgeOrNavigation) {
    auto entry = openEntry(false);
    ASSERT_TRUE(entry);
    auto nav = navOf(entry);
    // The agreement's tip belongs to setting a password during a registration, so this type and
    // the set intent are used to open the step directly.
    EXAccountContext context{.type = EXAccountContextType::regist};
    context.account = "someone@trovane.example";
    nav->pushViewController(EXAccountPasswordVc::create(EXAccountPasswordIntent::set, context), false);
    auto step = top<EXAccountPasswordVc>(nav);
    ASSERT_TRUE(step);
    window->layoutIfNeeded();
    ASSERT_TRUE(tapActionOf(step->tipsLabel));
    auto page = top<StatementVC>(nav);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->navCustomView()->middleTitle()->text(), "User agreement");
    const auto& web = page->webView();
    auto& fake = *testsupport::FakePage::of(*web);
    ASSERT_TRUE(waitFor([&] { return !fake.source().empty(); }));
    EXPECT_NE(fake.source().find("Trading carries risk."), std::string::npos);
    // The text is loaded without a base address, so a relative link in it has nothing to resolve
    // against.
    EXPECT_EQ(web->url(), "about:blank") << "no base address";
    EXPECT_FALSE(web->configuration().preferences.javaScriptEnabled);

    std::optional<std::string> scriptError;
    // The script would return a value if scripts ran. With them switched off, the callback has to
    // receive an error instead.
    web->evaluateJavaScript("document.cookie",
                            [&](const platform::Value&, const std::optional<std::string>& e) { scriptError = e; });
    platform::RunLoop::runPending();
    EXPECT_TRUE(scriptError) << "no script runs in the page";
    testsupport::FakePage::of(*web)->follow("https://elsewhere.example/");
    platform::RunLoop::runPending();
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->url(), "about:blank") << "the page leads nowhere";
    // Asked again about its own document, as a busy engine asks once it starts, it keeps it.
    platform::WKNavigationAction own;
    own.request.url = "about:blank";
    own.targetFrame = platform::WKFrameInfo::make("about:blank", true);
    // The same main frame asks twice and only the address differs: the page's own blank document
    // is allowed, while the other address is cancelled.
    EXPECT_EQ(page->decidePolicyForNavigationAction(*web, own), platform::WKNavigationActionPolicy::allow);
    own.request.url = "https://elsewhere.example/";
    EXPECT_EQ(page->decidePolicyForNavigationAction(*web, own), platform::WKNavigationActionPolicy::cancel);
}

}  // namespace
}  // namespace Tradehall
