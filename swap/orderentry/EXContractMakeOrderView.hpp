#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace platform {
class UIButton;
class UIControl;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace Swap {

class EXAvailableView;
class EXContractHomeViewModel;
class EXSBorderField;
class EXSBouncedModel;
class EXSButton;
class EXSDirectionButton;
class EXSInputLimitDelegate;
class EXSLoginView;
class EXSStepInputView;
class EXSliderInputView;
class EXSwapMarkOrderViewModel;
class SLSwapHorDetailView;

// The side the order form and its host are on.
enum class EXSwapTransationViewShowType { showOpen, showClose };

// The order form's height of the open and close tabs.
inline constexpr platform::CGFloat buttonHeight = 30;
// The form's width in the trading screen's layout.
platform::CGFloat exs_proportion_width();

// The order form of the contract trading screen: opening or closing, the
// order type, prices, quantity (typed or as a share on a slider), optional
// take-profit and stop-loss prices, and the buy and sell buttons. The form
// computes through its calculations object and hands a checked order to
// `clickTradeBlock`; it never sends a request itself. Create with `create()`.
class EXContractMakeOrderView : public platform::UIView {
public:
    static std::shared_ptr<EXContractMakeOrderView> create(const platform::CGRect& frame = {});
    explicit EXContractMakeOrderView(const platform::CGRect& frame);
    ~EXContractMakeOrderView() override;

    // --- state and callbacks ---
    std::shared_ptr<EXContractHomeViewModel> contractVm;
    SLUserConfig currentUserConfig;
    SLPositionMode positionType = SLPositionMode::both;
    std::function<void()> openContractAlert;
    EXOpenOrderType openOrderType = EXOpenOrderType::qty;
    std::function<void()> moneyShortCallBack;
    std::function<void()> updateDepthMaxCountBlock;
    std::function<void(const EXContractOrderModel&)> clickTradeBlock;
    std::function<void(EXSwapTransationViewShowType)> updateTransactionShowTypeBlock;
    // Written only by the host, through its handler of `updateTransactionShowTypeBlock`.
    std::optional<EXSwapTransationViewShowType> _transactionShowType;
    EXSwapMarketOrderType defineOrderType = EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::limited};
    EXSwapMarketOrderPriceType normalPriceType = EXSwapMarketOrderPriceType::limitPrice;
    EXSwapPlanOrderPriceType performPriceType = EXSwapPlanOrderPriceType::limitPlan;
    std::vector<EXSwapMarketOrderType> priceArr;
    // The slider's share as a fraction ("0.25"); empty while the quantity is typed.
    std::string _currentPercent;

    const std::shared_ptr<EXSwapMarkOrderViewModel>& makeOrderViewModel() const { return makeOrderViewModel_; }
    // Reloads the form for the new contract.
    void setMakeOrderViewModel(std::shared_ptr<EXSwapMarkOrderViewModel> model);

    // --- sub-views ---
    std::shared_ptr<EXSInputLimitDelegate> inputVaild;
    std::shared_ptr<EXSInputLimitDelegate> volumeVaild;
    std::shared_ptr<platform::UIView> maskBgView;
    std::shared_ptr<Keelbase::RepeatButton> orderBuyBtn;
    std::shared_ptr<Keelbase::RepeatButton> orderSellBtn;
    std::shared_ptr<EXAvailableView> avilabelView;
    std::shared_ptr<EXSDirectionButton> orderTypeBtn;
    std::shared_ptr<EXSButton> onlySellBtn;
    std::shared_ptr<platform::UILabel> marketLabel;
    std::shared_ptr<EXSStepInputView> priceTextField;
    std::shared_ptr<EXSBorderField> triggerTextField;
    std::shared_ptr<EXSBorderField> performTextField;
    std::shared_ptr<EXSDirectionButton> marketPerformBtn;
    std::shared_ptr<platform::UILabel> marketPriceLabel;
    std::shared_ptr<platform::UILabel> entrustLabel;
    std::shared_ptr<EXSliderInputView> volumeTextField;
    std::shared_ptr<SLSwapHorDetailView> canOpenMoreLabel;
    std::shared_ptr<SLSwapHorDetailView> canOpenShortLabel;
    std::shared_ptr<platform::UIView> stopPLButtonContentView;
    std::shared_ptr<EXSButton> stopPLButton;
    std::shared_ptr<EXSBorderField> stopProfitPriceField;
    std::shared_ptr<platform::UIStackView> stopPLModuleContainerView;
    std::shared_ptr<platform::UIView> stopPLFieldTopMagin;
    std::shared_ptr<platform::UIView> stopPLFieldContentView;
    std::shared_ptr<EXSBorderField> stopLossPriceField;
    std::shared_ptr<EXSButton> buyBtn;
    std::shared_ptr<EXSButton> sellBtn;
    std::shared_ptr<SLSwapHorDetailView> canCloseMoreLabel;
    std::shared_ptr<SLSwapHorDetailView> canCloseShortLabel;
    std::shared_ptr<SLSwapHorDetailView> canMoreCostLabel;
    std::shared_ptr<SLSwapHorDetailView> canShortCostLabel;
    std::shared_ptr<platform::UIControl> logoutMaskView;
    std::shared_ptr<EXSLoginView> shouldLoginOrRegisterView;

