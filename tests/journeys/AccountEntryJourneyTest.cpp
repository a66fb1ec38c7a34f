#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXAccountPasswordVc.hpp"
#include "tradehall/account/login/EXCodeInputVc.hpp"
#include "tradehall/account/login/StatementVC.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

const std::string kDemoMail(ExchangeSim::AccountEndpoints::kDemoEmail);

std::string text(std::string_view key) {
    return Tradehall::LanguageTools::getString(key);
}

// A person whose face login the exchange no longer takes: the program gives
// the quick login up and opens the account entry on its sign-in page.
class AccountEntryJourney : public Journey {
protected:
    // Logged in as the demo account with the face login on; the exchange then
    // restarts and forgets every session and quick token it handed out. With
    // `night` or `chinese` the program starts again in them before that.
    void openAccountEntry(bool night = false, bool chinese = false) {
        tap("Assets");
        logInAsDemo(true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return lockPromptShown(); })) << screen();
        platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
        tap("Set up now");
        ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
        ASSERT_EQ(Tradehall::savedFaceIdOrTouchIdPassword(), "100");
        if (night || chinese) {
            (night ? Keelbase::EXTheme::dark() : Keelbase::EXTheme::light()).active();
            const char* language = chinese ? "zh-CN" : "en-US";
            Keelbase::LanguageHandler::shareInstance().setLanguage(language);
            Swap::EXLanguageTools::shareInstance().setLanguage(language);
            settle(0.5);
            restartProgram(false);
        }
        restartExchange();
        ASSERT_FALSE(HasFatalFailure());
        mark();
        platform::DeviceStandIns::shared().nextEvaluation = platform::LAError::None;
        tap(*tabs()->itemButtons()[4]);
        ASSERT_TRUE(waitUntil([&] { return entry() != nullptr; })) << screen();
        settle(1);
        EXPECT_EQ(received("app-auth/user/quick_login").size(), 1u);
        EXPECT_FALSE(Tradehall::XUserDefault::string("quickToken").has_value());
        EXPECT_FALSE(entry()->isShowingSignUp());
        ASSERT_TRUE(showsSoon(text("login_action_fogotPassword"))) << screen();
    }

    // The account entry at the root of what the window presents, if any.
    static std::shared_ptr<Tradehall::EXAccountActionVc> entry() {
        auto window = platform::UIApplication::shared().keyWindow();
        for (auto c = window ? window->rootViewController() : nullptr; c; c = c->presentedViewController()) {
            auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(c);
            if (!nav || nav->viewControllers().empty()) continue;
            if (auto found = std::dynamic_pointer_cast<Tradehall::EXAccountActionVc>(nav->viewControllers().front()))
                return found;
        }
        return nullptr;
    }
    // The step in front of the entry's own navigation, once it is of type T.
    template <typename T>
    std::shared_ptr<T> stepSoon() {
        std::shared_ptr<T> found;
        waitUntil([&] {
            auto e = entry();
            auto nav = e ? e->navigationController() : nullptr;
            found = nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                           : nullptr;
            return found != nullptr;
        });
        settle(1);
        return found;
    }

    // A tip line's tappable words end it: the finger lands on them, where
    // the label lays them out, not on the middle of the line.
    void tapTipAction(const std::string& line, const std::string& action) {
        const auto found = find(line);
        ASSERT_FALSE(found.empty()) << screen();
        const auto* label = dynamic_cast<const Keelbase::EXRichTextLabel*>(found.front().view.get());
        ASSERT_TRUE(label) << line;
        const auto first = utf16Length(line) - utf16Length(action);
        const auto b = label->bounds();
        double from = -1, to = -1;
        for (double x = 0; x < b.size.width; x += 1) {
            const auto index = label->characterIndexAtPoint({x, b.size.height / 2});
            if (!index || *index < first) continue;
            if (from < 0) from = x;
            to = x;
        }
        ASSERT_GE(from, 0) << "\"" << action << "\" is not drawn in \"" << line << "\"";
        const auto& r = found.front().frame;
        tapAt({r.origin.x + (from + to) / 2, r.midY()});
    }
    static std::size_t utf16Length(std::string_view s) {
        std::size_t units = 0;
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            units += bytes == 4 ? 2 : 1;
            i += bytes;
        }
        return units;
    }
    static std::string signUpTip() { return text("register_tip_exsitUser") + " " + text("login_action_login"); }

    // From the sign-in page: the forgotten-password step, and back.
    void throughTheForgotPasswordStep() {
        tap(text("login_action_fogotPassword"));
        auto forgot = stepSoon<Tradehall::EXAccountPasswordVc>();
        ASSERT_TRUE(forgot) << screen();
        EXPECT_EQ(forgot->passwordIntent, Tradehall::EXAccountPasswordIntent::forgot);
        look();
        back();
        ASSERT_TRUE(stepSoon<Tradehall::EXAccountActionVc>()) << screen();
    }

    // From the sign-in page: its tip to the sign-up page, the address, the
    // mailed code, the agreement and back, and the password.
    void registerThroughTheSignUpPage(const std::string& mail) {
        tapTipAction(text("login_action_register"), text("login_action_register"));
        ASSERT_TRUE(waitUntil([&] { return entry()->isShowingSignUp(); })) << screen();
        ASSERT_TRUE(showsSoon(signUpTip())) << screen();
        // Only the page in front shows and takes touches.
        EXPECT_FALSE(shows(text("login_action_fogotPassword"))) << screen();
        const auto row = frameOnScreen(*entry()->signUpVc->mailInputView);
        const auto touched = viewTouchedAt({row.midX(), row.midY()});
        ASSERT_TRUE(touched) << screen();
        EXPECT_TRUE(touched->isDescendantOfView(entry()->signUpVc->view().get())) << screen();

        fill(text("safety_tip_inputMail"), mail);
        tap(text("common_action_next"));
        ASSERT_TRUE(stepSoon<Tradehall::EXCodeInputVc>()) << screen();
        ASSERT_TRUE(waitUntil([&] { return !codeFor(mail).empty(); })) << screen();
        look();
        type(codeFor(mail));

        auto password = stepSoon<Tradehall::EXAccountPasswordVc>();
        ASSERT_TRUE(password) << screen();
        EXPECT_EQ(password->passwordIntent, Tradehall::EXAccountPasswordIntent::set);
        look();
        tapTipAction(text("register_tip_agreement") + text("register_action_agreement"),
                     text("register_action_agreement"));
        auto agreement = stepSoon<Tradehall::StatementVC>();
        ASSERT_TRUE(agreement) << screen();
        EXPECT_TRUE(waitInRealTime([&] { return agreement->webView()->hasDrawnPage(); })) << screen();
        look();
        back();
        ASSERT_TRUE(stepSoon<Tradehall::EXAccountPasswordVc>()) << screen();

        fill(text("password_input_rule_tips"), "Entr4nce99");
        tap(text("register_action_register"));
        ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
        ASSERT_TRUE(waitUntil([&] { return entry() == nullptr; })) << screen();
    }
};

