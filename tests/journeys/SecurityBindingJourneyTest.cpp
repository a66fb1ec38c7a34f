#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/Security.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/PictureInk.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXChangePWVC.hpp"
#include "tradehall/security/EXEmailBindingVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXMoblieOneVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

const std::string kBindingDemo(ExchangeSim::AccountEndpoints::kDemoEmail);

std::string bindingText(const char* key) {
    return Tradehall::LanguageTools::getString(key);
}

// The six digits an authenticator app shows for a key it was given, now:
// the key's text is base32, its secret keys an HMAC-SHA1 of the 30-second
// step's counter, and the digest is cut down to six digits.
std::string appCodeOf(const std::string& key) {
    std::string secret;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : key) {
        const auto at = std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567").find(c);
        if (at == std::string_view::npos) continue;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(at);
        bits += 5;
        if (bits >= 8) secret += static_cast<char>((buffer >> (bits -= 8)) & 0xff);
    }
    auto step = static_cast<std::uint64_t>(platform::RunLoop::wallTime()) / 30;
    std::string counter(8, '\0');
    for (int i = 7; i >= 0; --i, step >>= 8) counter[i] = static_cast<char>(step & 0xff);
    const auto mac = platform::Digest::hmacSHA1(secret, counter);
    const auto offset = mac.back() & 0x0f;
    const std::uint32_t value = (std::uint32_t(mac[offset] & 0x7f) << 24) | (std::uint32_t(mac[offset + 1]) << 16) |
                                (std::uint32_t(mac[offset + 2]) << 8) | std::uint32_t(mac[offset + 3]);
    const auto code = std::to_string(value % 1000000);
    return std::string(6 - code.size(), '0') + code;
}

class SecurityBindingJourney : public ContractJourney {
protected:
    template <typename T>
    std::shared_ptr<T> reached() {
        std::shared_ptr<T> found;
        waitUntil([&] {
            auto nav = rootNavigation();
            found = nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                           : nullptr;
            return found != nullptr;
        });
        settle(1);
        return found;
    }
    template <typename T>
    std::shared_ptr<T> reachedNow() const {
        auto nav = rootNavigation();
        return nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                      : nullptr;
    }

    // Logged in on the contracts tab, then the guide's account page, its
    // profile link and the profile's security row. `afterLogin` runs once the
    // login is done, before the profile reads the user.
    void openSecurityCentre(const std::function<void()>& afterLogin = nullptr) {
        logInOnTheContractsTab();
        ASSERT_FALSE(HasFatalFailure());
        if (afterLogin) afterLogin();
        openProfileThroughTheGuide();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(reached<Tradehall::EXMEVC>()) << screen();
        ASSERT_TRUE(showsSoon(bindingText("personal_text_safetycenter"))) << screen();
        tap(bindingText("personal_text_safetycenter"));
        ASSERT_TRUE(reached<Tradehall::EXSecurityCenterVC>()) << screen();
        look();
    }

