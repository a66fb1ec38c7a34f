#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/info/EXContractInfoVm.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Swap {

class EXSDrawerVC;

class EXSwapNewFundsRateViewController;
class EXSwapInsuranceFundViewController;

// The information tab of the contract information hub: eight label and
// value rows of one contract, the margin rate from its first tier, over its model.
class EXContractInfoTableViewController : public platform::UIViewController,
                                          public platform::UITableViewDataSource,
                                          public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXContractInfoTableViewController> create();
    EXContractInfoTableViewController();

    const std::shared_ptr<EXContractInfoVm> vm = EXContractInfoVm::create();
    EXContractInfo& marginRateInfo = vm->marginRateInfo;
    const std::string cellReUseID = "cellReUseID";

    const std::optional<EXSwapItemModel>& currentItemModel() const { return vm->contract(); }
    // Also asks for the contract's tiers.
    void setCurrentItemModel(const std::optional<EXSwapItemModel>& item);

    std::vector<EXContractInfo> infoList() const { return vm->infoList(); }

    const std::shared_ptr<platform::UITableView>& contentTableView();
    const std::shared_ptr<platform::UIView>& header();

    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(infoList().size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 52;
    }

private:
    std::shared_ptr<platform::UITableView> contentTableView_;
    std::shared_ptr<platform::UIView> header_;
};

// The contract information hub: the information, funding-rate and
// insurance-fund tabs of one contract, with a contract selector on top.
class EXSwapDetailViewController : public platform::UIViewController {
public:
    static std::shared_ptr<EXSwapDetailViewController> create();
    EXSwapDetailViewController();

    int segmentSelectedIndex = 0;
    // Set by the opener before the screen loads.
    EXSwapDataViewModel viewModel;
    std::shared_ptr<EXContractInfoTableViewController> infoVC;
    std::shared_ptr<EXSwapNewFundsRateViewController> fundsRateVC;
    std::shared_ptr<EXSwapInsuranceFundViewController> insurFundVc;

    const std::shared_ptr<platform::UIButton>& contractMenuBtn();
    const std::vector<std::shared_ptr<platform::UIButton>>& tabButtons() const { return tabButtons_; }
    // The pages in tab order.
    std::vector<std::shared_ptr<platform::UIViewController>> controllers() const;

    void viewDidLoad() override;

    // A tab chosen by the user: hands the shown page the contract.
    void segmentedViewSelected(int index);
    // Offers the contracts; a choice switches the screen to it.
    void coinBtnClick();
    void refreshData(const EXSwapItemModel& item);
    // The contract drawer of the last press, open or closed.
    const std::shared_ptr<EXSDrawerVC>& drawer() const { return drawer_; }

    static constexpr double kBarHeight = 44;
    static constexpr double kSegmentHeight = 44;

private:
    void showPage(int index);
    void layoutPages();

    std::shared_ptr<platform::UIButton> contractMenuBtn_;
    std::vector<std::shared_ptr<platform::UIButton>> tabButtons_;
    std::shared_ptr<platform::UIView> tabIndicator_;
    std::shared_ptr<platform::UIView> pageContainer_;
    std::shared_ptr<EXSDrawerVC> drawer_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Swap
