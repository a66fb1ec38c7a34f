#include "tradehall/shell/commands/EXNavigationHandler.hpp"

#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

namespace {

std::string build(const char* pattern, const std::vector<platform::URLQueryItem>& items) {
    // Appending keeps the pattern's text as written: the scheme word is
    // matched case-sensitively, and the URL builder would lower-case it.
    auto base = platform::URL::parse(pattern);
    return base ? base->appendingQueryItems(items).string() : std::string();
}

}  // namespace

EXNavigationHandler& EXNavigationHandler::shared() {
    return platform::AppContext::current().get<EXNavigationHandler>();
}

std::string EXNavigationHandler::spotTradeURL(const std::string& symbol, const std::string& action) {
    return build(kTradePattern, {{"symbol", symbol}, {"action", action}, {"tradeType", "exchange"}});
}

std::string EXNavigationHandler::otcTradeURL(const std::string& symbol, const std::string& action) {
    return build(kTradePattern, {{"symbol", symbol}, {"action", action}, {"tradeType", "otc"}});
}

std::string EXNavigationHandler::contractTradeURL(const std::string& contractId, const std::string& action) {
    return build(kTradePattern, {{"contractId", contractId}, {"action", action}, {"tradeType", "contract"}});
}

std::string EXNavigationHandler::assetsURL(const std::string& action) {
    return build(kTradePattern, {{"action", action}, {"tradeType", "asset"}});
}

std::string EXNavigationHandler::commonJumpURL(const std::string& action, const std::string& extra,
                                               const std::string& title) {
    return build(kCommonJumpPattern, {{"action", action}, {"extra", extra}, {"title", title}});
}

void EXNavigationHandler::openSpotTrade(const std::string& symbol, const std::string& action) {
    open(spotTradeURL(symbol, action));
}

void EXNavigationHandler::openOtcTrade(const std::string& symbol, const std::string& action) {
    open(otcTradeURL(symbol, action));
}

void EXNavigationHandler::openContractTrade(const std::string& contractId, const std::string& action) {
    open(contractTradeURL(contractId, action));
}

void EXNavigationHandler::openAssets(const std::string& action) {
    open(assetsURL(action));
}

void EXNavigationHandler::openCommonJump(const std::string& action, const std::string& extra,
                                         const std::string& title) {
    open(commonJumpURL(action, extra, title));
}

void EXNavigationHandler::open(const std::string& url) {
    // Held for the call: a handler may install a new router meanwhile.
    auto router = navigator;
    if (router) router->open(url);
}

}  // namespace Tradehall
