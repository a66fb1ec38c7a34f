#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COChartEngineOptions.hpp"
#include "swap/chart/COKLineChartStyle.hpp"
#include "swap/chart/COSection.hpp"

namespace platform {
class UILabel;
class UIImage;
class NSAttributedString;
class UIImpactFeedbackGenerator;
}  // namespace platform

namespace Swap {

class COKLineChartView;
class COChartNowMarker;
class COHorizontalXLineView;
class COSelectedYAxisLabel;
class COPanDirectionGestureRecognizer;
class CODeceleration;

enum class COChartViewScrollPosition { top, end, none };
enum class COChartSelectedPosition { free, onClosePrice };

// The chart's data source and listener. The first three are required; the
// others answer "nothing" (std::nullopt, null) by default, which the chart
// takes as a delegate that does not implement them.
class COKLineChartDelegate {
public:
    virtual ~COKLineChartDelegate() = default;
    virtual int numberOfPointsInKLineChart(COKLineChartView& chart) = 0;
    virtual COChartItemPtr kLineChartValueForPointAtIndex(COKLineChartView& chart, int index) = 0;
    virtual std::string kLineChartLabelOnYAxisForValue(COKLineChartView& chart, double value, int atIndex,
                                                       COSection& section) = 0;

    // Every point at once into `points`, which holds the chart's points of
    // the last reload for the host to fill again in place. False, the
    // default, has the chart ask for the points one by one.
    virtual bool kLineChartFillPoints(COKLineChartView&, COChartItems& /*points*/) { return false; }
    virtual std::optional<std::string> kLineChartLabelOnXAxisForIndex(COKLineChartView&, int) { return std::nullopt; }
    virtual void didFinishKLineChartRefresh(COKLineChartView&) {}
    virtual std::optional<int> kLineChartDecimalAt(COKLineChartView&, int) { return std::nullopt; }
    virtual std::optional<double> widthForYAxisLabelInKLineChart(COKLineChartView&) { return std::nullopt; }
    virtual void kLineChartDidSelectAt(COKLineChartView&, int, const COChartItemPtr&) {}
    virtual std::optional<double> heightForXAxisInKLineChart(COKLineChartView&) { return std::nullopt; }
    virtual std::optional<int> initRangeInKLineChart(COKLineChartView&) { return std::nullopt; }
    virtual void kLineChartViewOfYAxis(COKLineChartView&, platform::UILabel& /*xLabel*/,
                                       platform::UILabel& /*yLabel*/) {}
    virtual std::shared_ptr<platform::UIView> kLineChartViewForHeaderInSection(COKLineChartView&, int) {
        return nullptr;
    }
    virtual std::shared_ptr<platform::NSAttributedString> kLineChartTitleForHeaderInSection(COKLineChartView&,
                                                                                            COSection&, int,
                                                                                            const COChartItemPtr&) {
        return nullptr;
    }
    virtual void kLineChartDidFlipPageSeries(COKLineChartView&, COSection&, COSeries&, int) {}
    virtual void kLineChartScrolled() {}
    virtual void kLineChartPinched() {}
    virtual void kLinePrePage() {}
};

// The K-line chart: a window of consecutive points over stacked sections,
// redrawn from scratch as layers on every change, with pan, pinch, tap and
// long-press selection.
class COKLineChartView : public platform::UIView, public platform::UIGestureRecognizerDelegate {
public:
    static std::shared_ptr<COKLineChartView> create(const platform::CGRect& frame = {});
    explicit COKLineChartView(const platform::CGRect& frame);
    ~COKLineChartView() override;

    static constexpr int kMinRange = 13;
    static constexpr int kMaxRange = 133;
    static constexpr double kYAxisLabelWidth = 50;
    static constexpr double kXAxisHegiht = 16;
    static constexpr int kPageSize = 300;

