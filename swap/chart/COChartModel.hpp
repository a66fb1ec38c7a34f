#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "swap/chart/COChartItem.hpp"
#include "swap/chart/COChartLayers.hpp"

namespace platform {
class UIColor;
class CALayer;
}  // namespace platform

namespace Swap {

class COSection;

// Colour and fill of rising or falling elements.
struct COChartStyle {
    std::shared_ptr<platform::UIColor> color;
    bool isSolid = true;
};

// How a model marks the highest and lowest value in view.
struct COUltimateValueStyle {
    enum class Kind { arrow, circle, tag, none };
    Kind kind = Kind::none;
    std::shared_ptr<platform::UIColor> color;
    bool showText = true;  // circle only

    static COUltimateValueStyle arrow(std::shared_ptr<platform::UIColor> c) {
        return {Kind::arrow, std::move(c), true};
    }
    static COUltimateValueStyle circle(std::shared_ptr<platform::UIColor> c, bool text) {
        return {Kind::circle, std::move(c), text};
    }
    static COUltimateValueStyle tag(std::shared_ptr<platform::UIColor> c) { return {Kind::tag, std::move(c), true}; }
    static COUltimateValueStyle none() { return {}; }
};

// Hands the chart's points to a model. A copy takes a reference on every
// point, so a model keeps the points it already holds. Equal bytes are surely
// the same pointers and compare at memory speed: a page put in front leaves
// the held points in their places and adds new ones behind them, so only the
// points from the first difference on are taken again. True when any was.
// How many first points two lists have in common.
inline std::size_t sameChartPoints(const COChartItems& held, const COChartItems& points) {
    constexpr std::size_t kBlock = 64;
    const auto equalBytes = [&](std::size_t from, std::size_t count) {
        return std::memcmp(static_cast<const void*>(held.data() + from), static_cast<const void*>(points.data() + from),
                           count * sizeof(COChartItemPtr)) == 0;
    };
    const std::size_t common = std::min(held.size(), points.size());
    std::size_t same = 0;
    while (same + kBlock <= common && equalBytes(same, kBlock)) same += kBlock;
    while (same < common && equalBytes(same, 1)) ++same;
    return same;
}

// Makes `held` the list `points`, whose first `same` it already holds.
inline void takeChartPoints(COChartItems& held, const COChartItems& points, std::size_t same) {
    held.resize(points.size());
    std::copy(points.begin() + static_cast<std::ptrdiff_t>(same), points.end(),
              held.begin() + static_cast<std::ptrdiff_t>(same));
}

inline bool shareChartPoints(COChartItems& held, const COChartItems& points) {
    const std::size_t same = sameChartPoints(held, points);
    if (same == points.size() && held.size() == points.size()) return false;
    takeChartPoints(held, points, same);
    return true;
}

// How a chart's list of points came from the list it named before: a model
// still holding that one takes the points from `same` on without comparing.
struct COPointsChange {
    std::uint64_t from = 0;  // the earlier list's name; 0 for none
    std::size_t fromSize = 0;
    std::size_t same = 0;
};

// One visual element of a series: it reads one key of the points and draws
// the visible range into a fresh layer tree.
class COChartModel {
public:
    COChartModel();
    COChartModel(COChartStyle upStyle, COChartStyle downStyle, std::string title,
                 std::shared_ptr<platform::UIColor> titleColor, COChartItems datas, int decimal, double plotPaddingExt);
    virtual ~COChartModel() = default;

    enum class Kind { base, line, candle, column, bar, round };
    virtual Kind kind() const { return Kind::base; }

    COChartStyle upStyle;
    COChartStyle downStyle;
    std::shared_ptr<platform::UIColor> titleColor;
    COChartItems datas;
    int decimal = 2;
    bool showMaxVal = false;
    bool showMinVal = false;
    std::string title;
    bool useTitleColor = true;
    std::string key;
    COUltimateValueStyle ultimateValueStyle;
    double lineWidth = 0.5;
    double plotPaddingExt = 0.165;
    double maxPlotWidth = 40;
    double normalPlotWidth = 10;
    int minDataCount = 41;
    double rightOffset = 60;
    std::weak_ptr<COSection> section;
    // The chart's list of points that `datas` holds, 0 when none: see
    // COSection::buildYAxis.
    std::uint64_t pointsGeneration = 0;
    // The volume column of the standard volume series: whether its title
    // entry takes the title colour is an engine option of the section.
    bool isVolumeTitleModel = false;

    // The point at `index`, none past the end, for the drawing loops: no
    // reference taken, and its `value` left as it is.
    const COChartItem* pointAt(std::size_t index) const {
        return index < datas.size() ? datas[index].get() : nullptr;
    }
    // The id of `key`, looked up again only when the text changed.
    COKeyId keyId() const { return chartKeyId(key, keyId_); }
    // The point at `index` with its `value` set from `key`.
    COChartItemPtr at(std::size_t index) const;
    COChartItemPtr at(std::size_t index, COKeyId id) const;

