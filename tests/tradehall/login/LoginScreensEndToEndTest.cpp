/*
 * Drives the login screens from end to end against a local exchange: registration, login with a
 * mailed code, quick re-login, login by QR code, password reset, region picker and slide captcha.
 * The fixture sets up the shell, a toast recorder, the exchange and a window, and its helpers
 * touch and type through that window. Replies arrive through the run loop, so a test acts, waits
 * for a condition and then reads the screens, the saved settings or the last request the exchange
 * received. Log output is captured from the start, so several flows can end by searching it and
 * the settings file for the secrets they used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/login/LoginTestSupport.hpp"
#include "tests/tradehall/shell/startup/ShellReset.hpp"
#include "tradehall/login/EXCaptchaMananger.hpp"
#include "tradehall/login/EXForgotPasswordVC.hpp"
#include "tradehall/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/login/EXReLoginVC.hpp"
#include "tradehall/login/EXRegisterPasswordVC.hpp"
#include "tradehall/login/EXSecurityCodeVC.hpp"
#include "tradehall/login/EXWebLoginVC.hpp"
#include "tradehall/login/RegionVC.hpp"
#include "tradehall/screens/EXPresentContainer.hpp"
#include "tradehall/screens/NavController.hpp"
#include "tradehall/screens/NavCustomView.hpp"

namespace Tradehall {
namespace {

using logintest::waitFor;

// Records the failure toasts the network layer shows and passes every call on.
class ToastWatcher : public nettest::ForwardingNetworkUI {
public:
    std::vector<std::string> toasts;
    // The text is noted before the call is passed on, so the tests can compare the toasts in the
    // order in which they came.
    void showFail(const std::string& m) override {
        toasts.push_back(m);
        inner->showFail(m);
    }
};

// The program's login prompt against the local exchange, driven by touches
// and typing as a person would.
class LoginScreensEndToEnd : public ::testing::Test {
protected:
    // The order matters: the log sink and the streams are redirected before the shell, the hooks
    // and the exchange start, so that lines written during the start are searched for secrets too.
    // The window comes last, with an empty root controller for the login to be presented on.
    void SetUp() override {
        storetest::freshDataFolder("loginscreens");
        previousSink =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        // rdbuf returns the buffer in use until now, which TearDown needs to undo the change. All
        // three streams then write into the same text.
        oldClog = std::clog.rdbuf(streamed.rdbuf());
        oldCerr = std::cerr.rdbuf(streamed.rdbuf());
        oldCout = std::cout.rdbuf(streamed.rdbuf());
        startuptest::resetShell();
        platform::DeviceStandIns::reset();
        seams = AppDelegate::installHooks();
        watcher = std::make_unique<nettest::ScopedWatcher<ToastWatcher>>(std::make_shared<ToastWatcher>());
        exchange = std::make_unique<logintest::AccountExchange>();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // The streams get their own buffers back first, because streamed is a member of the fixture
    // while std::clog, std::cerr and std::cout outlive it. The log sink captures this and has to
    // be replaced for the same reason.
    void TearDown() override {
        std::clog.rdbuf(oldClog);
        std::cerr.rdbuf(oldCerr);
        std::cout.rdbuf(oldCout);
        platform::setLogSink(previousSink);
        // The captcha manager, the language and the application are shared objects. Without these
        // resets an open panel or the Chinese language of one test would carry over into the next.
        EXCaptchaMananger::shared().reset();
        Keelbase::LanguageHandler::resetForTesting();
        exchange.reset();
        watcher.reset();
        window.reset();
        platform::UIApplication::shared().reset();
        platform::DeviceStandIns::reset();
        startuptest::resetShell();
    }

    // Gives null when nothing is presented or when it is not a NavController, so callers assert
    // the result before they use it.
    std::shared_ptr<NavController> openLogin() {
        BusinessTools::presentLogin("");
        platform::RunLoop::advance(1);
        return std::dynamic_pointer_cast<NavController>(root->presentedViewController());
    }
    // Gives null when the last screen is of another type. The stack must not be empty, since
    // back() needs at least one element.
    template <typename Screen>
    std::shared_ptr<Screen> top(const std::shared_ptr<NavController>& nav) {
        platform::RunLoop::advance(1);
        return std::dynamic_pointer_cast<Screen>(nav->viewControllers().back());
    }
    // Lays out first so that the frame is current, then converts the view's bounds to window
    // coordinates and touches the middle. A view at 20, 100 with a size of 100 by 40 is touched at
    // 70, 120. The touch is handed to the window, not to the view.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
    }
    // The same for a view in another window, such as the one that shows the region picker. The
    // converted coordinates are right just for the window that holds the view.
    static void tapIn(const std::shared_ptr<platform::UIWindow>& in, const std::shared_ptr<platform::UIView>& view) {
        in->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        in->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
    }
    // field is the view to touch and input the responder that takes the text; they differ for a
    // field that wraps its real input. sendText names no target, so input is made first responder
    // by hand if the tap did not do so.
    void type(const std::shared_ptr<platform::UIView>& field, const std::shared_ptr<platform::UIResponder>& input,
              const std::string& text) {
        tap(field);
        if (!input->isFirstResponder()) input->becomeFirstResponder();
        platform::UIWindow::sendText(text);
        platform::RunLoop::runPending();
    }
    void typeField(const std::shared_ptr<EXBasicTextField>& field, const std::string& text) {
        type(field, field->baseField(), text);
    }
    // Waits until there is some code for the account. A code from an earlier request ends the wait
    // at once, so after a resend the test waits for the code to change instead of calling this.
    std::string codeFor(const std::string& account) {
        EXPECT_TRUE(waitFor([&] { return !exchange->accounts->lastCode(account).empty(); })) << account;
        return exchange->accounts->lastCode(account);
    }
    // Logged in with the profile loaded, and the login flow closed.
    bool waitLoggedIn() {
        if (!waitFor([&] { return savedLoginToken().has_value() && !UserInfoEntity::sharedInstance()->uid.empty(); }))
            return false;
        platform::RunLoop::advance(1);
        return root->presentedViewController() == nullptr;
    }
    // The code screen's six boxes, typed one digit after another.
    void typeCode(const std::shared_ptr<EXSecurityCodeVC>& screen, const std::string& code) {
        // Wrong codes are kept as well as right ones, so the search for secrets can cover all that
        // was typed here.
        typedCodes.push_back(code);
        tap(screen->pinCodeField());
        if (!screen->pinCodeField()->isFirstResponder()) screen->pinCodeField()->becomeFirstResponder();
        for (char digit : code) platform::UIWindow::sendText(std::string(1, digit));
        platform::RunLoop::runPending();
    }
    // A failed ASSERT leaves this helper but not the test that called it, which is why the caller
    // goes on to check the account itself.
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
        // The flow grows by one screen a step: the account form, then the code at size 2, then the
        // password at size 3.
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
        auto code = top<EXSecurityCodeVC>(nav);
        ASSERT_TRUE(code);
        typeCode(code, codeFor(mail));
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
        auto passwordScreen = top<EXRegisterPasswordVC>(nav);
        ASSERT_TRUE(passwordScreen);
        // The button must be disabled before typing and enabled after it, so the password itself
        // is shown to make the difference.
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
        auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
        auto view = login->loginView();
        typeField(view->emailTF, mail);
        // An empty mail leaves the address field as it is, for a second try on the same screen.
        // The button's state is not checked in that case.
        if (!mail.empty()) EXPECT_FALSE(view->loginBtn->isEnabled()) << "no password yet";
        typeField(view->passwordTF, password);
        // Counted before the tap, so that the wait below can end in two ways: a second screen was
        // pushed, or one more toast came up. After a refusal the last screen is still the login
        // form, and top returns null.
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
        // Read from the file on disk and not through XUserDefault, so the check is on what was
        // really stored.
        std::ifstream in(platform::Folders::dataDirectory() / "settings.json");
        const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With no text to search, the checks below would pass without proving anything. The same
        // goes for the logs.
        ASSERT_FALSE(settings.empty()) << "the flows wrote settings";
        std::string logs = streamed.str();
        for (const auto& line : logLines) logs += line + "\n";
        ASSERT_FALSE(logs.empty());
        for (const auto& secret : secrets) {
            // Searching for an empty text succeeds at position 0, so an empty secret would be
            // reported as a leak wherever it is looked for.
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(settings.find(secret), std::string::npos) << "settings hold a secret";
            EXPECT_EQ(logs.find(secret), std::string::npos) << "a log line holds a secret";
        }
    }

    platform::LogSink previousSink;
    std::vector<std::string> logLines;
    // Collects what is written to std::clog, std::cerr and std::cout during a test; lines from the
    // log sink go to logLines instead.
    std::stringstream streamed;
    std::streambuf* oldClog = nullptr;
    std::streambuf* oldCerr = nullptr;
    std::streambuf* oldCout = nullptr;
    std::vector<std::string> typedCodes;
    AppDelegate::ShellSeams seams;
    std::unique_ptr<nettest::ScopedWatcher<ToastWatcher>> watcher;
    std::unique_ptr<logintest::AccountExchange> exchange;
    std::shared_ptr<platform::UIWindow> window;
    // The login is presented on this controller, so a null presentedViewController tells that the
    // flow has closed.
    std::shared_ptr<platform::UIViewController> root;
};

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
    // The refused try gives null and leaves the address in its field, which the second try relies
    // on when it passes an empty mail.
    ASSERT_FALSE(loginUpToCode(nav, mail, "Wrong12345"));
    EXPECT_EQ((*watcher)->toasts, std::vector<std::string>{"Incorrect password"});

    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    // The wrong password is taken out first, so that the field holds nothing but the right one
    // after typing.
    login->loginView()->passwordTF->setText("");
    auto code = loginUpToCode(nav, "", password);
    ASSERT_TRUE(code);
    // Kept so that the wait after the resend can tell a new code from this one.
    const auto first = codeFor(mail);
    EXPECT_FALSE(code->twoL()->text().empty());
    EXPECT_EQ(code->twoL()->text().find(mail), std::string::npos) << "the address is shown masked";

    // The count-down holds the resend button back for 90 seconds.
    // (The screen has been up for one second.)
    EXPECT_FALSE(code->resendBtn()->isEnabled());
    EXPECT_EQ(code->timerL()->text(), "89 s");
    // 1 + 88 = 89 seconds have passed after this, so the button is still held back; one more
    // second makes 90 and frees it.
    platform::RunLoop::advance(88);
    EXPECT_FALSE(code->resendBtn()->isEnabled());
    platform::RunLoop::advance(1);
    EXPECT_TRUE(code->resendBtn()->isEnabled());
    EXPECT_TRUE(code->timerL()->isHidden());
    tap(code->resendBtn());
    ASSERT_TRUE(waitFor([&] { return exchange->accounts->lastCode(mail) != first; }));
    EXPECT_FALSE(code->resendBtn()->isEnabled()) << "a resend starts the count-down again";

    // Types 111111, or 222222 when first is itself 111111, so the typed code differs from first
    // either way.
    typeCode(code, first == "111111" ? "222222" : "111111");
    // One toast came from the wrong password, so the refused code makes it two.
    ASSERT_TRUE(waitFor([&] { return (*watcher)->toasts.size() == 2; }));
    EXPECT_EQ((*watcher)->toasts[1], "Verification code error");
    EXPECT_FALSE(savedLoginToken());

    // The field is reset so that the right code does not follow the six wrong digits.
    code->pinCodeField()->reset();
    typeCode(code, exchange->accounts->lastCode(mail));
    ASSERT_TRUE(waitLoggedIn());

    std::vector<std::string> secrets = typedCodes;
    secrets.push_back(password);
    secrets.push_back("Wrong12345");
    secrets.push_back(*savedLoginToken());
    // If no quick token was saved, an empty text goes into the list, and the helper's own
    // assertion on empty secrets reports it.
    secrets.push_back(XUserDefault::string("quickToken").value_or(""));
    expectNoSecretInSettingsOrLogs(secrets);
}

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
    // The picker is not pushed onto nav. It is shown through EntryDisplay in a separate window,
    // which is also why its cell is tapped with tapIn further down.
    auto shown = EntryKit::EntryDisplay::displayedView();
    ASSERT_TRUE(shown);
    auto picker = std::dynamic_pointer_cast<RegionVC>(shown->viewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->regionNameSetions.size(), 24u);
    // The search cuts the 24 sections down to one, S, with a single row, whose dialling code is
    // +65.
    type(picker->searchField, picker->searchField, "sing");
    ASSERT_EQ(picker->regionNameSetions, std::vector<std::string>{"S"});
    ASSERT_EQ(picker->regionTableViewRowDatas.at("S").size(), 1u);
    // The table gets time and a layout pass before its first cell is asked for; the assertion
    // below stops the test if there is none.
    platform::RunLoop::advance(1);
    picker->tableView->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<RegionTC>(picker->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->codeLabel->text(), "+65");
    tapIn(EntryKit::EntryDisplay::window(), cell->btn);
    platform::RunLoop::advance(1);
    // The choice must reach two places: the view model, and the saved setting.
    EXPECT_EQ(login->vm()->countryCode, "+65");
    EXPECT_EQ(XUserDefault::string("countryNumber"), "+65");

    const std::string phone = "91234567";
    typeField(view->phoneTF, phone);
    tap(view->loginBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto request = exchange->api->lastRequest("user/register");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("country"), "+65");
    // For a phone registration the email key has to be absent, not just empty.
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
    // Goes through both steps of a login: submit checks the password and fills loginEntity, then
    // requestLogin sends the mailed code, and the loaded uid marks the end.
    auto vm = EXLoginAndRegisterVM::create();
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); }));
    vm->sendAuthCode();
    ASSERT_TRUE(waitFor([&] { return !exchange.accounts->lastCode(mail).empty(); }));
    vm->requestLogin(exchange.accounts->lastCode(mail), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));
    // Stored before the logout, which has to leave it in place along with the quick token; the
    // tests that follow expect the re-login screen on the next openLogin.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword").ok());
    UserInfoEntity::sharedInstance()->logout();
    ASSERT_FALSE(savedLoginToken());
}

TEST_F(LoginScreensEndToEnd, QuickReLoginTakesTheQuickTokenOnlyAfterTheBiometricCheckPasses) {
    loginDemoAndLogOut(*exchange);
    // Read after the logout, so this also shows that logging out keeps the quick token.
    const auto quickToken = XUserDefault::string("quickToken");
    ASSERT_TRUE(quickToken && !quickToken->empty());

    // The check fails: nothing is sent and the screen stays for another try.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::AuthenticationFailed;
    // The outcome is set before the login opens, because the re-login screen starts a check by
    // itself as it comes up.
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto reLogin = std::dynamic_pointer_cast<EXReLoginVC>(nav->viewControllers().front());
    ASSERT_TRUE(reLogin);
    platform::RunLoop::advance(1);
    // The condition is false each time, so the loop runs for the full 0.2 seconds. That gives a
    // request which should not exist the time to reach the exchange and be seen.
    platform::RunLoop::runUntil([] { return false; }, 0.2);
    EXPECT_FALSE(exchange->api->lastRequest("app-auth/user/quick_login"))
        << "no token leaves without the owner's check";
    EXPECT_FALSE(savedLoginToken());
    // It is still the same controller, so the failed check neither closed the login nor put
    // another in its place.
    EXPECT_EQ(root->presentedViewController(), nav);

    // The check passes on the biometric button: the quick token logs in.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap(reLogin->reLoginView()->clickBtn);
    ASSERT_TRUE(waitLoggedIn());
    const auto request = exchange->api->lastRequest("app-auth/user/quick_login");
    ASSERT_TRUE(request);
    // The sent token is compared with the copy read before the login, not with whatever the
    // settings hold by now.
    EXPECT_EQ(request->textParam("quicktoken"), *quickToken);
    EXPECT_EQ(XUserDefault::string("quickToken"), quickToken) << "the quick token is kept";
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword"), "100");
}

TEST_F(LoginScreensEndToEnd, AQuickTokenTheServerRefusesTurnsBiometricLoginOffAndOpensTheFullLogin) {
    loginDemoAndLogOut(*exchange);
    exchange->accounts->setQuickRefusal(std::string(ExchangeSim::AccountEndpoints::kQuickRefused));
    // A slow refusal, so the re-login screen is still the one shown when the test looks.
    exchange->server.setDelay(1.0, "app-auth/user/quick_login");
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    ASSERT_TRUE(std::dynamic_pointer_cast<EXReLoginVC>(nav->viewControllers().front()));
    // The refusal removes the quick token from the settings, and that removal is the sign the test
    // waits for.
    ASSERT_TRUE(waitFor([&] { return !XUserDefault::string("quickToken").has_value(); }));
    platform::RunLoop::advance(2);
    // A missing entry and an empty one count alike here: in both cases the "100" that switched
    // biometric login on is gone.
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword").value_or(""), "");
    // Read from root again instead of reusing nav, since the full login may stand in a controller
    // of its own.
    auto full = std::dynamic_pointer_cast<NavController>(root->presentedViewController());
    ASSERT_TRUE(full);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXLoginAndRegisterVC>(full->viewControllers().front()));
    EXPECT_TRUE((*watcher)->toasts.empty()) << "the refusal code is a silent one";
}

TEST_F(LoginScreensEndToEnd, AWebLoginIsConfirmedByScanningItsQrPicture) {
    loginDemoAndLogOut(*exchange);
    // Logged in again for the scan: the demo account's session.
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto reLogin = std::dynamic_pointer_cast<EXReLoginVC>(nav->viewControllers().front());
    ASSERT_TRUE(reLogin);
    // Nothing is tapped before this wait: the check that the re-login screen starts by itself
    // passes here, and the quick token logs in.
    ASSERT_TRUE(waitLoggedIn());

    // The computer's login page shows a code; the phone reads it from a picture.
    const auto qrcodeId = exchange->accounts->openQrLogin();
    auto picture = Keelbase::QRCodeCreate().creteScancode(qrcodeId, 200, "H");
    ASSERT_TRUE(picture && !picture->isEmpty());
    auto scanner = Keelbase::EXScanVc::create();
    std::optional<std::string> scanned;
    // The callback writes to a local variable by reference, so the test waits for the result
    // before it goes on.
    scanner->onScanResultCallback = [&](const std::string& text) { scanned = text; };
    scanner->setImage(picture);
    ASSERT_TRUE(waitFor([&] { return scanned.has_value(); }));
    EXPECT_EQ(*scanned, qrcodeId);

    // Gets the text read from the picture and not qrcodeId, so the way from picture to
    // confirmation is tested as a whole.
    EXWebLoginVC::openFromScan(*scanned, root);
    ASSERT_TRUE(waitFor([&] { return root->presentedViewController() != nullptr; }));
    platform::RunLoop::advance(1);
    // The confirmation screen is wrapped in a container, so it takes one cast for the container
    // and one for its content.
    auto container = std::dynamic_pointer_cast<EXPresentContainer>(root->presentedViewController());
    ASSERT_TRUE(container);
    auto confirm = std::dynamic_pointer_cast<EXWebLoginVC>(container->contentVC());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->infoBg->ipValueLabel->text(), "127.0.0.1");
    EXPECT_EQ(confirm->infoBg->deviceValueLabel->text(), "Desktop browser");
    // Opening the screen must not confirm anything yet; the tap below does that.
    EXPECT_FALSE(exchange->accounts->qrConfirmed(qrcodeId));

    tap(confirm->confirmBtn);
    ASSERT_TRUE(waitFor([&] { return exchange->accounts->qrConfirmed(qrcodeId); }));
    EXPECT_EQ(exchange->api->lastRequest("confirm_pc_login")->textParam("qrcodeId"), qrcodeId);
    // The exchange may know of the confirmation before the reply has reached the screen. The loop
    // therefore runs on for the reply first and then for the closing.
    platform::RunLoop::runUntil([] { return false; }, 0.2);
    platform::RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the confirmation closes itself";
}

TEST_F(LoginScreensEndToEnd, AForgottenPasswordIsResetWithTheMailedCodeAndTheNewOneLogsIn) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto nav = openLogin();
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    tap(login->loginView()->forgetPwdBtn);
    auto forgot = top<EXForgotPasswordVC>(nav);
    ASSERT_TRUE(forgot);
    // The button is disabled until an address has been typed, as the check after typeField shows.
    EXPECT_FALSE(forgot->submitBtn->isEnabled());
    typeField(forgot->emailTF, mail);
    ASSERT_TRUE(forgot->submitBtn->isEnabled());
    tap(forgot->submitBtn);
    const auto code = codeFor(mail);
    platform::RunLoop::advance(1);
    // The code field appears on the same screen once the code is sent. A new screen comes after
    // the code is verified, and makes the stack three deep: login, forgotten password, new
    // password.
    ASSERT_FALSE(forgot->codeTF->isHidden());
    EXPECT_TRUE(forgot->googleTF->isHidden()) << "the demo account has no authenticator";
    typeField(forgot->codeTF, code);
    typedCodes.push_back(code);
    tap(forgot->verifyBtn);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));
    auto reset = top<EXForgotResetPasswordVC>(nav);
    ASSERT_TRUE(reset);
    const std::string fresh = "N3wDemoPass";
    // The blank in front is typed into the first field alone. The two fields must still count as
    // equal, and the request must carry the password without the blank.
    typeField(reset->passwordTF, " " + fresh);
    typeField(reset->repeatTF, fresh);
    EXPECT_EQ(reset->rule2V->status(), EXPasswordRuleStatus::pass);
    ASSERT_TRUE(reset->confirmBtn->isEnabled());
    tap(reset->confirmBtn);
    // A successful reset goes back over both screens, from three down to the login form.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(exchange->api->lastRequest("user/reset_password_step_three")->textParam("loginPword"), fresh)
        << "what the rules judged is what is set";

    // A new view model is enough to try the password: loginEntity is filled by the password step,
    // before any code is needed.
    auto vm = EXLoginAndRegisterVM::create();
    vm->submit(mail, std::nullopt, fresh, std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return vm->loginEntity.has_value(); })) << "the new password logs in";
    expectNoSecretInSettingsOrLogs({fresh, code});
}

// In Chinese the picker groups by the names' pinyin and searches the Chinese
// names and the dialling codes.
TEST_F(LoginScreensEndToEnd, TheRegionPickerSearchesChineseNamesInChinese) {
    // Set before the login opens, so that the screens and the picker are built in Chinese from the
    // start.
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
    // Emptied first, so that the second search does not follow the Chinese text.
    picker->searchField->setText("");
    type(picker->searchField, picker->searchField, "china");
    EXPECT_TRUE(picker->regionNameSetions.empty()) << "English names are not searched in Chinese";
    while (!picker->searchField->text().empty()) platform::UIWindow::sendBackspace();
    // The text was removed with backspaces, which go through the window as typing does, so the
    // search has to react to deleting as well.
    platform::RunLoop::runPending();
    EXPECT_EQ(picker->regionNameSetions.size(), picker->allRowDatas.size()) << "an empty search shows all again";
}

// The slide captcha configured: the page the simulator serves and the result
// it posts guard exactly one login step.
TEST_F(LoginScreensEndToEnd, TheSlideCaptchaGuardsOneLoginStepWithThePagesOwnResult) {
    // The settings are applied before the login opens. The page address points at the test's own
    // exchange, so the captcha page comes from the local server.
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
    // Read straight after the tap with no wait, so the panel must be up at once, before the login
    // request.
    auto panel = EXCaptchaMananger::shared().currentPanel();
    ASSERT_TRUE(panel) << "the captcha comes first";
    EXPECT_EQ(panel->webView()->url(), config.nc_url + "?appkey=sim");
    // Both conditions are needed: a page that has not begun to load is not loading either, so its
    // source must have arrived too.
    ASSERT_TRUE(waitFor([&] { return !panel->webView()->isLoading() && !panel->webView()->pageSource().empty(); }));
    const auto& page = panel->webView()->pageSource();
    // 12 is the length of the searched text including its quote, so start is the token's first
    // character. If the text is found at 100, the token starts at 112, and a closing quote at 115
    // gives a token of 3 characters.
    const auto start = page.find("data-token=\"") + 12;
    const std::string token = page.substr(start, page.find('"', start) - start);
    platform::Value::Object result;
    result.set("token", platform::Value(token));
    result.set("sig", platform::Value("slide-sig"));
    result.set("sessionId", platform::Value("slide-session"));
    result.set("extra", platform::Value("ignored"));

    // A frame inside the page is not the captcha page: its message is dropped.
    panel->webView()->postMessageFromPage("getSlideData", platform::Value(result), false);
    platform::RunLoop::runPending();
    // The message from the frame caused no request and left the panel open, so the real message
    // below still has a captcha to answer.
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in"));
    EXPECT_TRUE(EXCaptchaMananger::shared().currentPanel());

    panel->webView()->postMessageFromPage("getSlideData", platform::Value(result));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const auto request = exchange->api->lastRequest("v6/user/login_in");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("verificationType"), "1");
    EXPECT_EQ(request->textParam("token"), token);
    EXPECT_EQ(request->textParam("sig"), "slide-sig");
    EXPECT_EQ(request->textParam("scene"), "other");
    EXPECT_EQ(request->textParam("csessionid"), "slide-session");
    // Only the expected fields of the page's result go into the request; a key the app does not
    // know is left out.
    EXPECT_FALSE(request->params.as_object().contains("extra"));
    EXPECT_FALSE(EXCaptchaMananger::shared().aliModel()) << "the result is used once";

    // A guarded request without a fresh slide carries no proof, and the exchange refuses it.
    auto vm = EXLoginAndRegisterVM::create();
    std::vector<EXLoginAndRegisterVM::StepOneEvent> outcomes;
    // Declared after outcomes and so destroyed before it, which ends the subscription while the
    // list it writes to still exists.
    rx::DisposeBag bag;
    vm->loginOrRegisterOneSubject.subscribe([&](const auto& e) { outcomes.push_back(e); }).disposed(bag);
    // Called on the view model directly, so the captcha that the login screen puts in front of
    // this step does not run.
    vm->submit(mail, std::nullopt, std::string(ExchangeSim::AccountEndpoints::kDemoPassword), std::nullopt, nullptr);
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    // The fourth element of the event is true for this refused step.
    EXPECT_TRUE(std::get<3>(outcomes[0]));
    EXPECT_FALSE(exchange->api->lastRequest("v6/user/login_in")->params.as_object().contains("token"));
    expectNoSecretInSettingsOrLogs({token, "slide-sig", "slide-session"});
}

// A second captcha run fails the first, so its caller hears an outcome.
TEST_F(LoginScreensEndToEnd, ASecondCaptchaRunFailsTheFirst) {
    EXAppConfigModel config;
    config.verificationType = "1";
    config.nc_url = exchange->server.httpUrl(ExchangeSim::AccountEndpoints::kCaptchaPath);
    config.nc_appkey = "sim";
    EXAppConfigManager::shared()->applyConfig(config, true);
    // Lists instead of flags, so a callback that ran twice would show up as a second entry.
    std::vector<bool> first, second;
    EXCaptchaMananger::shared().captchaThenLoginSubmit([&](bool passed) { first.push_back(passed); });
    EXCaptchaMananger::shared().captchaThenLoginSubmit([&](bool passed) { second.push_back(passed); });
    // Checked without running the loop, so the first callback must already have been called when
    // the second run starts, once and with false.
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_TRUE(second.empty());
    // Closing the panel counts as a failed run, so the second caller hears an outcome as well.
    EXCaptchaMananger::shared().currentPanel()->closeBtnAction();
    EXPECT_EQ(second, std::vector<bool>{false});
    // The callbacks refer to the two local lists, so the manager is reset before these go out of
    // scope.
    EXCaptchaMananger::shared().reset();
}

}  // namespace
}  // namespace Tradehall
