#include "tradehall/shell/commands/EXTabBarPackage.hpp"

#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UIViewController> windowRoot() {
    auto window = platform::UIApplication::shared().keyWindow();
    return window ? window->rootViewController() : nullptr;
}

// A tab's own screen: the tab itself, or the root of the stack it holds.
std::shared_ptr<platform::UIViewController> tabRoot(const std::shared_ptr<platform::UIViewController>& tab) {
    if (auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(tab))
        return nav->viewControllers().empty() ? nullptr : nav->viewControllers().front();
    return tab;
}

template <class T>
std::optional<std::size_t> tabHolding(const TabbarController& tabs) {
    const auto& all = tabs.viewControllers();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (dynamic_cast<T*>(tabRoot(all[i]).get())) return i;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<platform::UIViewController> EXTabBarPackage::topmostController() {
    auto top = windowRoot();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

void EXTabBarPackage::dismissAllPresented(std::function<void()> completion) {
    auto root = windowRoot();
    if (!root || !root->presentedViewController()) {
        if (completion) completion();
        return;
    }
    root->dismissViewControllerAnimated(false, std::move(completion));
}

std::optional<std::size_t> EXTabBarPackage::tabIndexOfModule(EXAppConfigModules module) {
    auto tabs = installedTabBar();
    if (!tabs) return std::nullopt;
    switch (module) {
        case EXAppConfigModules::home:
            return tabHolding<EXHomepageVc>(*tabs);
        case EXAppConfigModules::market:
            return tabHolding<EXMarketHubController>(*tabs);
        case EXAppConfigModules::transaction:
            return tabHolding<EXTradeHubController>(*tabs);
        case EXAppConfigModules::fiat:
            return tabHolding<EXOTCHomeContainerVc>(*tabs);
        case EXAppConfigModules::contract:
            return tabHolding<EXNewContractVc>(*tabs);
        case EXAppConfigModules::assets:
            return tabHolding<EXAssetsVc>(*tabs);
    }
    return std::nullopt;
}

void EXTabBarPackage::popToTab(std::size_t index,
                               std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion) {
    auto tabs = installedTabBar();
    if (!tabs || index >= tabs->viewControllers().size()) return;
    if (auto nav = tabs->navigationController()) nav->popToViewController(tabs, false);
    tabs->selectIndex(index);
    auto root = tabRoot(tabs->viewControllers()[index]);
    if (auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(tabs->viewControllers()[index]))
        nav->popToRootViewControllerAnimated(false);
    if (completion) completion(root);
}

void EXTabBarPackage::push(const std::shared_ptr<platform::UIViewController>& controller) {
    auto top = topmostController();
    if (!top || !controller) return;
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(top);
    if (!nav) nav = top->navigationController();
    if (nav) nav->pushViewController(controller, true);
}

}  // namespace Tradehall
