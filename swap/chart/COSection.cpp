/*
 * Keeps one pane of the chart: its value axis, the mapping between values and heights, and its
 * title line. For a range of bars, buildYAxis hands the points to the chosen models and widens the
 * axis over their values; ticks and conversions then rely on that range and on the frame. A title
 * goes from drawTitle through appendTitleEntries, which collects coloured texts, to showHeader,
 * which turns them into one attributed string, and drawTitleForHeader, which places it. In a
 * drawing pass, beginTitle comes first and endTitle last, so that a title not drawn in between
 * disappears.
 */
#include "swap/chart/COSection.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "keelbase/foundation/ReadableColor.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSAttributedStringBuilder.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

using platform::CGRect;

COAxisReferenceStyle COYAxis::defaultReference() {
    return COAxisReferenceStyle::dash(platform::UIColor::colorWithWhite(0.2, 1), {5});
}

COAxisReferenceStyle COXAxis::defaultReference() {
    return COAxisReferenceStyle::solid(platform::UIColor::colorWithWhite(0.2, 1));
}

COSection::COSection()
    : upColor(platform::UIColor::greenColor()),
      downColor(platform::UIColor::redColor()),
      titleColor(appThemeColor("label.colorLite")),
      labelFont(chartMinimumRegularFont()),
      backgroundColor(platform::UIColor::blackColor()) {}

// Walks up and then down from the base value in equal steps, stopping at the first value outside
// the range. With min -5, max 10, base 0 and 3 intervals the step is 5: up gives 0, 5, 10, down
// adds -5, and the result is -5, 0, 5, 10.
void coAxisTicks(const COYAxis& y, std::vector<double>& values) {
    values.clear();
    // A pass has a handful: a sorted list whose storage the caller keeps
    // costs less than a tree made each time.
    const auto add = [&values](double v) {
        const auto at = std::lower_bound(values.begin(), values.end(), v);
        // An equal value is dropped. The base value comes up in both walks, so it would otherwise
        // be listed twice.
        if (at == values.end() || v < *at) values.insert(at, v);
    };
    // Guards the division below against a zero count. The list is already cleared, so the caller
    // gets no ticks rather than those of an earlier axis.
    if (y.tickInterval <= 0 || !std::isfinite(y.max) || !std::isfinite(y.min)) return;
    const double step = (y.max - y.min) / y.tickInterval;
    for (int n = 0; n <= y.tickInterval; ++n) {
        const double v = y.baseValue + step * n;
        if (v > y.max) break;
        add(v);
    }
    for (int n = 0; n <= y.tickInterval; ++n) {
        const double v = y.baseValue - step * n;
        if (v < y.min) break;
        add(v);
    }
}

// Inverts getLocalY by taking the heights of both ends of the axis and interpolating, so frame and
// padding are accounted for there alone. If 10 lies at 200 and 20 at 100, a height of 150 gives
// 15. A flat range has no inverse and gives 0.
double COSection::getRawValue(double y) const {
    if (yAxis.max == yAxis.min) return 0;
    const double y0 = getLocalY(yAxis.min), y1 = getLocalY(yAxis.max);
    return yAxis.min + (yAxis.max - yAxis.min) * ((y - y0) / (y1 - y0));
}

// A pane with no series shown gives false, not true. Null entries are skipped.
bool COSection::showsOnlyOscillators() const {
    bool shown = false;
    for (const auto& one : series) {
        if (!one || one->hidden) continue;
        if (one->key != COSeriesKey::kdj && one->key != COSeriesKey::rsi && one->key != COSeriesKey::wr) return false;
        shown = true;
    }
    return shown;
}

COSeriesPtr COSection::getSeries(const std::string& k) const {
    for (const auto& s : series)
        if (s->key == k) return s;
    return nullptr;
}

// Removes the first series with this key only; an unknown key changes nothing.
void COSection::removeSeries(const std::string& k) {
    const auto it = std::find_if(series.begin(), series.end(), [&](const auto& s) { return s->key == k; });
    if (it != series.end()) series.erase(it);
}

