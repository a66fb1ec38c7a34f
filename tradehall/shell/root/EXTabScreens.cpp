#include "tradehall/shell/root/EXTabScreens.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {

void EXTradeHubController::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    const auto* pair = EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(symbol);
    if (!pair || !*pair) return;
    tradePair = *pair;
    showPairTitle();
    if (action == "buy" || action == "sell") {
        if (EXAppConfigManager::shared()->cfgModel().lever_open == "1") page = EXTradeHubPage::spot;
        orderSide = action;
    } else if (action == "leverBuy" || action == "leverSell") {
        page = EXTradeHubPage::margin;
        orderSide = action == "leverBuy" ? "buy" : "sell";
    }
}

void EXTradeHubController::viewDidLoad() {
    EXTabScreen::viewDidLoad();
    navigation_ = EXHubNavigation::create(shared_from_this(), HubNavType::trade);
    std::weak_ptr<EXTradeHubController> weak = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    navigation_->onSegmentCallback = [weak](int index) {
        auto hub = weak.lock();
        if (!hub) return;
        const auto type = hub->navigation_->segmentTypes()[static_cast<std::size_t>(index)];
        hub->navigation_->hubType = type;
        if (type == HubNavType::trade) hub->page = EXTradeHubPage::spot;
        if (type == HubNavType::lever) hub->page = EXTradeHubPage::margin;
        hub->showPairTitle();
    };
    showPairTitle();
}

void EXTradeHubController::showPairTitle() {
    if (!navigation_) return;
    const auto& pair = tradePair ? tradePair : EXAppMarketManager::shared()->marketVm->btcUsdtPair();
    if (pair) navigation_->setTitle(*pair);
}

std::uint8_t EXAssetsVc::assetTypeForAction(const std::string& action) {
    if (action == "otc") return 1;
    if (action == "contract") return 2;
    if (action == "b2c") return 3;
    if (action == "leverage") return 4;
    return 0;
}

void EXAssetsVc::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    assetType = assetTypeForAction(action);
}

}  // namespace Tradehall
