/*
 * Turns one depth reply into sorted-out plain fields and builds the style for the depth chart.
 * fromDictionary reads both sides through detailDepthSide and never fails on a gap: whatever is
 * absent or of an unusable type keeps its default. depthStyle is independent of the model and
 * fills a fresh style from the theme colours.
 */
#include "swap/marketdetail/EXCOKlineDepthModel.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Swap {

namespace {

// The numbers of each entry that is a list; anything else in an entry reads as 0.
std::vector<std::vector<double>> detailDepthSide(const platform::Value::Object& d, std::string_view key) {
    std::vector<std::vector<double>> side;
    const platform::Value* list = d.find(key);
    if (!list || !list->array()) return side;
    for (const auto& entry : *list->array()) {
        if (!entry.array()) continue;
        std::vector<double> numbers;
        // Unreadable items still take a place, so the positions within an entry hold: ["101.5", 2,
        // null] becomes {101.5, 2, 0}.
        for (const auto& n : *entry.array()) numbers.push_back(n.isNumber() || n.isString() ? n.toDouble() : 0);
        side.push_back(std::move(numbers));
    }
    return side;
}

}  // namespace

EXCOKlineDepthModel EXCOKlineDepthModel::fromDictionary(const platform::Value::Object& d) {
    EXCOKlineDepthModel model;
    model.asks = detailDepthSide(d, "asks");
    model.buys = detailDepthSide(d, "buys");
    if (const platform::Value* m = d.find("middle"); m && (m->isNumber() || m->isString()))
        model.middle = m->toDouble();
    // Looser than middle above: a value of any type except null is turned into text.
    if (const platform::Value* t = d.find("time"); t && !t->isNull()) model.time = t->toText();
    return model;
}

COKLineChartStylePtr EXCOKLineDepthStyle::depthStyle() {
    using Keelbase::ThemekLine;
    auto style = std::make_shared<COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = platform::UIColor::colorWithWhite(0.7, 1);
    style->backgroundColor = ThemekLine::viewBg();
    style->textColor = ThemekLine::labcolorMedium();
    style->padding = {32, 0, 20, 0};
    style->isInnerYAxis = true;
    style->showYAxisLabel = COYAxisShowPosition::right;
    // One physical pixel, whatever the screen: at a scale of 3 this is a third of a point.
    style->borderWidth = {0, 0, 1 / platform::UIScreen::mainScreen().scale(), 0};
    style->bidChartOnDirection = COKDepthChartOnDirection::left;
    style->showXAxisLabel = true;
    style->enableTap = false;
    style->bidColor = {ThemekLine::up(), ThemekLine::up15(), 1};
    style->askColor = {ThemekLine::down(), ThemekLine::down15(), 1};
    return style;
}

}  // namespace Swap
