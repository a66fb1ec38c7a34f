/*
 * Describes a view that draws an order book's depth and the interface that supplies its data. The
 * delegate answers with a point count and with one item per index, and the view keeps the items in
 * two lists, one for each side. Drawing is divided into steps for the frame, the axes, the areas
 * and the labels, and label lists are handed between them. The selection has layers of its own,
 * apart from the layer that holds the chart.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COChartEngineOptions.hpp"
#include "swap/chart/COChartItem.hpp"
#include "swap/chart/COKLineChartStyle.hpp"
#include "swap/chart/COSection.hpp"

namespace Swap {

// The delegate's methods take the chart by reference before the class is defined, and a forward
// declaration is enough for that.
class CODepthChartView;

// The depth chart's data source. The first five are required; the others
// answer "nothing" by default, which the chart takes as not implemented.
class COKDepthChartDelegate {
public:
    virtual ~COKDepthChartDelegate() = default;
    virtual int numberOfPointsInDepthChart(CODepthChartView& chart) = 0;
    virtual COKDepthChartItemPtr depthChartValueForPointAtIndex(CODepthChartView& chart, int index) = 0;
    virtual std::string depthChartLabelOnYAxisForValue(CODepthChartView& chart, double value) = 0;
    virtual int depthChartOfDecimal(CODepthChartView& chart) = 0;
    virtual int depthChartOfVolDecimal(CODepthChartView& chart) = 0;

    // An empty optional differs from 0 here: a delegate that returns 0 gives a real base value,
    // one that keeps the default gives none.
    virtual std::optional<double> baseValueForYAxisInDepthChart(CODepthChartView&) { return std::nullopt; }
    virtual std::optional<double> incrementValueForYAxisInDepthChart(CODepthChartView&) { return std::nullopt; }
    virtual void didFinishDepthChartRefresh(CODepthChartView&) {}
    virtual std::optional<double> widthForYAxisLabelInDepthChart(CODepthChartView&) { return std::nullopt; }
    // Null plays the part that an empty optional plays for the number hooks.
    virtual std::shared_ptr<platform::UIView> depthChartTagView(CODepthChartView&, const COKDepthChartItem&) {
        return nullptr;
    }
    // Three answers are possible, true, false and no answer, so the caller has to test for a value
    // before it reads the bool.
    virtual std::optional<bool> depthChartOfNeedCalculateDepth(CODepthChartView&) { return std::nullopt; }
};

// The cumulative depth of an order book: bids and asks as two areas over a
// row of equal slots, a value grid, the end prices, and a press-and-hold
// selection of one entry.
class CODepthChartView : public platform::UIView, public platform::UIGestureRecognizerDelegate {
public:
    static std::shared_ptr<CODepthChartView> create(const platform::CGRect& frame = {});
    explicit CODepthChartView(const platform::CGRect& frame);

    static constexpr double kYAxisLabelWidth = 46;

    CODepthSideColor bidColor;
    CODepthSideColor askColor;
    std::shared_ptr<platform::UIFont> labelFont;
    std::shared_ptr<platform::UIColor> lineColor;
    std::shared_ptr<platform::UIColor> textColor;
    COYAxis yAxis;
    // Starts at 0, not at kYAxisLabelWidth; the constant does not reach this field until some code
    // assigns it.
    double yAxisLabelWidth = 0;
    int decimal = 2;
    int numDecimal = 4;
    COEdgeInsets padding;
    COYAxisShowPosition showYAxisLabel = COYAxisShowPosition::right;
    bool isInnerYAxis = false;
    COKDepthChartOnDirection bidChartOnDirection = COKDepthChartOnDirection::right;
    bool showXAxisLabel = true;
    // Weak, so the chart does not keep its delegate alive: the owner must hold it, and lock()
    // gives null once it is gone.
    std::weak_ptr<COKDepthChartDelegate> delegate;
    bool enableTap = true;
    COBorderWidth borderWidth{0.25, 0.25, 0.25, 0.25};
    double lineWidth = 0.5;
    int plotCount = 0;
    platform::CGPoint selectedPoint;
    bool enablePan = true;
    std::vector<COKDepthChartItemPtr> bidItems;
    std::vector<COKDepthChartItemPtr> askItems;
    bool showInfo = false;
    COChartEngineOptions options;

    const COKLineChartStylePtr& style() const { return style_; }
    void setStyle(const COKLineChartStylePtr& style);
    const COShapeLayerPtr& drawLayer() const { return drawLayer_; }
    const COShapeLayerPtr& selectedTagGraphslayer() const { return selectedTagGraphslayer_; }
    const COShapeLayerPtr& selectedTagCenterlayer() const { return selectedTagCenterlayer_; }
    const COShapeLayerPtr& selectedItemXLayer() const { return selectedItemXLayer_; }
    const COShapeLayerPtr& selectedItemYLayer() const { return selectedItemYLayer_; }
    const std::shared_ptr<platform::UITapGestureRecognizer>& tap() const { return tap_; }
    const std::shared_ptr<platform::UILongPressGestureRecognizer>& longPress() const { return longPress_; }
    // The entry the selection shows, when one is chosen.
    const COKDepthChartItemPtr& selectedItem() const { return selectedItem_; }

    void reloadData();
    void resetStyle(const COKLineChartStylePtr& style);
    void layoutSubviews() override;
    void removeDescribeLayer();
    void setSelectedIndexByPoint(platform::CGPoint point);
    double getLocalY(double value) const;
    // Takes the items as an argument instead of reading bidItems or askItems, because the drawn
    // order can be a reversed copy from drawnSides.
    std::shared_ptr<platform::CALayer> drawDepthChart(const std::vector<COKDepthChartItemPtr>& items,
                                                      std::size_t startIndex, const CODepthSideColor& color);

    void doTapAction(platform::UIGestureRecognizer& recognizer);
    void doLongAction(platform::UIGestureRecognizer& recognizer);
    bool shouldReceiveTouch(platform::UIGestureRecognizer& recognizer, const platform::UITouch& touch) override;

private:
    using Labels = std::vector<std::pair<platform::CGRect, std::string>>;
    void initUI();
    void resetData();
    void redraw();
    void removeLayerView();
    // The list is a non-const reference, so results can be written back into the caller's own
    // list.
    void computeDepthValue(std::vector<COKDepthChartItemPtr>& items, COKDepthChartItemType type);
    void drawChartFrame();
    void initXYAxis();
    // Hands back rectangles paired with texts, the same type that drawYAxisLabel accepts, so
    // placing labels and painting them are separate steps.
    Labels drawYAxis();
    void drawXAxis();
    Labels drawChart();
    void drawYAxisLabel(const Labels& labels);
    void drawXAxisLabel(const Labels& labels);
    // The sides in drawn order: the right layout draws and selects from
    // reversed copies, so the stored lists keep the delegate's order.
    std::pair<std::vector<COKDepthChartItemPtr>, std::vector<COKDepthChartItemPtr>> drawnSides() const;
    std::string priceText(double value) const;
    // These three take the item by reference, so the caller must have found an entry first; an
    // empty selectedItem_ cannot be passed on.
    void drawTagGraph(platform::CGPoint point, const COKDepthChartItem& item);
    void drawItemInfoX(platform::CGPoint point, const COKDepthChartItem& item);
    void drawItemInfoY(platform::CGPoint point, const COKDepthChartItem& item);

    COKLineChartStylePtr style_;
    COShapeLayerPtr drawLayer_;
    COShapeLayerPtr selectedTagGraphslayer_;
    COShapeLayerPtr selectedTagCenterlayer_;
    COShapeLayerPtr selectedItemXLayer_;
    COShapeLayerPtr selectedItemYLayer_;
    COKDepthChartItemPtr selectedItem_;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_;
    std::shared_ptr<platform::UILongPressGestureRecognizer> longPress_;
};

}  // namespace Swap
