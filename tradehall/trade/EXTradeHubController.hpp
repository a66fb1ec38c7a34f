#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/navigation/EXHubGridPage.hpp"
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXTabScreen.hpp"
#include "tradehall/trade/EXLeverTradeVC.hpp"

namespace platform {
class UIButton;
}

namespace Tradehall {

class EXPairDrawerPresenter;
class EXBouncedModel;
class EXSpotMenuSheet;
class EXTransactionTradeVC;
class UserSymbolsVM;

// The trading hub behind the tab bar's centre item: one trading screen at a
// time under the shared bar of mode tabs and pair header. It keeps each
// tab's pair, builds the tabs the configuration switches on, hands each child
// its pair, routes the market stream's ticker and depth messages to the child
// showing that pair, and answers the in-app trade command.
class EXTradeHubController : public BaseVC, public EXTradeCmdProtocal, public HubNavigationPlugin {
public:
    static std::shared_ptr<EXTradeHubController> create(std::string title) {
        return std::make_shared<EXTradeHubController>(std::move(title));
    }
    explicit EXTradeHubController(std::string title);
    ~EXTradeHubController() override;

    int currentIdx = 0;
    std::vector<HubNavType> rowDatas;
    CoinMapEntity exEntity;
    CoinMapEntity quantEntity;
    CoinMapEntity leverEntity;
    // The command last handed in (what a route asked for, whether or not it applied).
    std::optional<EXTradeCmd> lastTradeCmd;

    const std::shared_ptr<EXTransactionTradeVC>& tradeVC();
    const std::shared_ptr<EXLeverTradeVC>& leverVC();
    const std::shared_ptr<EXHubGridPage>& quantVC();
    // Made with the view; none before.
    std::shared_ptr<EXHubNavigation> navigation() override { return navigation_; }
    platform::CGFloat menuBarHeight = 0;
    void menuBarValueChanged(platform::CGFloat height) override { menuBarHeight = height; }
    // The type of the tab shown, none before the view loads.
    std::optional<HubNavType> currentType() const;

    void restoreEntities();
    void changePair(const CoinMapEntity& pair);
    void selectTab(int index);
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
    void switchTransaction();
    void onRefreshSegement(const platform::Notification& notification);
    void handleMarketEvent(const std::string& event, const platform::ValueObject& frame, const std::string& symbol);
    void followChildScroll(platform::CGPoint offset);

    // The pair header's buttons.
    void clickLeftBtn(const std::shared_ptr<platform::UIButton>& sender);
    void goToKlineDetail();
    // The more sheet of the tab shown; the sheet last opened.
    void moreBtnAction();
    std::shared_ptr<EXSpotMenuSheet> lastMenuSheet;
    std::vector<std::shared_ptr<EXBouncedModel>> spotMenuItems();
    std::vector<std::shared_ptr<EXBouncedModel>> leverMenuItems();
    std::vector<std::shared_ptr<EXBouncedModel>> quantMenuItems();
    void handleMenuAction(const EXBouncedModelAction& action, HubNavType tab);
    // The same coin in the other quote markets of the tab, as pop-up entries.
    std::vector<std::shared_ptr<EXBouncedModel>> pairSwitchItems();
    void changeCoinPair(const std::shared_ptr<platform::UIView>& sender);
    void toggleFavorite(const CoinMapEntity& pair);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<platform::UIViewController> childOf(HubNavType type);
    CoinMapEntity* pairOf(HubNavType type);
    void layoutChildren();
    // The first pair of each tab whose pair is still unset, once the market store has them.
    void fillMissingPairs();

    std::shared_ptr<EXHubNavigation> navigation_;
    std::shared_ptr<EXTransactionTradeVC> tradeVC_;
    std::shared_ptr<EXLeverTradeVC> leverVC_;
    std::shared_ptr<EXHubGridPage> quantVC_;
    std::shared_ptr<EXPairDrawerPresenter> drawers_;
    std::shared_ptr<UserSymbolsVM> favourites_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
