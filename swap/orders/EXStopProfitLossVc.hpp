#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/orders/EXStopProfitLossRules.hpp"
#include "swap/orders/EXStopProfitLossVcViewModel.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace platform {
class Timer;
class UIButton;
class UILabel;
class UIScrollView;
class UIStackView;
}  // namespace platform

namespace Swap {

class EXCOThreeColumnView;
class EXSBorderField;
class EXSButton;
class EXSDirectionButton;
class EXSInputLimitDelegate;
class EXSPersentageField;

// The screen on which the user attaches a take-profit order, a stop-loss
// order or both to one open position: trigger prices, execution prices at
// limit, one quantity for both, an estimate per side while typing, and one
// creation request with both orders. The latest price is asked for every
// second while the screen is visible. Create with
// `EXSBaseVC::create<EXStopProfitLossVc>()` and set `positionModel` first.
// The rules and requests live in its view model; the screen binds it.
class EXStopProfitLossVc : public EXSNavCustomVC, public platform::UIScrollViewDelegate {
public:
    EXStopProfitLossVc();
    ~EXStopProfitLossVc() override;

    static constexpr const char* kFirstTipKey = "contract_stopLossAndProfit_firstip";

    const std::shared_ptr<EXStopProfitLossVcViewModel> tpslVm = EXStopProfitLossVcViewModel::create();

    const std::optional<EXSwapPositionModel>& positionModel() const { return tpslVm->positionModel; }
    // Fills the screen from the position.
    void setPositionModel(std::optional<EXSwapPositionModel> position);
    // The model's state under the screen's own names.
    EXStopProfitLossPriceType& currentPriceType = tpslVm->inputs.priceType;
    std::vector<EXContractOrderModel>& stopProfitList = tpslVm->stopProfitList;
    std::vector<EXContractOrderModel>& stopLossList = tpslVm->stopLossList;
    std::string& lastPrice = tpslVm->lastPrice;
    std::string& marginCoin = tpslVm->marginCoin;
    std::shared_ptr<EXSInputLimitDelegate> infoVaild;
    std::shared_ptr<EXSInputLimitDelegate> volumeValid;
    std::shared_ptr<platform::Timer> updateRateCountdownTimer;
    std::function<void(bool)> clickStopProfitLoss;

    std::shared_ptr<platform::UILabel> dealTypeLabel, nameLabel, contractTypeLabel;
    std::shared_ptr<platform::UIButton> questionBtn;
    std::shared_ptr<EXCOThreeColumnView> headerView;
    std::shared_ptr<platform::UIButton> openProfitBtn, openLossBtn;
    std::shared_ptr<EXSDirectionButton> priceTypeBtn;
    std::shared_ptr<EXSBorderField> profitTiggerInput, lossTiggerInput;
    // Built when a limit price type is first chosen: null until then.
    std::shared_ptr<EXSBorderField> profitExcutiveInput, lossExcutiveInput;
    std::shared_ptr<platform::UILabel> profitTipLabel, lossTipLabel;
    std::shared_ptr<platform::UIView> profitTipLabelView, lossTipLabelView, profitPlaceholdView, lossPlaceholdView;
    std::shared_ptr<EXSPersentageField> volumeTextField;
    std::shared_ptr<platform::UILabel> canCloseLabel;
    std::shared_ptr<EXSButton> confirmButton;
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIView> topView, topBtnContaner, bottomBtnView;
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<EXSButton> revokeAllStopProfitOrderButton, revokeAllStopLossOrderButton;
    // The position's take-profit and stop-loss orders already placed: their
    // trigger prices beside each side's cancel-all button, shown while it has
    // any. Built when a list first has any: null until then.
    std::shared_ptr<platform::UILabel> profitOrdersLabel, lossOrdersLabel;
    std::shared_ptr<platform::UIView> profitOrdersView, lossOrdersView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

    // What the rules read from the screen now: the fields' texts written into the model.
    const EXStopProfitLossInputs& inputs();
    void openProfitOrLoss(platform::UIButton& sender);
    void clickPriceTypeBtn();
    // A choice of the price-type menu: 0 market, 1 limit; the fields empty.
    void choosePriceType(int index);
    void clickMarketBtn();
    void clickLimitBtn();
    void clickConfirmButton();
    void clickRevokeAllStopProfitOrderButton();
    void clickRevokeAllStopLossOrderButton();
    void clickQuestionBtn();
    // Recomputes both estimate lines.
    void textFieldValueHasChanged();
    void requestProfitOrLossOrder();
    void exuteSsumintOrder(const std::optional<SLContractStopProfitOrStopLossOrder>& profit,
                           const std::optional<SLContractStopProfitOrStopLossOrder>& loss);
    // The confirm button's rule: every shown price field and the quantity hold text.
    bool confirmEnabledByInputs();
    // One beat of the latest-price refresh.
    void refreshLastPrice();

private:
    void buildViews();
    // The parts of the screen, built in this order.
    void buildFrame();
    void buildPositionPanel();
    void buildTabStrip();
    void buildInputs();
    void buildStack();
    // The placed orders' lines and their rows, made once.
    void buildOrdersLines();
    void bindInputs();
    void bindPriceField(EXSBorderField& field);
    // The execution prices' fields and their rows, made once.
    void buildLimitFields();
    // The price fields made so far.
    std::vector<std::shared_ptr<EXSBorderField>> priceFields() const;
    void buildBottomBar();
    // Shows or hides a view of the stack together with its row.
    void setShown(const std::shared_ptr<platform::UIView>& view, bool shown);
    void configProfitView();
    void configLossView();
    void bindBtnEnable();
    void updateConfirmEnabled();
    void emptyLinesWhenInputsEmpty();
    void generateHeaderModel();
    void bindViewModel();
    void showLists();
    void startPriceTimer();
    void stopPriceTimer();
    void revoke(bool profit);
    std::shared_ptr<EXStopProfitLossVc> self();

    std::map<const platform::UIView*, std::shared_ptr<platform::UIView>> stackRows_;
    // The mode and leverage label's size with its insets, once it has a text.
    std::optional<platform::CGSize> contractTypeSize_;
    bool loaded_ = false;
    rx::DisposeBag disposeBag_;
};

}  // namespace Swap
