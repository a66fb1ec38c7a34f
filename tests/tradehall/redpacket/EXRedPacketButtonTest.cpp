/*
 * Checks the red packet entry button by driving its static helpers on in-memory pages. updateIn
 * puts the button on a page or takes it off according to the shared app config, and handleTap acts
 * on the value that the button's click block reports. The config, the phone language and the login
 * token are process-wide, so each test sets the ones it depends on before it touches the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"

using namespace Tradehall;

namespace {

// Changes one field on a copy of the current config and applies the whole copy, so the other
// settings keep their values.
void setPacketSwitch(const std::string& value) {
    auto config = EXAppConfigManager::shared()->cfgModel();
    config.red_packet_open = value;
    EXAppConfigManager::shared()->applyConfig(config, false);
}

class LoginFormsSeen : public QuietBusinessToolsUI {
public:
    std::vector<EXLoginForm> forms;
    void presentLoginForm(EXLoginForm form, std::function<void()> presented) override {
        forms.push_back(form);
        // Reports the form as presented at once, since no real screen is there to do it.
        presented();
    }
};

}  // namespace

TEST(RedPacketEntryButton, ShownOnlyWhenTheSwitchIsExactlyOne) {
    struct Case {
        std::string value;
        bool shown;
    };
    // "1 ", "01" and "true" would pass a trimmed, numeric or truthy check, so they pin an exact
    // string match.
    const std::vector<Case> cases{{"1", true},   {"0", false},  {"", false},
                                  {"1 ", false}, {"01", false}, {"true", false}};
    auto page = platform::UIView::create();
    auto button = EXRedPacketButton::create();
    // One button goes through all the cases: "1" attaches it, so "0" then shows that updateIn also
    // removes a button already on the page.
    for (const auto& c : cases) {
        setPacketSwitch(c.value);
        EXRedPacketButton::updateIn(button, page);
        EXPECT_EQ(button->superview() == page, c.shown) << '"' << c.value << '"';
    }
}

TEST(RedPacketEntryButton, TheCloseButtonHidesItAndAddingAgainKeepsItHidden) {
    setPacketSwitch("1");
    auto page = platform::UIView::create({0, 0, 375, 812});
    auto button = EXRedPacketButton::create();
    std::vector<int> taps;
    button->clickBtnBlock = [&](int v) { taps.push_back(v); };
    EXRedPacketButton::updateIn(button, page);
    button->redPacketBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    button->cancelBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The envelope reports 1 and the close button 0, the same values handleTap takes.
    EXPECT_EQ(taps, (std::vector<int>{1, 0}));

    auto vc = platform::UIViewController::create();
    EXOTCSafetyCheckVm checker;
    EXRedPacketButton::handleTap(0, vc, button, checker);
    EXPECT_TRUE(button->isHidden());
    EXRedPacketButton::updateIn(button, page);
    EXPECT_TRUE(button->isHidden());
    // Closing hides the button but leaves it on the page.
    EXPECT_EQ(button->superview(), page);
    // Other values do nothing.
    button->setHidden(false);
    EXRedPacketButton::handleTap(7, vc, button, checker);
    EXPECT_FALSE(button->isHidden());

    page->layoutIfNeeded();
    // On the 375 by 812 page this is x 311, y 689.
    EXPECT_EQ(button->frame(), (platform::CGRect{375 - 64, 812 - 64 - 59, 64, 59}));
    EXPECT_EQ(button->cancelBtn()->frame(), (platform::CGRect{64 - 10 - 16, 0, 16, 17}));
    // x works out at -2, so the envelope starts 2 points left of the button's own edge; its
    // bottom, 7 + 52, meets the height of 59.
    EXPECT_EQ(button->redPacketBtn()->frame(), (platform::CGRect{64 - 10 - 16 - 40, 7, 40, 52}));
}

TEST(RedPacketEntryButton, TheEnvelopeFollowsTheLanguageAtCreation) {
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    auto chinese = EXRedPacketButton::create();
    Keelbase::LanguageHandler::setPhoneLanguage("en_US");
    auto english = EXRedPacketButton::create();
    // Read after the switch to English: the earlier button keeps the image it was created with.
    EXPECT_EQ(chinese->redPacketBtn()->imageForState(platform::UIControlStateNormal),
              Keelbase::UIImageTheme::themeImageNamed("redenvelope"));
    EXPECT_EQ(english->redPacketBtn()->imageForState(platform::UIControlStateNormal),
              Keelbase::UIImageTheme::themeImageNamed("redenvelope_english"));
    // Without this, both names resolving to the same image would go unnoticed.
    EXPECT_NE(chinese->redPacketBtn()->imageForState(platform::UIControlStateNormal),
              english->redPacketBtn()->imageForState(platform::UIControlStateNormal));
}

TEST(RedPacketEntryButton, ALoggedOutTapOpensTheLoginNotTheSendScreen) {
    auto ui = std::make_shared<LoginFormsSeen>();
    ScopedBusinessToolsUI scoped(ui);
    ASSERT_TRUE(XUserDefault::removeObject("token"));
    auto root = platform::UIViewController::create();
    // With root inside a navigation controller, a pushed send screen would show up as a different
    // top controller.
    auto nav = platform::UINavigationController::create(root);
    EXOTCSafetyCheckVm checker;
    EXRedPacketButton::handleTap(1, root, EXRedPacketButton::create(), checker);
    EXPECT_EQ(ui->forms, std::vector<EXLoginForm>{EXLoginForm::login});
    EXPECT_EQ(nav->topViewController(), root);
}
