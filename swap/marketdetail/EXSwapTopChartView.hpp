#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

// A chart of plain bars for the top of a contract screen: no service, menus
// or stream. Whoever places it fills the bars and precisions and redraws.
class EXSwapTopChartView : public platform::UIView, public COKLineChartDelegate {
public:
    static std::shared_ptr<EXSwapTopChartView> create(const platform::CGRect& frame = {});
    explicit EXSwapTopChartView(const platform::CGRect& frame);

    std::vector<EXSKLineChartItem> kLineDatas;
    std::string priceDecimal = "3";
    std::string volumeDecimal = "3";
    std::shared_ptr<COKLineChartView> chartsView = COKLineChartView::create();

    void config();

    int numberOfPointsInKLineChart(COKLineChartView& chart) override;
    COChartItemPtr kLineChartValueForPointAtIndex(COKLineChartView& chart, int index) override;
    std::string kLineChartLabelOnYAxisForValue(COKLineChartView& chart, double value, int atIndex,
                                               COSection& section) override;
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(COKLineChartView& chart, int index) override;
    std::optional<int> kLineChartDecimalAt(COKLineChartView& chart, int section) override;
};

}  // namespace Swap