    // Logged in with the authenticator on, from the centre: the login
    // password's change form, the current password and "Fresh2026pass" typed,
    // then `confirmation` in the confirmation field.
    void openPasswordChange(const std::string& confirmation, std::shared_ptr<Tradehall::EXChangePWVC>& change) {
        openSecurityCentre([&] { exchange().accounts().setGoogleAuth(kBindingDemo, true); });
        ASSERT_FALSE(HasFatalFailure());
        tap(bindingText("register_text_loginPwd"));
        ASSERT_TRUE(showsSoon(lockHours(), 5, true)) << screen();
        tap(bindingText("personal_Center_text32"));
        change = reached<Tradehall::EXChangePWVC>();
        ASSERT_TRUE(change) << screen();
        look();
        fill(bindingText("personal_tip_inputOldPwd"), std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        fill(bindingText("personal_tip_inputNewPwd"), "Fresh2026pass");
        fillNth(bindingText("personal_text_confirmPwd"), 0, confirmation);
    }
    // Types into the `index`-th field, top to bottom, showing `placeholder`.
    void fillNth(const std::string& placeholder, std::size_t index, const std::string& text) {
        std::vector<std::shared_ptr<platform::UITextField>> fields;
        for (std::size_t n = 0;; ++n) {
            std::size_t seen = 0;
            auto field = onScreen<platform::UITextField>(
                [&](const platform::UITextField& f) { return f.placeholder() == placeholder && seen++ == n; });
            if (!field) break;
            fields.push_back(field);
        }
        const auto top = [](const platform::UIView& view) {
            platform::CGFloat y = 0;
            for (const platform::UIView* v = &view; v; v = v->superview().get()) y += v->frame().origin.y;
            return y;
        };
        std::sort(fields.begin(), fields.end(), [&](const auto& a, const auto& b) { return top(*a) < top(*b); });
        ASSERT_LT(index, fields.size()) << placeholder << ": " << screen();
        tap(*fields[index]);
        type(text);
        settle(0.3);
    }
    // Taps the send button of the sheet's `index`-th code row, top to bottom.
    void tapSend(std::size_t index) {
        auto buttons = find(bindingText("otc_action_sendmsg"));
        std::sort(buttons.begin(), buttons.end(),
                  [](const Shown& a, const Shown& b) { return a.frame.origin.y < b.frame.origin.y; });
        ASSERT_LT(index, buttons.size()) << screen();
        const auto& f = buttons[index].frame;
        look();
        tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        settle(0.6);
    }
    void confirmSheet() {
        auto sheet = onScreen<Tradehall::EXActionSheetView>();
        ASSERT_TRUE(sheet) << screen();
        ASSERT_TRUE(waitUntil([&] { return sheet->footerCancelBtn->isEnabled(); }, 3)) << screen();
        tap(*sheet->footerCancelBtn);
        settle(1);
    }
    std::string sentText(const ExchangeSim::ReceivedRequest& r, const char* key) const {
        return r.params.is_object() && r.params.as_object().contains(key) ? std::string(r.params.at(key).as_string())
                                                                          : std::string("<absent>");
    }
    ExchangeSim::Accounts::Profile simProfile() {
        return std::get<ExchangeSim::Accounts::Profile>(exchange().accounts().model().profileOf(kBindingDemo));
    }
    // The withdrawal lock the change warning names, as the configuration gives it.
    static std::string lockHours() { return Tradehall::EXAppConfigManager::shared()->safeWithdrawHours() + " hours"; }
    void backToCentre() { ASSERT_TRUE(reached<Tradehall::EXSecurityCenterVC>()) << screen(); }
    // From the centre: the phone row, Singapore's "91234567" with the code
    // the exchange texted it; back on the centre.
    void bindSingaporePhone(bool sheetStays = false) {
        tap(bindingText("register_text_phone"));
        auto binding = reached<Tradehall::EXMoblieBindingVC>();
        ASSERT_TRUE(binding) << screen();
        // No country yet: the row asks for one.
        EXPECT_TRUE(showsFieldSoon(bindingText("filter_fold_country"))) << screen();
        look();
        tap(*binding->mainView()->selectionText);
        ASSERT_TRUE(showsFieldSoon("Search country or region")) << screen();
        fill("Search country or region", "Singa");
        settle(1);
        auto singapore = onScreen<Tradehall::RegionTC>(
            [](const Tradehall::RegionTC& row) { return row.codeLabel->text() == "+65"; });
        ASSERT_TRUE(singapore) << screen();
        tap(*singapore->btn);
        settle(1);
        EXPECT_EQ(binding->mainView()->selectionText->input()->text(), "SINGAPORE +65");
        look();
        fill(bindingText("userinfo_tip_inputPhone"), "91234567");
        ASSERT_TRUE(binding->mainView()->nextBtn->isEnabled()) << "the picked country's rule takes eight digits";
        tap(bindingText("common_action_next"));
        ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
        settle(1);
        EXPECT_TRUE(shows("91****67")) << "the new number is masked in the sheet: " << screen();
        look();
        tapSend(0);
        ASSERT_TRUE(waitUntil([&] { return !codeFor("91234567").empty(); })) << screen();
        const auto asked = received("v4/common/smsValidCode");
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(sentText(asked.back(), "countryCode"), "65");
        EXPECT_EQ(sentText(asked.back(), "operationType"), "3");
        auto sheet = onScreen<Tradehall::EXActionSheetView>();
        ASSERT_TRUE(sheet) << screen();
        const auto confirmBefore = frameOnScreen(*sheet->footerCancelBtn);
        fill(bindingText("personal_tip_inputPhoneCode"), codeFor("91234567"));
        settle(1);
        if (sheetStays) {
            // No keyboard is drawn over the screen: the sheet keeps to the bottom edge and Confirm to its place.
            const auto confirmAfter = frameOnScreen(*sheet->footerCancelBtn);
            EXPECT_EQ(confirmAfter.origin.y, confirmBefore.origin.y) << screen();
            EXPECT_NEAR(frameOnScreen(*sheet).maxY(), 812, 1) << screen();
            look();
        }
        confirmSheet();
        ASSERT_TRUE(waitUntil([&] { return !received("user/mobile_bind_save").empty(); })) << screen();
        backToCentre();
    }
    // From the centre: the authenticator row, bound with the key it shows and
    // that key's code; back on the centre. The key, empty when it failed.
    std::string bindAuthenticator() {
        std::string key;
        bindAuthenticatorInto(key);
        return key;
    }
    void bindAuthenticatorInto(std::string& key) {
        tap(bindingText("title_google_verified"));
        auto binding = reached<Tradehall::EXGoogleBindingVC>();
        ASSERT_TRUE(binding) << screen();
        const auto& view = binding->mainView();
        ASSERT_TRUE(waitUntil([&] { return !view->infoLabel->text().empty(); })) << screen();
        look();
        key = view->infoLabel->text();
        EXPECT_EQ(key.size(), 16u);
        fill(bindingText("register_tip_inputPassword"), std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        EXPECT_FALSE(view->nextBtn->isEnabled()) << "the code is still missing";
        fill(bindingText("common_tip_googleAuth"), appCodeOf(key));
        tap(bindingText("common_action_next"));
        ASSERT_TRUE(waitUntil([&] { return !received("user/google_verify").empty(); })) << screen();
        backToCentre();
    }
};

}  // namespace

// A phone is bound with the code the exchange texted to the chosen country's
// number, and then the bound e-mail is changed with the codes of the new
// address, the old one and the phone.
TEST_F(SecurityBindingJourney, APhoneAndAnEmailAreBoundWithTheCodesTheExchangeSent) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    bindSingaporePhone();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(simProfile().mobile, "91234567");
    EXPECT_EQ(simProfile().country, "65");
    EXPECT_TRUE(exchange().security().smsCheckOn(kBindingDemo));
    EXPECT_TRUE(showsSoon(bindingText("personal_text_safeSettingOpen"))) << screen();

