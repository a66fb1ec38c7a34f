#pragma once

#include <memory>
#include <string>

#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/markets/detail/EXHorizonMenus.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"

namespace Tradehall {

class EXHorizontalMainMenu;

// The pair's price line at the top left of the landscape chart.
class EXHorizontalTopLeft : public platform::UIView {
public:
    static std::shared_ptr<EXHorizontalTopLeft> create();
    std::shared_ptr<platform::UILabel> symbolLabel, priceLabel, rmbLabel, changeLabel;
    void layoutSubviews() override;
};

// One pair's K-line across the whole screen, sideways: the window turns to
// landscape while it shows. It runs its own market service of the pair and
// shares the interval and indicator choices with the portrait screen through
// the stored settings; closing hands the choices back to the opener.
class EXMarketDetailHolzontalVc : public BaseVC {
public:
    static constexpr double kTopBarHeight = 44;
    static constexpr double kStripHeight = 36;
    static constexpr double kSideMenuWidth = 52;
    static std::shared_ptr<EXMarketDetailHolzontalVc> create(const CoinMapEntity& pair, KLineAccountType type);

    KLineAccountType accountType = KLineAccountType::coin;
    CoinMapEntity coinMapEntity;
    bool hasLoadedAllKline = false;
    EXMenuSelectionModel menuModel;
    rx::PublishSubject<EXMenuSelectionModel> menuPublish;
    std::shared_ptr<EXMarketKlineService> wsService = EXMarketKlineService::create();

    std::shared_ptr<EXHorizontalTopLeft> topLeftHeader;
    std::shared_ptr<EXHorizontalTopRight> topRightHeader;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<EXKLineView> klineView;
    std::shared_ptr<EXHorizontalMainMenu> mainMenu;
    std::shared_ptr<EXHorizonAssistantMenu> assistantMenu;
    std::shared_ptr<EXHorizonlIndexContainer> indexFooterView;

    unsigned supportedInterfaceOrientations() const override { return platform::UIInterfaceOrientationMaskLandscape; }
    bool prefersStatusBarHidden() const override { return true; }
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void loadView() override;
    // Places the parts in the view's current (landscape) bounds.
    void layoutLandscape();
    void appActiveStateChanged(bool willResignActive) override;

    void close();
    void onPrePageTrigger();
    void onStreamReconnected();
    void applyTicker(const TickItem& tick);
    void changeScale(const std::string& interval);

private:
    bool resignedActive_ = false;
    void bindService();
    bool isTopScreen() const;

    rx::DisposeBag disposeBag_;
    eventbus::Subscription prePage_;
};

}  // namespace Tradehall
