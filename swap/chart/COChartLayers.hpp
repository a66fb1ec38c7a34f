#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/CATextLayer.hpp"

namespace platform {
class UIColor;
class UIFont;
class UIImage;
class CGContext;
}  // namespace platform

namespace Swap {

// The chart's layers are rebuilt on every pass; none of them may ever
// animate a change. Free-standing layers of the platform never animate, and
// these layers are never a view's own layer, so the base behaviour already
// answers no action; the types name the intent and keep the call sites apart.
class COShapeLayer : public platform::CAShapeLayer {
public:
    static std::shared_ptr<COShapeLayer> layer() { return std::make_shared<COShapeLayer>(); }
};

class COTextLayer : public platform::CATextLayer {
public:
    static std::shared_ptr<COTextLayer> layer() { return std::make_shared<COTextLayer>(); }
    // The text in one colour and font, as the charts' labels draw it; a
    // layer that already shows just that is left alone.
    void setChartText(const std::string& text, const std::shared_ptr<platform::UIColor>& color,
                      const std::shared_ptr<platform::UIFont>& font);

private:
    std::string chartText_;
    std::shared_ptr<platform::NSAttributedString> chartTextShown_;
    std::shared_ptr<platform::UIColor> chartTextColor_;
    std::shared_ptr<platform::UIFont> chartTextFont_;
};

// A layer whose contents are an image drawn from its top-left corner at its
// own size (the watermark of a pane).
class COImageLayer : public platform::CALayer {
public:
    static std::shared_ptr<COImageLayer> layer() { return std::make_shared<COImageLayer>(); }
    std::shared_ptr<platform::UIImage> contents;
    void drawInContext(platform::CGContext& context) override;
    // The image is drawn at its own size, whatever the bounds.
    platform::CGRect drawingBounds() const override;
};

using COShapeLayerPtr = std::shared_ptr<COShapeLayer>;
using COTextLayerPtr = std::shared_ptr<COTextLayer>;

// Layers of one kind handed out again pass after pass: the n-th asked for in
// a pass is the one that was n-th in the last. A redraw of the same shapes
// then changes nothing, and one that moves them sets only what moved,
// instead of building and freeing a tree of fresh layers every time.
template <typename Layer>
class COLayerPool {
public:
    void begin() { used_ = 0; }
    // How many the pass has taken.
    std::size_t used() const { return used_; }
    std::shared_ptr<Layer>& next() {
        if (used_ == layers_.size()) layers_.push_back(std::make_shared<Layer>());
        return layers_[used_++];
    }

private:
    std::vector<std::shared_ptr<Layer>> layers_;
    std::size_t used_ = 0;
};

// Setters that leave an equal value alone, so that a kept layer reports no
// change to the screen.
// The path is taken, not copied. Given by reference, it comes back empty
// holding the storage of the path it replaced, for the next one built in it.
void chartSetPath(platform::CAShapeLayer& layer, platform::CGPath& path);
void chartSetPath(platform::CAShapeLayer& layer, platform::CGPath&& path);
void chartSetStrokeColor(platform::CAShapeLayer& layer, const std::shared_ptr<platform::UIColor>& color);
void chartSetFillColor(platform::CAShapeLayer& layer, const std::shared_ptr<platform::UIColor>& color);
void chartSetLineWidth(platform::CAShapeLayer& layer, double width);
void chartSetFrame(platform::CALayer& layer, const platform::CGRect& frame);

// Makes `layers` the sublayers of `container`, in order. Nothing is touched
// when they already are; otherwise `container` becomes a fresh layer holding
// them, in the old one's place in its superlayer (taking them out of the old
// one a layer at a time would cost a search each).
void chartPlaceSublayers(COShapeLayerPtr& container, const std::vector<std::shared_ptr<platform::CALayer>>& layers);

// Colour from 0xRRGGBB; higher bits are ignored.
std::shared_ptr<platform::UIColor> ch_newHex(std::uint32_t hex, float alpha);
// Shortest round-trip text ("5.0"); with a digit count, cut to that many
// decimals with trailing zeros kept.
std::string ch_newtoString(double value, std::optional<int> maxF = std::nullopt);
// Bounding size of a text laid out in the font within `constraint`; zero for "".
platform::CGSize ch_newSizeWithConstrained(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                                           platform::CGSize constraint);
// Number of user-perceived characters.
std::size_t ch_newlength(std::string_view text);
// "" for 0, else the time in the device's zone written with `format`.
std::string ch_newGetTimeByStamp(std::int64_t timestamp, const std::string& format);
// The main screen's scale, which the chart layers draw at.
double chartScreenScale();
// A text in one colour and font, as the charts' labels draw it.
std::shared_ptr<platform::NSAttributedString> chartText(const std::string& text,
                                                        const std::shared_ptr<platform::UIColor>& color,
                                                        const std::shared_ptr<platform::UIFont>& font);

template <typename T>
std::optional<T> newSafe(const std::vector<T>& list, std::ptrdiff_t index) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

template <typename T>
void ch_removeObject(std::vector<T>& list, const T& element) {
    const auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) list.erase(it);
}

template <typename T>
void ch_removeObjectsInArray(std::vector<T>& list, const std::vector<T>& elements) {
    for (const auto& e : elements) ch_removeObject(list, e);
}

}  // namespace Swap
