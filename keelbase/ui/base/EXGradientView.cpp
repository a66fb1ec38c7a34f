/*
 * Builds a view whose own layer is a gradient layer and passes each property read or write through
 * to it. No gradient state is kept in the view, so the layer is the one source of truth. A helper
 * prepares the layer with its defaults before the base view takes it, and each setter here asks
 * for a redraw after writing. The view can also be rendered into an image that serves as a pattern
 * colour.
 */
#include "keelbase/ui/base/EXGradientView.hpp"

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

namespace {

// The defaults every gradient view starts from, read in the current colour mode.
std::shared_ptr<platform::CAGradientLayer> defaultLayer() {
    auto layer = platform::CAGradientLayer::layer();
    layer->setType(platform::CAGradientLayerType::axial);
    layer->setStartPoint({0, 0});
    layer->setEndPoint({1, 1});
    if (auto colors = UIColorEx().defaultColors()) layer->setColors(*colors);
    return layer;
}

}  // namespace

std::shared_ptr<EXGradientView> EXGradientView::create(const platform::CGRect& frame) {
    return std::make_shared<EXGradientView>(frame);
}

EXGradientView::EXGradientView(const platform::CGRect& frame) : platform::UIView(frame, defaultLayer()) {}

std::shared_ptr<platform::CAGradientLayer> EXGradientView::gradientLayer() const {
    // The unchecked cast holds because the constructor hands the base view a gradient layer.
    return std::static_pointer_cast<platform::CAGradientLayer>(layer());
}

std::optional<std::vector<std::shared_ptr<platform::UIColor>>> EXGradientView::colors() const {
    const auto& colors = gradientLayer()->colors();
    if (colors.empty()) return std::nullopt;
    for (const auto& c : colors) {
        // One null entry makes the whole list count as missing, so a caller that gets a list can
        // use each colour without a check.
        if (!c) return std::nullopt;
    }
    return colors;
}

void EXGradientView::setColors(const std::optional<std::vector<std::shared_ptr<platform::UIColor>>>& colors) {
    // No value is stored as an empty list, which colors() reads back as no value.
    gradientLayer()->setColors(colors ? *colors : std::vector<std::shared_ptr<platform::UIColor>>{});
    setNeedsDisplay();
}

std::optional<std::vector<platform::CGFloat>> EXGradientView::locations() const {
    const auto& locations = gradientLayer()->locations();
    if (locations.empty()) return std::nullopt;
    return locations;
}

void EXGradientView::setLocations(const std::optional<std::vector<platform::CGFloat>>& locations) {
    gradientLayer()->setLocations(locations ? *locations : std::vector<platform::CGFloat>{});
    setNeedsDisplay();
}

platform::CGPoint EXGradientView::startPoint() const {
    return gradientLayer()->startPoint();
}
void EXGradientView::setStartPoint(platform::CGPoint point) {
    gradientLayer()->setStartPoint(point);
    setNeedsDisplay();
}
platform::CGPoint EXGradientView::endPoint() const {
    return gradientLayer()->endPoint();
}
void EXGradientView::setEndPoint(platform::CGPoint point) {
    gradientLayer()->setEndPoint(point);
    setNeedsDisplay();
}
platform::CAGradientLayerType EXGradientView::type() const {
    return gradientLayer()->type();
}
void EXGradientView::setType(platform::CAGradientLayerType type) {
    gradientLayer()->setType(type);
    setNeedsDisplay();
}

std::shared_ptr<platform::UIColor> EXGradientView::snapshotColor() {
    const platform::CGRect b = bounds();
    auto context = platform::CGContext::createBitmap(b.size, platform::UIScreen::mainScreen().scale(), false);
    if (!context) return nullptr;
    // UIKit drawing goes to the current context, so the push must come before the drawing, and the
    // pop must follow it to give the caller back its own context.
    platform::UIGraphicsPushContext(context);
    drawViewHierarchyInRect(b, false);
    platform::UIGraphicsPopContext();
    auto image = context->makeImage();
    if (!image) return nullptr;
    return platform::UIColor::colorWithPatternImage(image);
}

}  // namespace Keelbase