    std::shared_ptr<platform::UIFont> labelFont;
    std::shared_ptr<platform::UIColor> lineColor;
    std::shared_ptr<platform::UIColor> textColor;
    int xAxisPerInterval = 5;
    double yAxisLabelWidth = 0;
    std::vector<COChartAlgorithmPtr> handlerOfAlgorithms;
    COEdgeInsets padding;
    COYAxisShowPosition showYAxisLabel = COYAxisShowPosition::right;
    bool isInnerYAxis = false;
    COChartSelectedPosition selectedPosition = COChartSelectedPosition::free;
    std::weak_ptr<COKLineChartDelegate> delegate;
    std::vector<COSectionPtr> sections;
    int selectedIndex = -1;
    COChartViewScrollPosition scrollToPosition = COChartViewScrollPosition::none;
    platform::CGPoint selectedPoint;
    int minDataCount = 41;
    double normalPlotWidth = 10;
    bool enablePinch = true;
    bool enablePan = true;
    int showXAxisOnSection = -1;
    bool showXAxisLabel = true;
    bool isShowAll = false;
    COBorderWidth borderWidth{0.25, 0.25, 0.25, 0.25};
    double lineWidth = 0.5;
    int plotCount = 0;
    int rangeFrom = 0;
    int rangeTo = 0;
    int range = 40;
    int oneScreenCount = 33;
    platform::CGSize labelSize{40, 16};
    COChartItems datas;
    // Names the list in `datas`: it changes when other points or the same
    // in other places stand there, and is unique among all charts.
    std::uint64_t pointsGeneration = 0;
    std::shared_ptr<platform::UIColor> selectedBGColor;
    std::shared_ptr<platform::UIColor> selectedTextColor;
    // The latest price, which the now marker shows; hosts set it by `takeNowPrice`.
    double nowValue = 0;
    double macdBarMultiplier = 2;
    COChartEngineOptions options;

    bool enableTap() const { return enableTap_; }
    void setEnableTap(bool enable);
    bool showSelection() const { return showSelection_; }
    void setShowSelection(bool show);
    const COKLineChartStylePtr& style() const { return style_; }
    void setStyle(const COKLineChartStylePtr& style);

    // Parts of the view the cross-hair and marker use.
    const std::shared_ptr<platform::UIView>& verticalLineView() const { return verticalLineView_; }
    const std::shared_ptr<COHorizontalXLineView>& horizontalLineView() const { return horizontalLineView_; }
    const std::shared_ptr<platform::UILabel>& selectedXAxisLabel() const { return selectedXAxisLabel_; }
    const std::shared_ptr<COSelectedYAxisLabel>& selectedYAxisLabel() const { return selectedYAxisLabel_; }
    const std::shared_ptr<platform::UIView>& sightView() const { return sightView_; }
    const std::shared_ptr<COChartNowMarker>& nowLineView() const { return nowLineView_; }
    const std::shared_ptr<platform::UILabel>& nowValueLabel();
    const COShapeLayerPtr& drawLayer() const { return drawLayer_; }
    const std::shared_ptr<COPanDirectionGestureRecognizer>& pan() const { return pan_; }
    const std::shared_ptr<platform::UIPinchGestureRecognizer>& pinch() const { return pinch_; }
    const std::shared_ptr<platform::UITapGestureRecognizer>& tap() const { return tap_; }
    const std::shared_ptr<platform::UILongPressGestureRecognizer>& longPress() const { return longPress_; }
    bool isDecelerating() const;

