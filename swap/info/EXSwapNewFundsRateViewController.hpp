#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

class EXSWaplineChartView;
class EXSwapInfoDetailListView;

// The funding-rate tab of the contract information hub: one page of the
// shown contract's funding-rate history as a per-cent chart, oldest to
// newest, over a list, newest first.
class EXSwapNewFundsRateViewController : public platform::UIViewController {
public:
    static std::shared_ptr<EXSwapNewFundsRateViewController> create();

    std::int64_t lastId = 0;
    int page = 1;
    int limit = 20;

    // The hub's contract; each assignment runs the contract change.
    void setContractModel(const std::optional<EXContractsModel>& contract);
    const std::optional<EXContractsModel>& contractModel() const { return contractModel_; }

    const std::shared_ptr<platform::UIView>& tableHeaderView();
    const std::shared_ptr<EXSWaplineChartView>& chartView();
    const std::shared_ptr<EXSwapInfoDetailListView>& fundRateListView();

    void viewDidLoad() override;

    // The rate as per cent with exactly 5 decimals, further digits cut.
    static std::string ratePercentText(const std::string& amount);
    static std::vector<EXContractInfoDetailCellModel> fundRateHistoryCellData(
        const std::vector<EXSFundingRateDetailModel>& list);
    static std::vector<EXContractInfoDetailCellModel> lindeData(const std::vector<EXSFundingRateDetailModel>& list);

private:
    void requestFundingRateList(const EXSFundingRateModel& model);

    std::optional<EXContractsModel> contractModel_;
    // One generation per contract shown: another one drops the replies asked before.
    Keelbase::LatestRequest shownContract_;
    std::shared_ptr<platform::UIView> tableHeaderView_;
    std::shared_ptr<EXSWaplineChartView> chartView_;
    std::shared_ptr<EXSwapInfoDetailListView> fundRateListView_;
};

}  // namespace Swap
