/*
 * Draws a percentage ring from sublayers that outlive a single draw: the text and grey ring are
 * made once and kept, while the arc is replaced. A layout pass resizes the kept layers in place
 * and then requests a redraw, which builds the arc for the new size. The fields `progress` and
 * `textColor` are plain, so writing them changes nothing on screen until the next draw.
 */
#include "swap/ui/EXCircleProgressView.hpp"

#include <cmath>
#include <numbers>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Swap {

std::shared_ptr<EXCircleProgressView> EXCircleProgressView::create(const platform::CGRect& frame) {
    return std::make_shared<EXCircleProgressView>(frame);
}

EXCircleProgressView::EXCircleProgressView(const platform::CGRect& frame)
    : platform::UIView(frame), textColor(Keelbase::ThemekLine::up()) {}

std::string EXCircleProgressView::progressText(platform::CGFloat progress) {
    // 99.9 becomes "99%", so "100%" does not appear before the order is fully there.
    const auto whole = static_cast<long long>(std::trunc(progress));
    return std::to_string(whole) + "%";
}

platform::CGFloat EXCircleProgressView::ringRadius() const {
    // The stroke is centred on the path: a width of 40 gives radius 15.6 and an outer edge at
    // 17.8, inside the view.
    return bounds().size.width / 2 - kLineWidth;
}

std::shared_ptr<platform::CAShapeLayer> EXCircleProgressView::createLayer(
    const std::shared_ptr<platform::UIColor>& color, platform::CGFloat percent) const {
    auto ring = platform::CAShapeLayer::layer();
    ring->setLineWidth(kLineWidth);
    ring->setStrokeColor(color);
    ring->setFillColor(platform::UIColor::clearColor());
    const auto b = bounds();
    const double start = -std::numbers::pi / 2;
    // Angles start at -pi/2, twelve o'clock. 25 percent ends at 0, three o'clock; 100 percent
    // closes the circle.
    auto path = platform::UIBezierPath::bezierPathWithArcCenter(
        {b.size.width / 2, b.size.height / 2}, ringRadius(), start, percent * 2 * std::numbers::pi / 100 + start, true);
    ring->setPath(path->cgPath());
    return ring;
}

void EXCircleProgressView::placeText() {
    // Layout can run before the first draw has made the text layer.
    if (!textLayer) return;
    const auto b = bounds();
    textLayer->setFrame({(b.size.width - kTextWidth) / 2, (b.size.height - kTextHeight) / 2, kTextWidth, kTextHeight});
}

// The first draw may come before the view has its final size; each layout
// sizes the ring and the text again, so neither keeps a stale size.
void EXCircleProgressView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    placeText();
    if (staticLayer) {
        // This ring is built for its path alone; the layer already on screen keeps its place below
        // the arc.
        auto ring = createLayer(Keelbase::ThemeView::card2(), 100);
        staticLayer->setPath(ring->path());
    }
    setNeedsDisplay();
}

void EXCircleProgressView::draw(const platform::CGRect&) {
    const std::string text = progressText(progress);
    if (textLayer) {
        textLayer->setString(text);
        textLayer->setForegroundColor(textColor);
    } else {
        textLayer = platform::CATextLayer::layer();
        textLayer->setString(text);
        const auto font = Keelbase::ThemeFont::SecondaryRegular();
        textLayer->setFont(font);
        // A text layer takes its size from this property, not from the font object.
        textLayer->setFontSize(font->pointSize());
        // Without the screen's scale the text would be rendered at 1x and look blurred on denser
        // screens.
        textLayer->setContentsScale(platform::UIScreen::mainScreen().scale());
        textLayer->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
        textLayer->setBackgroundColor(Keelbase::ThemeView::bg());
        textLayer->setForegroundColor(textColor);
        placeText();
        layer()->addSublayer(textLayer);
    }
    if (!staticLayer) {
        staticLayer = createLayer(Keelbase::ThemeView::card2(), 100);
        layer()->addSublayer(staticLayer);
    }
    // The old arc must go first, or a shrinking progress would still show the longer arc beneath.
    if (arcLayer) arcLayer->removeFromSuperlayer();
    arcLayer = createLayer(textColor, progress);
    layer()->addSublayer(arcLayer);
}

}  // namespace Swap