    // --- form: types, sides, layout ---
    void reloadTransationTypeView();
    void refreshBtnTitle();
    // The cover asking to log in or to open the contract account, shown with
    // its words while the user cannot trade; whether the user can.
    bool refreshAccountPrompt();
    void reloadLayoutMargin();
    void updateOnlySellBtnLayout();
    void layoutOrderTypeBtn();
    void updateVolumeTextFieldTypeBtn();

    void onOrderActionChanged(platform::UIControl& sender);
    void clickOrderTypeBtn(platform::UIControl& sender);
    void clickPlanMarketBtn(platform::UIControl& sender);
    void clickedOnlySellBtn(platform::UIControl& sender);
    void clickedStopPLBtn(platform::UIControl& sender);

    void updateUI(int orderTypeidx);
    std::vector<std::shared_ptr<EXSBouncedModel>> orderWaysModel() const;
    std::vector<std::shared_ptr<EXSBouncedModel>> planMarketWaysModel() const;
    // Row 0 executes a plan at market, row 1 at the entered price.
    void choosePlanExecution(int row);
    void reloadMarketOrderView();
    void showPlanTypeUI(bool plan);
    void updateMarketPriceUI(bool hidden);
    void reloadStopPLModule();
    void limitVolumeLayout();
    void planVolumeLayout();
    void addmask();

    // --- figures ---
    void reloadMakeOrderData();
    void reloadUnitData();
    void updateVolumeDecail();
    std::string getVolumeFieldPlaceholdText() const;
    std::string getVolumeUnit() const;
    std::string getEntrustLabelUnit() const;
    std::string getCurrentPrice() const;
    std::string entrustLabelText() const;
    std::string openMoreQty() const;
    std::string openEmptyQty() const;
    void setupCanOpenText();
    void updateUIForShowCloseType();
    std::string getOpenMore(const std::string& price, const std::string& volume) const;
    std::string getOpenEmpty(const std::string& price, const std::string& volume) const;
    std::string getCloseMore(const std::string& price, const std::string& volume) const;
    std::string getCloseEmpty(const std::string& price, const std::string& volume) const;
    void setupOpenLongLabel();
    void textFieldValueHasChanged();
    void updateLastPrice(const std::string& price);
    void clearLastPrice();
    void resetTextField(bool clearPrice);
    void changeLevel(const std::string& leverage);
    void getUserConfigUpdateDateVolumTextUnit();
    // Slider level 0 to 100, as the slider reports it.
    void sliderLevelChanged(int level);

    // --- checks and submission ---
    void clickBuyOrSellBtn(platform::UIControl& sender);
    // The confirmation card for the order; confirming hands it to `clickTradeBlock`.
    void showConfirmation(const EXContractOrderModel& order);
    bool validateInput();
    std::optional<EXContractOrderModel> getOrder(const platform::UIControl& btn) const;
    bool validateOrder(const platform::UIControl& btn, const std::optional<EXContractOrderModel>& order);
    bool validateLimitPriceDeviationRatioFailure(const platform::UIControl& btn, const EXContractOrderModel& order,
                                                 const EXSwapItemModel& itemM,
                                                 const EXCoinResultVoModel& validModel) const;

    // --- terms shared by the form's steps ---
    // The reduce-only switch is shown and on.
    bool reduceOnlyOn() const;
    // Reduce-only on, or the side is closing or not yet set.
    bool closingSide() const;
    // `market` or a plan executing at market.
    bool marketPriced() const;
    bool isPlanType() const { return defineOrderType.kind == EXSwapMarketOrderType::Kind::planOrder; }
    // A market-priced order on the opening side: the quantity is a value.
    bool marketOpening() const;

    // The gap kept between the buy and the sell buttons.
    platform::CGFloat buyButtonGap() const { return buyGap_; }

    // Taps on the reduce-only switch wait this long for the last of a burst.
    static constexpr double kOnlySellDebounce = 0.5;

private:
    // Lowers the keyboard of whichever input of the form has it.
    void endFormEditing();
    void setUpUI();
    void layoutTabsAndPrices();
    void layoutVolumeAndStopPL();
    void layoutSubmitRows();
    void layoutLoginCover();
    void build();
    void buildSideTabs(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void buildOrderTypeButton(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void buildSwitchesAndCovers(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void buildPriceFields(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void buildVolumeRows();
    void buildSubmitButtons(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void buildStopPLModule();
    void buildLoginCover(const std::weak_ptr<EXContractMakeOrderView>& weak);
    void wireVolumeField();
    void wireInputs();
    std::shared_ptr<EXSBorderField> makePriceField(const char* placeholderKey);
    void showCloseRowsLater(bool closing);
    void resetSlider();
    void refreshVolumePlaceholder();
    std::string rowValue(const std::string& amount) const;
    void showFail(const std::string& message) const;
    const EXContractsModel* contract() const;

    std::shared_ptr<EXSwapMarkOrderViewModel> makeOrderViewModel_;
    platform::CGFloat buyGap_ = 40;
    constraints::ConstraintPtr buyBottom_;
    constraints::ConstraintPtr volumeTop_;
    constraints::ConstraintPtr stopPLTop_;
    rx::DisposeBag bag_;
    bool volumeInitialised_ = false;
};

}  // namespace Swap
