#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "swap/chart/COKLineChartView.hpp"

namespace platform {
class UIImage;
}

namespace Swap {

// Still pictures of a short price history: a filled time line without axes,
// drawn by one off-screen chart that the shared generator feeds.
class COChartImageGenerator : public COKLineChartDelegate, public std::enable_shared_from_this<COChartImageGenerator> {
public:
    static COChartImageGenerator& share();
    static std::shared_ptr<COChartImageGenerator> create();

    // Points are (time in milliseconds, price); the size is in points.
    std::shared_ptr<platform::UIImage> getImage(const std::vector<std::pair<std::int64_t, double>>& by,
                                                double lineWidth,
                                                const std::shared_ptr<platform::UIColor>& backgroundColor,
                                                const std::shared_ptr<platform::UIColor>& lineColor,
                                                platform::CGSize size);

    std::vector<std::pair<std::int64_t, double>> values;
    std::shared_ptr<COKLineChartView> chartView;
    COKLineChartStylePtr style;

    int numberOfPointsInKLineChart(COKLineChartView&) override { return static_cast<int>(values.size()); }
    COChartItemPtr kLineChartValueForPointAtIndex(COKLineChartView&, int index) override;
    std::string kLineChartLabelOnYAxisForValue(COKLineChartView&, double, int, COSection&) override { return {}; }
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(COKLineChartView&, int) override { return ""; }
    std::optional<double> widthForYAxisLabelInKLineChart(COKLineChartView&) override {
        return COKLineChartView::kYAxisLabelWidth;
    }
    std::optional<double> heightForXAxisInKLineChart(COKLineChartView&) override { return 0; }
};

}  // namespace Swap