    // The drawing of points [startIndex, endIndex).
    // The values marked at the extremes in the last pass (within its result),
    // which the chart lays over every line of the series.
    const std::vector<std::shared_ptr<platform::CALayer>>& placedMarkers() const { return reuse_.markers; }
    virtual std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                              bool isSwap);
    // One extreme-value marker: `trend` up for a maximum, down for a minimum.
    std::shared_ptr<platform::CAShapeLayer> drawGuideValue(const std::string& value, const COSection& section,
                                                           platform::CGPoint point, COChartItemTrend trend) const;

    static std::shared_ptr<class COColumnModel> getVolume(COChartStyle upStyle, COChartStyle downStyle,
                                                          const std::string& key);

protected:
    // The layers of one extreme-value marker.
    struct GuideLayers {
        COShapeLayerPtr container = COShapeLayer::layer();
        COShapeLayerPtr line = COShapeLayer::layer(), circle = COShapeLayer::layer();
        COShapeLayerPtr triangle = COShapeLayer::layer(), box = COShapeLayer::layer();
        COTextLayerPtr text = COTextLayer::layer();
        std::vector<std::shared_ptr<platform::CALayer>> placed;
    };
    // The layers of the last pass, which the next one takes again. Never
    // copied with the model: two models must not draw into one tree.
    struct LayerReuse {
        LayerReuse() = default;
        LayerReuse(const LayerReuse&) {}
        LayerReuse& operator=(const LayerReuse&) { return *this; }
        // What drawSerie returns, and the layer in it holding the shapes of the points.
        COShapeLayerPtr result = COShapeLayer::layer();
        COShapeLayerPtr inner = COShapeLayer::layer();
        COLayerPool<COShapeLayer> shapes;
        GuideLayers guides[2];
        std::vector<std::shared_ptr<platform::CALayer>> placed, resultPlaced, markers;
        // Paths are built here and traded with the layers' own: a pass
        // allocates none once every layer has had its paths once. One for
        // each path a model draws in a run (a candle's rising and falling
        // wicks and bodies), so the storage fits the next.
        platform::CGPath paths[4];
        // Where a pass puts its points, worked out before any is added to a
        // path: a loop calling nothing keeps its numbers in registers.
        std::vector<platform::CGPoint> points;
        std::vector<std::uint8_t> falls;
        void begin() {
            shapes.begin();
            placed.clear();
            resultPlaced.clear();
            markers.clear();
        }
    };
    LayerReuse reuse_;
    // Ends a pass: the result holds what the pass placed in it.
    std::shared_ptr<platform::CAShapeLayer> finishPass();
    const COShapeLayerPtr& buildGuideValue(GuideLayers& parts, const std::string& value, const COSection& section,
                                           platform::CGPoint point, COChartItemTrend trend) const;

    struct Slots {
        double pw = 0;
        double offset = 0;
        double pad = 0;
    };
    Slots lineSlots(const COSection& s, std::size_t start, std::size_t end) const;
    double slotX(const COSection& s, const Slots& slots, std::size_t i, std::size_t start) const;
    // The text of an extreme value as the markers show it.
    std::string guideText(double value, const COSection& s) const;
    // Texts already written: most redraws show the same extremes again.
    // Keyed by the value's bits, so -0 and 0 keep their own texts.
    struct GuideText {
        std::uint64_t bits;
        int decimal;
        std::string text;
    };
    mutable std::vector<GuideText> guideTexts_;
    mutable COKeyIdMemo keyId_;
    void addMarkers(const COSection& s, double maxValue, platform::CGPoint maxPoint, double minValue,
                    platform::CGPoint minPoint);
};

class COLineModel : public COChartModel {
public:
    using COChartModel::COChartModel;
    Kind kind() const override { return Kind::line; }
    std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                      bool isSwap) override;
};

class COCandleModel : public COChartModel {
public:
    using COChartModel::COChartModel;
    Kind kind() const override { return Kind::candle; }
    bool drawShadow = true;
    std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                      bool isSwap) override;
    static void drawBuySell(platform::CALayer& inView, platform::CGPoint point, bool top, const std::string& text,
                            const std::shared_ptr<platform::UIColor>& fillcollor);
};

class COColumnModel : public COChartModel {
public:
    using COChartModel::COChartModel;
    Kind kind() const override { return Kind::column; }
    std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                      bool isSwap) override;
};

class COBarModel : public COChartModel {
public:
    using COChartModel::COChartModel;
    Kind kind() const override { return Kind::bar; }
    std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                      bool isSwap) override;
};

class CORoundModel : public COChartModel {
public:
    using COChartModel::COChartModel;
    Kind kind() const override { return Kind::round; }
    std::shared_ptr<platform::CAShapeLayer> drawSerie(std::size_t startIndex, std::size_t endIndex,
                                                      bool isSwap) override;
};

using COChartModelPtr = std::shared_ptr<COChartModel>;

}  // namespace Swap
