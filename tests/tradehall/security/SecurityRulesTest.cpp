/*
 * Exercises the rules behind the security screens: biometric replies, gesture passwords,
 * bind-first checks, account deletion and the security centre. Most cases are tables: a row sets
 * the shared user and the app configuration, runs one check and compares the outcome with text
 * keys or flags. User, configuration and the displayed alert are shared state, so the fixture
 * renews the user and clears the alert around a test, and loops that raise alerts dismiss them
 * before the next row. Replies that arrive through the main queue need the run loop advanced
 * before they can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/security/EXAccountDeleteController.hpp"
#include "tradehall/security/EXAccountDeleteViews.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/security/FingerPrintVerify.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/shell/startup/ShellSecurityScreens.hpp"

using namespace Tradehall;
using platform::LABiometryType;
using platform::LAError;

namespace {

// Expectations are written as keys and resolved through the same lookup as the screens, so a
// change of wording doesn't break them.
std::string t(const std::string& key) {
    return LanguageTools::getString(key);
}

class SecurityRules : public presentertest::PresenterFixture {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so t() has its texts for
    // the whole test.
    languagetest::ScopedLanguageToolsTexts texts;
    void SetUp() override {
        PresenterFixture::SetUp();
        // A new user object replaces the shared one, so flags set by an earlier test can't decide
        // this one.
        UserInfoEntity::entity() = std::make_shared<UserInfoEntity>();
    }
    void TearDown() override {
        // An alert left up would still be displayed when the next test starts. It is dismissed and
        // settled while the base fixture is still standing.
        EXAlert::dismiss();
        settle();
        PresenterFixture::TearDown();
    }
    // Mind the order: OTC comes before lever and contract. The model starts from its defaults, so
    // a call replaces the previous configuration and switches left out go back to "0".
    static void configure(const std::string& enforce, const std::string& otcOpen = "0", const std::string& lever = "0",
                          const std::string& contract = "0", const std::string& fiat = "0") {
        EXAppConfigModel model;
        model.is_enforce_google_auth = enforce;
        model.otcOpen = otcOpen;
        model.lever_open = lever;
        model.contractOpen = contract;
        model.fiat_trade_open = fiat;
        EXAppConfigManager::shared()->applyConfig(model, false);
    }
};

TEST_F(SecurityRules, BiometricCodesGiveTheirTextsAndAnUnknownCodeNeverReadsAsSuccess) {
    const std::map<int, std::string> table{
        {0, "login_tip_authSuccess"},
        {-1, "login_tip_authFail"},
        {-2, "login_tip_userCancelAuth"},
        {-4, "login_tip_systemCancelAuth"},
        {-5, "login_tip_systemNoPassword"},
        {-6, "login_tip_deviceNotAvailable"},
        {-7, "login_tip_deviceNotAvailable"},
        {-8, "login_tip_authCompleteFail"},
        {-9, "login_tip_authAppCancel"},
        {-10, "login_tip_authUserLoseEfficacy"},
        {-1004, "login_tip_authAppStillending"},
        {-11, "login_tip_authFail"},
        {7, "login_tip_authFail"},
    };
    // -11 and 7 have no text of their own and must read as a failure. -3 is missing from the table
    // because its answer is the caller's own title, checked below.
    for (const auto& [code, key] : table)
        EXPECT_EQ(FingerPrintVerify::referenceErrorCode(code, "Use password"), t(key)) << code;
    EXPECT_EQ(FingerPrintVerify::referenceErrorCode(-3, "Use password"), "Use password");
    // Without this, a lookup that gave both keys the same text would let a failure read as success
    // and still pass the table.
    EXPECT_NE(t("login_tip_authFail"), t("login_tip_authSuccess"));
}

TEST_F(SecurityRules, TheKindQueriesAnswerOnTheMainQueueAndNotForAnUnknownSensor) {
    struct Row {
        LABiometryType type;
        LAError ownerError;
        std::optional<std::string> owner;
        std::optional<std::string> biometricsOnly;
    };
    // "2" stands for Face ID, "1" for Touch ID and "0" for no sensor. The Other row expects no
    // callback at all, which is why the answers are optionals: nullopt means not called, which an
    // empty string could not tell apart.
    const std::vector<Row> rows{
        {LABiometryType::FaceID, LAError::None, "2", "2"},
        {LABiometryType::TouchID, LAError::None, "1", "1"},
        {LABiometryType::None, LAError::None, "0", "0"},
        // The device-owner question failing gives "0"; the biometrics-only one answers from the kind.
        {LABiometryType::FaceID, LAError::PasscodeNotSet, "0", "2"},
        {LABiometryType::Other, LAError::None, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        platform::DeviceStandIns::shared().biometry = row.type;
        platform::DeviceStandIns::shared().biometryError = row.ownerError;
        // Declared inside the loop so that an answer from the previous row can't be taken for this
        // one's.
        std::optional<std::string> owner, only;
        FingerPrintVerify::fingerIsSupportCallBack([&](const std::string& kind) { owner = kind; });
        FingerPrintVerify::fingerIsSupportCallBack1([&](const std::string& kind) { only = kind; });
        EXPECT_FALSE(owner || only);  // not before the main queue runs
        platform::RunLoop::advance(0.1);
        EXPECT_EQ(owner, row.owner);
        EXPECT_EQ(only, row.biometricsOnly);
    }
}

TEST_F(SecurityRules, ACheckReportsTheFallbackTitleAndAFailedQuestionStillAnswers) {
    struct Row {
        LAError canEvaluate;
        LAError evaluation;
        bool success;
        std::string message;
    };
    // The first column fails the question whether a check is possible, the second the check
    // itself. In the lockout row the check would succeed if it ran, so the failure has to come
    // from the question, with the text that code -8 has in the table above.
    const std::vector<Row> rows{
        {LAError::None, LAError::None, true, t("login_tip_authSuccess")},
        {LAError::None, LAError::UserFallback, false, "Enter password"},
        {LAError::None, LAError::UserCancel, false, t("login_tip_userCancelAuth")},
        {LAError::BiometryLockout, LAError::None, false, t("login_tip_authCompleteFail")},
    };
    for (const auto& row : rows) {
        platform::DeviceStandIns::shared().biometry = LABiometryType::TouchID;
        platform::DeviceStandIns::shared().biometryError = row.canEvaluate;
        platform::DeviceStandIns::shared().nextEvaluation = row.evaluation;
        std::optional<bool> success;
        std::string message;
        FingerPrintVerify::fingerPrintLocalAuthenticationFallBackTitle(
            "Enter password", "Log in", [&](bool ok, std::optional<LAError>, const std::string& text) {
                success = ok;
                message = text;
            });
        platform::RunLoop::advance(0.1);
        // An unset optional means the callback never came, so this proves that a failed question
        // is still answered.
        ASSERT_TRUE(success);
        EXPECT_EQ(*success, row.success);
        EXPECT_EQ(message, row.message);
    }
}

TEST_F(SecurityRules, AnAccountIsMaskedAsTheGestureScreenShowsIt) {
    // Plain accounts keep two characters at each end: 13812345678 has 11, so 7 become stars, and
    // 12345 has one star. Four characters or fewer stay as they are. Addresses get four stars
    // whatever the length of the name, so the mask doesn't show how long it is.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"13812345678", "13*******78"},
        // An address as the login masks it: three letters of a longer name, one of a short one.
        {"abcdef@mail.example", "abc****@mail.example"},
        {"abc", "abc"},
        {"abcd", "abcd"},
        {"ab@x.example", "a****@x.example"},
        {"12345", "12*45"},
        {"", ""},
    };
    for (const auto& [account, masked] : rows)
        EXPECT_EQ(GestureValidationView::maskedAccount(account), masked) << account;
}

TEST_F(SecurityRules, AFirstPatternNeedsFivePointsAndTheConfirmationTheSameOrder) {
    auto first = GestureValidationVC::create(GestureValidationType::input);
    std::vector<std::string> taken;
    first->confirmGesturesBlock = [&](const std::string& pattern) { taken.push_back(pattern); };
    // The grid belongs to the first screen's view and is also passed to the second screen, so the
    // first has to stay alive to the end of the test.
    auto& grid = *first->gestureValidationView()->gHGPasswordView;
    // normal doesn't mean accepted: four points return it as well. Whether a pattern was taken
    // shows in the block and in code.
    EXPECT_EQ(first->gestureValidationView()->gpView(grid, "1235"), Keelbase::NodeState::normal);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(first->gestureValidationView()->gpView(grid, "12357"), Keelbase::NodeState::normal);
    EXPECT_EQ(taken, std::vector<std::string>{"12357"});
    EXPECT_EQ(first->code, "12357");

    auto again = GestureValidationVC::create(GestureValidationType::EnterAgain);
    again->code = "12357";
    // 12375 joins the same five points as 12357 in another order, so the comparison is by
    // sequence, not by set. A confirmation that is too short also warns, unlike a first pattern
    // that is too short.
    EXPECT_EQ(again->gestureValidationView()->gpView(grid, "12375"), Keelbase::NodeState::warning);
    EXPECT_EQ(again->gestureValidationView()->gpView(grid, "1235"), Keelbase::NodeState::warning);
}

TEST_F(SecurityRules, EachTypeShowsItsPartsOfTheScreen) {
    struct Row {
        GestureValidationType type;
        bool account;
        bool cancel;
        bool otherAccount;
        bool later;
        const char* detail;
    };
    // The columns are account, cancel, other account, later and detail text. Only the login type
    // shows the account, and it has no detail text, hence the null pointer. Of the two steps of
    // loginSet, only the first offers later.
    for (const Row row :
         {Row{GestureValidationType::input, false, true, false, false, "safety_action_setGesturePassword"},
          Row{GestureValidationType::EnterAgain, false, true, false, false, "safety_action_confrimGesturePassword"},
          Row{GestureValidationType::login, true, true, true, false, nullptr},
          Row{GestureValidationType::loginSet, false, false, false, true, "safety_action_setGesturePassword"},
          Row{GestureValidationType::loginSetAgain, false, false, false, false,
              "safety_action_confrimGesturePassword"}}) {
        auto screen = GestureValidationVC::create(row.type);
        auto view = screen->gestureValidationView();
        const auto what = static_cast<int>(row.type);
        EXPECT_EQ(!view->accountLabel->isHidden(), row.account) << what;
        // The account and the detail label exclude each other: exactly one of them is visible.
        EXPECT_EQ(!view->promptDetailLabel->isHidden(), !row.account) << what;
        EXPECT_EQ(!screen->cancelBtn()->isHidden(), row.cancel) << what;
        EXPECT_EQ(!view->loginBtn->isHidden(), row.otherAccount) << what;
        // The later button is judged by whether it is in the view tree, not by isHidden as the
        // others are, so adding it hidden would fail here.
        EXPECT_EQ(view->actionButton->superview() != nullptr, row.later) << what;
        if (row.detail) {
            EXPECT_EQ(view->promptDetailLabel->text(), t(row.detail)) << what;
        }
    }
}

// --- Bind-first checks ---

struct UserFlags {
    // Rows fill these by position: {"1", "0", "1", "trader"} is phone on, Google off, level 1 and
    // a nickname. Level "1" is verified and "0" is under review. The defaults describe a user who
    // has done nothing.
    std::string phone = "0", google = "0", authLevel = "", nickName = "", fundPwd = "0";
};

// All five fields are written, so nothing from the previous row survives in the shared user.
void applyFlags(const UserFlags& f) {
    auto user = UserInfoEntity::sharedInstance();
    user->isOpenMobileCheck = f.phone;
    user->googleStatus = f.google;
    user->authLevel = f.authLevel;
    user->nickName = f.nickName;
    user->isCapitalPwordSet = f.fundPwd;
}

// The order is kept, so comparing the result also pins the order of the rows in the note.
std::vector<SafetyTypes> typesOf(const EXOTCSafetyAlert& alert) {
    std::vector<SafetyTypes> types;
    for (const auto& item : alert.items) types.push_back(item.type);
    return types;
}

TEST_F(SecurityRules, EachCheckPassesOrListsWhatIsMissingByTheDecisionTable) {
    enum class Check { binding, withdraw, security, otcBasic, setting };
    using S = SafetyTypes;
    struct Row {
        const char* what;
        std::string enforce;
        UserFlags user;
        Check check;
        bool hasPayment;
        bool passes;
        std::vector<S> items;
        std::string message;
    };
    // binding and withdraw decide alike and differ in their message. With enforcement "1" a phone
    // is not enough and the note asks for Google; with "0" either one passes, and with neither the
    // note offers both. A note may also list what is already done: in the review row the phone is
    // bound, yet its item is still there.
    const std::vector<Row> rows{
        {"enforced, Google bound", "1", {"0", "1"}, Check::binding, false, true, {}, ""},
        {"enforced, only a phone",
         "1",
         {"1", "0"},
         Check::withdraw,
         false,
         false,
         {S::bindGoogle},
         "withdraw_tip_bindGoogleFirst"},
        {"enforced transfer, only a phone",
         "1",
         {"1", "0"},
         Check::binding,
         false,
         false,
         {S::bindGoogle},
         "internalTransfer_tip_bindGoogleFirst"},
        {"not enforced, only a phone", "0", {"1", "0"}, Check::withdraw, false, true, {}, ""},
        {"not enforced, nothing",
         "0",
         {},
         Check::withdraw,
         false,
         false,
         {S::bindGoolgeOrPhone},
         "withdraw_tip_bindPhoneOrGoogleFirst"},
        {"an empty Google status is not bound",
         "0",
         {"0", ""},
         Check::binding,
         false,
         false,
         {S::bindGoolgeOrPhone},
         "internalTransfer_tip_bindPhoneOrGoogleFirst"},
        {"red packet, verified with a phone", "0", {"1", "0", "1"}, Check::security, false, true, {}, ""},
        {"red packet, under review",
         "0",
         {"1", "0", "0"},
         Check::security,
         false,
         false,
         {S::reaName, S::bindGoolgeOrPhone},
         "redpacket_click_prompt"},
        {"red packet enforced, verified without Google",
         "1",
         {"1", "0", "1"},
         Check::security,
         false,
         false,
         {S::reaName, S::bindGoogle},
         "redpacket_click_prompt"},
        {"OTC basics ignore enforcement: a phone is not enough",
         "0",
         {"1", "0", "1", "trader"},
         Check::otcBasic,
         false,
         false,
         {S::nickName, S::bindGoogle, S::reaName},
         "otcSafeAlert_text_title"},
        {"OTC basics met", "0", {"0", "1", "1", "trader"}, Check::otcBasic, false, true, {}, ""},
        {"fund password without payment",
         "0",
         {"0", "0", "", "", "1"},
         Check::setting,
         false,
         false,
         {S::paypwd, S::payType},
         "otcSafeAlert_text_settingDesc"},
        {"fund password and payment", "0", {"0", "0", "", "", "1"}, Check::setting, true, true, {}, ""},
    };
    for (const auto& row : rows) {
        configure(row.enforce);
        applyFlags(row.user);
        // A new checker per row starts without an alert, so the passing rows can prove that none
        // was made.
        auto checks = EXOTCSafetyCheckVm::create();
        auto screen = platform::UIViewController::create();
        bool passed = false;
        switch (row.check) {
            case Check::binding:
                passed = checks->checkGoogleBinding(screen);
                break;
            case Check::withdraw:
                passed = checks->checkGoogleForWithdraw(screen);
                break;
            case Check::security:
                passed = checks->checkSecurity(screen);
                break;
            case Check::otcBasic:
                passed = checks->checkOtcBasic(screen);
                break;
            case Check::setting:
                passed = checks->showSettingAlert(screen, row.hasPayment);
                break;
        }
        EXPECT_EQ(passed, row.passes) << row.what;
        if (row.passes) {
            EXPECT_FALSE(checks->shownAlert) << row.what;
            // A check that passes must not remember the screen either, or a later pick could open
            // something on it.
            EXPECT_FALSE(checks->currentVc.lock()) << row.what;
            continue;
        }
        ASSERT_TRUE(checks->shownAlert) << row.what;
        EXPECT_EQ(checks->currentVc.lock(), screen) << row.what;
        EXPECT_EQ(typesOf(*checks->shownAlert), row.items) << row.what;
        EXPECT_EQ(checks->shownAlert->subtitleLabel->text(), t(row.message)) << row.what;
        EXPECT_TRUE(EXAlert::isCurrentlyDisplaying()) << row.what;
        // The alert is global. Left up, it would make the next row's isCurrentlyDisplaying true
        // without that row having shown anything.
        EXAlert::dismiss();
        settle();
    }
}

using ScreenPtr = std::shared_ptr<platform::UIViewController>;

// Whatever the user has done, a check that stops them names something still
// to do: no note stops anyone with every row reading "Done".
TEST_F(SecurityRules, NoCheckStopsAUserWithEveryItemOfItsNoteDone) {
    // Counts the refusals, so the test can't pass simply because no check ever stopped anyone.
    int stopped = 0;
    // Six yes-or-no facts give 64 users: bits 0 to 2 are phone, Google and level, 3 the nickname,
    // 4 the fund password, 5 the payment method. User 9 is binary 001001: phone bound and nickname
    // set, nothing else.
    for (int bits = 0; bits < 64; ++bits) {
        const auto on = [bits](int bit) { return (bits >> bit) & 1 ? std::string("1") : std::string("0"); };
        const UserFlags flags{on(0), on(1), on(2), (bits >> 3) & 1 ? "trader" : "", on(4)};
        const bool hasPayment = (bits >> 5) & 1;
        for (const char* enforce : {"0", "1"}) {
            const std::vector<std::pair<const char*, std::function<bool(EXOTCSafetyCheckVm&, const ScreenPtr&)>>>
                checks{{"binding", [](auto& c, const auto& s) { return c.checkGoogleBinding(s); }},
                       {"withdraw", [](auto& c, const auto& s) { return c.checkGoogleForWithdraw(s); }},
                       {"security", [](auto& c, const auto& s) { return c.checkSecurity(s); }},
                       {"otc basics", [](auto& c, const auto& s) { return c.checkOtcBasic(s); }},
                       {"kyc", [](auto& c, const auto& s) { return c.checkKyc(s, "1"); }},
                       {"setting", [hasPayment](auto& c, const auto& s) { return c.showSettingAlert(s, hasPayment); }}};
            for (const auto& [name, check] : checks) {
                configure(enforce);
                applyFlags(flags);
                auto vm = EXOTCSafetyCheckVm::create();
                // The screen is a temporary and is gone after this line. The alert can still be
                // read below because the checker holds it.
                if (check(*vm, platform::UIViewController::create())) continue;
                ++stopped;
                ASSERT_TRUE(vm->shownAlert) << name;
                const auto& items = vm->shownAlert->items;
                EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return !i.isDone; }))
                    << name << " stops user " << bits << " (enforced " << enforce << ") with every item done";
                EXAlert::dismiss();
                settle();
            }
        }
    }
    EXPECT_GT(stopped, 0);
}

TEST_F(SecurityRules, TheIdentityCheckSaysTradingOnlyForSceneOne) {
    configure("0");
    for (const auto& [scene, key] :
         std::vector<std::pair<std::string, std::string>>{{"1", "common_kyc_trading"},
                                                          {"0", "common_kyc_chargeAndwithdraw"},
                                                          {"2", "common_kyc_chargeAndwithdraw"},
                                                          {"", "common_kyc_chargeAndwithdraw"}}) {
        // Phone and Google are on and the level is under review, so only the identity can be what
        // stops this user. Further down the reverse, verified with neither method, has to pass.
        applyFlags({"1", "1", "0"});
        auto checks = EXOTCSafetyCheckVm::create();
        EXPECT_FALSE(checks->checkKyc(platform::UIViewController::create(), scene));
        ASSERT_TRUE(checks->shownAlert);
        EXPECT_EQ(checks->shownAlert->subtitleLabel->text(), t(key)) << scene;
        EXAlert::dismiss();
        settle();
        applyFlags({"0", "0", "1"});
        EXPECT_TRUE(EXOTCSafetyCheckVm::create()->checkKyc(platform::UIViewController::create(), scene));
    }
}

TEST_F(SecurityRules, APickedItemOpensItsScreenOnTheAskingStackAndNothingOnceThatScreenIsGone) {
    configure("0");
    // Supplies the real screens for picked items while the test runs; the casts below depend on
    // its choices.
    ScopedSafetyItemScreens screens(std::make_shared<ShellSafetyItemScreens>());
    auto nav = platform::UINavigationController::create(platform::UIViewController::create());
    appWindow->setRootViewController(nav);
    auto asking = platform::UIViewController::create();
    nav->pushViewController(asking, false);
    auto checks = EXOTCSafetyCheckVm::create();
    applyFlags({});
    // The refusal is needed, not just its result: it makes the checker remember the asking screen,
    // on whose stack the picks below open.
    ASSERT_FALSE(checks->checkOtcBasic(asking));
    settle();
    checks->openSafetyItem(SafetyTypes::nickName);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<EXMyInfoVC>(nav->viewControllers().back()));
    // Going back to the asking screen makes sure that the next cast sees a newly opened screen,
    // not the one from the last pick.
    nav->popToViewController(asking, false);
    // This item isn't in the OTC note, which lists plain Google binding: a pick is opened by its
    // type, not looked up in the alert.
    checks->openSafetyItem(SafetyTypes::bindGoolgeOrPhone);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<EXSecurityCenterVC>(nav->viewControllers().back()));
    nav->popToViewController(asking, false);
    // Under review: a warning, and nothing opens.
    applyFlags({"0", "0", "0"});
    const auto before = nav->viewControllers().size();
    checks->openSafetyItem(SafetyTypes::reaName);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), before);
    // Level "2" opens the choice of certification where "0" only warned, so the pick reads the
    // user's level at that moment.
    applyFlags({"0", "0", "2"});
    checks->openSafetyItem(SafetyTypes::reaName);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<EXRealNameCertificationChooseVC>(nav->viewControllers().back()));

    // The checker does not keep a closed screen alive.
    std::weak_ptr<platform::UIViewController> gone;
    {
        auto closed = platform::UIViewController::create();
        gone = closed;
        // This refusal moves the checker from the asking screen to the closed one. The user has
        // level "2" and no bound method, so the check can't pass.
        ASSERT_FALSE(checks->checkSecurity(closed));
    }
    EXPECT_TRUE(gone.expired());
    const auto count = nav->viewControllers().size();
    // The first asking screen is still on the stack, but the checker now points to the screen that
    // is gone. It must not fall back to the older one.
    checks->openSafetyItem(SafetyTypes::bindGoogle);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), count);
}

// --- Account deletion ---

TEST_F(SecurityRules, TheCheckListHasOneFlagPerConditionTheConfigurationLists) {
    struct Row {
        const char* lever;
        const char* contract;
        const char* otc;
        std::vector<bool> flags;
    };
    // The values are chosen to tell the conditions apart and to fix what counts as met: 1 and 2
    // do, 0 and -1 don't. The flags come in the order general, lever, contract, OTC, assets, and
    // the middle three exist only while their switch is on. With lever alone that gives {true,
    // false, true}.
    EXDeleteAccountResult result;
    result.verifyGeneralOrder = 1;
    result.verifyLeverOrder = 0;
    result.verifyContract = 2;
    result.verifyOutboundTransaction = -1;
    result.verifyAssets = 1;
    for (const Row& row :
         {Row{"0", "0", "0", {true, true}}, Row{"1", "0", "0", {true, false, true}},
          Row{"0", "1", "1", {true, true, false, true}}, Row{"1", "1", "1", {true, false, true, false, true}}}) {
        // The row lists lever, contract, OTC, but configure takes OTC first, so the arguments are
        // not in row order.
        configure("0", row.otc, row.lever, row.contract);
        EXPECT_EQ(result.checkFlags(), row.flags) << row.lever << row.contract << row.otc;
        // Flags are matched to rows by position, so both lists have to leave out the same
        // conditions.
        EXPECT_EQ(EXAccountAlertView::conditionTitles().size(), row.flags.size());
    }
    // Keys the reply leaves out count as not met.
    EXPECT_EQ(EXDeleteAccountResult::fromDictionary({{"verifyAssets", platform::Value(1)}}).checkFlags(),
              (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(SecurityRules, NoticesSplitAtAWrittenOrARealLineBreakAndLoseOneLeadingDot) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(EXAccountDeleteMainView::noticeLines("one\ntwo"), (Lines{"one", "two"}));
    EXPECT_EQ(EXAccountDeleteMainView::noticeLines("one\\ntwo"), (Lines{"one", "two"}));
    EXPECT_EQ(EXAccountDeleteMainView::noticeLines("one line"), (Lines{"one line"}));
    // A break at the end leaves an empty last line, which is kept.
    EXPECT_EQ(EXAccountDeleteMainView::noticeLines("one\\ntwo\\n"), (Lines{"one", "two", ""}));
    // A written break wins: the real one stays inside its piece.
    EXPECT_EQ(EXAccountDeleteMainView::noticeLines("a\nb\\nc"), (Lines{"a\nb", "c"}));
    // C2 B7 is the middle dot in UTF-8. The literal is split because a hex escape takes in every
    // hex digit that follows, and the f of "first" would be one.
    EXPECT_EQ(EXAccounItemCell::shownText(std::string("\xC2\xB7"
                                                      "first")),
              "first");
    EXPECT_EQ(EXAccounItemCell::shownText(std::string("\xC2\xB7\xC2\xB7"
                                                      "two")),
              "\xC2\xB7"
              "two");
    EXPECT_EQ(EXAccounItemCell::shownText(std::nullopt), "");
}

TEST_F(SecurityRules, TheCodesAreCheckedGoogleFirstThenMailThenSms) {
    struct Row {
        const char* what;
        std::string phone, google, email;
        std::map<std::string, std::string> form;
        std::optional<std::string> missing;
        std::optional<std::string> sms, mail, googleCode;
    };
    // Values left off the end of a row are nullopt. The form key "mobile" carries the SMS code,
    // not a number. With everything bound, a missing Google code hides the other two gaps, then
    // mail hides SMS, so one key is reported at a time. An empty Google status asks for a code
    // here, although the bind-first checks treat it as not bound.
    const std::vector<Row> rows{
        {"nothing bound: no codes", "0", "0", "", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"all empty: Google first",
         "1",
         "1",
         "a@b.c",
         {{"mobile", ""}, {"emailValidCode", ""}, {"googleCode", ""}},
         "common_tip_googleAuth"},
        {"mail empty next",
         "1",
         "1",
         "a@b.c",
         {{"mobile", ""}, {"emailValidCode", ""}, {"googleCode", "246810"}},
         "personal_text_mailCode"},
        {"sms empty last",
         "1",
         "1",
         "a@b.c",
         {{"mobile", ""}, {"emailValidCode", "1"}, {"googleCode", "2"}},
         "personal_tip_inputPhoneCode"},
        {"all given",
         "1",
         "1",
         "a@b.c",
         {{"mobile", "3"}, {"emailValidCode", "1"}, {"googleCode", "2"}},
         std::nullopt,
         "3",
         "1",
         "2"},
        {"an empty Google status still asks", "0", "", "", {{"googleCode", ""}}, "common_tip_googleAuth"},
    };
    for (const auto& row : rows) {
        auto user = UserInfoEntity::sharedInstance();
        user->isOpenMobileCheck = row.phone;
        user->googleStatus = row.google;
        user->email = row.email;
        const auto codes = EXDeletionCodes::from(row.form);
        EXPECT_EQ(codes.missingKey, row.missing) << row.what;
        // The three codes are compared only for a complete form. In the row with nothing bound
        // they must be nullopt, not empty strings.
        if (row.missing) continue;
        EXPECT_EQ(codes.sms, row.sms) << row.what;
        EXPECT_EQ(codes.email, row.mail) << row.what;
        EXPECT_EQ(codes.google, row.googleCode) << row.what;
    }
}

TEST_F(SecurityRules, TheConditionsAlertMarksItsRowsAndGivesTheFirstTitleBackWhenACheckFails) {
    // Only OTC is on, which gives three rows: general orders, OTC and assets.
    configure("0", "1", "0", "0");
    auto alert = EXView::create<EXAccountAlertView>();
    ASSERT_EQ(alert->stack->arrangedSubviews().size(), 3u);
    // Setting the list changes nothing by itself; applyResults carries it to the rows, the title
    // and the button.
    alert->resultList = {true, true, true};
    alert->applyResults();
    EXPECT_EQ(alert->titleLabel->text(), t("account_destory_text15"));
    EXPECT_TRUE(alert->surebtn->isEnabled());
    // One failed row is enough to disable the button and bring the first title back, after a full
    // pass had changed both.
    alert->resultList = {true, false, true};
    alert->applyResults();
    EXPECT_EQ(alert->titleLabel->text(), t("account_destory_text7"));
    EXPECT_FALSE(alert->surebtn->isEnabled());
    auto second = std::dynamic_pointer_cast<EXAccountAlertViewCell>(alert->stack->arrangedSubviews()[1]);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->pass);
    // The configuration changes while the screen is open: the rows follow it,
    // and more flags than rows never reach past the last row.
    configure("0", "1", "1", "1");
    alert->rebuildRows();
    EXPECT_EQ(alert->stack->arrangedSubviews().size(), 5u);
    // Seven flags meet five rows. The two extra ones have to be ignored, and the five that count
    // are enough to enable the button.
    alert->resultList = std::vector<bool>(7, true);
    alert->applyResults();
    EXPECT_TRUE(alert->surebtn->isEnabled());
}

TEST_F(SecurityRules, TheAgreementBoxAloneEnablesTheDeleteButton) {
    auto view = EXView::create<EXAccountDeleteMainView>();
    int deletes = 0;
    view->deleteBtnClickBlock = [&] { ++deletes; };
    EXPECT_FALSE(view->deleteBtn->isEnabled());
    view->checkBtnClickWithBtn();
    EXPECT_TRUE(view->deleteBtn->isEnabled());
    view->deleteBtnClick();
    // The same call ticks and unticks the box, so this second one takes the agreement back.
    view->checkBtnClickWithBtn();
    EXPECT_FALSE(view->deleteBtn->isEnabled());
    EXPECT_EQ(deletes, 1);
    view->setAssets("12.5USDT");
    EXPECT_NE(view->checkTipLabel->text().find("12.5USDT"), std::string::npos);
}

// --- Security centre ---

TEST_F(SecurityRules, TheLevelCountsMailGoogleAndSmsCheckAndIsAtLeastOne) {
    struct Row {
        std::string email, google, phone;
        int level;
    };
    // One point each for mail, Google and the SMS check, with 1 as the floor: nothing set still
    // gives 1, and so does a single method. An empty status adds no point, or the third row would
    // reach 2.
    for (const Row& row : {Row{"", "0", "0", 1}, Row{"a@b.c", "1", "0", 2}, Row{"", "", "1", 1},
                           Row{"a@b.c", "1", "1", 3}, Row{"a@b.c", "0", "", 1}}) {
        auto user = UserInfoEntity::sharedInstance();
        user->email = row.email;
        user->googleStatus = row.google;
        user->isOpenMobileCheck = row.phone;
        EXPECT_EQ(EXSecurityView::securityLevel(), row.level) << row.email << row.google << row.phone;
    }
    auto header = EXView::create<EXSecurityProgressView>();
    header->setLevel(1);
    EXPECT_EQ(header->levelLabel->text(), t("personal_Center_text29"));
    // The bar shows level / 3, so level 1 is a third. The tolerance allows for rounding in the
    // stored fraction.
    EXPECT_NEAR(header->progress->progress(), 1.0 / 3, 1e-6);
    header->setLevel(3);
    EXPECT_EQ(header->levelLabel->text(), t("personal_Center_text27"));
}

TEST_F(SecurityRules, TheRowsFollowTheConfigurationAndTheUsersMethods) {
    configure("0", "0");
    auto keys = EXSecurityView::initialKeys();
    EXPECT_EQ(keys, (std::vector<std::string>{"register_text_phone", "register_text_mail", "title_google_verified",
                                              "otc_text_pwd", "title_third_account_bind",
                                              "title_third_account_verified", "login_text_gesture"}));
    configure("0", "1");
    keys = EXSecurityView::initialKeys();
    // With OTC open the login password gets its own title at index 3, and index 4, which held the
    // third-party binding before, becomes the fund password row. Indexes from 4 on therefore
    // depend on the configuration.
    EXPECT_EQ(keys[3], "register_text_loginPwd");
    auto user = UserInfoEntity::sharedInstance();
    user->mobileNumber = "138****5678";
    user->isOpenMobileCheck = "0";
    user->isCapitalPwordSet = "0";
    user->googleStatus = "1";
    // The deletion key is not among the initial ones, so it is added by hand to get its row.
    keys.push_back("account_destory_text1");
    const auto rows = EXSecurityView::rowsFor(keys);
    // A number is stored but its check is off, and the row reports the check, not the number.
    EXPECT_EQ(rows[0].info, t("personal_text_safeSettingOff"));
    EXPECT_EQ(rows[1].info, t("userinfo_text_mailUnbind"));
    EXPECT_EQ(rows[2].info, t("personal_text_safeSettingOpen"));
    EXPECT_EQ(rows[4].info, t("quant_order_setting_off"));
    EXPECT_EQ(rows[4].type, EXSecurityEntityTyep::moneyPassWord);
    EXPECT_TRUE(rows[7].info.empty());
    EXPECT_FALSE(rows[7].switchOn);
    EXPECT_EQ(rows.back().type, EXSecurityEntityTyep::acountDelete);
    // The deletion row has no state to show, but its info is three spaces, not empty like that of
    // the row at index 7.
    EXPECT_EQ(rows.back().info, "   ");
}

}  // namespace
