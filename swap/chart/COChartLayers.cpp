/*
 * Formats, measures and updates what the chart shows while avoiding work that would change
 * nothing. The setters compare a layer's present value with the new one and write only on a
 * difference, so layers kept from one redraw to the next stay untouched. Measured text sizes are
 * remembered in a table reached through the current AppContext. Sublayer lists are compared as a
 * whole, and a list that differs is installed by replacing its container.
 */
#include "swap/chart/COChartLayers.hpp"

#include <unordered_map>

#include "platform/core/AppContext.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

namespace {

struct COChartTextSizes {
    std::unordered_map<std::string, platform::CGSize> sizes;
    // The key of each lookup is built here, keeping its storage between calls.
    std::string key;
};

}  // namespace

// Each byte is shifted down, masked and divided by 255: 0xFF8000 gives red 1, green 128/255 (about
// 0.502) and blue 0.
std::shared_ptr<platform::UIColor> ch_newHex(std::uint32_t hex, float alpha) {
    return platform::UIColor::colorWithRed(((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0,
                                           (hex & 0xFF) / 255.0, alpha);
}

// A digit count of 0 acts like none at all: 5 with maxF 0 stays "5.0" and is not cut to "5".
std::string ch_newtoString(double value, std::optional<int> maxF) {
    const std::string text = platform::NumberText::description(value);
    if (!maxF || *maxF == 0) return text;
    return chartDecimalString1(platform::NumberText::plainDecimal(text), *maxF);
}

platform::CGSize ch_newSizeWithConstrained(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                                           platform::CGSize constraint) {
    if (text.empty()) return {};
    // Every redraw measures the same few labels again; layouts are costly.
    auto& table = platform::AppContext::current().get<COChartTextSizes>();
    auto* cache = &table.sizes;
    // The sizes go in as their bytes: formatting them cost more than the lookup.
    std::string& key = table.key;
    const double numbers[] = {font ? font->pointSize() : 0.0, constraint.width, constraint.height};
    key.clear();
    if (font) key += font->fontName();
    // The separator ends the font name. The numbers after it have a fixed length, so the text
    // behind them needs no separator of its own.
    key.push_back('\x1f');
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key += text;
    if (const auto it = cache->find(key); it != cache->end()) return it->second;
    platform::NSTextAttributes attributes;
    attributes.font = font;
    const auto rect =
        platform::boundingRectWithSize(text, constraint, platform::NSStringDrawingUsesLineFragmentOrigin, attributes);
    // A full table is dropped whole, which bounds its memory. The key lives outside the map, so it
    // survives the clear, and emplace copies it.
    if (cache->size() >= 4096) cache->clear();
    cache->emplace(key, rect.size);
    return rect.size;
}

void COTextLayer::setChartText(const std::string& text, const std::shared_ptr<platform::UIColor>& color,
                               const std::shared_ptr<platform::UIFont>& font) {
    // Colour and font are compared as pointers, so an equal colour in another object counts as a
    // change. Checking attributedString() against the kept one notices a string that was set on
    // the layer by another route.
    if (chartTextShown_ && attributedString() == chartTextShown_ && text == chartText_ && color == chartTextColor_ &&
        font == chartTextFont_)
        return;
    chartText_ = text;
    chartTextColor_ = color;
    chartTextFont_ = font;
    chartTextShown_ = chartText(text, color, font);
    setAttributedString(chartTextShown_);
}

// Either way the caller's path ends up empty, exchanged or cleared. Drawing loops rely on that to
// build the next shape in the same object.
void chartSetPath(platform::CAShapeLayer& layer, platform::CGPath& path) {
    if (!layer.path() || !(*layer.path() == path))
        layer.exchangePath(path);
    else
        path.clear();
}

// A named rvalue reference is an lvalue, so this calls the overload above and does not recurse.
void chartSetPath(platform::CAShapeLayer& layer, platform::CGPath&& path) {
    chartSetPath(layer, path);
}

void chartSetStrokeColor(platform::CAShapeLayer& layer, const std::shared_ptr<platform::UIColor>& color) {
    if (layer.strokeColor() != color) layer.setStrokeColor(color);
}

void chartSetFillColor(platform::CAShapeLayer& layer, const std::shared_ptr<platform::UIColor>& color) {
    if (layer.fillColor() != color) layer.setFillColor(color);
}

void chartSetLineWidth(platform::CAShapeLayer& layer, double width) {
    if (layer.lineWidth() != width) layer.setLineWidth(width);
}

void chartSetFrame(platform::CALayer& layer, const platform::CGRect& frame) {
    if (!(layer.frame() == frame)) layer.setFrame(frame);
}

void chartPlaceSublayers(COShapeLayerPtr& container, const std::vector<std::shared_ptr<platform::CALayer>>& layers) {
    // Identity and order both count: the same layers in another order rebuild the container.
    // Properties set on the old container itself, such as a frame, do not move to the fresh one.
    if (container->sublayers() == layers) return;
    auto fresh = COShapeLayer::layer();
    // This has to run while `container` still names the old layer, since the superlayer is found
    // through it. A container without a superlayer is just exchanged in the caller's pointer.
    if (auto parent = container->superlayer()) parent->replaceSublayer(container, fresh);
    // Dropping the old container first leaves the layers without a superlayer to search.
    container = fresh;
    for (const auto& layer : layers) container->addSublayer(layer);
}

void COImageLayer::drawInContext(platform::CGContext& context) {
    if (!contents) return;
    const auto size = contents->size();
    context.drawImage(contents, {0, 0, size.width, size.height});
}

// The union matters when the image is the larger: bounds of 50 by 50 at the origin and an 80 by 60
// image give 80 by 60.
platform::CGRect COImageLayer::drawingBounds() const {
    if (!contents) return bounds();
    const auto size = contents->size();
    return bounds().unionWith({0, 0, size.width, size.height});
}

std::size_t ch_newlength(std::string_view text) {
    return platform::TextUnits::graphemeCount(text);
}

std::string ch_newGetTimeByStamp(std::int64_t timestamp, const std::string& format) {
    if (timestamp == 0) return {};
    return platform::DateFormatter(format).string(static_cast<double>(timestamp));
}

double chartScreenScale() {
    return platform::UIScreen::mainScreen().scale();
}

std::shared_ptr<platform::NSAttributedString> chartText(const std::string& text,
                                                        const std::shared_ptr<platform::UIColor>& color,
                                                        const std::shared_ptr<platform::UIFont>& font) {
    platform::NSTextAttributes attributes;
    attributes.foregroundColor = color;
    attributes.font = font;
    return platform::NSAttributedString::create(text, attributes);
}

}  // namespace Swap