    // Changing a bound address warns of the withdrawal lock first.
    tap(bindingText("register_text_mail"));
    ASSERT_TRUE(showsSoon(lockHours(), 5, true)) << screen();
    tap(bindingText("personal_Center_text32"));
    auto mail = reached<Tradehall::EXEmailBindingVC>();
    ASSERT_TRUE(mail) << screen();
    look();
    // A new address whose mask would read as the bound one's.
    const std::string fresh = "deep@trovane.example";
    fill(bindingText("personal_Center_text11"), fresh);
    tap(bindingText("common_action_next"));
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
    settle(1);
    // Each address's row says which it is, the new one as typed.
    EXPECT_TRUE(shows("New: " + fresh)) << screen();
    EXPECT_TRUE(shows("Current: dem****@trovane.example")) << screen();
    look();
    // New address, bound address, phone: each row's button sends its own code.
    for (int row = 0; row < 3; ++row) {
        tapSend(0);  // a sent row's button counts down instead
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(waitUntil([&] {
        return !codeFor(fresh).empty() && !codeFor(kBindingDemo).empty() && codeFor("91234567").size() == 6;
    })) << screen();
    // The two address codes in each other's rows: refused, and the sheet
    // stays with every code, so the person swaps them and goes on.
    fillNth(bindingText("personal_tip_inputMailCode"), 0, codeFor(kBindingDemo));
    fillNth(bindingText("personal_tip_inputMailCode"), 1, codeFor(fresh));
    fill(bindingText("personal_tip_inputPhoneCode"), codeFor("91234567"));
    mark();
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return !received("user/email_update").empty(); })) << screen();
    settle(1);
    EXPECT_NE(received("user/email_update").back().code, "0") << "the swapped codes were taken";
    ASSERT_TRUE(onScreen<Tradehall::EXActionSheetView>()) << "the sheet went with the codes: " << screen();
    const auto fieldWith = [&](const std::string& code) {
        return onScreen<platform::UITextField>([&](const platform::UITextField& f) { return f.text() == code; });
    };
    EXPECT_TRUE(fieldWith(codeFor("91234567"))) << "the phone's code stays: " << screen();
    const auto retype = [&](const std::string& typed, const std::string& code) {
        auto field = fieldWith(typed);
        ASSERT_TRUE(field) << screen();
        tap(*field);
        press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
        for (int i = 0; i < 6; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
        type(code);
        settle(0.3);
    };
    const auto oldCode = codeFor(kBindingDemo), newCode = codeFor(fresh);
    retype(oldCode, newCode);
    ASSERT_FALSE(HasFatalFailure());
    // The second field, whose text is the new address's code, is the lower one.
    std::shared_ptr<platform::UITextField> lower;
    for (std::size_t n = 0;; ++n) {
        std::size_t seen = 0;
        auto f = onScreen<platform::UITextField>(
            [&](const platform::UITextField& t) { return t.text() == newCode && seen++ == n; });
        if (!f) break;
        if (!lower || frameOnScreen(*f).minY() > frameOnScreen(*lower).minY()) lower = f;
    }
    ASSERT_TRUE(lower) << screen();
    tap(*lower);
    press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
    for (int i = 0; i < 6; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type(oldCode);
    settle(0.3);
    mark();
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return !received("user/email_update").empty(); })) << screen();
    backToCentre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(simProfile().email, fresh);
    const auto update = received("user/email_update").back();
    EXPECT_EQ(sentText(update, "emailNewValidCode"), sentText(update, "emailValidCode"));
    EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->email, fresh);
}

