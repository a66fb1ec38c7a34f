#include "swap/ui/EXSBaseVC.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/Log.hpp"

namespace Swap {

EXSBaseVC::~EXSBaseVC() {
    platform::log(platform::LogLevel::Debug, "EXSBaseVC -deinit");
}

void EXSBaseVC::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    addConstraint();
}

platform::UIStatusBarStyle EXSBaseVC::preferredStatusBarStyle() const {
    return Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx()) ? platform::UIStatusBarStyle::lightContent
                                                                    : platform::UIStatusBarStyle::defaultStyle;
}

}  // namespace Swap
