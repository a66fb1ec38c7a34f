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

void ScreenBase::appearanceHooksWillRun(bool appearing) {
    // What the screen renews in its own "will appear" is taken there.
    if (appearing) shownHolds_.opening();
}

void ScreenBase::appearanceHooksDidRun(bool appearing) {
    // Then what it did not take yet, with what that hook set up; a screen
    // that went elsewhere meanwhile is no longer appearing.
    if (appearing && appearance() == Appearance::appearing) {
        shownHolds_.show();
    } else {
        shownHolds_.hide();
    }
}

platform::UIStatusBarStyle ScreenBase::preferredStatusBarStyle() const {
    return EXThemeManager::isNight(UIColorEx::global) ? platform::UIStatusBarStyle::lightContent
                                                      : platform::UIStatusBarStyle::defaultStyle;
}

}  // namespace Keelbase