// On this machine, which types on its own keyboard, a code sheet stays where
// it was while its field takes the code, and its Confirm binds the phone.
TEST_F(SecurityBindingJourney, OnThisMachineACodeSheetKeepsItsPlaceWhileTheCodeIsTyped) {
    platform::DeviceStandIns::answerAsThisMachine();
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    bindSingaporePhone(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(simProfile().mobile, "91234567");
}

// An address the e-mail rule refuses is refused in words a person can read,
// and nothing reaches the exchange.
TEST_F(SecurityBindingJourney, ARefusedNewAddressSaysWhy) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    tap(bindingText("register_text_mail"));
    ASSERT_TRUE(showsSoon(lockHours(), 5, true)) << screen();
    tap(bindingText("personal_Center_text32"));
    ASSERT_TRUE(reached<Tradehall::EXEmailBindingVC>()) << screen();
    mark();
    fill(bindingText("personal_Center_text11"), "next@trovane.e");
    tap(bindingText("common_action_next"));
    EXPECT_TRUE(toastSoon(bindingText("safety_tip_inputMail"))) << screen();
    for (const auto& problem : checks.problems())
        EXPECT_EQ(problem.find(bindingText("safety_tip_inputMail")), std::string::npos) << problem;
    EXPECT_TRUE(received("user/verify_keyWord").empty()) << "a refused address goes nowhere";
}

