// The chart engine's hot paths, each beside a floor measured in the same run:
//  (a) the indicator set of the standard K-line style over 300, 1,500 and
//      6,000 bars, beside plain loops over arrays computing the same values;
//  (b) one full redraw of 133 visible bars in three panes at scale 3 (layer
//      tree and Cairo), beside Cairo and Pango drawing the same primitives;
//  (c) a 100-step pan, each step a redraw and a frame, beside 100 direct frames;
//  (d) a depth chart of 150 + 150 levels reloaded and rendered, beside Cairo.
#include <benchmark/benchmark.h>

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "swap/chart/COKLineChartView.hpp"

namespace {

using namespace platform;

// Both sides rasterise at this scale: the chart bitmaps, the Cairo surfaces and, through main, the
// screen. Changing it in one place alone would make a path and its floor fill different numbers of
// pixels.
constexpr CGFloat kScale = 3;

// --- Data ---

struct BarData {
    std::vector<double> open, high, low, close, vol;
};

// The bars come from a fixed seed, so equal n gives equal bars and the path and its floor work on
// the same numbers. The first bar opens at 100, closes at 100.34, spans 99.23 to 101.11 and has
// volume 335.
BarData makeBarData(std::size_t n) {
    BarData d;
    double price = 100;
    unsigned seed = 7;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned overflow wraps by definition, which this generator relies on; a signed seed
        // would make the overflow undefined.
        seed = seed * 1103515245u + 12345u;
        // The cast to int comes before the subtraction because an unsigned remainder below 98
        // would wrap to a huge number. Steps run from -0.98 to 1.01, a slight upward drift.
        const double step = (static_cast<int>((seed >> 16) % 200) - 98) / 100.0;
        const double wick = ((seed >> 8) % 100) / 100.0;
        d.open.push_back(price);
        d.close.push_back(price + step);
        // The wick, 0 to 0.99, is added outside the body, so high is never below open or close and
        // low is never above them. The KDJ and WR ranges depend on that.
        d.high.push_back(std::max(price, price + step) + wick);
        d.low.push_back(std::min(price, price + step) - wick);
        d.vol.push_back(100 + (seed >> 4) % 900);
        // The next bar opens where this one closed, so the series has no gaps.
        price += step;
    }
    return d;
}

Swap::COChartItems makeItems(const BarData& d) {
    Swap::COChartItems items;
    for (std::size_t i = 0; i < d.close.size(); ++i) {
        auto item = std::make_shared<Swap::COChartItem>();
        item->openPrice = d.open[i];
        item->highPrice = d.high[i];
        item->lowPrice = d.low[i];
        item->closePrice = d.close[i];
        item->vol = d.vol[i];
        // Bars are one minute apart, in seconds, oldest first.
        item->time = 1700000000 + static_cast<std::int64_t>(i) * 60;
        items.push_back(item);
    }
    return items;
}

// The standard style's indicator list.
std::vector<Swap::COChartAlgorithmPtr> standardAlgorithms() {
    using A = Swap::COChartAlgorithm;
    // The floor below computes its values in this same order of families. An entry added or
    // dropped here needs the matching loop there, or the two times no longer cover the same work.
    return {A::timeline(),   A::ma(5),   A::ma(10),  A::ma(20),  A::ma(30),      A::ema(5),
            A::ema(10),      A::ema(12), A::ema(26), A::ema(30), A::boll(20, 2), A::macd(12, 26, 9),
            A::kdj(9, 3, 3), A::rsi(6),  A::rsi(12), A::rsi(24), A::wr(14),      A::sar(4, 0.02, 0.2)};
}

// --- (a) Indicators ---

