/*
 * Finds the tab bar under the key window and moves it to a tab chosen by the class of the screen
 * it holds, not by a fixed slot. jumpTo selects the slot, pops the front navigation stack to its
 * root and records the selected screen, which EXRouterHandler::route reads right after a market
 * jump. Without a tab bar or a top screen it returns with nothing changed.
 */
#include "tradehall/shell/root/EXTabAnchor.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace Tradehall {

std::shared_ptr<TabbarController> installedTabBar() {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return nullptr;
    auto root = window->rootViewController();
    if (auto tabs = std::dynamic_pointer_cast<TabbarController>(root)) return tabs;
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(root);
    // front() needs a non-empty stack. The bar is the stack's bottom entry, so it is found even
    // with other screens pushed above it.
    if (!nav || nav->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front());
}

EXTabAnchor& EXTabAnchor::shared() {
    return platform::AppContext::current().get<EXTabAnchor>();
}

void EXTabAnchor::jumpTo(EXTabAnchorTarget target, bool animated, const std::map<std::string, std::string>&) {
    auto tabs = installedTabBar();
    if (!tabs) return;
    auto top = Keelbase::AppService::topViewController();
    if (!top) return;
    std::optional<std::size_t> index;
    switch (target) {
        case EXTabAnchorTarget::market:
            index = tabs->indexOfTab<EXMarketHubController>();
            break;
        case EXTabAnchorTarget::contract:
            index = tabs->indexOfTab<EXNewContractVc>();
            break;
        case EXTabAnchorTarget::transaction:
            index = tabs->indexOfTab<EXTradeHubController>();
            break;
        case EXTabAnchorTarget::fiat:
            index = tabs->indexOfTab<EXOTCHomeContainerVc>();
            break;
        case EXTabAnchorTarget::home:
            index = 0;
            break;
        case EXTabAnchorTarget::assets:
            index = tabs->indexOfTab<EXAssetsVc>();
            // Without an assets tab past the first slot the screen is pushed instead.
            if (!index || *index == 0) {
                // The attributes have no entry for the centre hub, so the assets title is entry 3
                // although the assets tab is slot 4 of the full bar.
                if (auto nav = top->navigationController())
                    nav->pushViewController(
                        EXAssetsVc::create(tabs->attributes().size() > 3 ? tabs->attributes()[3].title : ""), true);
                return;
            }
            break;
    }
    // A target whose class no tab holds leaves the index empty and lands on slot 0.
    tabs->selectIndex(index.value_or(0));
    // The top screen was read before the switch, so the stack popped is the one in front when the
    // jump began.
    if (auto nav = top->navigationController()) nav->popToRootViewControllerAnimated(animated);
    const auto& all = tabs->viewControllers();
    currentViewController = tabs->selectedIndex() < all.size() ? all[tabs->selectedIndex()] : nullptr;
}

}  // namespace Tradehall
