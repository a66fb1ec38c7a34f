#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"

namespace Tradehall {

// A plain K-line pane: one chart in a fixed three-section style of its own,
// drawing whatever records its owner assigns. No paging, no live bars and no
// indicator switching; the owner sets `kLineDatas` and asks for a reload.
class KLineView : public platform::UIView, public Swap::COKLineChartDelegate {
public:
    static std::shared_ptr<KLineView> create(const platform::CGRect& frame = {});
    explicit KLineView(const platform::CGRect& frame);

    std::string chartXAxisPrevDay;
    std::vector<KlineChartData> kLineDatas;

    const std::shared_ptr<Swap::COKLineChartView>& chartView();
    const std::shared_ptr<platform::UIImageView>& waterImage();

    // The pane's own style, made once per view.
    static Swap::COKLineChartStylePtr makeStyle();

    int numberOfPointsInKLineChart(Swap::COKLineChartView& chart) override;
    Swap::COChartItemPtr kLineChartValueForPointAtIndex(Swap::COKLineChartView& chart, int index) override;
    std::string kLineChartLabelOnYAxisForValue(Swap::COKLineChartView& chart, double value, int atIndex,
                                               Swap::COSection& section) override;
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView& chart, int index) override;
    std::optional<int> kLineChartDecimalAt(Swap::COKLineChartView& chart, int section) override;

    void layoutSubviews() override;

private:
    std::shared_ptr<Swap::COKLineChartView> chartView_;
    std::shared_ptr<platform::UIImageView> waterImage_;
};

}  // namespace Tradehall