    void reloadData(COChartViewScrollPosition toPosition = COChartViewScrollPosition::none, bool resetData = true);
    void reloadPreData();
    void resetStyle(const COKLineChartStylePtr& style);
    void setSerie(bool hidden, const std::string& by, int inSection = -1);
    void setSection(bool hidden, const std::string& byKey);
    void setSection(bool hidden, int byIndex);
    void setHeader(const COTitleLine& titles, int inSection);
    void addSeries(const COSeriesPtr& series, int inSection);
    void removeSeries(const std::string& key, int inSection);
    void moveChart(int by, bool direction);
    void zoomChart(int by, bool enlarge);
    void setSelectedIndexByPoint(platform::CGPoint point);
    void setSelectedIndexByIndex(int index);
    std::shared_ptr<platform::UIImage> image();
    std::pair<int, COSectionPtr> getSectionByTouchPoint(platform::CGPoint point) const;
    COSectionPtr getSecionWhichShowXAxis() const;

    // The drawing pass in its steps; hosts of the contract screens call them.
    void redraw();
    // Takes a close as a reply or frame writes it as the latest price. A close
    // that is no price a chart can draw (no whole number, past a double or a
    // figure's digits, below zero) leaves the marker where it was: drawn from
    // it, the marker would sit at the top or bottom with no figure in it.
    // Whether the close was a price.
    bool takeNowPrice(std::string_view close);
    void resetData();
    void removeLayerView();
    bool initChart();
    void buildSections(const std::function<void(COSection&, int)>& drawSection);
    // An axis label: where it stands, its text, and, on the Y axis, the
    // text's width as measured when placed, which setting it needs again.
    struct AxisLabel {
        platform::CGRect rect;
        std::string text;
        double textWidth = 0;
    };
    using XLabels = std::vector<AxisLabel>;
    void drawXAxisLabel(COSection& section, const XLabels& labels);

    void layoutSubviews() override;

    // Gesture handlers.
    void doPanAction(platform::UIGestureRecognizer& recognizer);
    void doTapAction(platform::UIGestureRecognizer& recognizer);
    void doPinchAction(platform::UIGestureRecognizer& recognizer);
    void doLongPressAction(platform::UIGestureRecognizer& recognizer);
    bool shouldReceiveTouch(platform::UIGestureRecognizer& recognizer, const platform::UITouch& touch) override;
    bool shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer& recognizer,
                                           platform::UIGestureRecognizer& other) override;

    // Number of light impacts played by selection (the platform's haptics stand-in).
    int impactCount() const { return impacts_; }

private:
    // The selection's labels in the selection's colours, and its value on the
    // Y axis at `y` of a section's frame.
    void styleSelectionLabels();
    void placeSelectedValue(const platform::CGRect& frame, double y, const std::string& text);
    void initUI();
    void resetPoints();
    void drawSectionStep(COSection& section, int position);
    void drawSection(COSection& section);
    // The first opaque fill at or under the chart: what its see-through panes show.
    std::shared_ptr<platform::UIColor> surfaceShown() const;
    XLabels drawXLineAxis(COSection& section);
    XLabels drawYAxis(COSection& section);
    void drawYAxisLabel(const XLabels& labels);
    void drawLogo(COSection& section);
    void drawChart(COSection& section);
    XLabels drawXAxis(COSection& section, XLabels underPoints);
    void drawNow(COSection& section);
    void drawNightGradient(const platform::CGRect& frame);
    std::string xLabelText(int index);
    // An x-axis text of this pass and its size, asked of the delegate once.
    struct PassXLabel {
        int index = 0;
        std::string text;
        platform::CGSize size;
    };
    const PassXLabel& passXLabel(int index);
    std::vector<PassXLabel> passXLabels_;
    double plotWidth(const COSection& section) const;
    COSectionPtr firstVisibleSection() const;
    void startDeceleration(platform::CGPoint velocity);
    void decelerationStep(double x);
    std::shared_ptr<COKLineChartView> self();