// The sign-up page lies beside the sign-in page; its tip turns to it and its
// fields take the person's touches and keys all the way to a new account.
TEST_F(AccountEntryJourney, ARefusedQuickLoginOpensTheEntryWhoseSignUpPageRegistersANewAccount) {
    openAccountEntry();
    ASSERT_FALSE(HasFatalFailure());
    look();
    const std::string mail = "entry.trader@example.com";
    registerThroughTheSignUpPage(mail);
    ASSERT_FALSE(HasFatalFailure());
    const auto registered = received("user/register");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(sentParam(registered[0], "email"), mail);
    EXPECT_EQ(received("user/confirm_pwd").size(), 1u);
    EXPECT_EQ(Tradehall::XUserDefault::string("mobileNumber"), mail);
}

// The sign-in page: the forgotten-password step and back, the way to the
// sign-up page and back, then the password and the mailed code log in.
TEST_F(AccountEntryJourney, TheEntrysSignInPageLogsInWithThePasswordAndTheMailedCode) {
    openAccountEntry();
    ASSERT_FALSE(HasFatalFailure());
    throughTheForgotPasswordStep();
    ASSERT_FALSE(HasFatalFailure());

    tapTipAction("Register", "Register");
    ASSERT_TRUE(showsSoon("Already have an account? Log in")) << screen();
    tapTipAction("Already have an account? Log in", "Log in");
    ASSERT_TRUE(waitUntil([&] { return !entry()->isShowingSignUp(); })) << screen();
    ASSERT_TRUE(showsSoon("Forgot password")) << screen();

    // The account the program remembers is filled in already.
    EXPECT_EQ(entry()->signInVc->accountInputView->text(), kDemoMail);
    fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    mark();
    tap("Log in");
    ASSERT_TRUE(stepSoon<Tradehall::EXCodeInputVc>()) << screen();
    ASSERT_EQ(received("v6/user/login_in").size(), 1u);
    EXPECT_EQ(sentParam(received("v6/user/login_in")[0], "mobileNumber"), kDemoMail);
    ASSERT_TRUE(waitUntil([&] { return !codeFor(kDemoMail).empty(); })) << screen();
    look();
    type(codeFor(kDemoMail));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return entry() == nullptr; })) << screen();
}

// The entry's pages and steps read in the other themes and languages too.
struct Look {
    const char* name;
    bool night;
    bool chinese;
};

class AccountEntryLooks : public AccountEntryJourney, public ::testing::WithParamInterface<Look> {};

TEST_P(AccountEntryLooks, TheEntrysPagesAndStepsRead) {
    openAccountEntry(GetParam().night, GetParam().chinese);
    ASSERT_FALSE(HasFatalFailure());
    look();
    throughTheForgotPasswordStep();
    ASSERT_FALSE(HasFatalFailure());
    registerThroughTheSignUpPage(std::string("entry.") + GetParam().name + "@example.com");
}

INSTANTIATE_TEST_SUITE_P(Modes, AccountEntryLooks,
                         ::testing::Values(Look{"night", true, false}, Look{"chinese", false, true},
                                           Look{"nightchinese", true, true}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace journey
