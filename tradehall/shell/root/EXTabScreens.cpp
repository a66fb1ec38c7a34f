#include "tradehall/shell/root/EXTabScreens.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/marketlist/EXMarketSpotPages.hpp"
#include "tradehall/shell/config/EXAppConfigManager.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {

void EXTabScreen::viewDidLoad() {
    BaseVC::viewDidLoad();
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top;
    auto label = platform::UILabel::create({16, top + 12, view()->bounds().width() - 32, 34});
    label->setText(title());
    label->setFont(platform::UIFont::systemFontOfSize(24, platform::UIFontWeight::bold));
    label->setTextColor(Keelbase::themeColor("bText1"));
    view()->addSubview(label);
}

void EXMarketListContainer::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    const auto& groups = EXAppMarketManager::shared()->marketVm->marketModel.marketSort;
    std::size_t position = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == symbol) position = i;
    if (position < groups.size()) selectedIndex = position;
    if (spotPages) spotPages->show(selectedIndex);
}

void EXMarketListContainer::viewDidLoad() {
    BaseVC::viewDidLoad();
    spotPages = EXMarketSpotPages::create(shared_from_this(), 0);
    spotPages->shownIndex = selectedIndex;
    EXMarketsDataHandler::shared()->bindMarketStore();
    // The lists need the catalogue; fetch it when start-up has not.
    auto store = EXAppMarketManager::shared();
    if (store->marketVm->marketList.empty()) store->fetchMarket();
}

void EXMarketListContainer::viewWillAppear(bool animated) {
    EXTabScreen::viewWillAppear(animated);
    if (spotPages) spotPages->appear();
}

void EXMarketListContainer::viewWillDisappear(bool animated) {
    EXTabScreen::viewWillDisappear(animated);
    if (spotPages) spotPages->disappear();
}

std::shared_ptr<EXMarketHubController> EXMarketHubController::create(std::string title) {
    auto hub = std::make_shared<EXMarketHubController>(std::move(title));
    // Stand-in pages until the market lists are built: favourites, then the spot lists.
    hub->pages = {std::make_shared<EXTabScreen>("Favorites"), EXMarketListContainer::create("Spot")};
    for (const auto& page : hub->pages) hub->segmentTitles.push_back(page->title());
    return hub;
}

void EXMarketHubController::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    if (segmentTitles.size() < 2 || pages.size() < 2) return;
    selectedSegment = 1;
    if (isViewLoaded()) showSegment(1);
    if (auto page = std::dynamic_pointer_cast<EXTradeCmdProtocal>(pages[1])) page->handleTradeCmd(symbol, action);
}

void EXMarketHubController::viewDidLoad() {
    EXTabScreen::viewDidLoad();
    // Without favourites the spot lists come first.
    if (XUserDefault::getCollectionCoinMap().empty() && pages.size() > 1) selectedSegment = 1;
    showSegment(selectedSegment);
}

void EXMarketHubController::showSegment(std::size_t index) {
    if (index >= pages.size()) return;
    for (const auto& page : pages) {
        if (page->parentViewController().get() != this) continue;
        page->view()->removeFromSuperview();
        page->removeFromParentViewController();
    }
    selectedSegment = index;
    const auto& page = pages[index];
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top + 52;
    const auto bounds = view()->bounds();
    addChildViewController(page);
    page->view()->setFrame({0, top, bounds.size.width, std::max<platform::CGFloat>(0, bounds.size.height - top)});
    view()->addSubview(page->view());
    page->didMoveToParentViewController(this);
}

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
