#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "swap/chart/COChartEngineOptions.hpp"
#include "swap/chart/COChartItem.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/chart/COChartModel.hpp"

namespace platform {
class UIColor;
class UIFont;
class UIView;
class NSAttributedString;
}  // namespace platform

namespace Swap {

class COChartAlgorithmProtocol;

struct COEdgeInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
};

// Style of grid lines.
struct COAxisReferenceStyle {
    enum class Kind { dash, solid, none };
    Kind kind = Kind::none;
    std::shared_ptr<platform::UIColor> color;
    std::vector<double> pattern;

    static COAxisReferenceStyle dash(std::shared_ptr<platform::UIColor> c, std::vector<double> p) {
        return {Kind::dash, std::move(c), std::move(p)};
    }
    static COAxisReferenceStyle solid(std::shared_ptr<platform::UIColor> c) { return {Kind::solid, std::move(c), {}}; }
    static COAxisReferenceStyle none() { return {}; }
};

enum class COYAxisShowPosition { left, right, none };
enum class COSectionValueType { master, assistant };

struct COYAxis {
    double max = 0;
    double min = 0;
    double ext = 0;
    double baseValue = 0;
    int tickInterval = 4;
    int pos = 0;
    int decimal = 2;
    bool isUsed = false;
    COAxisReferenceStyle referenceStyle = defaultReference();

    static COAxisReferenceStyle defaultReference();
};

// The axis's tick values in order, each once: from the base value up to the
// top and down to the bottom by (max - min) / tickInterval. None without a
// finite range or a positive tick count.
void coAxisTicks(const COYAxis& axis, std::vector<double>& ticks);

struct COXAxis {
    int tickInterval = 6;
    COAxisReferenceStyle referenceStyle = defaultReference();

    static COAxisReferenceStyle defaultReference();
};

struct COSeriesKey {
    static constexpr const char* candle = "Candle";
    static constexpr const char* timeline = "Timeline";
    static constexpr const char* volume = "Volume";
    static constexpr const char* ma = "MA";
    static constexpr const char* ema = "EMA";
    static constexpr const char* kdj = "KDJ";
    static constexpr const char* macd = "MACD";
    static constexpr const char* boll = "BOLL";
    static constexpr const char* sar = "SAR";
    static constexpr const char* sam = "SAM";
    static constexpr const char* rsi = "RSI";
    static constexpr const char* wr = "WR";
};

// One entry of a title line.
struct COTitleEntry {
    std::string title;
    std::shared_ptr<platform::UIColor> color;
    bool operator==(const COTitleEntry&) const = default;
};
using COTitleLine = std::vector<COTitleEntry>;

class COSeries;
using COSeriesPtr = std::shared_ptr<COSeries>;
using COColors = std::vector<std::shared_ptr<platform::UIColor>>;

// One named group of drawing models of a section.
class COSeries {
public:
    std::string key;
    std::string title;
    std::vector<COChartModelPtr> chartModels;
    bool hidden = false;
    bool showTitle = true;
    bool baseValueSticky = false;
    bool symmetrical = false;
    COShapeLayerPtr seriesLayer = COShapeLayer::layer();
    int decial = 2;
    bool isSwap = false;
    std::vector<std::shared_ptr<COChartAlgorithmProtocol>> algorithms;

    // Standard series (none of them is added to the section).
    using SectionPtr = const std::shared_ptr<COSection>&;
    static COSeriesPtr getTimelinePrice(std::shared_ptr<platform::UIColor> color, SectionPtr section, bool showGuide,
                                        COUltimateValueStyle ultimateValueStyle, double lineWidth);
    static COSeriesPtr getCandlePrice(COChartStyle upStyle, COChartStyle downStyle,
                                      std::shared_ptr<platform::UIColor> titleColor, SectionPtr section, bool showGuide,
                                      COUltimateValueStyle ultimateValueStyle);
    static COSeriesPtr getDefaultVolume(COChartStyle upStyle, COChartStyle downStyle, SectionPtr section);
    static COSeriesPtr getMA(bool isEMA, const std::vector<int>& num, const COColors& colors,
                             const std::string& valueKey, SectionPtr section);
    static COSeriesPtr getPriceMA(bool isEMA, const std::vector<int>& num, const COColors& colors, SectionPtr section);
    static COSeriesPtr getVolumeMA(bool isEMA, const std::vector<int>& num, const COColors& colors, SectionPtr section);
    static COSeriesPtr getVolumeWithMA(COChartStyle upStyle, COChartStyle downStyle, bool isEMA,
                                       const std::vector<int>& num, const COColors& colors, SectionPtr section);
    static COSeriesPtr getRSI(const std::vector<int>& num, const COColors& colors, SectionPtr section);
    static COSeriesPtr getWR(const std::vector<int>& num, const COColors& colors, SectionPtr section);
    static COSeriesPtr getKDJ(std::shared_ptr<platform::UIColor> kc, std::shared_ptr<platform::UIColor> dc,
                              std::shared_ptr<platform::UIColor> jc, SectionPtr section);
    static COSeriesPtr getMACD(std::shared_ptr<platform::UIColor> difc, std::shared_ptr<platform::UIColor> deac,
                               std::shared_ptr<platform::UIColor> barc, COChartStyle upStyle, COChartStyle downStyle,
                               SectionPtr section);
    static COSeriesPtr getBOLL(std::shared_ptr<platform::UIColor> bollc, std::shared_ptr<platform::UIColor> ubc,
                               std::shared_ptr<platform::UIColor> lbc, SectionPtr section);
    static COSeriesPtr getSAR(COChartStyle upStyle, COChartStyle downStyle,
                              std::shared_ptr<platform::UIColor> titleColor, double plotPaddingExt, SectionPtr section);
    static COSeriesPtr getVolumeSAM(int num, COChartStyle barStyle, std::shared_ptr<platform::UIColor> lineColor,
                                    SectionPtr section);
    static COSeriesPtr getPriceSAM(int num, COChartStyle barStyle, std::shared_ptr<platform::UIColor> lineColor,
                                   SectionPtr section);
    static COSeriesPtr getVolumeWithSAM(COChartStyle upStyle, COChartStyle downStyle, int num, COChartStyle barStyle,
                                        std::shared_ptr<platform::UIColor> lineColor, SectionPtr section);
};

