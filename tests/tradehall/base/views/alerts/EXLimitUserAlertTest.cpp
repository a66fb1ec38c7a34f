#include <gtest/gtest.h>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"

using namespace Tradehall;

namespace {

class EXLimitUserAlertTest : public presentertest::PresenterFixture {
protected:
    void SetUp() override { PresenterFixture::SetUp(); }
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        PresenterFixture::TearDown();
    }
    testsupport::ScopedTexts texts{[](const std::string& key) { return "L:" + key; }};
    static std::shared_ptr<EXLimitUserAlert> shown(const std::string& message) {
        auto alert = EXLimitUserAlert::create();
        alert->setMessage(message);
        Keelbase::KeelbaseAlert::showAlert(alert, 0, false, EntryKit::WindowLevel::alerts());
        settle();
        entryWindow()->layoutIfNeeded();
        return alert;
    }
};

}  // namespace

TEST_F(EXLimitUserAlertTest, EmptyMessageGivesFortyPointsMediumOnesGrowLongOnesStayUnderTheCapAndTheCardStaysCentred) {
    const double screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    std::string longText;
    for (int i = 0; i < 400; ++i) longText += "Access from this network is restricted. ";
    std::string mediumText;
    for (int i = 0; i < 4; ++i) mediumText += "Access from this network is restricted. ";
    // The message is set in 14 pt with 2 pt between lines.
    const double line = platform::UIFont::systemFontOfSize(14)->lineHeight();
    struct Case {
        std::string message;
        double minHeight;
        double maxHeight;
    };
    const std::vector<Case> cases{
        {"", 40, 40},
        // A few lines grow the notice by their height, well under the cap.
        {mediumText, 40 + 3 * line, 40 + 6 * (line + 2)},
        {longText, 60, 0.7 * screenHeight},
    };
    for (const auto& c : cases) {
        auto alert = shown(c.message);
        EXPECT_GE(alert->tipsHeight(), c.minHeight) << c.message.size();
        EXPECT_LE(alert->tipsHeight(), c.maxHeight) << c.message.size();
        EXPECT_NEAR(alert->tipsView->frame().size.height, alert->tipsHeight(), 0.5);
        // Scrolling is on exactly when the text area hit its cap.
        EXPECT_EQ(alert->tipsView->isScrollEnabled(), alert->tipsHeight() >= 0.7 * screenHeight);
        const auto card = alert->containerV->frame();
        const auto page = alert->mainView->bounds();
        EXPECT_NEAR(card.midY(), page.midY(), 0.5);
        EXPECT_NEAR(card.midX(), page.midX(), 0.5);
        EXPECT_EQ(alert->titleLabel->text(), "L:customSetting_limitAccess_title");
        Keelbase::KeelbaseAlert::dismiss();
        settle();
    }
}
