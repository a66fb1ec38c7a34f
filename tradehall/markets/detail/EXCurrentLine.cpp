/*
 * Builds the marker as a dashed line across its full width with a bordered box on top that holds
 * the value, an arrow and a button. create makes the views first and then styles them through the
 * weak outlets, which the view tree keeps alive. Frames and the dash path depend on the marker's
 * size, so they are set in layoutSubviews.
 */
#include "tradehall/markets/detail/EXCurrentLine.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

// Use this instead of the bare constructor, which adds no content: layoutSubviews reads dashLine_
// unchecked and expects its dash layer to exist.
std::shared_ptr<EXCurrentLine> EXCurrentLine::create() {
    auto line = std::make_shared<EXCurrentLine>();
    line->loadContent();
    line->onCreate();
    return line;
}

EXCurrentLine::EXCurrentLine() : Swap::COChartNowMarker(platform::CGRect{}) {}

void EXCurrentLine::loadContent() {
    dashLine_ = platform::UIView::create();
    auto dash = platform::CAShapeLayer::layer();
    dash->setStrokeColor(klineColor("kline.labelcolorMedium"));
    // The path is an open line, so only the stroke should draw.
    dash->setFillColor(nullptr);
    dash->setLineWidth(0.5);
    dash->setLineDashPattern({3, 3});
    dashLine_->layer()->addSublayer(dash);
    // Added before the box, so the box covers the dashes behind it.
    addSubview(dashLine_);

    auto container = platform::UIView::create();
    container->layer()->setBorderWidth(0.5);
    container->layer()->setCornerRadius(6);
    container->setClipsToBounds(true);
    addSubview(container);
    // The outlet is weak; the parent's subview list is what keeps the view once this local pointer
    // is gone. The same goes for the label, arrow and button.
    containerView = container;

    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::MinimumRegular());
    label->setTextAlignment(platform::NSTextAlignment::right);
    container->addSubview(label);
    valueLabelOutlet = label;

    auto arrow = platform::UIImageView::create();
    arrow->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    container->addSubview(arrow);
    arrowImageView = arrow;

    // Over the whole box, so a tap anywhere on it goes back to the newest bars.
    auto button = platform::UIButton::create();
    // Added last to lie above the label and the arrow and receive their touches.
    container->addSubview(button);
    actionButtonOutlet = button;
}

void EXCurrentLine::onCreate() {
    if (auto container = containerView.lock()) {
        container->layer()->setBorderColor(klineColor("kline.viewbgIcon"));
        container->setBackgroundColor(klineColor("kline.viewbg"));
    }
    if (auto arrow = arrowImageView.lock()) arrow->setImage(Keelbase::UIImageTheme::themeImageNamed("right"));
    if (auto label = valueLabel()) label->setTextColor(klineColor("kline.labelcolorMedium"));
}

void EXCurrentLine::layoutSubviews() {
    Swap::COChartNowMarker::layoutSubviews();
    const auto b = bounds();
    // The box keeps 50 free on its right: at a width of 375 it starts at 241 and ends at 325.
    // Below 134 it stays at the left edge.
    const double boxX = std::max(0.0, b.width() - kBoxWidth - 50);
    dashLine_->setFrame({0, b.height() / 2, b.width(), 1});
    // The dash is the first sublayer, added in loadContent. Its path is in dashLine_'s own
    // coordinates, hence y 0.
    if (auto dash = std::dynamic_pointer_cast<platform::CAShapeLayer>(dashLine_->layer()->sublayers().front())) {
        platform::CGPath path;
        path.moveTo({0, 0});
        path.addLineTo({b.width(), 0});
        dash->setPath(path);
    }
    auto container = containerView.lock();
    if (!container) return;
    container->setFrame({boxX, 0, kBoxWidth, b.height()});
    // The label ends at 70 and the arrow takes 72 to 80 of the box's 84, so the two never overlap.
    if (auto label = valueLabel()) label->setFrame({2, 0, kBoxWidth - 16, b.height()});
    if (auto arrow = arrowImageView.lock()) arrow->setFrame({kBoxWidth - 12, (b.height() - 8) / 2, 8, 8});
    if (auto button = actionButton()) button->setFrame({0, 0, kBoxWidth, b.height()});
}

}  // namespace Tradehall