// One pane of the K-line chart: its series, value axis, title line and layers.
class COSection : public std::enable_shared_from_this<COSection> {
public:
    static std::shared_ptr<COSection> create() { return std::make_shared<COSection>(); }
    COSection();

    std::shared_ptr<platform::UIColor> upColor;
    std::shared_ptr<platform::UIColor> downColor;
    std::shared_ptr<platform::UIColor> titleColor;
    std::shared_ptr<platform::UIFont> labelFont;
    COSectionValueType valueType = COSectionValueType::master;
    std::string key;
    std::string name;
    bool hidden = false;
    bool paging = false;
    int selectedIndex = 0;
    COEdgeInsets padding;
    std::vector<COSeriesPtr> series;
    int tickInterval = 0;
    std::string title;
    bool titleShowOutSide = false;
    bool showTitle = true;
    int decimal = 2;
    int ratios = 0;
    double fixHeight = 0;
    platform::CGRect frame;
    COYAxis yAxis;
    COXAxis xAxis;
    std::shared_ptr<platform::UIColor> backgroundColor;
    // What the titles are read on where the section's own fill lets the
    // chart's surface show through; set by the chart that draws it.
    std::shared_ptr<platform::UIColor> titleSurface;
    int index = 0;
    COShapeLayerPtr titleLayer = COShapeLayer::layer();
    COShapeLayerPtr sectionLayer = COShapeLayer::layer();
    std::shared_ptr<platform::UIView> titleView;
    std::optional<std::string> logo;
    bool isSwap = false;
    double lastPointEndx = 0;
    // Set by the chart that draws the section.
    COChartEngineOptions options;

    // Inline: the models ask it for every point they draw.
    double getLocalY(double value) const {
        if (yAxis.max == yAxis.min) return 0;
        return frame.maxY() - padding.bottom -
               (value - yAxis.min) * (frame.height() - padding.top - padding.bottom) / (yAxis.max - yAxis.min);
    }
    double getRawValue(double y) const;
    COSeriesPtr getSeries(const std::string& key) const;
    // Whether every series shown is a bounded oscillator (KDJ, RSI, WR).
    bool showsOnlyOscillators() const;
    void removeSeries(const std::string& key);
    // `generation` names the chart's list `datas` (0: unknown): a model
    // already holding that list keeps it without comparing, and one holding
    // the list `change` came from takes only the points past those in common.
    void buildYAxis(std::size_t startIndex, std::size_t endIndex, const COChartItems& datas,
                    std::uint64_t generation = 0, const COPointsChange& change = {});
    void buildYAxisPerModel(COChartModel& model, std::size_t startIndex, std::size_t endIndex);
    void drawTitle(int index);
    std::optional<COTitleLine> getTitleAttributesByIndex(int index, const COSeries& series) const;
    std::optional<COTitleLine> getTitleAttributesByIndex(int index, const std::string& seriesKey) const;
    void setHeader(const COTitleLine& titles);
    void drawTitleForHeader(const std::shared_ptr<platform::NSAttributedString>& title);
    void addCustomView(const std::shared_ptr<platform::UIView>& view, platform::UIView& inView);
    void removeLayerView();
    // A drawing pass of the chart: a title not drawn between the two is taken away.
    void beginTitle() { titleDrawn_ = false; }
    void endTitle();
    // Whether a usable range was computed: a pane whose chosen models have no
    // value in view keeps none, and draws no ticks or series.
    bool hasUsableRange() const;

private:
    // The text in the section's list: good until the next call.
    const std::string& valueText(double value, const COSeries& series, bool volume) const;
    // Adds the series' entries of the title at `index`; false when it shows no title.
    bool appendTitleEntries(int index, const COSeries& series, COTitleLine& line) const;
    // `setHeader`, taking the line by a swap with `spare` when the header changes.
    void showHeader(const COTitleLine& titles, COTitleLine* spare);
    // Title values already written: the title shows the same bar on most redraws.
    struct ValueText {
        double value;
        int digits;
        bool volume, perSeries;
        std::string text;
    };
    mutable std::vector<ValueText> valueTexts_;
    // The one text layer of the title, and the line it was last built from.
    COTextLayerPtr titleText_;
    bool titleDrawn_ = false;
    std::shared_ptr<platform::NSAttributedString> header_;
    COTitleLine headerLine_;
    // The line a redraw builds its title in.
    COTitleLine titleLine_;
    std::shared_ptr<platform::UIFont> headerFont_;
    std::shared_ptr<platform::UIColor> headerSurface_;
};

using COSectionPtr = std::shared_ptr<COSection>;

}  // namespace Swap