void ChartAlgorithms(benchmark::State& state) {
    auto items = makeItems(makeBarData(static_cast<std::size_t>(state.range(0))));
    const auto algorithms = standardAlgorithms();
    for (auto _ : state) {
        // The list is moved in and the result taken back, so the next algorithm, and the next
        // iteration, work on what the previous one returned.
        for (const auto& a : algorithms) items = a->handleAlgorithm(std::move(items), 1);
        benchmark::DoNotOptimize(items.back()->extVal.get("MACD_BAR"));
    }
}
BENCHMARK(ChartAlgorithms)->Arg(300)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);

// The same values with plain loops over arrays.
void FloorPlainIndicatorLoops(benchmark::State& state) {
    const auto d = makeBarData(static_cast<std::size_t>(state.range(0)));
    const std::size_t n = d.close.size();
    // Allocated once, outside the timed loop, so the floor pays for arithmetic and stores but not
    // for these arrays. Each pass fills 33 slots; the vector is never resized, which keeps the
    // references and pointers into it valid.
    std::vector<std::vector<double>> out(48, std::vector<double>(n));
    for (auto _ : state) {
        // Restarting at slot 0 makes each pass overwrite the same arrays. Slots are handed out in
        // order: close, volume, then a close and volume pair per MA period, and so on.
        std::size_t o = 0;
        out[o++] = d.close;
        out[o++] = d.vol;
        for (const std::size_t p : {5u, 10u, 20u, 30u}) {
            auto& mc = out[o++];
            auto& mv = out[o++];
            for (std::size_t i = 0; i < n; ++i) {
                // Early bars average what exists so far: with p = 5 and i = 2, w is 3 and bars 0
                // to 2 are summed. As w never exceeds i + 1, the unsigned start index below cannot
                // wrap.
                const std::size_t w = std::min(i + 1, p);
                double sc = 0, sv = 0;
                for (std::size_t j = i + 1 - w; j <= i; ++j) sc += d.close[j], sv += d.vol[j];
                mc[i] = sc / w;
                mv[i] = sv / w;
            }
        }
        std::vector<double>* ema12 = nullptr;
        std::vector<double>* ema26 = nullptr;
        for (const int p : {5, 10, 12, 26, 30}) {
            auto& ec = out[o++];
            auto& ev = out[o++];
            // The usual EMA weight, for example 2 / 13 for period 12. The first value seeds the
            // average, so the loop starts at bar 1.
            const double k = 2.0 / (p + 1);
            ec[0] = d.close[0];
            ev[0] = d.vol[0];
            for (std::size_t i = 1; i < n; ++i) {
                ec[i] = ec[i - 1] + (d.close[i] - ec[i - 1]) * k;
                ev[i] = ev[i - 1] + (d.vol[i] - ev[i - 1]) * k;
            }
            // MACD reuses these two averages instead of computing them again, so 12 and 26 must
            // stay in the period list; without them the pointers would be null when read.
            if (p == 12) ema12 = &ec;
            if (p == 26) ema26 = &ec;
        }
        {  // BOLL from MA 20
            // Slot 6 is the close MA of period 20: two slots for close and volume, then two each
            // for MA 5 and MA 10. Adding an output ahead of it shifts this index.
            const auto& mid = out[6];
            auto& ub = out[o++];
            auto& lb = out[o++];
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t w = std::min<std::size_t>(i + 1, 20);
                double s = 0;
                for (std::size_t j = i + 1 - w; j <= i; ++j) s += (d.close[j] - mid[i]) * (d.close[j] - mid[i]);
                // The squared distances are divided by w, not w - 1, so bar 0 gives a deviation of
                // 0 and both bands sit on the middle line.
                const double sd = std::sqrt(s / w);
                ub[i] = mid[i] + 2 * sd;
                lb[i] = mid[i] - 2 * sd;
            }
        }
        {  // MACD
            auto& dif = out[o++];
            auto& dea = out[o++];
            auto& bar = out[o++];
            // Starting the signal line at 0 agrees with the data: both averages are seeded with
            // the first close, so the first dif is 0 too. The weight 0.2 is 2 / (9 + 1).
            double run = 0;
            for (std::size_t i = 0; i < n; ++i) {
                dif[i] = (*ema12)[i] - (*ema26)[i];
                run += (dif[i] - run) * 0.2;
                dea[i] = run;
                bar[i] = dif[i] - run;
            }
        }
        {  // KDJ
            auto& kk = out[o++];
            auto& dd = out[o++];
            auto& jj = out[o++];
            // K and D start at the neutral 50. A first rsv of 80 gives K = (100 + 80) / 3 = 60, D
            // = (100 + 60) / 3 = 53.3 and J = 180 - 106.7 = 73.3.
            double k = 50, dv = 50;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t w = std::min<std::size_t>(i + 1, 9);
                // The window's first bar seeds both extremes, so the scan starts one bar later, at
                // i + 2 - w; at bar 0 it does not run at all.
                double hi = d.high[i + 1 - w], lo = d.low[i + 1 - w];
                for (std::size_t j = i + 2 - w; j <= i; ++j) hi = std::max(hi, d.high[j]), lo = std::min(lo, d.low[j]);
                // A window with no range would divide by zero, so it counts as 0.
                const double rsv = hi == lo ? 0 : (d.close[i] - lo) / (hi - lo) * 100;
                k = (2 * k + rsv) / 3;
                dv = (2 * dv + k) / 3;
                kk[i] = k, dd[i] = dv, jj[i] = 3 * k - 2 * dv;
            }
        }
        for (const std::size_t p : {6u, 12u, 24u}) {  // RSI
            auto& r = out[o++];
            for (std::size_t i = 0; i < n; ++i) {
                // Bars without a full window get 100. The test also keeps j - 1 below from going
                // under index 0.
                if (i + 1 < p) {
                    r[i] = 100;
                    continue;
                }
                // A window of p bars holds p - 1 changes: for p = 6 at bar 5, j runs from 1 to 5.
                // Gains and losses are plain sums, so 3 up and 1 down gives 75.
                double up = 0, down = 0;
                for (std::size_t j = i + 2 - p; j <= i; ++j) {
                    const double c = d.close[j] - d.close[j - 1];
                    (c > 0 ? up : down) += std::abs(c);
                }
                // With no losses the answer is 100, which also avoids 0 / 0 when all closes in the
                // window are equal.
                r[i] = down == 0 ? 100 : up / (up + down) * 100;
            }
        }
        {  // WR
            auto& r = out[o++];
            for (std::size_t i = 0; i < n; ++i) {
                // The first 13 bars take a fixed -10 instead of a computed value.
                if (i < 13) {
                    r[i] = -10;
                    continue;
                }
                double hi = 0, lo = 1e300;
                for (std::size_t j = i >= 14 ? i - 14 : 0; j <= i; ++j)
                    hi = std::max(hi, d.high[j]), lo = std::min(lo, d.low[j]);
                // The result runs from 0 with the close at the window's high to -100 with it at
                // the low.
                r[i] = hi == lo ? 0 : -100 * (hi - d.close[i]) / (hi - lo);
            }
        }
        {  // SAR
            auto& s = out[o++];
            // The first trend comes from the first two closes, so this block needs at least two
            // bars; the smallest registered size is 300.
            bool up = d.close[0] < d.close[1];
            double sar = up ? d.low[0] : d.high[0], af = 0.02;
            for (std::size_t i = 0; i < n; ++i) {
                if (i > 0) {
                    // On a reversal the stop jumps to the extreme of up to four bars, i - 3 to i,
                    // and the acceleration starts again at 0.02.
                    const std::size_t from = i >= 3 ? i - 3 : 0;
                    if (up && d.close[i] < sar) {
                        up = false;
                        for (std::size_t j = from; j <= i; ++j) sar = std::max(sar, d.high[j]);
                        af = 0.02;
                    } else if (!up && d.close[i] > sar) {
                        up = true;
                        for (std::size_t j = from; j <= i; ++j) sar = std::min(sar, d.low[j]);
                        af = 0.02;
                    }
                }
                // The value is stored before it is advanced: what is computed below is the stop
                // for the next bar. With sar 100, ep 102 and af 0.04, that next stop is 100.08.
                s[i] = sar;
                const std::size_t prev = i ? i - 1 : 0;
                const double ep = up ? d.high[prev] : d.low[prev];
                if (up ? d.high[i] > ep : d.low[i] < ep) af += 0.02;
                // The cap is reached after nine raises of 0.02 from the starting 0.02.
                af = std::min(af, 0.2);
                sar += af * (ep - sar);
            }
        }
        // Together these make the compiler treat the arrays as read, so the stores behind them
        // cannot be dropped as dead work.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloorPlainIndicatorLoops)->Arg(300)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);

