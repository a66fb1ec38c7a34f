#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVcViewModel.hpp"
#include "tradehall/assets/deposits/EXFollowCoinListView.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

class EXBaseField;
class EXInputSheetModel;

// Sends coins of the spot account to an outside address: coin, chain,
// address (typed, scanned or from the address book), tag, amount and the
// fixed fee; then the local checks, the server's address check, the
// confirmation sheet, the codes and the withdrawal. The inputs and the
// chosen destination always agree; a withdrawal is sent once. The rules and
// requests live in its view model; the screen binds it.
class EXCoinWithdrawVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXCoinWithdrawVc> create() { return std::make_shared<EXCoinWithdrawVc>(); }
    EXCoinWithdrawVc();

    std::shared_ptr<platform::UIView> linkNameBackView;
    std::shared_ptr<RADovuVelectorView> coinSelector;
    std::shared_ptr<platform::UILabel> hintTitle;
    std::shared_ptr<platform::UILabel> hintContent;
    std::shared_ptr<platform::UIScrollView> withdrawScroll;
    std::shared_ptr<EXCoinWithdrawFooter> footerView;
    std::shared_ptr<EXCoinWithdrawAmountView> amountView;
    std::shared_ptr<EXCoinWithdrawFeeView> feeView;
    std::shared_ptr<EXCoinWithDrawEmptyAddress> emptyAddress;
    std::shared_ptr<EXCoinWithDrawEmptyTagView> emptyTagView;
    std::shared_ptr<EXFollowCoinListView> chainSelector;

    const std::shared_ptr<EXCoinWithdrawVcViewModel> withdrawVm = EXCoinWithdrawVcViewModel::create();

    // The model's state under the screen's own names.
    EXFollowCoinModel& followCoinModel = withdrawVm->followCoinModel;
    bool& hasFollowCoin = withdrawVm->hasFollowCoin;
    CoinListEntity& selectFollowCoinEntity = withdrawVm->selectFollowCoinEntity;
    EXKycUserWithdrawAmountInfo kycWithdrawLimitInfo;
    EXAccountCoinMapItem& coinModel = withdrawVm->coinModel;
    std::vector<EXAccountCoinMapItem> allCoins;
    bool& emptyAddressStyle = withdrawVm->emptyAddressStyle;
    EXWithDrawConfirmModel& confirmAddressItem = withdrawVm->confirmAddressItem;
    std::optional<std::string> totalBalanceSymbol;
    std::string& amount = withdrawVm->amount;
    int& decimalOfMainCoin = withdrawVm->decimalOfMainCoin;
    std::string& fee = withdrawVm->fee;
    std::string& followCoinName = withdrawVm->followCoinName;
    rx::BehaviorRelay<std::optional<EXAccountCoinMapItem>> coinModelRelay{std::nullopt};
    rx::BehaviorRelay<std::optional<AddressItem>>& rx_addressItem = withdrawVm->rx_addressItem;
    // A request of the attempt is out: no second attempt starts.
    bool& requestInFlight = withdrawVm->requestInFlight;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    // Loading and the destination.
    void loadChains();
    void onChainSelected(const CoinListEntity& chain);
    void applyWithdrawConfig();
    void onBalanceResult(const EXAccountBalanceModel& model);
    void loadKycAllowance();
    void updateHints();
    void setEmptyAddressStyle(bool flag);
    void applyAddressItem(const AddressItem& item);
    void onAddressInput(const std::string& address, const std::string& tag);
    void applyScanResult(const std::string& text);
    void forgetDeletedAddress(const AddressItem& deleted);
    void switchToUseNewAddress();
    void openCoinPicker();
    void openScanner();
    void openAddressBook();
    void openWithdrawHistory();
    void goBack();

    // Checks and submission.
    std::string receivedAmountText(const std::string& amountText, const std::string& feeText);
    void onConfirmTapped();
    bool findEmptyField();
    void checkAndConfirm();
    void validateAddress(const std::string& address, const std::string& coin);
    void showConfirmSheet();
    void askSecurityCodes();
    static std::vector<std::shared_ptr<EXInputSheetModel>> codeRows();
    void sendCodeForRow(const std::string& key);
    void submitWithdraw(const std::map<std::string, std::string>& codes, std::optional<long long> trustType);
    void handleSubmitResult(const EXWithdrawSuccessModel& reply);
    void showWithdrawSuccess();

private:
    void buildViews();
    void bindViewModel();
    void setupNavigation();
    void bindCoin();
    void bindInputs();
    void bindFooter();
    void showTagRow(bool shown);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    std::shared_ptr<constraints::Constraint> chainHeight_;
    // The amount row sits under the tag row, or under the address row while the tag row is hidden.
    std::shared_ptr<constraints::Constraint> amountUnderTag_;
    std::shared_ptr<constraints::Constraint> amountUnderAddress_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
