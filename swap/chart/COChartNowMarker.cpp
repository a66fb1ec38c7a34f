/*
 * Draws a price marker as a dashed line on the left and a fixed-width box on the right that holds
 * a label under a button. create() makes the object and then runs build(), which adds the
 * subviews; the constructor only passes on an empty frame. layoutSubviews places the parts from
 * the current bounds and needs build() to have run.
 */
#include "swap/chart/COChartNowMarker.hpp"

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

std::shared_ptr<EXSCurrentLine> EXSCurrentLine::create() {
    auto line = std::make_shared<EXSCurrentLine>();
    line->build();
    return line;
}

EXSCurrentLine::EXSCurrentLine() : COChartNowMarker(platform::CGRect{}) {}

void EXSCurrentLine::build() {
    dashLine_ = platform::UIView::create();
    auto dash = platform::CAShapeLayer::layer();
    dash->setStrokeColor(chartThemeColor("kline.viewhighlight"));
    dash->setFillColor(nullptr);
    dash->setLineWidth(1);
    dash->setLineDashPattern({3, 3});
    dashLine_->layer()->addSublayer(dash);
    addSubview(dashLine_);
    container_ = platform::UIView::create();
    // The price reads in the label colour on the card, as the highlight
    // yellow on the light chart does not.
    container_->setBackgroundColor(appThemeColor("view.card2"));
    container_->layer()->setBorderWidth(0.5);
    container_->layer()->setBorderColor(appThemeColor("view.card2"));
    container_->layer()->setCornerRadius(2);
    addSubview(container_);
    auto label = platform::UILabel::create();
    label->setFont(chartMinimumRegularFont());
    label->setTextColor(chartThemeColor("kline.labelcolorMedium"));
    label->setTextAlignment(platform::NSTextAlignment::center);
    container_->addSubview(label);
    // Only a weak reference is kept; the container holds the label from here on.
    valueLabel_ = label;
    // Added after the label and given the same frame, so the whole box takes the tap.
    auto button = platform::UIButton::create();
    container_->addSubview(button);
    actionButton_ = button;
}

void EXSCurrentLine::layoutSubviews() {
    const auto b = bounds();
    // At a width of 300 the line runs from 0 to 224 and the box from 224 to 296.
    const double boxWidth = 76;
    dashLine_->setFrame({0, b.height() / 2, b.width() - boxWidth, 1});
    // build() put the dash layer in first, so front() finds it.
    if (auto dash = std::dynamic_pointer_cast<platform::CAShapeLayer>(dashLine_->layer()->sublayers().front())) {
        platform::CGPath path;
        path.moveTo({0, 0});
        path.addLineTo({b.width() - boxWidth, 0});
        dash->setPath(path);
    }
    container_->setFrame({b.width() - boxWidth, 0, boxWidth - 4, b.height()});
    if (auto label = valueLabel()) label->setFrame({0, 0, boxWidth - 4, b.height()});
    if (auto button = actionButton()) button->setFrame({0, 0, boxWidth - 4, b.height()});
}

}  // namespace Swap
