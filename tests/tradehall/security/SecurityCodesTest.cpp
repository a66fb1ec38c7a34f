/*
 * Drives the security code alert through its public views and callbacks, without a server. One
 * case types and pastes into the three inputs and watches the confirm button; the other moves the
 * run loop's clock through the resend countdown. The need flags have to be set before
 * applySettings, which brings the views in line with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/security/EXSecurityAuthAlertView.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

TEST(SecurityAuthAlert, ConfirmWaitsForEveryRequiredInputAndPasteCountsAsTyping) {
    storetest::freshDataFolder("securityauthalert");
    testsupport::ScopedKeyTexts texts;
    struct Row {
        bool needGoogle;
        bool needId;
        const char* code;
        const char* google;
        const char* id;
        bool enabled;
    };
    // Confirm needs the code plus whichever extra inputs are switched on. With needGoogle set,
    // "123456" alone leaves it disabled and adding "9" enables it. Text in an input that isn't
    // needed neither helps nor blocks: "ignored" changes nothing, and two filled extras don't make
    // up for an empty code.
    for (const Row& row : {Row{false, false, "123456", "", "", true}, Row{false, false, "", "1", "1", false},
                           Row{true, false, "123456", "", "", false}, Row{true, false, "123456", "9", "", true},
                           Row{false, false, "123456", "", "ignored", true}, Row{false, true, "123456", "", "", false},
                           Row{false, true, "123456", "", "X1", true}}) {
        auto alert = EXSecurityAuthAlertView::create();
        alert->needInputGoogleCode = row.needGoogle;
        alert->needInputCertifcateCode = row.needId;
        alert->applySettings();
        EXPECT_EQ(alert->googleCodeView->isHidden(), !row.needGoogle);
        EXPECT_FALSE(alert->submitButton->isEnabled());
        // The notifying setter stands in for typing, so the button state is recomputed from the
        // change. The result is read after the third input, when the row is complete.
        alert->codeInputView->setTextNotifying(row.code);
        alert->googleCodeInputView->setTextNotifying(row.google);
        alert->certifcateCodeInputView->setTextNotifying(row.id);
        EXPECT_EQ(alert->submitButton->isEnabled(), row.enabled)
            << row.needGoogle << row.needId << " [" << row.code << "|" << row.google << "|" << row.id << "]";
    }
    // An empty pasteboard empties the Google input and takes confirm away again.
    auto alert = EXSecurityAuthAlertView::create();
    alert->needInputGoogleCode = true;
    alert->applySettings();
    std::vector<std::string> submitted;
    alert->didSubmit = [&](const std::string& code, const std::string& google, const std::string& id) {
        submitted = {code, google, id};
    };
    alert->codeInputView->setTextNotifying("123456");
    platform::UIPasteboard::general().setString("654321");
    alert->pasteGoogleCode();
    ASSERT_TRUE(alert->submitButton->isEnabled());
    alert->submit();
    // The identity code was neither required nor typed, yet submit still passes it, as an empty
    // third value.
    EXPECT_EQ(submitted, (std::vector<std::string>{"123456", "654321", ""}));
    platform::UIPasteboard::general().setString("");
    alert->pasteGoogleCode();
    EXPECT_EQ(alert->googleCodeInputView->text(), "");
    EXPECT_FALSE(alert->submitButton->isEnabled());
}

TEST(SecurityAuthAlert, ResendWaitsOutItsCountdownThenRestartsItAndAsksTheOwner) {
    storetest::freshDataFolder("securityauthalert-countdown");
    testsupport::ScopedKeyTexts texts;
    auto alert = EXSecurityAuthAlertView::create();
    int asked = 0;
    alert->codeInputAction = [&] { ++asked; };
    // This refers to the view's own member, so the alert has to outlive it.
    const auto& resend = alert->codeInputView->actionButton;
    const std::string resendText = LanguageTools::getString("login_action_resendCode");
    EXPECT_FALSE(resend->isEnabled()) << "disabled before the first tick";
    RunLoop::advance(1);
    EXPECT_FALSE(resend->isEnabled());
    // The countdown starts at 90: after one second the title reads 89. A state without a title
    // becomes "", which fails the comparison instead of reading an empty optional.
    EXPECT_EQ(resend->titleForState(platform::UIControlStateDisabled).value_or(""), "89(s) " + resendText);
    // 1 + 88 seconds have passed, so 90 - 89 = 1 is left and the button is still disabled. One
    // more second frees it.
    RunLoop::advance(88);
    EXPECT_FALSE(resend->isEnabled());
    EXPECT_EQ(resend->titleForState(platform::UIControlStateDisabled).value_or(""), "1(s) " + resendText);
    RunLoop::advance(1);
    EXPECT_TRUE(resend->isEnabled());
    EXPECT_EQ(resend->titleForState(platform::UIControlStateNormal).value_or(""), resendText);
    resend->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The owner is asked and the button disabled within the tap itself, before the clock moves, so
    // a second tap can't slip in ahead of the first tick.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(resend->isEnabled());
    RunLoop::advance(1);
    // The new countdown is a full one, again 89 after its first second.
    EXPECT_EQ(resend->titleForState(platform::UIControlStateDisabled).value_or(""), "89(s) " + resendText);
}

}  // namespace
}  // namespace Tradehall
