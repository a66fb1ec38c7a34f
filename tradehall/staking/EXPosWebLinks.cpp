/*
 * Admits only addresses that parse as https with a host, and shows them in a web page pushed on
 * the caller's navigation stack.
 */
#include "tradehall/staking/EXPosWebLinks.hpp"

#include "platform/foundation/URL.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

bool isOpenableStakingAddress(std::string_view address) {
    const auto url = platform::URL::parse(address);
    return url && url->scheme() == "https" && !url->host().empty();
}

bool openStakingPage(const std::shared_ptr<platform::UIViewController>& from, const std::string& address) {
    if (!from || !isOpenableStakingAddress(address)) return false;
    auto navigation = from->navigationController();
    // Checked before the page is made, so a screen outside a navigation stack creates nothing.
    if (!navigation) return false;
    auto page = WebVC::create();
    page->loadUrl(address, {});
    navigation->pushViewController(page, true);
    return true;
}

}  // namespace Tradehall
