#pragma once

#include <memory>
#include <string>

#include "tradehall/shell/commands/EXURLRouter.hpp"

namespace Tradehall {

// Builds the command URLs and opens them through its router. The URLs are
// built with the URL builder, so a value holding "&", "=" or "#" stays one
// value. With no router installed the builders do nothing. Main thread only.
class EXNavigationHandler {
public:
    static constexpr const char* kTradePattern = "vorrelCommand://trade";
    static constexpr const char* kCommonJumpPattern = "vorrelCommand://commonJump";
    static constexpr const char* kIndoorPattern = "vorrelIndoorJump://indoorvc";

    static EXNavigationHandler& shared();

    // Empty until `EXNavigationExcute::sharedHandler` installs one.
    std::shared_ptr<EXURLRouter> navigator;

    void openSpotTrade(const std::string& symbol, const std::string& action);
    void openOtcTrade(const std::string& symbol, const std::string& action);
    void openContractTrade(const std::string& contractId, const std::string& action);
    void openAssets(const std::string& action);
    void openCommonJump(const std::string& action, const std::string& extra, const std::string& title);

    // The URLs the builders open, query keys in their fixed order.
    static std::string spotTradeURL(const std::string& symbol, const std::string& action);
    static std::string otcTradeURL(const std::string& symbol, const std::string& action);
    static std::string contractTradeURL(const std::string& contractId, const std::string& action);
    static std::string assetsURL(const std::string& action);
    static std::string commonJumpURL(const std::string& action, const std::string& extra, const std::string& title);

private:
    void open(const std::string& url);
};

}  // namespace Tradehall