// DBL_MAX is the minimum an axis starts from, so finding it still there means no value was seen. A
// flat range, with min equal to max, counts as usable.
bool COSection::hasUsableRange() const {
    return yAxis.isUsed && std::isfinite(yAxis.max) && std::isfinite(yAxis.min) && yAxis.min <= yAxis.max &&
           yAxis.min != DBL_MAX;
}

void COSection::buildYAxis(std::size_t startIndex, std::size_t endIndex, const COChartItems& datas,
                           std::uint64_t generation, const COPointsChange& change) {
    // Makes the first model with points restart the extremes. Without this the range would keep
    // growing over that of the pass before.
    yAxis.isUsed = false;
    std::vector<COSeriesPtr> chosen;
    bool sticky = false, symmetric = false;
    if (paging) {
        // When paging, the selected series alone sets the range, and its hidden flag is not looked
        // at. An index out of bounds chooses nothing.
        if (selectedIndex >= 0 && selectedIndex < static_cast<int>(series.size())) {
            const auto& s = series[static_cast<std::size_t>(selectedIndex)];
            chosen.push_back(s);
            sticky = s->baseValueSticky;
            symmetric = s->symmetrical;
        }
    } else {
        for (const auto& s : series) {
            if (s->hidden) continue;
            chosen.push_back(s);
            // Each shown series overwrites these flags, so the last one shown decides for the
            // axis.
            sticky = s->baseValueSticky;
            symmetric = s->symmetrical;
        }
    }
    for (const auto& s : chosen) {
        for (const auto& model : s->chartModels) {
            // Size is checked along with the generation, so a model whose list has another length
            // gets its points again. Generation 0 never counts as a match.
            if (generation == 0 || model->pointsGeneration != generation || model->datas.size() != datas.size()) {
                if (generation != 0 && change.from != 0 && model->pointsGeneration == change.from &&
                    model->datas.size() == change.fromSize)
                    takeChartPoints(model->datas, datas, change.same);
                else
                    shareChartPoints(model->datas, datas);
                model->pointsGeneration = generation;
            }
            // Must follow the hand-over above, since it reads the points from the model and not
            // from the chart's list.
            buildYAxisPerModel(*model, startIndex, endIndex);
        }
    }
    // A pane none of whose models had a value in view has no usable range;
    // it is drawn empty rather than with the starting extremes.
    if (yAxis.isUsed && yAxis.min == DBL_MAX) {
        yAxis.max = 1;
        yAxis.min = 0;
        yAxis.isUsed = false;
        return;
    }
    // A sticky base value stays put and the range stretches to include it. Otherwise the base
    // follows the range: 10 to 20 gives 10, while -5 to 3 gives 0.
    if (sticky) {
        if (yAxis.baseValue < yAxis.min) yAxis.min = yAxis.baseValue;
        if (yAxis.max < yAxis.baseValue) yAxis.max = yAxis.baseValue;
    } else {
        if (yAxis.max >= 0 && yAxis.min >= 0)
            yAxis.baseValue = yAxis.min;
        else if (yAxis.max < 0 && yAxis.min < 0)
            yAxis.baseValue = yAxis.max;
        else
            yAxis.baseValue = 0;
    }
    // Lengthens the shorter side so that the base value ends up in the middle. With base 0, a
    // range of -5 to 3 becomes -5 to 5; with base 10, a range of 10 to 20 becomes 0 to 20.
    if (symmetric) {
        const double base = yAxis.baseValue;
        if (yAxis.max < base) {
            yAxis.max = base + (base - yAxis.min);
        } else if (base < yAxis.min) {
            yAxis.min = base - (yAxis.max - base);
        } else {
            const double up = yAxis.max - base, down = base - yAxis.min;
            if (down >= up)
                yAxis.max = base + down;
            else
                yAxis.min = base - up;
        }
    }
}

