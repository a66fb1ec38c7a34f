#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// One open position in the trading screen's positions list: side, contract,
// mode and leverage, profit and its rate, six figures, the trigger prices of
// its take-profit and stop-loss and the actions. Close,
// flash close and take-profit/stop-loss go to the owner's closures. Every
// update takes the new position; one whose contract is unknown blanks the
// figures and disables the actions, so an action never reaches the row shown
// before. Create with `EXBaseTableViewCell::create<EXSwapPositionCell>(kReuseIdentifier)`.
class EXSwapPositionCell : public EXBaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SLSwapPositionCell_ID";
    using EXBaseTableViewCell::EXBaseTableViewCell;

    std::function<void(const EXSwapPositionModel&)> StopPLBlock;
    std::function<void(const EXSwapPositionModel&)> SpeedCloseBlock;
    std::function<void(const EXSwapPositionModel&)> CloseBlock;
    std::function<void()> needReloadCellBlock;
    std::function<void()> willPushVcBlock;
    std::optional<EXSwapPositionModel> positionModel;

    std::shared_ptr<platform::UILabel> dealTypeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> contractTypeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIButton> shareButton = platform::UIButton::create();
    std::shared_ptr<SLSwapVerDetailView> openAverageView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> PLNView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> PLNRate = SLSwapVerDetailView::create();
    std::shared_ptr<platform::UIView> dottedLineView = platform::UIView::create();
    std::shared_ptr<SLSwapVerDetailView> targetPriceView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> holdingVolumeView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> flatPriceView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> depositView = SLSwapVerDetailView::create();
    std::shared_ptr<SLSwapVerDetailView> marginRateView = SLSwapVerDetailView::create();
    // The trigger prices of the position's waiting take-profit and stop-loss.
    std::shared_ptr<SLSwapHorDetailView> stopsView = SLSwapHorDetailView::create();
    std::shared_ptr<platform::UIView> horLineView = platform::UIView::create();
    std::shared_ptr<Keelbase::RepeatButton> adjustDepositButton = Keelbase::RepeatButton::create();
    std::shared_ptr<Keelbase::RepeatButton> stopProfitOrLossButton = Keelbase::RepeatButton::create();
    std::shared_ptr<Keelbase::RepeatButton> speedClosePositionBtn = Keelbase::RepeatButton::create();
    std::shared_ptr<Keelbase::RepeatButton> closeContractButton = Keelbase::RepeatButton::create();
    std::shared_ptr<platform::UIStackView> btnContainer = platform::UIStackView::create();

    void updateCell(const EXSwapPositionModel& model);
    // The trigger prices of the position's take-profit and stop-loss, each
    // "--" when it has none (or none is known yet).
    void showStops(const std::string& takeProfit, const std::string& stopLoss);

    void clickShareButton();
    void clickAdjustDepositButton();
    void clickStopProfitOrLossButton();
    void clickCloseContractButton();
    void clickSpeedClosePositionBtn();
    void clickPLNTitle();
    void clickFlatPriceTitle();
    void clickMarginRateTitle();

protected:
    void setUpView() override;

private:
    void styleFigures();
    void buildActionButtons();
    void layoutHeader();
    void layoutFigureRows();
    void wireActions();
    void blank();
    void setActionsEnabled(bool enabled);
};

}  // namespace Swap
