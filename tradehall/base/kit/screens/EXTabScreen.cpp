/*
 * Adds the screen's title as one bold label, placed by frame when the view loads.
 */
#include "tradehall/base/kit/screens/EXTabScreen.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

void EXTabScreen::viewDidLoad() {
    BaseVC::viewDidLoad();
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top;
    // With a top inset of 44 and a view 375 wide, the label starts at y 56 and is 343 wide,
    // leaving 16 on both sides.
    auto label = platform::UILabel::create({16, top + 12, view()->bounds().width() - 32, 34});
    label->setText(title());
    label->setFont(platform::UIFont::systemFontOfSize(24, platform::UIFontWeight::bold));
    label->setTextColor(Keelbase::themeColor("bText1"));
    view()->addSubview(label);
}

}  // namespace Tradehall