// --- Drawing floors: the primitives of a drawn layer tree, drawn with Cairo ---

struct Primitive {
    // The layer's origin summed over its ancestors, so a primitive can be drawn without its layer
    // tree.
    double dx = 0, dy = 0;
    std::vector<CGPathElement> path;
    // Zeroed because rgba leaves its output alone for a null colour; a missing colour then stays
    // fully transparent.
    double fill[4]{}, stroke[4]{};
    bool hasFill = false, hasStroke = false;
    double width = 1;
    std::vector<double> dash;
    // Non-empty text makes drawPrimitives take its text branch and ignore the path.
    std::string text;
    std::string font;
    double textWidth = 0;
};

// A null colour writes nothing, so callers pass arrays that are already zeroed.
void rgba(const std::shared_ptr<UIColor>& c, double out[4]) {
    if (c) c->getRed(&out[0], &out[1], &out[2], &out[3]);
}

// Flattens the tree depth first, each layer before its sublayers, so drawing the list in order
// paints children over parents. Frame origins add up on the way: a child at (5, 5) in a layer at
// (10, 20) lands at (15, 25).
void collectPrimitives(const CALayer& layer, double x, double y, std::vector<Primitive>& out) {
    const auto f = layer.frame();
    x += f.minX();
    y += f.minY();
    // A shape without a path adds no primitive, yet its sublayers are still visited below.
    if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer); shape && shape->path()) {
        Primitive p;
        p.dx = x;
        p.dy = y;
        p.path = shape->path()->elements();
        p.hasFill = shape->fillColor() != nullptr;
        p.hasStroke = shape->strokeColor() != nullptr;
        rgba(shape->fillColor(), p.fill);
        rgba(shape->strokeColor(), p.stroke);
        p.width = shape->lineWidth();
        p.dash = shape->lineDashPattern();
        out.push_back(std::move(p));
    } else if (const auto* text = dynamic_cast<const CATextLayer*>(&layer)) {
        Primitive p;
        p.dx = x;
        p.dy = y;
        p.text = text->attributedString() ? text->attributedString()->string() : text->string();
        // One font and opaque black stand in for each label's own styling, so the floor matches
        // the labels' strings and places but not their look.
        p.font = "Manrope 10";
        p.textWidth = f.width();
        p.hasFill = true;
        p.fill[3] = 1;
        out.push_back(std::move(p));
    }
    for (const auto& sub : layer.sublayers()) collectPrimitives(*sub, x, y, out);
}

