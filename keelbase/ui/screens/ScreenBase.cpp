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

platform::UIStatusBarStyle ScreenBase::preferredStatusBarStyle() const {
    return EXThemeManager::isNight(UIColorEx::global) ? platform::UIStatusBarStyle::lightContent
                                                      : platform::UIStatusBarStyle::defaultStyle;
}

}  // namespace Keelbase
