#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/calculator/EXSwapDataViewModel.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"
#include "swap/info/EXSwapInsuranceFundViewControllerViewModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

class EXSWaplineChartView;
class EXSwapInfoDetailListView;

// The balance card of the insurance-fund tab: the fund's balance under a
// button naming its margin coin.
class EXInsurancefundbalanceView : public platform::UIView {
public:
    static std::shared_ptr<EXInsurancefundbalanceView> create(const platform::CGRect& frame = {});
    explicit EXInsurancefundbalanceView(const platform::CGRect& frame);

    std::function<void()> changeMarginCallBack;

    const std::string& amount() const { return amount_; }
    // The balance followed directly by the card's coin.
    void setAmount(const std::string& amount);
    const std::string& coin() const { return coin_; }
    void setCoin(const std::string& coin);

    const std::shared_ptr<platform::UIImageView>& bgContentView() const { return bgContentView_; }
    const std::shared_ptr<platform::UIButton>& coinTitleButton() const { return coinTitleButton_; }
    const std::shared_ptr<platform::UILabel>& numbelLabel() const { return numbelLabel_; }

    void layoutSubviews() override;

private:
    void setSubView();
    void changeMargin();

    std::string amount_;
    std::string coin_;
    double buttonWidth_ = 128;
    std::shared_ptr<platform::UIImageView> bgContentView_;
    std::shared_ptr<platform::UIButton> coinTitleButton_;
    std::shared_ptr<platform::UILabel> numbelLabel_;
};

// The insurance-fund tab of the contract information hub: for one margin
// coin its current balance, a chart of its balance history and the same
// history listed newest first. Its rules live in its view model; the screen
// draws what the model hands over.
class EXSwapInsuranceFundViewController : public platform::UIViewController {
public:
    static std::shared_ptr<EXSwapInsuranceFundViewController> create();
    EXSwapInsuranceFundViewController();

    const std::shared_ptr<EXSwapInsuranceFundViewControllerViewModel> insuranceFundVm =
        EXSwapInsuranceFundViewControllerViewModel::create();
    // The model's state under the screen's own names.
    std::vector<std::string>& depositCoinList = insuranceFundVm->depositCoinList;
    std::optional<std::string>& lastCoin = insuranceFundVm->lastCoin;
    int& page = insuranceFundVm->page;
    int& limit = insuranceFundVm->limit;

    // Each assignment takes the coin of the model's contract.
    void setViewModel(const EXSwapDataViewModel& viewModel);
    const EXSwapDataViewModel& viewModel() const { return viewModel_; }
    // Each assignment loads the coin's fund unless it is the one shown.
    void setCoin(const std::optional<std::string>& coin);
    const std::optional<std::string>& coin() const { return coin_; }

    const std::shared_ptr<EXInsurancefundbalanceView>& balanceView();
    const std::shared_ptr<EXSWaplineChartView>& chartView();
    const std::shared_ptr<EXSwapInfoDetailListView>& insuranceFundListView();
    const std::shared_ptr<platform::UIView>& tableHeaderView();

    void viewDidLoad() override;

    // Where the coin sheet marks its choice: the coin's place in the list, or 0.
    int selectedCoinIndex() const;
    // Offers the margin coins; a choice becomes the coin.
    void selectMarginCoin();

    // The decimals of a margin coin: those of the first contract settled in
    // it; "0" when no contract is.
    static std::string marginPrecision(const std::string& coin);
    // An amount at `precision` decimals, further digits cut and missing ones
    // padded; "" stays "", and a precision that is no whole number leaves it.
    static std::string amountText(const std::string& amount, const std::string& precision);
    // The Y axis decimals: the coin's when the first balance is below 1, else "0".
    static std::string getChartYPrecision(const EXSInstranceModel& model, const std::optional<std::string>& coin);
    static std::vector<EXContractInfoDetailCellModel> lineData(const EXSInstranceModel& model,
                                                               const std::optional<std::string>& coin);
    static std::vector<EXContractInfoDetailCellModel> instranceHistoryCellData(const EXSInstranceModel& model,
                                                                               const std::optional<std::string>& coin);

private:
    void bindViewModel();
    void showHistory(const EXSwapInsuranceFundViewControllerViewModel::History& history);
    void clearShownData();

    EXSwapDataViewModel viewModel_;
    std::optional<std::string> coin_;
    std::shared_ptr<EXInsurancefundbalanceView> balanceView_;
    std::shared_ptr<EXSWaplineChartView> chartView_;
    std::shared_ptr<EXSwapInfoDetailListView> insuranceFundListView_;
    std::shared_ptr<platform::UIView> tableHeaderView_;
};

}  // namespace Swap
