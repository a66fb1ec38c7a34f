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
};

}  // namespace

std::shared_ptr<platform::UIColor> ch_newHex(std::uint32_t hex, float alpha) {
    return platform::UIColor::colorWithRed(((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0,
                                           (hex & 0xFF) / 255.0, alpha);
}

std::string ch_newtoString(double value, std::optional<int> maxF) {
    const std::string text = platform::NumberText::description(value);
    if (!maxF || *maxF == 0) return text;
    return chartDecimalString1(platform::NumberText::plainDecimal(text), *maxF);
}

platform::CGSize ch_newSizeWithConstrained(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                                           platform::CGSize constraint) {
    if (text.empty()) return {};
    // Every redraw measures the same few labels again; layouts are costly.
    auto* cache = &platform::AppContext::current().get<COChartTextSizes>().sizes;
    // The sizes go in as their bytes: formatting them cost more than the lookup.
    std::string key;
    const double numbers[] = {font ? font->pointSize() : 0.0, constraint.width, constraint.height};
    if (font) key = font->fontName();
    key.push_back('\x1f');
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key += text;
    if (const auto it = cache->find(key); it != cache->end()) return it->second;
    platform::NSTextAttributes attributes;
    attributes.font = font;
    const auto rect =
        platform::boundingRectWithSize(text, constraint, platform::NSStringDrawingUsesLineFragmentOrigin, attributes);
    if (cache->size() >= 4096) cache->clear();
    cache->emplace(std::move(key), rect.size);
    return rect.size;
}

void COImageLayer::drawInContext(platform::CGContext& context) {
    if (!contents) return;
    const auto size = contents->size();
    context.drawImage(contents, {0, 0, size.width, size.height});
}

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