// Widens the shared axis by one model's values from startIndex up to, but not including, endIndex.
// A model without points leaves the axis untouched, even unused.
void COSection::buildYAxisPerModel(COChartModel& model, std::size_t startIndex, std::size_t endIndex) {
    if (model.datas.empty()) return;
    if (!yAxis.isUsed) {
        yAxis.decimal = decimal;
        // The maximum starts at 0, so the top of the axis is never below zero, whatever the values
        // are.
        yAxis.max = 0;
        yAxis.min = DBL_MAX;
        yAxis.isUsed = true;
    }
    // The end may lie past the model's points; a start past them simply makes the loops run zero
    // times.
    endIndex = std::min(endIndex, model.datas.size());
    const COKeyId id = model.keyId();
    auto widen = [&](double v) {
        yAxis.max = std::max(yAxis.max, v);
        yAxis.min = std::min(yAxis.min, v);
    };
    // The kind is asked once, not per point: it is a virtual call.
    switch (model.kind()) {
        case COChartModel::Kind::candle:
            for (std::size_t i = startIndex; i < endIndex; ++i) {
                const auto& p = *model.datas[i];
                // Takes the full high-to-low span, so that the wicks fit in the pane as well as
                // the bodies.
                yAxis.max = std::max(yAxis.max, p.highPrice);
                yAxis.min = std::min(yAxis.min, p.lowPrice);
            }
            break;
        case COChartModel::Kind::line:
        case COChartModel::Kind::bar:
            for (std::size_t i = startIndex; i < endIndex; ++i)
                if (const double* const v = model.datas[i]->extVal.find(id)) widen(*v);
            break;
        case COChartModel::Kind::column:
            for (std::size_t i = startIndex; i < endIndex; ++i) widen(model.datas[i]->vol);
            break;
        default:
            break;
    }
    // Opens up a flat range, which could not be mapped to heights: 100 and 100 become 130 and 70.
    // Zeros stay zero under this, so the next step gives them a top of 1000. Both run after each
    // model, so a later one widens the opened range.
    if (yAxis.max == yAxis.min) {
        yAxis.max *= 1.3;
        yAxis.min *= 0.7;
    }
    if (yAxis.max == 0 && yAxis.min == 0) yAxis.max = 1000;
}

// Returning early leaves the title unmarked as drawn, so endTitle then takes the old one away. An
// index of -1 stands for no bar.
void COSection::drawTitle(int k) {
    if (!showTitle || k == -1) return;
    // Built in the section's own list, whose storage each redraw takes again.
    auto& titles = titleLine_;
    titles.clear();
    if (paging) {
        if (selectedIndex < 0 || selectedIndex >= static_cast<int>(series.size())) return;
        if (!appendTitleEntries(k, *series[static_cast<std::size_t>(selectedIndex)], titles)) return;
    } else {
        for (const auto& s : series) appendTitleEntries(k, *s, titles);
    }
    // The same list goes in as the titles and as the spare, so that its storage can be swapped
    // rather than copied.
    showHeader(titles, &titles);
}

// Looks the text up among those already written before formatting it. The digits and both flags
// are part of the match, because the same number reads differently under each. The reference
// points into the list, which the next call may clear or move.
const std::string& COSection::valueText(double value, const COSeries& s, bool volume) const {
    const bool perSeries = options.seriesTitleDecimals;
    const int digits = perSeries ? s.decial : decimal;
    for (const auto& known : valueTexts_)
        if (known.value == value && known.digits == digits && known.volume == volume && known.perSeries == perSeries)
            return known.text;
    const std::string plain = platform::NumberText::plainDecimal(platform::NumberText::description(value));
    // Without per-series decimals the section's own count applies and the volume flag makes no
    // difference to the text.
    std::string text = !perSeries ? chartDecimalString1(plain, decimal)
                       : volume   ? dealVolumeAmountformat(plain, s.decial)
                                  : exs_decimalString(plain, clampChartDecimals(s.decial));
    // Emptying the list at 64 entries keeps the linear search above short.
    if (valueTexts_.size() >= 64) valueTexts_.clear();
    return valueTexts_.emplace_back(ValueText{value, digits, volume, perSeries, std::move(text)}).text;
}