// The authenticator binds with the key the screen shows and the code the
// exchange's authenticator gives for it; then the phone check goes off and
// on again, and the fund password is set and changed.
TEST_F(SecurityBindingJourney, TheAuthenticatorBindsWithItsKeyThenTheFundPasswordIsSetAndChanged) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    const std::string key = bindAuthenticator();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(simProfile().googleAuth);
    EXPECT_EQ(sentText(received("user/google_verify").back(), "googleKey"), key);
    EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->googleStatus, "1");

    // The fund password: the centre checks the OTC basics, then the sheet asks
    // for the authenticator's code only.
    tap(bindingText("otc_text_pwd"));
    auto fund = reached<Tradehall::EXChangeOTCPWVC>();
    ASSERT_TRUE(fund) << screen();
    look();
    fillNth(bindingText("personal_Center_text21"), 0, "Fund2026pass");
    fillNth(bindingText("safety_text_confrimPasswod"), 0, "Fund2026pas");
    tap(bindingText("common_action_next"));
    EXPECT_TRUE(showsSoon(bindingText("common_tip_inputsNotMatch"))) << screen();
    EXPECT_FALSE(onScreen<Tradehall::EXActionSheetView>());
    fillNth(bindingText("safety_text_confrimPasswod"), 0, "s");
    tap(bindingText("common_action_next"));
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
    settle(1);
    fill(bindingText("common_tip_googleAuth"), exchange().security().googleCode(kBindingDemo));
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return !received("otc/v4/capital_password/reset").empty(); })) << screen();
    backToCentre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(exchange().security().fundPasswordIs(kBindingDemo, "Fund2026pass"));
    const auto reset = received("otc/v4/capital_password/reset").back();
    EXPECT_EQ(sentText(reset, "smsAuthCode"), "");

    // Changing it warns of the withdrawal lock first.
    ASSERT_TRUE(showsSoon(bindingText("common_action_edit"))) << screen();
    tap(bindingText("otc_text_pwd"));
    ASSERT_TRUE(showsSoon(lockHours(), 5, true)) << screen();
    look();
    tap(bindingText("personal_Center_text32"));
    ASSERT_TRUE(reached<Tradehall::EXChangeOTCPWVC>()) << screen();
    EXPECT_TRUE(shows(bindingText("safety_text_editOtcPassword"))) << screen();
    fillNth(bindingText("personal_Center_text21"), 0, "Fund2027pass");
    fillNth(bindingText("safety_text_confrimPasswod"), 0, "Fund2027pass");
    tap(bindingText("common_action_next"));
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
    settle(1);
    fill(bindingText("common_tip_googleAuth"), exchange().security().googleCode(kBindingDemo));
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return received("otc/v4/capital_password/reset").size() == 2; })) << screen();
    backToCentre();
    EXPECT_TRUE(exchange().security().fundPasswordIs(kBindingDemo, "Fund2027pass"));
}

// With a phone bound and the authenticator on, the phone check is switched
// off with both codes and on again; the switch follows the exchange only.
TEST_F(SecurityBindingJourney, ThePhoneCheckGoesOffWithBothCodesAndOnAgain) {
    openSecurityCentre([&] {
        auto& security = exchange().security();
        ASSERT_TRUE(
            std::holds_alternative<ExchangeSim::Accounts::Done>(security.sendSms(kBindingDemo, "3", "7712345")));
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(
            security.bindPhone(kBindingDemo, "44", "7712345", codeFor("7712345"), "")));
        exchange().accounts().setGoogleAuth(kBindingDemo, true);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(bindingText("personal_text_safeSettingOpen"))) << screen();
    tap(bindingText("register_text_phone"));
    auto phone = reached<Tradehall::EXMoblieOneVC>();
    ASSERT_TRUE(phone) << screen();
    EXPECT_TRUE(shows("77***45")) << "the bound number is masked, a star for each digit hidden: " << screen();
    look();
    const auto& sw = phone->mainView()->cells[1]->switchV;
    ASSERT_TRUE(sw->isOn);
    ASSERT_EQ(Tradehall::UserInfoEntity::sharedInstance()->googleStatus, "1");
    tap(*sw);
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
    EXPECT_TRUE(sw->isOn) << "the switch waits for the exchange";
    settle(1);
    tapSend(0);
    ASSERT_TRUE(waitUntil([&] { return !received("v4/common/smsValidCode").empty(); })) << screen();
    EXPECT_EQ(sentText(received("v4/common/smsValidCode").back(), "operationType"), "27");
    fill(bindingText("personal_tip_inputPhoneCode"), codeFor("7712345"));
    fill(bindingText("common_tip_googleAuth"), std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return !exchange().security().smsCheckOn(kBindingDemo); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return !sw->isOn && !onScreen<Tradehall::EXActionSheetView>(); })) << screen();
    tap(*sw);
    ASSERT_TRUE(waitUntil([&] { return exchange().security().smsCheckOn(kBindingDemo) && sw->isOn; })) << screen();
    EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->isOpenMobileCheck, "1");
    look();
}

