#include "swap/info/EXSwapNewFundsRateViewController.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/linechart/MirovChartView.hpp"

namespace Swap {

namespace {

constexpr double kFundsRateChartHeight = 240;
constexpr double kFundsRateHeaderHeight = 266;

}  // namespace

std::shared_ptr<EXSwapNewFundsRateViewController> EXSwapNewFundsRateViewController::create() {
    return std::make_shared<EXSwapNewFundsRateViewController>();
}

const std::shared_ptr<platform::UIView>& EXSwapNewFundsRateViewController::tableHeaderView() {
    if (!tableHeaderView_)
        tableHeaderView_ =
            platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().width(), kFundsRateHeaderHeight});
    return tableHeaderView_;
}

const std::shared_ptr<EXSWaplineChartView>& EXSwapNewFundsRateViewController::chartView() {
    if (!chartView_) {
        const double width = platform::UIScreen::mainScreen().bounds().width();
        chartView_ = EXSWaplineChartView::create({0, 16, width - 16, kFundsRateChartHeight});
        chartView_->chartView->showPrecent = true;
        chartView_->chartView->number = "5";
        chartView_->chartView->paoPaoNumber = "5";
    }
    return chartView_;
}

const std::shared_ptr<EXSwapInfoDetailListView>& EXSwapNewFundsRateViewController::fundRateListView() {
    if (!fundRateListView_) {
        fundRateListView_ = EXSwapInfoDetailListView::create();
        fundRateListView_->currentTabType = EXContractInfoDetailTab::fundsrate;
    }
    return fundRateListView_;
}

void EXSwapNewFundsRateViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    tableHeaderView()->addSubview(chartView());
    fundRateListView()->fill(*view(), tableHeaderView());
}

void EXSwapNewFundsRateViewController::setContractModel(const std::optional<EXContractsModel>& contract) {
    const auto idOf = [](const std::optional<EXContractsModel>& model) { return model ? model->instrument_id : 0; };
    if (idOf(contract) != idOf(contractModel_) || !contract) shownContract_.drop();
    contractModel_ = contract;
    if (!isViewLoaded() || !contractModel_) return;
    const std::int64_t id = contractModel_->instrument_id;
    if (id == lastId) return;
    page = 1;
    std::weak_ptr<EXSwapNewFundsRateViewController> weak =
        std::static_pointer_cast<EXSwapNewFundsRateViewController>(shared_from_this());
    // The contract counts as shown only once its history arrived, so a failed
    // request is asked again on the next assignment; a reply for a contract
    // that is no longer the shown one is dropped.
    EXContractNetwork::queryFundingRateList(
        id, page, limit,
        [weak, id, ticket = shownContract_.latest()](const EXSFundingRateModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->lastId = id;
            self->requestFundingRateList(model);
        },
        [](const std::optional<EXSError>&) {});
}

void EXSwapNewFundsRateViewController::requestFundingRateList(const EXSFundingRateModel& model) {
    fundRateListView()->updateDatas(page, limit, fundRateHistoryCellData(model.historyList));
    auto& chart = chartView();
    chart->lineDataArray = lindeData(model.historyList);
    if (!chart->lineDataArray->empty()) chart->configChartView(*chart->lineDataArray);
}

std::string EXSwapNewFundsRateViewController::ratePercentText(const std::string& amount) {
    const double percent = EXSWaplineChartView::chartValue(amount) * 100;
    // The shortest text that reads back as the same number, then cut to 5 places.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
    const std::string shortest = error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    return Keelbase::decimalString(shortest, 5, true, true);
}

std::vector<EXContractInfoDetailCellModel> EXSwapNewFundsRateViewController::fundRateHistoryCellData(
    const std::vector<EXSFundingRateDetailModel>& list) {
    std::vector<EXContractInfoDetailCellModel> rows;
    rows.reserve(list.size());
    for (const auto& entry : list)
        rows.push_back({Keelbase::DateTools::strToTimeString(entry.ctime, "yyyy-MM-dd HH:mm:ss"), "",
                        ratePercentText(entry.amount)});
    sortNewestFirst(rows);
    return rows;
}

std::vector<EXContractInfoDetailCellModel> EXSwapNewFundsRateViewController::lindeData(
    const std::vector<EXSFundingRateDetailModel>& list) {
    std::vector<EXContractInfoDetailCellModel> points;
    points.reserve(list.size());
    for (const auto& entry : list)
        points.push_back(
            {Keelbase::DateTools::strToTimeString(entry.ctime, "MM/dd HH:mm:ss"), "", ratePercentText(entry.amount)});
    return points;
}

}  // namespace Swap
