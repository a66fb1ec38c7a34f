#include "tradehall/shell/startup/ShellIdentityScreens.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/account/identity/EXGameAuthorVc.hpp"
#include "tradehall/account/identity/EXIDAuthenticViewController.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameThreeVC.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> ShellIdentityScreens::entryScreen() {
    return EXRealNameCertificationChooseVC::create();
}

std::shared_ptr<platform::UIViewController> ShellIdentityScreens::stepOneScreen(
    const std::optional<RegionEntity>& region) {
    auto stepOne = EXRealNameOneVC::create();
    stepOne->mainView()->regionEntity = region.value_or(RegionEntity{});
    stepOne->mainView()->setupRows();
    return stepOne;
}

std::shared_ptr<platform::UIViewController> ShellIdentityScreens::resultSheet() {
    return EXRealNameThreeVC::create();
}

std::shared_ptr<platform::UIViewController> ShellIdentityScreens::levelsScreen() {
    return EXIDAuthenticViewController::create();
}

void ShellIdentityScreens::popToAssetsRoot() {
    auto top = Keelbase::AppService::topViewController();
    auto navigation = top ? top->navigationController() : nullptr;
    if (!navigation) return;
    for (const auto& vc : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<EXAssetsVc>(vc) || std::dynamic_pointer_cast<TabbarController>(vc)) {
            navigation->popToViewController(vc, true);
            return;
        }
    }
}

void ShellGameJumpPresenter::presentAuthorScreen() {
    auto window = platform::UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    auto screen = EXGameAuthorVc::create();
    screen->modalPresentationStyle = platform::UIModalPresentationStyle::overCurrentContext;
    root->presentViewController(screen, true);
}

}  // namespace Tradehall