// An edit that leaves the confirmation unlike the new password is refused
// over the confirmation field on the toast's own card, which stands off the
// field's background. From the refusal until the card has gone, the window
// paints that field and the rows beside it as the screen is, with nothing of
// the card left over them.
TEST_F(SecurityBindingJourney, AConfirmationUnlikeTheNewPasswordIsRefusedOverItAndLeavesItClean) {
    keepWindowPicture();
    std::shared_ptr<Tradehall::EXChangePWVC> change;
    openPasswordChange("Fresh2026pas", change);
    ASSERT_FALSE(HasFatalFailure());
    const auto& form = *change->mainView();
    ASSERT_EQ(form.fields.size(), 3u);
    // The confirmation, the new password above it and the button below.
    const std::vector<platform::CGRect> rows = {frameOnScreen(*form.fields[2]), frameOnScreen(*form.fields[1]),
                                                frameOnScreen(*form.nextBtn)};
    const auto background = commonestColour(windowPicture(), rows[0]);
    ASSERT_TRUE(background);

    mark();
    tap(bindingText("common_action_next"));
    ASSERT_TRUE(toastSoon(bindingText("common_tip_inputsNotMatch"))) << screen();
    EXPECT_TRUE(received("user/password_update_v4").empty());
    auto toast = onScreen<progresshud::ProgressHUD>();
    ASSERT_TRUE(toast);
    const auto card = frameOnScreen(*toast->bezelView());
    EXPECT_TRUE(card.intersects(rows[0])) << "the refusal shows over the field it is about";
    const auto over = card.intersection(rows[0]);
    EXPECT_NE(commonestColour(windowPicture(), over), background) << "the card is a patch of the field's own colour";

    int leftOver = 0;
    const bool gone = waitUntil([&] {
        const auto painted = picture();
        for (const auto& row : rows) leftOver = std::max(leftOver, pixelsChanged(windowPicture(), painted, row));
        return !onScreen<progresshud::ProgressHUD>();
    });
    EXPECT_TRUE(gone) << "the refusal never went";
    settle(0.5);
    for (const auto& row : rows) leftOver = std::max(leftOver, pixelsChanged(windowPicture(), picture(), row));
    EXPECT_EQ(leftOver, 0) << "the window kept pixels the screen no longer has over the form";
}