void drawPrimitives(cairo_t* cr, const std::vector<Primitive>& primitives, const double background[4], CGSize size) {
    // Alpha is forced to 1 so the background fully covers the previous frame; otherwise repeated
    // frames would build up on the same surface.
    cairo_set_source_rgba(cr, background[0], background[1], background[2], 1);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_fill(cr);
    for (const auto& p : primitives) {
        // Save and restore keep the translation, line width and dash pattern of one primitive from
        // reaching the next.
        cairo_save(cr);
        cairo_translate(cr, p.dx, p.dy);
        if (!p.text.empty()) {
            PangoLayout* layout = pango_cairo_create_layout(cr);
            PangoFontDescription* font = pango_font_description_from_string(p.font.c_str());
            pango_layout_set_font_description(layout, font);
            // Pango measures in units of 1 / PANGO_SCALE, so the width in points is multiplied up
            // before the cast.
            pango_layout_set_width(layout, static_cast<int>(p.textWidth * PANGO_SCALE));
            pango_layout_set_text(layout, p.text.c_str(), -1);
            cairo_set_source_rgba(cr, p.fill[0], p.fill[1], p.fill[2], p.fill[3]);
            pango_cairo_show_layout(cr, layout);
            // This branch leaves early through continue, so it must free the font and layout and
            // undo the save itself.
            pango_font_description_free(font);
            g_object_unref(layout);
            cairo_restore(cr);
            continue;
        }
        cairo_new_path(cr);
        for (const auto& e : p.path) {
            switch (e.type) {
                case CGPathElementType::moveToPoint:
                    cairo_move_to(cr, e.points[0].x, e.points[0].y);
                    break;
                case CGPathElementType::addLineToPoint:
                    cairo_line_to(cr, e.points[0].x, e.points[0].y);
                    break;
                case CGPathElementType::addCurveToPoint:
                    cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                                   e.points[2].y);
                    break;
                case CGPathElementType::addQuadCurveToPoint:
                    cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[0].x, e.points[0].y, e.points[1].x,
                                   e.points[1].y);
                    break;
                case CGPathElementType::closeSubpath:
                    cairo_close_path(cr);
                    break;
            }
        }
        if (p.hasFill && p.fill[3] > 0) {
            cairo_set_source_rgba(cr, p.fill[0], p.fill[1], p.fill[2], p.fill[3]);
            // The fill keeps the path because the stroke below may still need it.
            cairo_fill_preserve(cr);
        }
        if (p.hasStroke && p.stroke[3] > 0) {
            cairo_set_source_rgba(cr, p.stroke[0], p.stroke[1], p.stroke[2], p.stroke[3]);
            cairo_set_line_width(cr, p.width);
            if (!p.dash.empty()) cairo_set_dash(cr, p.dash.data(), static_cast<int>(p.dash.size()), 0);
            cairo_stroke(cr);
        }
        // Cairo's current path is not part of the state cairo_restore brings back, and a shape
        // that is filled but not stroked still holds one here.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// Owns one Cairo surface and its context for the length of a benchmark, so creating them stays out
