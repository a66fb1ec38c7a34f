#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/markets/detail/EXKLineSelectedInfoView.hpp"
#include "tradehall/markets/detail/EXKlineEnum.hpp"

namespace Tradehall {

// The spinner over a chart while its history is on the way.
class EXKlineProgress : public platform::UIView {
public:
    static std::shared_ptr<EXKlineProgress> create(double width, double height);
    EXKlineProgress(double width, double height);
    std::shared_ptr<platform::UIImageView> imgV;
};

// Puts the chart engine's K-line chart on the detail screens: answers its
// questions from the pair's bars, applies the indicator choices and the
// time-line mode, merges live bars, shows the spinner and the selected
// candle's box, and announces the chart's wish for an older page.
class EXKLineView : public platform::UIView, public Swap::COKLineChartDelegate {
public:
    static constexpr double kLoadingDelay = 0.3;
    static std::shared_ptr<EXKLineView> create(const platform::CGRect& frame = {});
    explicit EXKLineView(const platform::CGRect& frame);
    ~EXKLineView() override;

    std::string chartXAxisPrevDay;
    std::vector<KLineChartItem> kLineDatas;
    std::shared_ptr<EXKLineSelectedInfoView> infoView = EXKLineSelectedInfoView::create();
    std::string priceDecimal = "8";
    std::string volumeDecimal = "8";
    std::function<void()> didTapklineCallback;
    std::shared_ptr<Swap::COKLineChartView> chartsView;
    std::shared_ptr<EXKlineProgress> progressHud;
    bool isLoading = false;

    void setupChart();
    void startLoading();
    void performLoding();
    void stopLoading();
    void setMasterIndicator(MasterAlgorithmType type);
    void setAssistantIndicator(AssistantAlgorithmType type);
    void setTimeLineMode(bool timeLine);
    void replaceBars(std::vector<KLineChartItem> bars);
    void prependBars(std::vector<KLineChartItem> bars);
    void applyLiveBar(const KLineChartItem& bar);
    // Takes the selection box and cross-hair away (indicator, interval or pair change).
    void clearSelection();

    // The chart's questions.
    int numberOfPointsInKLineChart(Swap::COKLineChartView& chart) override;
    Swap::COChartItemPtr kLineChartValueForPointAtIndex(Swap::COKLineChartView& chart, int index) override;
    std::string kLineChartLabelOnYAxisForValue(Swap::COKLineChartView& chart, double value, int atIndex,
                                               Swap::COSection& section) override;
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView& chart, int index) override;
    std::optional<int> kLineChartDecimalAt(Swap::COKLineChartView& chart, int section) override;
    void kLineChartDidSelectAt(Swap::COKLineChartView& chart, int index, const Swap::COChartItemPtr& item) override;
    void kLineChartPinched() override;
    void kLineChartScrolled() override;
    void kLinePrePage() override;

    void layoutSubviews() override;

private:
    void reloadKeepingRange() { chartsView->reloadData(Swap::COChartViewScrollPosition::none, true); }
    std::optional<platform::TaskId> loadingTask_;
};

}  // namespace Tradehall
