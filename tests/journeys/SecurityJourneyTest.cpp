/*
 * Drives the program by touch through its login protections (pattern lock, face login, re-login,
 * withdrawal checklist, account deletion) and compares what the screen shows with the requests the
 * simulated exchange received and the tokens saved on the device. The fixture's helpers build on
 * one another: the security centre is opened first, the pattern set-up starts from there, and
 * locking the session expects the centre still in front. Screens are found by type or by text and
 * polled for, since they arrive some time after a tap. A test stages the answer of the next
 * biometric check before the touch that triggers it. Helpers that assert are followed by a check
 * for fatal failure, because such an assertion leaves the helper but not its caller.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/GestureLocks.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/account/login/EXReLoginVC.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/security/EXAccountDeleteController.hpp"
#include "tradehall/security/EXAccountDeleteViews.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/security/GesstureAlertVC.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

const std::string kDemoMail(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kDemoPassword(ExchangeSim::AccountEndpoints::kDemoPassword);
// Points 1, 2, 3, 6, 9: along the top row, then down the right column.
const std::vector<int> kPattern{0, 1, 2, 5, 8};
// Points 7, 8, 9, 6, 3. It has five points, as many as the set-up asks for, so it is wrong by its
// shape and not by its length.
const std::vector<int> kWrongPattern{6, 7, 8, 5, 2};

// Every log line of the run, to show that no secret reaches them.
class LogLines {
public:
    // The sink keeps a pointer to this object, so the object must stay where it is until the
    // destructor has put the previous sink back.
    LogLines() {
        previous_ =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    // The members outlive this body, so a line logged while the sinks are swapped still finds its
    // vector.
    ~LogLines() { platform::setLogSink(previous_); }
    // A plain substring search, so a secret inside a longer line is found too. An empty secret
    // would match as soon as one line is held.
    bool mention(const std::string& secret) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(secret) != std::string::npos; });
    }

private:
    std::vector<std::string> lines_;
    platform::LogSink previous_;
};

class SecurityJourney : public ContractJourney {
protected:
    // Null when there is no key window or when its root is not a navigation controller; the
    // callers below treat both as no screen.
    std::shared_ptr<platform::UINavigationController> rootNav() const {
        auto window = platform::UIApplication::shared().keyWindow();
        return window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController())
                      : nullptr;
    }
    // Looks at the top of the root's own stack, so a screen presented over it is not seen here. An
    // empty stack and a top screen of another type both give null.
    template <typename T>
    std::shared_ptr<T> front() const {
        auto nav = rootNav();
        return nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                      : nullptr;
    }
    // Waits for a T to come to the front and returns it, or null once the time is up, so the
    // caller has to assert on the result.
    template <typename T>
    std::shared_ptr<T> reach(double seconds = 10) {
        std::shared_ptr<T> screen;
        // The assignment inside the condition keeps the screen that the last poll found, which
        // saves a second lookup after the wait.
        waitUntil([&] { return (screen = front<T>()) != nullptr; }, seconds);
        settle(1);
        return screen;
    }
    // The gesture screen in front, pushed or presented.
    std::shared_ptr<Tradehall::GestureValidationVC> gestureScreen() const {
        // Goes from the visible view back to its controller instead of through the navigation
        // stack, which is why a presented screen is found as well. The link to the controller is
        // weak, so the result is null if it has already gone.
        return onScreen<Tradehall::GestureValidationView>()
                   ? std::dynamic_pointer_cast<Tradehall::GestureValidationVC>(
                         onScreen<Tradehall::GestureValidationView>()->vm->vc.lock())
                   : nullptr;
    }

    // Logged in on the contracts tab, then the guide's account page and its
    // profile link, then the profile's security row.
    void openSecurityCentre() {
        logInOnTheContractsTab();
        // A fatal assertion in the helper above only returns from that helper. Without this check
        // the steps would go on from the wrong screen and fail with a misleading message.
        ASSERT_FALSE(HasFatalFailure());
        openProfileThroughTheGuide();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(reach<Tradehall::EXMEVC>()) << screen();
        ASSERT_TRUE(showsSoon("Security center")) << screen();
        tap("Security center");
        // Kept in the fixture so that a test can read the controller's views afterwards, as the
        // level bar check does.
        centre = reach<Tradehall::EXSecurityCenterVC>();
        ASSERT_TRUE(centre) << screen();
        settle(1);
    }
    // Finds a row by its key and not by its label. Null means that no such row is on the screen,
    // which the test without a sensor relies on, so other callers assert before they use it.
    std::shared_ptr<Tradehall::EXSecurityTC> row(const std::string& key) const {
        return onScreen<Tradehall::EXSecurityTC>(
            [&](const Tradehall::EXSecurityTC& cell) { return cell.entity.key == key; });
    }
    // Draws the points (0 top left to 8 bottom right) on the grid in front.
    void draw(const std::vector<int>& points) {
        // Works for setting, repeating and checking a pattern alike, since it needs nothing but a
        // grid in front.
        auto view = onScreen<Tradehall::GestureValidationView>();
        ASSERT_TRUE(view) << screen();
        std::vector<platform::CGPoint> through;
        for (int i : points) {
            // The index goes straight into the node array without a range check, so the patterns
            // must stay within 0 to 8.
            const auto r = frameOnScreen(*view->gHGPasswordView->nodeArray()[static_cast<std::size_t>(i)]);
            // The finger lands a little off the first point: a pan starts only once it has moved.
            if (through.empty()) through.push_back({r.midX() - 14, r.midY()});
            // The first point thus gives two positions and the others one: {0, 1} becomes 14
            // points left of node 0, the middle of node 0, the middle of node 1.
            through.push_back({r.midX(), r.midY()});
        }
        dragThrough(through, 0.3);
        settle(0.5);
    }
    // The night theme a person turns on with the personal centre's switch, the
    // program running on, then back on the tabs.
    void turnOnTheNightByTouch() {
        switchTheThemeByTouch();
        ASSERT_FALSE(HasFatalFailure());
        // The touch alone proves nothing, so the active theme is compared before a test goes on to
        // judge colours.
        ASSERT_TRUE(Keelbase::EXTheme::current() == Keelbase::EXTheme::dark());
    }

    // The screen in front is drawn at night: its ground, top to bottom, is dark.
    void expectDrawnAtNight() {
        // The positions below index the pixels directly, so the picture has to hold one pixel for
        // each point of the screen.
        const auto shot = picture(1);
        const auto light = [&](int x, int y) {
            const auto argb = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
            // Sums red, green and blue and compares with 384, an average of 128. White gives 765
            // and is light; a grey of 0x20 per channel gives 96 and is dark. Alpha is left out.
            return ((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff) > 3 * 128;
        };
        // Four spots spread over the screen, so a single dark panel cannot pass for a dark screen.
        // The expectations are not fatal, so all the light spots are reported in one run.
        for (const auto& [x, y] : {std::pair{10, 700}, std::pair{187, 120}, std::pair{187, 400}, std::pair{360, 60}})
            EXPECT_FALSE(light(x, y)) << "the set-up is drawn in the day theme at " << x << "," << y;
    }
    // From the centre: the gesture switch and the password sheet, to the
    // pattern's set-up, looked at.
    void openGestureSetUp() {
        auto gesture = row("login_text_gesture");
        ASSERT_TRUE(gesture) << screen();
        // The tap goes to the switch itself, not to the row around it. Turning the lock on asks
        // for the password before the grid appears.
        tap(*gesture->switchV);
        ASSERT_TRUE(showsSoon("Security verification")) << screen();
        fill("Password", kDemoPassword);
        tap("Confirm");
        ASSERT_TRUE(waitUntil([&] { return gestureScreen() != nullptr; })) << screen();
        settle(1);
        look();
    }
    // From the centre: the pattern's set-up, then the pattern twice.
    void setGestureLock() {
        openGestureSetUp();
        ASSERT_FALSE(HasFatalFailure());
        draw(kPattern);
        // The second drawing must not start before the screen has moved on to its repeat stage, or
        // it would be taken while the first one is still being handled. The screen is looked up
        // anew in each poll because it can be gone in between.
        ASSERT_TRUE(waitUntil([&] {
            auto s = gestureScreen();
            return s && s->type == Tradehall::GestureValidationType::EnterAgain;
        })) << screen();
        settle(1);
        draw(kPattern);
        ASSERT_TRUE(showsSoon("Pattern lock set")) << screen();
        // The notice can show while the set-up is still closing, so the helper also waits for the
        // centre, where the next steps begin.
        ASSERT_TRUE(reach<Tradehall::EXSecurityCenterVC>()) << screen();
    }
    // From the centre: the profile's settings and their logout; the next
    // login the assets tab asks for offers the gesture unlock.
    void lockTheSession() {
        // Expects the centre in front with the profile directly below it, as openSecurityCentre
        // and setGestureLock leave them.
        back();
        ASSERT_TRUE(reach<Tradehall::EXMEVC>()) << screen();
        tap("Settings");
        ASSERT_TRUE(showsSoon("Log out")) << screen();
        tap("Log out");
        ASSERT_TRUE(showsSoon("Log out of this account?")) << screen();
        tap("Confirm");
        ASSERT_TRUE(showsSoon("Logged out")) << screen();
        settle(3);
        // The number of screens above the tabs is not assumed. Five steps back are the limit, so a
        // screen that does not close leads to a failure below and not to an endless loop.
        for (int i = 0; i < 5 && !shows("Assets"); ++i) {
            back();
            settle(1);
        }
        tap("Assets");
        // The same screen class serves set-up and login, so its presence is not enough; the type
        // shows that it now asks for the pattern to log in.
        ASSERT_TRUE(waitUntil([&] {
            auto s = gestureScreen();
            return s && s->type == Tradehall::GestureValidationType::login;
        })) << screen();
        settle(1);
    }

    // The re-login screen at the root of a presented navigation, if any.
    std::shared_ptr<Tradehall::EXReLoginVC> reLoginScreen() const {
        // Takes the first screen of each presented stack, where front() takes the last, so the
        // re-login is still found with another screen pushed on top of it. Presented controllers
        // that are no navigation, or an empty one, are passed over.
        for (const auto& c : presentedControllers()) {
            auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(c);
            if (!nav || nav->viewControllers().empty()) continue;
            if (auto found = std::dynamic_pointer_cast<Tradehall::EXReLoginVC>(nav->viewControllers().front()))
                return found;
        }
        return nullptr;
    }

    // Null until openSecurityCentre has run. It keeps the controller alive after the screen is
    // left, so it says nothing about what is in front; reach() answers that.
    std::shared_ptr<Tradehall::EXSecurityCenterVC> centre;
};

// The centre from the profile: its rows and level bar for the demo account
// (an e-mail address and nothing else), and the deletion row the exchange offers.
TEST_F(SecurityJourney, TheCentreShowsTheLevelAndARowPerMethod) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsSoon("Security level")) << screen();
    EXPECT_TRUE(shows("Low")) << screen();
    for (const char* name : {"Phone", "E-mail", "Google Authenticator", "Fund password", "Linked wallets",
                             "Wallet login protection", "Pattern lock", "Face ID login"}) {
        EXPECT_TRUE(shows(name)) << name << "\n" << screen();
    }
    ASSERT_TRUE(showsSoon("Delete account")) << screen();
    // The deletion row depends on the exchange's answer, so the test also makes sure that the
    // program asked.
    EXPECT_FALSE(received("getDeleteAccountStatus").empty());
    EXPECT_TRUE(shows("Not bound")) << screen();
    // With an e-mail address as the one method bound, the bar stands at a third, which goes with
    // the "Low" shown above. The tolerance allows for the rounding of the stored fraction.
    EXPECT_NEAR(centre->mainView()->header->progress->progress(), 1.0 / 3, 1e-6);
    docsPicture("tradehall-security-centre.png");
    // A method row opens its screen; back returns to the centre.
    tap("Linked wallets");
    ASSERT_TRUE(showsSoon("Linked wallets")) << screen();
    back();
    ASSERT_TRUE(reach<Tradehall::EXSecurityCenterVC>()) << screen();
    look();
}

TEST_F(SecurityJourney, AGestureLockSetInTheCentreUnlocksTheNextLoginWithTheDrawnPattern) {
    // Created before the first login, so the typing of the password and the drawing of the pattern
    // both fall within the captured lines.
    LogLines logs;
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    setGestureLock();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(exchange().gestureLocks().isSet(kDemoMail));
    // From the centre the lock is opened in two requests, and one of each shows that neither
    // drawing was sent twice. The prompt after a login uses a single request instead.
    ASSERT_EQ(received("auth/app/user/open_hand_one").size(), 1u);
    EXPECT_EQ(received("auth/app/user/open_hand_two").size(), 1u);
    auto gesture = row("login_text_gesture");
    ASSERT_TRUE(gesture);
    EXPECT_TRUE(gesture->switchV->isSelected());

    // Logging out must keep the lock, otherwise the next login would show the form and this helper
    // would fail.
    lockTheSession();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(shows("dem****@trovane.example")) << "masked as the login masks it: " << screen();
    mark();
    draw(kPattern);
    // The saved token shows that the exchange accepted the pattern; the second wait shows that the
    // screen closed afterwards.
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return gestureScreen() == nullptr; })) << screen();
    const auto unlocks = received("app-auth/user/hand_login");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(unlocks.size(), 1u);
    // The pattern travels as the node indexes plus one, joined together: 0, 1, 2, 5, 8 becomes
    // "12369".
    EXPECT_EQ(unlocks[0].params.as_object().at("handPwd").as_string(), "12369");
    // A passed unlock leaves the count of wrong tries at zero, so earlier mistakes do not add up
    // with later ones.
    EXPECT_EQ(Tradehall::XUserDefault::string("passwordErrorNum"), "0");
    // Searches for the form that was sent, which is the one a logged request would contain.
    EXPECT_FALSE(logs.mention("12369"));
    EXPECT_FALSE(logs.mention(kDemoPassword));
    look();
}

TEST_F(SecurityJourney, FiveWrongPatternsLockOutAndClearTheLockAndTheQuickToken) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    setGestureLock();
    ASSERT_FALSE(HasFatalFailure());
    lockTheSession();
    ASSERT_FALSE(HasFatalFailure());
    // Four wrong drawings count down from 4 to 1 and the fifth, below, locks out. The exact number
    // in the text shows that one drawing costs exactly one try.
    for (const char* left : {"4", "3", "2", "1"}) {
        draw(kWrongPattern);
        ASSERT_TRUE(showsSoon(std::string("Wrong pattern. ") + left + " tries left.")) << screen();
        settle(1.5);
    }
    mark();
    draw(kWrongPattern);
    ASSERT_TRUE(showsSoon("Too many wrong patterns. Log in with your password.")) << screen();
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    // The lock has to go on both sides: here at the exchange, in the next line on the device,
    // where a missing quick token and an empty one count alike.
    EXPECT_FALSE(exchange().gestureLocks().isSet(kDemoMail));
    EXPECT_TRUE(Tradehall::XUserDefault::string("quickToken").value_or("").empty());
    ASSERT_TRUE(waitUntil([&] { return !received("user/clean_handPwd").empty(); })) << screen();
    // The request still carries the quick token although the device ends up without it, so the
    // token has to be read before it is cleared.
    EXPECT_FALSE(received("user/clean_handPwd")[0].params.as_object().at("quicktoken").as_string().empty());
    EXPECT_FALSE(Tradehall::savedLoginToken());
    look();
}

TEST_F(SecurityJourney, BiometricLoginNeedsAPassedCheckAndExcludesTheGestureLock) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    auto face = row("login_text_face");
    ASSERT_TRUE(face) << screen();
    // Set before the tap, because the tap itself starts the check.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::UserCancel;
    tap(*face->switchV);
    ASSERT_TRUE(showsSoon("Verification cancelled")) << screen();
    EXPECT_TRUE(Tradehall::savedFaceIdOrTouchIdPassword().empty());
    // The row is looked up again and not taken from the variable above, so the result does not
    // depend on the list keeping the same cell.
    EXPECT_FALSE(row("login_text_face")->switchV->isSelected());
    settle(3);
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap(*row("login_text_face")->switchV);
    // The saved string is the state of the face login: empty while it is off, "100" once a check
    // has passed.
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedFaceIdOrTouchIdPassword() == "100"; })) << screen();
    settle(1);
    EXPECT_TRUE(row("login_text_face")->switchV->isSelected());
    settle(3);
    tap(*row("login_text_gesture")->switchV);
    ASSERT_TRUE(showsSoon("Turn the other quick login off first")) << screen();
    // The refusal comes before the password sheet, so nothing is asked of a person who cannot go
    // on, and the switch falls back to off.
    EXPECT_FALSE(shows("Security verification"));
    EXPECT_FALSE(row("login_text_gesture")->switchV->isSelected());
    look();
}

TEST_F(SecurityJourney, ALoginWithoutALockOffersBiometricsAndTheCheckDecides) {
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    ASSERT_TRUE(showsSoon("Face-ID")) << screen();
    EXPECT_TRUE(shows("Face ID login")) << screen();
    // A failed check is no answer to the offer: the prompt stays, nothing is saved, and the same
    // button can be tapped again for the second attempt.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::AuthenticationFailed;
    tap("Set up now");
    ASSERT_TRUE(showsSoon("Verification failed")) << screen();
    EXPECT_TRUE(lockPromptShown());
    EXPECT_TRUE(Tradehall::savedFaceIdOrTouchIdPassword().empty());
    settle(3);
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap("Set up now");
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
    EXPECT_EQ(Tradehall::savedFaceIdOrTouchIdPassword(), "100");
    look();
}

// The face login taken at the first offer; after a logout the next login
// asks for the face on the re-login screen, which shows the account, waits
// for a check that passes and offers another account instead.
TEST_F(SecurityJourney, AfterALogoutTheFaceLoginAsksOnTheReLoginScreenWhichOffersAnotherAccount) {
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    ASSERT_TRUE(showsSoon("Face-ID")) << screen();
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    tap("Set up now");
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
    ASSERT_EQ(Tradehall::savedFaceIdOrTouchIdPassword(), "100");
    settle(2);
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    // The logout ends the session but keeps the face login; the re-login screen below depends on
    // the two being separate.
    ASSERT_FALSE(Tradehall::savedLoginToken());

    // The person looks away: the check fails, the screen stays and says so.
    mark();
    // Has to be set before the login is opened, because the re-login screen starts its check by
    // itself, with no tap on the face button.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::UserCancel;
    tap("Home");
    ASSERT_TRUE(showsSoon("Log in or sign up")) << screen();
    tap("Log in or sign up");
    ASSERT_TRUE(waitUntil([&] { return reLoginScreen() != nullptr; })) << screen();
    ASSERT_TRUE(toastSoon("Verification cancelled")) << screen();
    settle(3);
    // The name is read after the logout, so it must have outlived the session. It is also checked
    // for being empty, since an empty name would prove nothing about the screen.
    const auto account = Tradehall::UserInfoEntity::sharedInstance()->userAccount;
    EXPECT_TRUE(!account.empty() && shows(account)) << "the re-login names the saved account:\n" << screen();
    EXPECT_TRUE(shows("Face-ID")) << screen();
    EXPECT_TRUE(shows("Cancel")) << screen();
    // The account 130 points below the top of the screen, the face button a little above the
    // view's middle, the other account's button 74 points above the bottom.
    {
        const auto view = reLoginScreen()->reLoginView();
        EXPECT_NEAR(frameOnScreen(*view->headImgV).minY(), 130, 0.5);
        EXPECT_LT(frameOnScreen(*view->clickBtn).midY(), frameOnScreen(*view).midY());
        // The screen is 812 points high, so the button's lower edge belongs at 738.
        EXPECT_NEAR(frameOnScreen(*view->loginBtn).maxY(), 812 - 74, 0.5);
    }
    EXPECT_TRUE(received("app-auth/user/quick_login").empty()) << "a quick login left without a passed check";
    EXPECT_FALSE(Tradehall::savedLoginToken());
    look();

    // Another account: the full login form, with no quick login sent.
    tap("Log in with another account");
    ASSERT_TRUE(waitUntil([&] { return reLoginScreen() == nullptr; })) << screen();
    ASSERT_TRUE(showsSoon("Forgot password", 10, true)) << screen();
    look();
    // Checked before and after the password login, so a quick login sent at either step would be
    // noticed.
    EXPECT_TRUE(received("app-auth/user/quick_login").empty());
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(received("app-auth/user/quick_login").empty());
    EXPECT_EQ(Tradehall::savedFaceIdOrTouchIdPassword(), "100") << "the face login stays on";

    // Out again; this time the face passes and the quick token logs in.
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    mark();
    // The check that runs on opening is made to fail once more, so that the login further down can
    // only come from the tap on the face button.
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::UserCancel;
    tap("Home");
    ASSERT_TRUE(showsSoon("Log in or sign up")) << screen();
    tap("Log in or sign up");
    ASSERT_TRUE(waitUntil([&] { return reLoginScreen() != nullptr; })) << screen();
    settle(3);
    platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
    auto view = reLoginScreen()->reLoginView();
    tap(*view->clickBtn);
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return reLoginScreen() == nullptr; })) << screen();
    // One quick login in all: the cancelled check on opening sent none and the passed one sent no
    // second.
    EXPECT_EQ(received("app-auth/user/quick_login").size(), 1u);
    settle(2);
    EXPECT_FALSE(lockPromptShown()) << "the face login is already on";
}

// The program on this machine, which has no biometric sensor: the offer
// after login is the pattern lock, the centre has no face login, and the
// next login is the login form.
TEST_F(SecurityJourney, OnAMachineWithoutASensorNoBiometricLoginIsOffered) {
    platform::DeviceStandIns::answerAsThisMachine();
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    ASSERT_TRUE(showsSoon("Draw a pattern joining at least 5 points")) << screen();
    EXPECT_FALSE(shows("Face-ID")) << screen();
    tap("Not now");
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
    EXPECT_TRUE(Tradehall::savedFaceIdOrTouchIdPassword().empty());
    openPersonalCentre();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Security center")) << screen();
    tap("Security center");
    ASSERT_TRUE(reach<Tradehall::EXSecurityCenterVC>()) << screen();
    settle(1);
    // The pattern row is expected first, as proof that the rows are there; only then do the two
    // missing ones mean something.
    EXPECT_TRUE(row("login_text_gesture")) << screen();
    EXPECT_FALSE(row("login_text_face")) << screen();
    EXPECT_FALSE(row("login_text_fingerprint")) << screen();
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    mark();
    tap("Home");
    ASSERT_TRUE(showsSoon("Log in or sign up")) << screen();
    tap("Log in or sign up");
    ASSERT_TRUE(showsSoon("Forgot password", 10, true)) << screen();
    EXPECT_FALSE(reLoginScreen());
    EXPECT_TRUE(received("app-auth/user/quick_login").empty());
}

TEST_F(SecurityJourney, WithoutBiometricsThePromptSetsAGestureLockWithTheQuickToken) {
    // Set before the login, since the prompt that follows it chooses between face and pattern by
    // this value.
    platform::DeviceStandIns::shared().biometry = platform::LABiometryType::None;
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    ASSERT_TRUE(showsSoon("Draw a pattern joining at least 5 points")) << screen();
    tap("Set up now");
    ASSERT_TRUE(waitUntil([&] { return gestureScreen() != nullptr; })) << screen();
    settle(1);
    look();
    // Two points are too few. The screen says so and stays at its first stage, so the full pattern
    // can follow directly.
    draw({0, 1});
    ASSERT_TRUE(showsSoon("Join at least 5 points")) << screen();
    settle(3);
    draw(kPattern);
    ASSERT_TRUE(waitUntil([&] {
        auto s = gestureScreen();
        return s && s->type == Tradehall::GestureValidationType::loginSetAgain;
    })) << screen();
    settle(1);
    // Five points again, so the length passes and only the last one differs: node 4 in place of
    // node 8.
    draw({0, 1, 2, 5, 4});
    ASSERT_TRUE(showsSoon("The patterns differ. Draw it again.")) << screen();
    settle(2);
    mark();
    // One drawing is enough here: after a mismatch the first pattern is still remembered and the
    // screen stays at its repeat stage.
    draw(kPattern);
    ASSERT_TRUE(showsSoon("Pattern lock set")) << screen();
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown() && gestureScreen() == nullptr; })) << screen();
    ASSERT_EQ(received("auth/app/user/open_hand").size(), 1u);
    // This set-up asks for no password; the request carries the quick token from the login just
    // made.
    EXPECT_FALSE(received("auth/app/user/open_hand")[0].params.as_object().at("quicktoken").as_string().empty());
    EXPECT_TRUE(exchange().gestureLocks().isSet(kDemoMail));
    look();
}

TEST_F(SecurityJourney, AWithdrawalWithoutASecondFactorShowsTheChecklistWhoseItemOpensTheCentre) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Link phone or Google Authenticator")) << screen();
    auto alert = onScreen<Tradehall::EXOTCSafetyAlert>();
    ASSERT_TRUE(alert) << screen();
    // The note says what must come first; its row, what to link.
    EXPECT_EQ(alert->subtitleLabel->text(), "Link a phone or Google Authenticator before you withdraw.");
    // Counts the matches for the row's text, so a note with the same words would make it two.
    EXPECT_EQ(find("Link phone or Google Authenticator").size(), 1u) << "the note repeats its row\n" << screen();
    ASSERT_EQ(alert->items.size(), 1u);
    EXPECT_FALSE(alert->items[0].isDone);
    auto item = onScreen<Tradehall::EXAlertSetingCell>();
    ASSERT_TRUE(item) << screen();
    // The button inside the row is what leads on to the centre, where the missing factor can be
    // linked.
    tap(*item->setBtn);
    ASSERT_TRUE(reach<Tradehall::EXSecurityCenterVC>()) << screen();
    EXPECT_TRUE(showsSoon("Security level")) << screen();
    look();
}

TEST_F(SecurityJourney, AFreshAccountIsDeletedSignedOutAndCannotLogInAgain) {
    // A fresh account, as the exchange registers one, holding nothing.
    const std::string mail = "leaving@trovane.example";
    auto& accounts = exchange().accounts().model();
    // The four registration steps build on one another: the code must be sent before it can be
    // checked, and checked before the password is accepted. The first three answer Done, the last
    // one a session.
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(accounts.beginRegistration(mail, "", {})));
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(accounts.sendRegistrationCode(mail)));
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(
        accounts.checkRegistrationCode(mail, accounts.lastCode(mail))));
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Session>(
        accounts.completeRegistration(mail, kDemoPassword, kDemoPassword)));

    tap("Assets");
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    fill("Email address", mail);
    fill("Password", kDemoPassword);
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !codeFor(mail).empty(); })) << screen();
    settle(1);
    type(codeFor(mail));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    // The offer may or may not come up for this account, so its absence after four seconds is no
    // failure; left open it would cover the tabs.
    if (waitUntil([&] { return lockPromptShown(); }, 4)) tap("Not now");
    settle(1);
    openContractsTab();
    openContractAccount();
    ASSERT_FALSE(HasFatalFailure());
    // The centre, as a user reaches it.
    openProfileThroughTheGuide();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Security center")) << screen();
    tap("Security center");
    ASSERT_TRUE(reach<Tradehall::EXSecurityCenterVC>()) << screen();
    ASSERT_TRUE(showsSoon("Delete account")) << screen();
    tap("Delete account");
    auto deletion = reach<Tradehall::EXAccountDeleteController>();
    ASSERT_TRUE(deletion) << screen();
    // The button stays disabled until the box beside it is ticked, so both states are checked
    // around the tap.
    EXPECT_FALSE(deletion->mainView()->deleteBtn->isEnabled());
    tap(*deletion->mainView()->checkBtn);
    ASSERT_TRUE(deletion->mainView()->deleteBtn->isEnabled());
    tap(*deletion->mainView()->deleteBtn);
    ASSERT_TRUE(showsSoon("Your account meets every condition")) << screen();
    EXPECT_TRUE(shows("No assets held in orders or trades")) << screen();
    look();
    tap(*deletion->alert()->surebtn);
    ASSERT_TRUE(showsSoon("Security verification")) << screen();
    mark();
    auto send = onScreen<Tradehall::EXCountField>();
    ASSERT_TRUE(send) << screen();
    tap(*send->tapAction);
    ASSERT_TRUE(waitUntil([&] { return !received("v4/common/emailValidCode").empty(); })) << screen();
    // The latest request is taken; the wait above guarantees that there is one.
    const auto sent = received("v4/common/emailValidCode").back();
    EXPECT_EQ(sent.params.as_object().at("operationType").as_string(), "30");
    // The address is not sent along, so a request for this code cannot name another account's
    // mailbox.
    EXPECT_FALSE(sent.params.as_object().contains("email"));
    settle(1);
    fill("Enter the e-mail code", codeFor(mail));
    mark();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("user/deleteAccount").empty(); })) << screen();
    ASSERT_TRUE(showsSoon("Your account has been deleted")) << screen();
    // The deletion has to end the session on the device as well as remove the account at the
    // exchange.
    EXPECT_FALSE(Tradehall::savedLoginToken());
    EXPECT_FALSE(exchange().accounts().hasAccount(mail));
    // Three seconds on, the login comes up; the account no longer logs in.
    ASSERT_TRUE(showsSoon("Log in", 6)) << screen();
    fill("Email address", mail);
    fill("Password", kDemoPassword);
    mark();
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !received("v6/user/login_in").empty(); })) << screen();
    // Nothing visible marks a refused login here, so the test leaves time for a token or a code to
    // arrive before it states that neither did.
    settle(2);
    EXPECT_FALSE(Tradehall::savedLoginToken());
    EXPECT_TRUE(codeFor(mail).empty());
    look();
}

}  // namespace
// At night the pattern set-up the login prompt opens is drawn at night too;
// a person who answers "not now" is not asked again at the next login.
TEST_F(SecurityJourney, TheLockPromptIsNightAtNightAndNotNowHoldsForLaterLogins) {
    // Activated before the restart, so the program comes up with the night theme already chosen;
    // the next two tests switch it while the program runs.
    Keelbase::EXTheme::dark().active();
    settle(0.5);
    restartProgram(false);
    platform::DeviceStandIns::shared().biometry = platform::LABiometryType::None;
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    tap("Set up now");
    ASSERT_TRUE(waitUntil([&] { return gestureScreen() != nullptr; })) << screen();
    settle(1);
    look();
    // The screen's ground is the night's, as dark as the tab bar's under it.
    const auto shot = picture(1);
    const auto at = [&](int x, int y) { return shot.pixels[static_cast<std::size_t>(y * shot.width + x)]; };
    const auto light = [](std::uint32_t argb) {
        return ((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff) > 3 * 128;
    };
    EXPECT_FALSE(light(at(10, 700))) << "the set-up is drawn in the day theme";
    EXPECT_FALSE(light(at(187, 120))) << "the set-up is drawn in the day theme";
    // Leaving the set-up is not an answer: the prompt comes back and still has to be declined.
    back();
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    tap(Tradehall::LanguageTools::getString("safety_action_faceIdNextTime"));
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();

    // The session ends; the assets tab asks for the login, which brings no prompt.
    exchange().accounts().model().endSession(savedToken());
    tap("Markets");
    settle(1);
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋", 15)) << screen();
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    // Here the wait is meant to run out: three seconds without a prompt are the proof.
    EXPECT_FALSE(waitUntil([&] { return lockPromptShown(); }, 3)) << "asked again after \"not now\"";
}

// Night turned on in the program: the pattern set-up the next login's prompt
// opens is drawn at night.
TEST_F(SecurityJourney, ThePromptsPatternSetUpFollowsTheNightTurnedOnInTheProgram) {
    platform::DeviceStandIns::shared().biometry = platform::LABiometryType::None;
    // No restart follows, so screens created from now on have to take up a theme that changed
    // under the running program.
    turnOnTheNightByTouch();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    logInAsDemo(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
    look();
    tap("Set up now");
    ASSERT_TRUE(waitUntil([&] { return gestureScreen() != nullptr; })) << screen();
    settle(1);
    look();
    expectDrawnAtNight();
}

// Night turned on in the program: the security centre's pattern switch
// opens its set-up drawn at night.
TEST_F(SecurityJourney, TheCentresPatternSetUpFollowsTheNightTurnedOnInTheProgram) {
    // Switched before the centre is opened, so the centre and the set-up it leads to are both
    // created at night.
    turnOnTheNightByTouch();
    ASSERT_FALSE(HasFatalFailure());
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    openGestureSetUp();
    ASSERT_FALSE(HasFatalFailure());
    expectDrawnAtNight();
}

}  // namespace journey