// of the timed loop.
struct CairoTarget {
    explicit CairoTarget(CGSize size) {
        // Pixels, not points: the 375 by 500 chart becomes a surface of 1125 by 1500. The scale
        // set below lets the drawing code keep using points.
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width * kScale),
                                             static_cast<int>(size.height * kScale));
        cr = cairo_create(surface);
        cairo_scale(cr, kScale, kScale);
    }
    ~CairoTarget() {
        // The context holds its own reference to the surface, so both have to be released for the
        // memory to go.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// --- (b), (c) K-line redraw ---

class BenchChartHost : public Swap::COKLineChartDelegate {
public:
    Swap::COChartItems items;
    int numberOfPointsInKLineChart(Swap::COKLineChartView&) override { return static_cast<int>(items.size()); }
    Swap::COChartItemPtr kLineChartValueForPointAtIndex(Swap::COKLineChartView&, int i) override {
        // The index is not checked: the chart must stay within the count reported above.
        return items[static_cast<std::size_t>(i)];
    }
    std::string kLineChartLabelOnYAxisForValue(Swap::COKLineChartView&, double v, int, Swap::COSection& s) override {
        return Swap::chartFixed(v, s.decimal);
    }
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView& c, int i) override {
        // Reads the chart's own datas, not the host's items, so it depends on the chart having
        // loaded them first.
        return Swap::ch_newGetTimeByStamp(c.datas[static_cast<std::size_t>(i)]->time, "MM-dd HH:mm");
    }
};

constexpr CGSize kChartSize{375, 500};

