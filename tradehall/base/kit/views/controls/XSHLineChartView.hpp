#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A sparkline: a thin line through a short series with a gradient fill under
// it that fades into the background. No axes, labels or interaction.
class XSHLineChartView : public platform::UIView {
public:
    static std::shared_ptr<XSHLineChartView> create(const platform::CGRect& frame = {});
    explicit XSHLineChartView(const platform::CGRect& frame);

    platform::CAGradientLayerPtr granLayer;
    platform::CAShapeLayerPtr maskLayer;
    platform::CAShapeLayerPtr shapeLayer;

    // Builds the three layers with the default colours at the current bounds.
    virtual void setupLayers();
    // Draws the series: `xs` gives only the number of points, `ys` the values.
    // The range comes from the data, so the largest value touches the top edge
    // and the smallest the bottom one; a flat series lies across the middle.
    virtual void drawLine(const std::vector<double>& xs, const std::vector<double>& ys);
    // After the owner has sized the view.
    virtual void resetLayers();
    virtual void setLineColor(const std::shared_ptr<platform::UIColor>& color);

private:
    void attachLayers();
};

}  // namespace Tradehall