// A changed login password signs this device out and brings up the login
// three seconds later; the old password is refused there and the new one logs in.
TEST_F(SecurityBindingJourney, AChangedLoginPasswordSignsOutAndTheNewOneLogsIn) {
    std::shared_ptr<Tradehall::EXChangePWVC> change;
    openPasswordChange("Fresh2026pass", change);
    ASSERT_FALSE(HasFatalFailure());
    tap(bindingText("common_action_next"));
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
    settle(1);
    fill(bindingText("common_tip_googleAuth"), std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    confirmSheet();
    ASSERT_TRUE(waitUntil([&] { return !received("user/password_update_v4").empty(); })) << screen();
    ASSERT_TRUE(waitUntil([] { return !Tradehall::savedLoginToken().has_value(); })) << screen();
    EXPECT_FALSE(Tradehall::XUserDefault::string("quickToken").has_value());
    EXPECT_FALSE(shows("Log in")) << "the login waits three seconds";
    settle(3.5);
    ASSERT_TRUE(showsSoon("Log in")) << screen();

    exchange().accounts().setGoogleAuth(kBindingDemo, false);
    fill("Email address", kBindingDemo);
    fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !received("v6/user/login_in").empty(); })) << screen();
    settle(2);
    EXPECT_FALSE(Tradehall::savedLoginToken().has_value()) << "the old password is refused";
    mark();
    for (int i = 0; i < 20; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    fill("Password", "Fresh2026pass");
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !codeFor(kBindingDemo).empty() && !received("v6/user/login_in").empty(); }))
        << screen();
    settle(1);
    type(codeFor(kBindingDemo));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
}

// With a phone and an authenticator key bound on the centre, a withdrawal's
// code sheet names each row by its own channel and passes with the code
// texted to the phone, the mailed one and the bound key's current code.
TEST_F(SecurityBindingJourney, AWithdrawalAfterBindingAPhonePassesWithEachChannelsCode) {
    openSecurityCentre();
    ASSERT_FALSE(HasFatalFailure());
    bindSingaporePhone();
    ASSERT_FALSE(HasFatalFailure());
    const std::string key = bindAuthenticator();
    ASSERT_FALSE(HasFatalFailure());
    wallet::withdrawTwentyFromTheTabs(*this);
    ASSERT_FALSE(HasFatalFailure());
    settle(1);
    look();
    // Three rows: the phone's, the e-mail's, and the authenticator's under its own name.
    EXPECT_EQ(find("91****67").size(), 1u) << "the phone number names one row:\n" << screen();
    EXPECT_TRUE(shows("Google Authenticator")) << screen();

    mark();
    const auto sms = codeFor("91234567");
    tapSend(0);
    ASSERT_TRUE(waitUntil([&] { return codeFor("91234567") != sms; })) << screen();
    const auto mail = codeFor(kBindingDemo);
    tapSend(0);
    ASSERT_TRUE(waitUntil([&] { return codeFor(kBindingDemo) != mail; })) << screen();
    // The mailed code where the texted one belongs is refused.
    steps::fillField(*this, bindingText("personal_text_smsCode"), codeFor(kBindingDemo));
    steps::fillField(*this, bindingText("personal_text_mailCode"), codeFor(kBindingDemo));
    steps::fillField(*this, wallet::kWithdrawGoogleRow, appCodeOf(key));
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("finance/do_withdraw_v5").empty(); })) << screen();
    EXPECT_NE(received("finance/do_withdraw_v5").front().code, "0") << "the e-mail's code passed for the phone's";
    EXPECT_FALSE(shows("Withdrawal submitted")) << screen();
    settle(3);

    // Each code where it belongs.
    mark();
    if (!shows("Security verification")) {
        tap("Confirm");
        ASSERT_TRUE(showsSoon("Confirm withdrawal")) << screen();
        tap("Confirm");
        ASSERT_TRUE(showsSoon("Security verification")) << screen();
        settle(1);
        tapSend(0);
        tapSend(0);
    }
    steps::fillField(*this, bindingText("personal_text_smsCode"), codeFor("91234567"));
    steps::fillField(*this, bindingText("personal_text_mailCode"), codeFor(kBindingDemo));
    steps::fillField(*this, wallet::kWithdrawGoogleRow, appCodeOf(key));
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Withdrawal submitted")) << screen();
    const auto sent = received("finance/do_withdraw_v5");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0");
    EXPECT_EQ(sentText(sent[0], "smsAuthCode"), codeFor("91234567"));
    EXPECT_EQ(sentText(sent[0], "googleCode").size(), 6u);
}

}  // namespace journey