    bool enableTap_ = true;
    bool showSelection_ = true;
    COKLineChartStylePtr style_;
    std::shared_ptr<platform::UIView> verticalLineView_;
    std::shared_ptr<COHorizontalXLineView> horizontalLineView_;
    std::shared_ptr<platform::UILabel> selectedXAxisLabel_;
    std::shared_ptr<COSelectedYAxisLabel> selectedYAxisLabel_;
    std::shared_ptr<platform::UIView> sightView_;
    std::shared_ptr<COPanDirectionGestureRecognizer> pan_;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_;
    std::shared_ptr<platform::UIPinchGestureRecognizer> pinch_;
    std::shared_ptr<platform::UILongPressGestureRecognizer> longPress_;
    std::shared_ptr<CODeceleration> deceleration_;
    double decelerationStartX_ = 0;
    double decelerationPlotWidth_ = 0;
    COShapeLayerPtr drawLayer_;
    std::shared_ptr<COChartNowMarker> nowLineView_;
    void installNowMarker();
    std::shared_ptr<platform::UILabel> nowValueLabel_;
    XLabels pendingXLabels_;
    // The layers of the last pass by the place that draws them, taken again
    // by the next pass; `placed_` are the draw layer's sublayers of a pass.
    struct LayerPools {
        COLayerPool<COShapeLayer> backgrounds, borders, gridContainers, gridLines, referenceLines, dashes,
            labelContainers;
        COLayerPool<COTextLayer> yLabels, xLabels;
        COLayerPool<COImageLayer> logos;
        COLayerPool<platform::CAGradientLayer> gradients;
        void begin();
    };
    LayerPools pools_;
    std::vector<std::shared_ptr<platform::CALayer>> placed_, gridPlaced_, labelsPlaced_, seriesPlaced_,
        sectionPlaced_;
    // The y axis's labels of the section drawn last, which the price's tag may lie over.
    std::vector<std::shared_ptr<platform::CALayer>> yLabelsPlaced_;
    void hideYLabelsUnder(const platform::CGRect& tag);
    // The axes' labels the selected point's time and value lie over are left
    // out while they show; the others are shown.
    void hideLabelsUnderSelection();
    // The y axis's tick values and which of its labels are kept, taken again by each pass.
    std::vector<double> tickValues_;
    std::vector<char> keptLabels_;
    // Where a pass builds its paths, traded with the layers' own (chartSetPath).
    platform::CGPath scratchPath_;
    // The list last named by `pointsGeneration`, and how it came from the one before.
    COChartItems sharedPoints_;
    COPointsChange pointsChange_;
    // Puts the pass's layers in the draw layer, unless they are there already.
    void placeLayers();
    std::string nowLabelText_;
    double nowLabelWidth_ = 0;
    int impacts_ = 0;
    bool uiReady_ = false;
};

// The vertical column of the cross-hair: a soft gradient, faded.
class COHorizontalXLineView : public platform::UIView {
public:
    static std::shared_ptr<COHorizontalXLineView> create();
    COHorizontalXLineView();
    void setHidden(bool hidden);
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CALayer> gradient_;
};

// The value tag of the cross-hair, pointing left at the price.
class COSelectedYAxisLabel : public platform::UIView {
public:
    static std::shared_ptr<COSelectedYAxisLabel> create(const platform::CGRect& frame = {});
    explicit COSelectedYAxisLabel(const platform::CGRect& frame);
    double topInset = 0, bottomInset = 0, leftInset = 12, rightInset = 0;
    std::shared_ptr<platform::UILabel> indexLabel;
    std::shared_ptr<platform::UIColor> fillcolor;
    void draw(const platform::CGRect& rect) override;
    void layoutSubviews() override;
};

// A pan recogniser that gives way when the finger moves mostly across its direction.
class COPanDirectionGestureRecognizer : public platform::UIPanGestureRecognizer {
public:
    enum class PanDirection { vertical, horizontal };
    COPanDirectionGestureRecognizer(PanDirection direction, Action action)
        : platform::UIPanGestureRecognizer(std::move(action)), direction(direction) {}
    PanDirection direction;
    void touchesMoved(const platform::UITouchSet& touches, const platform::UIEvent& event) override;
};

}  // namespace Swap
