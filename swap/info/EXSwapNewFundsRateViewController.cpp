/*
 * Builds its chart and list views on first use and feeds both from one view model. Assigning a
 * contract drives everything: it installs the model's history callback and asks for that
 * contract's history, and the callback copies the model's points to the chart and its rows to the
 * list. Before the view has loaded, an assigned contract is only stored and nothing is asked for.
 */
#include "swap/info/EXSwapNewFundsRateViewController.hpp"

#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/linechart/MirovChartView.hpp"

namespace Swap {

namespace {

constexpr double kFundsRateChartHeight = 240;
// The chart starts 16 below the header's top, so 16 + 240 leaves 10 of the 266 free beneath it.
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
    // No contract counts as id 0. Assigning the same id again is no change to the model, while
    // assigning none reports a change every time.
    const auto idOf = [](const std::optional<EXContractsModel>& model) { return model ? model->instrument_id : 0; };
    if (idOf(contract) != idOf(contractModel_) || !contract) vm->contractChanged();
    contractModel_ = contract;
    if (!isViewLoaded() || !contractModel_) return;
    // The model is a member of this screen and keeps the callback, so a strong capture would be a
    // cycle that keeps both alive.
    std::weak_ptr<EXSwapNewFundsRateViewController> weak =
        std::static_pointer_cast<EXSwapNewFundsRateViewController>(shared_from_this());
    vm->onHistory = [weak] {
        if (auto self = weak.lock()) self->showHistory();
    };
    vm->show(contractModel_->instrument_id);
}

void EXSwapNewFundsRateViewController::showHistory() {
    fundRateListView()->updateDatas(page, limit, vm->rows);
    auto& chart = chartView();
    chart->lineDataArray = vm->points;
    // An empty history leaves the chart unconfigured, though the list has already been given its
    // empty rows.
    if (!chart->lineDataArray->empty()) chart->configChartView(*chart->lineDataArray);
}

}  // namespace Swap
