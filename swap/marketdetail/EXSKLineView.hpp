#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/models/EXCOBaseModel.hpp"

namespace Swap {

// One bar of the plain chart, filled from a stream dictionary and kept as
// JSON. History bars carry their start in "id" (seconds), others in "ts"
// (milliseconds).
class EXSKlineChartData : public EXSuperEntity {
public:
    std::int64_t time = 0;
    double lowPrice = 0;
    double highPrice = 0;
    double openPrice = 0;
    double closePrice = 0;
    double vol = 0;
    double amplitude = 0;
    double amplitudeRatio = 0;
    std::string type = "History";

    void setEntityWithDict(const platform::Value::Object& d) override;

    platform::Value::Object toJson() const;
    // None when a key is missing or of another kind.
    static std::optional<EXSKlineChartData> fromJson(const platform::Value::Object& json);
};

// A chart with its own fixed look over plain bars, and a hidden watermark.
// Nothing feeds it: an owner sets the bars and reloads the chart.
class EXSKLineView : public platform::UIView, public COKLineChartDelegate {
public:
    static std::shared_ptr<EXSKLineView> create(const platform::CGRect& frame = {});
    explicit EXSKLineView(const platform::CGRect& frame);

    // The last X-axis label made.
    std::string chartXAxisPrevDay;
    std::vector<EXSKlineChartData> kLineDatas;
    std::shared_ptr<COKLineChartView> chartView = COKLineChartView::create();
    std::shared_ptr<platform::UIImageView> waterImage;

    // Three panes at 3/1/1: candles with MA, volume, and KDJ or MACD a page at a time.
    static COKLineChartStylePtr loadStyle();

    int numberOfPointsInKLineChart(COKLineChartView& chart) override;
    COChartItemPtr kLineChartValueForPointAtIndex(COKLineChartView& chart, int index) override;
    std::string kLineChartLabelOnYAxisForValue(COKLineChartView& chart, double value, int atIndex,
                                               COSection& section) override;
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(COKLineChartView& chart, int index) override;
    std::optional<int> kLineChartDecimalAt(COKLineChartView&, int) override { return 8; }
};

}  // namespace Swap