std::optional<COTitleLine> COSection::getTitleAttributesByIndex(int k, const COSeries& s) const {
    COTitleLine line;
    if (!appendTitleEntries(k, s, line)) return std::nullopt;
    return line;
}

// Adds the series' own title, then an entry for each model that has a point at this index. It
// still returns true when no model has one, so a line may hold the series title alone.
bool COSection::appendTitleEntries(int k, const COSeries& s, COTitleLine& line) const {
    if (s.hidden || !s.showTitle || k == -1) return false;
    if (!s.title.empty()) line.push_back({s.title + "  ", titleColor});
    // "title: value  " in one string, without the temporaries of a sum.
    const auto titled = [](const std::string& title, std::string_view value) {
        std::string t;
        t.reserve(title.size() + value.size() + 4);
        t.append(title).append(": ").append(value).append("  ");
        return t;
    };
    for (const auto& model : s.chartModels) {
        if (k < 0 || static_cast<std::size_t>(k) >= model->datas.size()) continue;
        const auto& p = *model->datas[static_cast<std::size_t>(k)];
        const auto value = p.ext(model->keyId());
        std::string t;
        switch (model->kind()) {
            case COChartModel::Kind::candle:
                // The text stays empty for the candle model, so it adds an entry with a colour but
                // no words.
                if (model->key != "Candle") continue;
                break;
            case COChartModel::Kind::column:
                if (model->key != "Volume") continue;
                t = titled(model->title, valueText(p.vol, s, true));
                break;
            default:
                if (!value)
                    t = titled(model->title, "--");
                else
                    t = titled(model->title, valueText(*value, s, model->key.find("Volume") != std::string::npos));
                break;
        }
        // Either the model's title colour is used, or the up or down colour by the bar's own
        // trend. For a volume title model the section's option must allow the title colour too.
        bool useTitle = model->useTitleColor;
        if (model->isVolumeTitleModel && !options.volumeTitleUsesTitleColor) useTitle = false;
        auto color = useTitle ? model->titleColor
                              : (p.trend() == COChartItemTrend::down ? model->downStyle.color : model->upStyle.color);
        line.push_back({std::move(t), std::move(color)});
    }
    return true;
}

std::optional<COTitleLine> COSection::getTitleAttributesByIndex(int k, const std::string& seriesKey) const {
    const auto s = getSeries(seriesKey);
    if (!s) return std::nullopt;
    return getTitleAttributesByIndex(k, *s);
}

void COSection::setHeader(const COTitleLine& titles) {
    // The caller's line is const and stays theirs, so without a spare it is copied.
    showHeader(titles, nullptr);
}

void COSection::showHeader(const COTitleLine& titles, COTitleLine* spare) {
    const auto runFont = options.titleRunsUseLabelFont ? labelFont : chartMinimumRegularFont();
    // The titles are read on the section's fill, or where that is see-through
    // on what the chart shows under it.
    platform::CGFloat r = 0, g = 0, b = 0, fillAlpha = 0;
    // Only a fully opaque fill counts as the surface. With a clear fill, as the K-line panes have,
    // titleSurface is used if it is set, and the fill itself if not.
    const bool ownFill = backgroundColor && backgroundColor->getRed(&r, &g, &b, &fillAlpha) && fillAlpha >= 1;
    const auto& surface = ownFill || !titleSurface ? backgroundColor : titleSurface;
    // Most redraws show the same values again.
    if (!header_ || titles != headerLine_ || runFont != headerFont_ || surface != headerSurface_) {
        // One text and one run list, not an attributed string per entry.
        platform::NSAttributedStringBuilder text;
        std::size_t bytes = 0;
        for (const auto& entry : titles) bytes += entry.title.size();
        text.reserve(bytes, titles.size());
        platform::NSTextAttributes attributes;
        attributes.font = runFont;
        // A series' colour draws its line; its title, read over the chart, takes
        // the nearest shade of it that reads there (the day's yellow is darkened).
        for (const auto& entry : titles) {
            attributes.foregroundColor =
                entry.color && surface ? Keelbase::readableShade(entry.color, surface, runFont->pointSize()) : entry.color;
            text.append(entry.title, attributes);
        }
        header_ = text.take();
        // The spare may be the very list that titles refers to, so the swap must wait until the
        // last read of titles.
        if (spare)
            headerLine_.swap(*spare);
        else
            headerLine_ = titles;
        headerFont_ = runFont;
        headerSurface_ = surface;
    }
    // Runs even when the text is unchanged, because the frame may have moved and the title must be
    // marked as drawn in this pass.
    drawTitleForHeader(header_);
}

