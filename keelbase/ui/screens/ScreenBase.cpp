#include "keelbase/ui/screens/ScreenBase.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Keelbase {

void ScreenBase::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    view()->setBackgroundColor(ThemeView::bg());
    prepareScreen();
    addConstraint();
}

void ScreenBase::appearanceBegan(bool appearing) {
    // What the screen's own "will" hooks did counts: one that presented or
    // went elsewhere meanwhile is no longer appearing.
    if (appearing && appearance() == Appearance::appearing) {
        shownHolds_.show();
    } else if (!appearing) {
        shownHolds_.hide();
    }
}

platform::UIStatusBarStyle ScreenBase::preferredStatusBarStyle() const {
    return EXThemeManager::isNight(UIColorEx::global) ? platform::UIStatusBarStyle::lightContent
                                                      : platform::UIStatusBarStyle::defaultStyle;
}

}  // namespace Keelbase
