#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"
#include "swap/info/EXSwapFundsRateVm.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

class EXSWaplineChartView;
class EXSwapInfoDetailListView;

// The funding-rate tab of the contract information hub: one page of the
// shown contract's funding-rate history as a per-cent chart, oldest to
// newest, over a list, newest first. The history and its figures are its model's.
class EXSwapNewFundsRateViewController : public platform::UIViewController {
public:
    static std::shared_ptr<EXSwapNewFundsRateViewController> create();

    const std::shared_ptr<EXSwapFundsRateVm> vm = EXSwapFundsRateVm::create();
    // The model's state under the screen's own names.
    std::int64_t& lastId = vm->lastId;
    int& page = vm->page;
    int& limit = vm->limit;

    // The hub's contract; each assignment runs the contract change.
    void setContractModel(const std::optional<EXContractsModel>& contract);
    const std::optional<EXContractsModel>& contractModel() const { return contractModel_; }

    const std::shared_ptr<platform::UIView>& tableHeaderView();
    const std::shared_ptr<EXSWaplineChartView>& chartView();
    const std::shared_ptr<EXSwapInfoDetailListView>& fundRateListView();

    void viewDidLoad() override;

private:
    void showHistory();

    std::optional<EXContractsModel> contractModel_;
    std::shared_ptr<platform::UIView> tableHeaderView_;
    std::shared_ptr<EXSWaplineChartView> chartView_;
    std::shared_ptr<EXSwapInfoDetailListView> fundRateListView_;
};

}  // namespace Swap
