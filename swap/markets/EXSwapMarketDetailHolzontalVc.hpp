#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/screens/ScreenBase.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/marketdetail/EXSContractKLineService.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

class EXCOHorizonAssistantMenu;
class EXCOHorizonlIndexContainer;
class EXCOHorizontalMainMenu;
class EXCOHorizontalTopLeft;
class EXCOKLineView;

// One contract's K-line across the whole screen, sideways. It runs its own
// K-line service and shares the interval and indicators with the portrait
// screens through the stored settings; closing hands the choice back.
class EXSwapMarketDetailHolzontalVc : public Keelbase::ScreenBase {
public:
    static constexpr double kTopRowHeight = 44;
    static constexpr double kIntervalRowHeight = 32;
    static constexpr double kMenuWidth = 56;
    static constexpr double kLineGap = 16;

    static std::shared_ptr<EXSwapMarketDetailHolzontalVc> create() {
        return std::make_shared<EXSwapMarketDetailHolzontalVc>();
    }
    ~EXSwapMarketDetailHolzontalVc() override;

    EXSKLineAccountType accountType = EXSKLineAccountType::coin;
    EXSCoinMapEntity coinMapEntity;
    std::optional<EXSwapItemModel> itemModel;
    bool newKlineDataCalculated = false;
    EXSKLineChartItem lastklineData;
    std::vector<EXContractOrderModel> orderHistory;
    bool hasLoadedAllKline = false;
    EXCOMenuSelectionModel menuModel;
    rx::PublishSubject<EXCOMenuSelectionModel> menuPublish;
    std::shared_ptr<EXSContractKLineService> wsService = std::make_shared<EXSContractKLineService>();

    // Built with the view.
    std::shared_ptr<EXCOHorizontalTopLeft> topLeftHeader;
    std::shared_ptr<EXCOHorizonlIndexContainer> indexFooterView;
    std::shared_ptr<EXCOKLineView> klineView;
    std::shared_ptr<EXCOHorizontalMainMenu> mainMenu;
    std::shared_ptr<EXCOHorizonAssistantMenu> assistantMenu;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<platform::UIView> line, leftLine, rightline, rightBottomline;

    unsigned supportedInterfaceOrientations() const override { return platform::UIInterfaceOrientationMaskLandscape; }
    bool prefersStatusBarHidden() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Places the parts in the view's current (landscape) bounds.
    void layoutLandscape();
    void reloadKLineV(bool show);
    void handleKlinePrePage();
    void handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage);
    void handleNow(EXSKLineChartItem klineData);
    void handlePrice(EXSTickItem item);
    void handleScale(const std::string& key);
    void close();

private:
    bool resignedActive_ = false;
    void handleNotifi();
    void handleMenu();
    void handlekLineWs();
    void handlekLineScale();
    void redraw();
    bool marksShown() const;

    rx::DisposeBag bag_;
    eventbus::Subscription prePage_;
    std::vector<platform::ObserverToken> observers_;
    // Bumped whenever the chart gets another list: marks computed for an
    // older one are not applied to it.
    std::uint64_t listGeneration_ = 0;
};

}  // namespace Swap