// Setup shared by the redraw and pan cases and their floors, so each starts from the same bars,
// style and window. It holds the host for as long as the chart uses it.
struct KLineBench {
    std::shared_ptr<BenchChartHost> host = std::make_shared<BenchChartHost>();
    std::shared_ptr<Swap::COKLineChartView> chart;
    KLineBench() {
        host->items = makeItems(makeBarData(1500));
        auto style = Swap::COKLineChartStyle::darkPreset();
        style->sections[2]->selectedIndex = 1;  // MACD
        chart = Swap::COKLineChartView::create({{0, 0}, kChartSize});
        // The delegate supplies the bars, so it is set before reloadData; show133 comes last
        // because it reads plotCount.
        chart->delegate = host;
        chart->setStyle(style);
        chart->reloadData(Swap::COChartViewScrollPosition::end, true);
        show133();
    }
    void show133() {
        // The window ends 200 bars before the newest. With a plotCount of 1500 it covers 1167 to
        // 1300. The two ends and range must agree, and rangeFrom is derived from rangeTo, so that
        // is set first.
        chart->rangeTo = chart->plotCount - 200;
        chart->rangeFrom = chart->rangeTo - 133;
        chart->range = 133;
        chart->redraw();
    }
};

void KLineRedraw133BarsAtScale3(benchmark::State& state) {
    KLineBench bench;
    auto context = CGContext::createBitmap(kChartSize, kScale, true);
    for (auto _ : state) {
        // Both halves are timed: redraw updates the chart's layers, then the render paints them
        // into a bitmap made once beforehand.
        bench.chart->redraw();
        bench.chart->layer()->renderInContext(context);
    }
}
BENCHMARK(KLineRedraw133BarsAtScale3)->Unit(benchmark::kMillisecond);

void FloorCairoKLinePrimitives(benchmark::State& state) {
    KLineBench bench;
    std::vector<Primitive> primitives;
    // The chart is built and flattened before timing starts, so the floor measures drawing alone.
    collectPrimitives(*bench.chart->drawLayer(), 0, 0, primitives);
    double background[4]{};
    rgba(bench.chart->backgroundColor(), background);
    CairoTarget target(kChartSize);
    for (auto _ : state) {
        drawPrimitives(target.cr, primitives, background, kChartSize);
        cairo_surface_flush(target.surface);
    }
    // Reported so a change in how much the chart draws, or an empty list, shows beside the time.
    state.counters["primitives"] = static_cast<double>(primitives.size());
}
BENCHMARK(FloorCairoKLinePrimitives)->Unit(benchmark::kMillisecond);

void KLinePan100Steps(benchmark::State& state) {
    KLineBench bench;
    auto context = CGContext::createBitmap(kChartSize, kScale, true);
    for (auto _ : state) {
        // Each iteration puts the window back where it began; otherwise the pan would run on from
        // the last one. The 200 bars of room outlast 100 steps of one bar.
        bench.chart->rangeTo = bench.chart->plotCount - 200;
        bench.chart->rangeFrom = bench.chart->rangeTo - 40;
        for (int step = 0; step < 100; ++step) {
            bench.chart->moveChart(1, true);
            bench.chart->layer()->renderInContext(context);
        }
    }
}
BENCHMARK(KLinePan100Steps)->Unit(benchmark::kMillisecond);

void FloorCairoPan100Frames(benchmark::State& state) {
    KLineBench bench;
    bench.chart->rangeTo = bench.chart->plotCount - 200;
    bench.chart->rangeFrom = bench.chart->rangeTo - 40;
    // The constructor left the layers of the 133-bar window, so the new range must be redrawn
    // before its primitives are collected.
    bench.chart->redraw();
    std::vector<Primitive> primitives;
    collectPrimitives(*bench.chart->drawLayer(), 0, 0, primitives);
    double background[4]{};
    rgba(bench.chart->backgroundColor(), background);
    CairoTarget target(kChartSize);
    for (auto _ : state) {
        // The pan's starting frame is drawn 100 times over; the floor does not follow the window
        // as it moves.
        for (int step = 0; step < 100; ++step) drawPrimitives(target.cr, primitives, background, kChartSize);
        cairo_surface_flush(target.surface);
    }
}
BENCHMARK(FloorCairoPan100Frames)->Unit(benchmark::kMillisecond);

