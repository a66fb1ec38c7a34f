#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/assets/transfer/EXTransferVm.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/EXContractAccountModel.hpp"
#include "tradehall/base/core/models/EXTransferFlow.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXSelectionField;
class EXWithDrawAmountField;
struct CoinListEntity;

// Moves a coin between the spot account and one counter account (OTC,
// contract or the margin account of one pair). The opener sets the flow and
// what it knows, then pushes it. The confirm button is held from the send
// until the reply, so one tap moves money once; when the reply never came,
// until both accounts' balances asked for again have answered.
class EXAccountTransferVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXAccountTransferVc> create() { return std::make_shared<EXAccountTransferVc>(); }
    EXAccountTransferVc();

    std::function<void()> onTrasferSuccessCallback;
    bool isPopRoot = false;
    bool isfromAsset = false;
    std::shared_ptr<platform::UIScrollView> transferScroll;
    std::shared_ptr<EXAccountTransferHeaderView> accountTransferHeader;
    std::shared_ptr<EXButton> confirmBtn;
    std::shared_ptr<EXSelectionField> coinSelector;
    std::shared_ptr<platform::UIView> grantsTipView;
    std::shared_ptr<platform::UIButton> grantsTipBtn;
    std::shared_ptr<platform::UILabel> transferNoticeContentLabel;
    std::shared_ptr<platform::UIView> coinDoubleView;
    std::shared_ptr<EXSelectionField> coinDoubleSelector;
    std::shared_ptr<EXWithDrawAmountField> amountView;
    std::shared_ptr<EXTransferVm> transferVm = EXTransferVm::create();

    EXTransferFlow transferFlow = EXTransferFlow::exchangeToOther;
    std::optional<EXAccountCoinMapItem> coinModel;
    std::optional<CoinMapItem> otcModel;
    std::optional<EXContractAccountModel> contractModel;
    std::vector<EXContractAccountModel> contractModels;
    EXTransferCommonModel fromModel;
    EXTransferCommonModel toModel;
    EXAccountType canTransferType = EXAccountType::coin;
    std::string symbol;
    std::string amount;
    std::string coinMapName;
    std::string coinName;
    EXMarginPairFunds leverModel;
    std::vector<std::string> coinTitleArr;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The form's state rules.
    void setupFlowState();
    void applySpotCoin();
    void applyOtcAccounts();
    void applyContractAccounts();
    void fetchMarginPairBalance();
    // A coin picked in a list: its origin coin or its name becomes the coin.
    void selectCoin(const std::string& name, const std::string& originCoin, bool useOriginCoin);
    void selectMarginPair(const std::string& pair);
    void selectMarginCoin(std::size_t index);
    void fillSourceRecord(EXAccountType kind);
    void reloadSourceBalance();
    std::string couponAmount() const;
    void refreshForm();

    // The screen's actions.
    void doTransferAction();
    void chooseTargetAccount();
    void selectTargetAccount(EXAccountType kind);
    void chooseCoin();
    void chooseMarginPair();
    void onDirectionSwapped();
    void showTradeGuide(EXAccountType destination);
    void goToTrade(EXAccountType destination);
    void openTransferRecords();
    void showGiftNotice();
    // The margin agreement, when the user has not accepted it yet; its confirm
    // runs `accepted`, its cancel `closeIfOnlyMargin`.
    void askMarginAgreement(std::function<void()> accepted);
    // Leaves the screen when the margin account is the only one besides spot.
    void closeIfOnlyMargin();
    // Whether the confirm button takes a tap now.
    bool canConfirm() const;

private:
    bool agreementOnAppear_ = false;
    void buildViews();
    void setupNavigation();
    void prepareForFlow();
    void setupCoinFields();
    void bindConfirmButton();
    void loadBalances();
    void updateConfirmButton();
    void emptyAmount();
    void reloadContractAccounts();
    // A list to pick one row from; `picked` gets the row's index.
    void pickFrom(const std::string& titleKey, const std::vector<std::string>& rows,
                  std::function<void(std::size_t)> picked);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