void COSection::drawTitleForHeader(const std::shared_ptr<platform::NSAttributedString>& title) {
    if (!showTitle) return;
    const std::string_view plain = title ? std::string_view(title->string()) : std::string_view();
    // Measures the wrapped height at the section's width, with 1e9 standing for no limit on
    // height. A missing title is measured as empty text.
    const double h = ch_newSizeWithConstrained(plain, chartMinimumRegularFont(), {frame.width(), 1e9}).height;
    const double y = titleShowOutSide ? 9 : frame.minY() + 2;
    const double width = titleShowOutSide ? frame.width() : frame.width() - padding.left - padding.right;
    if (!titleText_) {
        titleText_ = COTextLayer::layer();
        titleText_->setBackgroundColor(platform::UIColor::clearColor());
        titleText_->setWrapped(true);
    }
    chartSetFrame(*titleText_, CGRect{5, y, width, h + 20});
    // Compares pointers: showHeader passes the same object until the header changes, which spares
    // setting the text again.
    if (titleText_->attributedString() != title) titleText_->setAttributedString(title);
    titleText_->setContentsScale(platform::UIScreen::mainScreen().scale());
    const auto& shown = titleLayer->sublayers();
    if (shown.size() != 1 || shown[0] != titleText_) {
        // Walks a copy, because removing a layer changes the list of sublayers it comes from.
        for (const auto& layer : std::vector(shown)) layer->removeFromSuperlayer();
        titleLayer->addSublayer(titleText_);
    }
    titleDrawn_ = true;
}

// Relies on beginTitle having cleared the flag at the start of the pass; otherwise a title from an
// earlier pass would stay.
void COSection::endTitle() {
    if (titleDrawn_) return;
    for (const auto& layer : std::vector(titleLayer->sublayers())) layer->removeFromSuperlayer();
}

// Holds one custom view at a time. A new view replaces the old one and is laid out once, keeping
// its own height; passing the same view again only brings it to the front. A null view changes
// nothing, so it does not remove the current one.
void COSection::addCustomView(const std::shared_ptr<platform::UIView>& view, platform::UIView& inView) {
    if (!view) return;
    if (view != titleView) {
        if (titleView) titleView->removeFromSuperview();
        titleView.reset();
        const double y = titleShowOutSide ? frame.minY() - padding.top : frame.minY();
        view->setFrame(CGRect{frame.minX() + padding.left, y, frame.width() - padding.left - padding.right,
                              view->frame().height()});
        titleView = view;
        inView.addSubview(view);
    }
    inView.bringSubviewToFront(titleView);
}

// The title's text layer is only detached, not dropped: drawTitleForHeader finds it gone from the
// title layer and adds it back.
void COSection::removeLayerView() {
    for (const auto& layer : std::vector(sectionLayer->sublayers())) layer->removeFromSuperlayer();
    for (const auto& layer : std::vector(titleLayer->sublayers())) layer->removeFromSuperlayer();
}

}  // namespace Swap
