/*
 * Turns internal links into tab jumps or a pushed contract detail. EXRouterHandler::route checks
 * the link and splits its query; tab links go to EXTabAnchor, and a detail link goes to
 * DefaultRouter, whose table makes the screen and shows it. The table must be set with
 * setupAppNavigation first, as AppDelegate does at start-up, or detail links do nothing.
 */
#include "tradehall/shell/routing/EXRouter.hpp"

#include <charconv>
#include <map>

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXPushAppNavigation::makeScreen(const Navigation& request) {
    // The id goes with the screen, so the detail shows the contract the link named.
    auto detail = Swap::EXSwapKLineDetailVC::create();
    std::int64_t id = 0;
    const auto& text = request.contractId;
    // from_chars does not throw. Text that does not start with a number, or a number too large for
    // 64 bits, leaves the id at 0; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), id);
    detail->setItemModel(Swap::EXSwapItemModel{id, ""});
    return detail;
}

void EXPushAppNavigation::showScreen(const Navigation&, platform::UIViewController& from,
                                     const std::shared_ptr<platform::UIViewController>& to) {
    // An origin outside a navigation controller shows nothing, yet navigate still tells its
    // observers.
    if (auto nav = from.navigationController()) nav->pushViewController(to, true);
}

void DefaultRouter::navigate(const Navigation& request, platform::UIViewController& from) {
    if (!appNavigation_) return;
    // The copy keeps the table alive while it makes the screen, even if it is replaced meanwhile;
    // showing then uses whichever table is set at that point.
    auto table = appNavigation_;
    auto screen = table->makeScreen(request);
    if (appNavigation_) appNavigation_->showScreen(request, from, screen);
    for (const auto& block : didNavigateBlocks_) block(request);
}

DefaultRouter& router() {
    return platform::AppContext::current().get<DefaultRouter>();
}

EXRouterHandler& EXRouterHandler::shared() {
    return platform::AppContext::current().get<EXRouterHandler>();
}

void EXRouterHandler::route(const std::string& link) {
    auto url = platform::URL::parse(link);
    if (!url || url->scheme() != "trovane" || url->host() != "home") return;
    std::map<std::string, std::string> query;
    // A query item without a value is kept as an empty text, and of a repeated name the last one
    // wins.
    for (const auto& item : url->queryItems()) query[item.name] = item.value.value_or("");
    const std::string path = url->path();
    if (path == "/market") {
        EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::market, false, query);
        // Must follow the jump, which sets the current screen. A screen that does not take trade
        // commands gives null and the query is dropped.
        auto hub = std::dynamic_pointer_cast<EXTradeCmdProtocal>(EXTabAnchor::shared().currentViewController);
        if (!query.empty() && hub) {
            auto name = query.find("name");
            // A query "name=abc" passes "abc"; a query with other items only passes an empty name.
            hub->handleTradeCmd(name != query.end() ? name->second : "", "");
        }
    } else if (path == "/slContract") {
        EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::contract, false, query);
    } else if (path == "/slContract/detail") {
        auto top = Keelbase::AppService::topViewController();
        auto id = query.find("contractId");
        // A detail already on top is not stacked again. (Comparing with the
        // previous link's top screen would also drop a detail asked for right
        // after a tab link from that tab.)
        const bool sameKindOnTop = dynamic_cast<Swap::EXSwapKLineDetailVC*>(top.get()) != nullptr;
        if (top && id != query.end() && !sameKindOnTop)
            router().navigate({Navigation::Kind::slContractDetail, id->second}, *top);
    }
    // Also reached for an unknown path, while a link with a foreign scheme or host returned
    // earlier. The pointer keeps that screen alive until the next accepted link.
    lastVc = Keelbase::AppService::topViewController();
}

}  // namespace Tradehall
