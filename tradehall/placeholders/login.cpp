/*
 * Draws a plain screen that shows its title as one bold label below the top safe area. The three
 * screens here pass it their own titles; the gesture screen also stores the kind it was given.
 */
#include "tradehall/placeholders/login.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

void EXLoginPlaceholderScreen::viewDidLoad() {
    BaseVC::viewDidLoad();
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top;
    // The frame is worked out once, at load, from the view's width then: 16 points on either side.
    auto label = platform::UILabel::create({16, top + 12, view()->bounds().width() - 32, 34});
    label->setText(title());
    label->setFont(platform::UIFont::systemFontOfSize(24, platform::UIFontWeight::bold));
    label->setTextColor(Keelbase::themeColor("bText1"));
    view()->addSubview(label);
}

EXLoginAndRegisterVC::EXLoginAndRegisterVC() : EXLoginPlaceholderScreen("Log in") {}

EXReLoginVC::EXReLoginVC() : EXLoginPlaceholderScreen("Quick login") {}

GestureValidationVC::GestureValidationVC(int kind) : EXLoginPlaceholderScreen("Gesture unlock"), type(kind) {}

}  // namespace Tradehall