// --- (d) Depth chart ---

class BenchDepthBook : public Swap::COKDepthChartDelegate {
public:
    std::vector<Swap::COKDepthChartItemPtr> items;
    BenchDepthBook() {
        // Bids come first, from 100 down to 98.51, then asks from 100.01 up to 101.50, so the
        // sides never cross. Amounts cycle through 1 to 17: 1, 4, 7 and so on.
        for (int i = 0; i < 300; ++i) {
            auto item = std::make_shared<Swap::COKDepthChartItem>();
            item->type = i < 150 ? Swap::COKDepthChartItemType::bid : Swap::COKDepthChartItemType::ask;
            item->value = i < 150 ? 100 - i * 0.01 : 100 + (i - 149) * 0.01;
            item->amount = 1 + (i * 37) % 17;
            items.push_back(item);
        }
    }
    int numberOfPointsInDepthChart(Swap::CODepthChartView&) override { return static_cast<int>(items.size()); }
    Swap::COKDepthChartItemPtr depthChartValueForPointAtIndex(Swap::CODepthChartView&, int i) override {
        return items[static_cast<std::size_t>(i)];
    }
    std::string depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double v) override {
        return Swap::chartFixed(v, 0);
    }
    int depthChartOfDecimal(Swap::CODepthChartView&) override { return 2; }
    int depthChartOfVolDecimal(Swap::CODepthChartView&) override { return 4; }
};

constexpr CGSize kDepthSize{375, 260};

void DepthReloadAndRender150Each(benchmark::State& state) {
    auto book = std::make_shared<BenchDepthBook>();
    auto depth = Swap::CODepthChartView::create({{0, 0}, kDepthSize});
    // Set before the style and the reload, since the chart asks the delegate for its levels and
    // decimals.
    depth->delegate = book;
    auto style = std::make_shared<Swap::COKLineChartStyle>();
    style->bidChartOnDirection = Swap::COKDepthChartOnDirection::left;
    depth->resetStyle(style);
    auto context = CGContext::createBitmap(kDepthSize, kScale, true);
    for (auto _ : state) {
        depth->reloadData();
        depth->layer()->renderInContext(context);
    }
}
BENCHMARK(DepthReloadAndRender150Each)->Unit(benchmark::kMillisecond);

void FloorCairoDepthPrimitives(benchmark::State& state) {
    auto book = std::make_shared<BenchDepthBook>();
    auto depth = Swap::CODepthChartView::create({{0, 0}, kDepthSize});
    depth->delegate = book;
    auto style = std::make_shared<Swap::COKLineChartStyle>();
    style->bidChartOnDirection = Swap::COKDepthChartOnDirection::left;
    depth->resetStyle(style);
    std::vector<Primitive> primitives;
    // No reloadData is called in this case: the primitives are those in drawLayer once resetStyle
    // has returned.
    collectPrimitives(*depth->drawLayer(), 0, 0, primitives);
    double background[4]{};
    rgba(depth->backgroundColor(), background);
    CairoTarget target(kDepthSize);
    for (auto _ : state) {
        drawPrimitives(target.cr, primitives, background, kDepthSize);
        cairo_surface_flush(target.surface);
    }
}
BENCHMARK(FloorCairoDepthPrimitives)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of the library's ready-made main because the resource path and screen scale
// must be set before any benchmark builds a chart.
int main(int argc, char** argv) {
    // With the variable unset, the bundle keeps its default path.
    if (const char* resources = std::getenv("TRADEHALL_RESOURCES")) platform::Bundle::setMainPath(resources);
    platform::UIScreen::mainScreen().setScale(kScale);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
