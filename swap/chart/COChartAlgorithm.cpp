/*
 * Computes chart indicators over a list of bars and stores each result on the bar itself, under a
 * key built from the indicator's kind, its period and a name. handleAlgorithm picks the routine by
 * kind; the routines share no state except those stored values. Some depend on them: MACD reads
 * the EMA values of its two periods and BOLL the MA of its own period, so those have to run first
 * on the same bars. Near the start of the list the windowed averages use the bars available so
 * far, while RSI and WR store a fixed value until enough bars exist.
 */
#include "swap/chart/COChartAlgorithm.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Swap {

namespace {

// The fields the windowed indicators read, copied once into flat arrays:
// walking windows over shared points costs a pointer chase per read.
// The figures of the bars an indicator reads, laid out in arrays: only those
// it reads, each gathered in its own pass and never filled with zeros first,
// as the indicators of one style run one after another over the same bars.
struct ChartBarArrays {
    // Bit flags, so one call can ask for several arrays, such as kHigh | kLow.
    enum Field : unsigned { kHigh = 1, kLow = 2, kClose = 4, kVol = 8 };
    // An array that wasn't asked for stays empty, so a routine must request each field it indexes;
    // reading another one would run past its end.
    ChartBarArrays(const COChartItems& items, unsigned fields) {
        gather(items, fields & kHigh, high, &COChartItem::highPrice);
        gather(items, fields & kLow, low, &COChartItem::lowPrice);
        gather(items, fields & kClose, close, &COChartItem::closePrice);
        gather(items, fields & kVol, vol, &COChartItem::vol);
    }
    std::vector<double> high, low, close, vol;

private:
    static void gather(const COChartItems& items, bool wanted, std::vector<double>& out, double COChartItem::*field) {
        if (!wanted) return;
        out.reserve(items.size());
        for (const auto& item : items) out.push_back((*item).*field);
    }
};

}  // namespace

// Kinds with the period in the key can be stored side by side: MA with n = 5 writes
// "MA_5_Timeline" and with n = 30 "MA_30_Timeline". KDJ, MACD, BOLL and SAR leave it out, so a
// second run with other settings overwrites the first. Readers must build the key the same way.
std::string COChartAlgorithm::key(std::string_view name) const {
    const std::string period = std::to_string(n);
    switch (kind) {
        case Case::ma:
            return "MA_" + period + "_" + std::string(name);
        case Case::ema:
            return "EMA_" + period + "_" + std::string(name);
        case Case::sam:
            return "SAM_" + period + "_" + std::string(name);
        case Case::rsi:
            return "RSI_" + period + "_" + std::string(name);
        case Case::wr:
            return "WR_" + period + "_" + std::string(name);
        case Case::kdj:
            return "KDJ_" + std::string(name);
        case Case::macd:
            return "MACD_" + std::string(name);
        case Case::boll:
            return "BOLL_" + std::string(name);
        case Case::timeline:
            return "Timeline_" + std::string(name);
        case Case::sar:
            return "SAR" + std::string(name);
        case Case::none:
            return {};
    }
    return {};
}

// The list is taken by value, but its elements point to shared bars, so the caller's bars receive
// the results too. The early return for an empty list is what lets the routines read datas[0] and
// compute size() - 1. Only MACD uses m.
COChartItems COChartAlgorithm::handleAlgorithm(COChartItems datas, double m) const {
    if (datas.empty()) return datas;
    switch (kind) {
        case Case::timeline:
            handleTimeline(datas);
            break;
        case Case::ma:
            handleMA(datas);
            break;
        case Case::ema:
            handleEMA(datas);
            break;
        case Case::macd:
            handleMACD(datas, m);
            break;
        case Case::boll:
            handleBOLL(datas);
            break;
        case Case::kdj:
            handleKDJ(datas);
            break;
        case Case::rsi:
            handleRSI(datas);
            break;
        case Case::wr:
            handleWR(datas);
            break;
        case Case::sar:
            handleSAR(datas);
            break;
        case Case::sam:
            handleSAM(datas);
            break;
        case Case::none:
            break;
    }
    return datas;
}

void COChartAlgorithm::handleTimeline(const COChartItems& datas) const {
    const auto close = chartKeyId(key("Timeline")), volume = chartKeyId(key("Volume"));
    for (const auto& p : datas) {
        p->extVal.set(close, p->closePrice);
        p->extVal.set(volume, p->vol);
    }
}

void COChartAlgorithm::handleMA(const COChartItems& datas) const {
    if (n <= 0) return;  // an empty window has no average
    const auto close = chartKeyId(key("Timeline")), volume = chartKeyId(key("Volume"));
    const std::size_t period = static_cast<std::size_t>(n);
    const ChartBarArrays bars(datas, ChartBarArrays::kClose | ChartBarArrays::kVol);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // The window grows until it holds a full period. With period 5, bar 2 averages bars 0 to 2
        // and bar 7 averages bars 3 to 7; the start index i + 1 - w never goes below 0.
        const std::size_t w = i + 1 >= period ? period : i + 1;
        double sumClose = 0, sumVol = 0;
        for (std::size_t j = i + 1 - w; j <= i; ++j) {
            sumClose += bars.close[j];
            sumVol += bars.vol[j];
        }
        datas[i]->extVal.set(close, sumClose / static_cast<double>(w));
        datas[i]->extVal.set(volume, sumVol / static_cast<double>(w));
    }
}

void COChartAlgorithm::handleEMA(const COChartItems& datas) const {
    const auto close = chartKeyId(key("Timeline")), volume = chartKeyId(key("Volume"));
    // The weight of the newest bar: n = 9 gives 2 / 10 = 0.2. The averages start from the first
    // bar's own figures, so bar 0 stores its close and volume unchanged.
    const double k = 2.0 / (n + 1);
    double eClose = datas[0]->closePrice, eVol = datas[0]->vol;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        if (i > 0) {
            eClose = eClose + (datas[i]->closePrice - eClose) * k;
            eVol = eVol + (datas[i]->vol - eVol) * k;
        }
        datas[i]->extVal.set(close, eClose);
        datas[i]->extVal.set(volume, eVol);
    }
}

// The two EMA lines are looked up by key, for the periods n and p2. A bar lacking either gets no
// MACD values and doesn't move the running DEA. That average starts at 0, not at the first
// difference: with p3 = 9 and a first DIF of 10, DEA is 2 and BAR is m * 8.
void COChartAlgorithm::handleMACD(const COChartItems& datas, double m) const {
    const auto fast = chartKeyId(COChartAlgorithm(Case::ema).withPeriod(n).key("Timeline"));
    const auto slow = chartKeyId(COChartAlgorithm(Case::ema).withPeriod(p2).key("Timeline"));
    const auto dif = chartKeyId(key("DIF")), dea = chartKeyId(key("DEA")), bar = chartKeyId(key("BAR"));
    double runningDea = 0;
    const double k = 2.0 / (p3 + 1);
    for (const auto& p : datas) {
        const auto e1 = p->extVal.get(fast), e2 = p->extVal.get(slow);
        if (!e1 || !e2) continue;
        const double d = *e1 - *e2;
        runningDea = runningDea + (d - runningDea) * k;
        p->extVal.set(dif, d);
        p->extVal.set(dea, runningDea);
        p->extVal.set(bar, m * (d - runningDea));
    }
}

void COChartAlgorithm::handleBOLL(const COChartItems& datas) const {
    if (n <= 0) return;
    const auto ma = chartKeyId(COChartAlgorithm(Case::ma).withPeriod(n).key("Timeline"));
    const auto mid = chartKeyId(key("BOLL")), ub = chartKeyId(key("UB")), lb = chartKeyId(key("LB"));
    const std::size_t period = static_cast<std::size_t>(n);
    const ChartBarArrays bars(datas, ChartBarArrays::kClose);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // The middle line is the MA stored earlier for the same period. If it is absent, 0 is used
        // and the spread is then measured around 0.
        const double middle = datas[i]->extVal.get(ma).value_or(0);
        // The same growing window as in handleMA, so the deviation covers the bars the average was
        // taken from.
        const std::size_t w = i + 1 >= period ? period : i + 1;
        double sum = 0;
        for (std::size_t j = i + 1 - w; j <= i; ++j) {
            const double d = bars.close[j] - middle;
            sum += d * d;
        }
        const double sd = std::sqrt(sum / static_cast<double>(w));
        datas[i]->extVal.set(mid, middle);
        // Here p2 is the number of standard deviations between the middle and each band, unlike in
        // MACD, where it is a period. A middle of 100 with a deviation of 3 and p2 = 2 gives bands
        // at 106 and 94.
        datas[i]->extVal.set(ub, middle + p2 * sd);
        datas[i]->extVal.set(lb, middle - p2 * sd);
    }
}

void COChartAlgorithm::handleKDJ(const COChartItems& datas) const {
    if (n <= 0) return;
    const auto kKey = chartKeyId(key("K")), dKey = chartKeyId(key("D")), jKey = chartKeyId(key("J"));
    const std::size_t period = static_cast<std::size_t>(n);
    // K and D start at the neutral 50 and carry over from bar to bar, so early values lean towards
    // 50.
    double k = 50, d = 50;
    const ChartBarArrays bars(datas, ChartBarArrays::kHigh | ChartBarArrays::kLow | ChartBarArrays::kClose);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const std::size_t w = i + 1 >= period ? period : i + 1;
        // High and low start from the window's first bar, so the loop begins at the second; with a
        // one-bar window it doesn't run.
        double high = bars.high[i + 1 - w], low = bars.low[i + 1 - w];
        for (std::size_t j = i + 2 - w; j <= i; ++j) {
            high = std::max(high, bars.high[j]);
            low = std::min(low, bars.low[j]);
        }
        // A window with no price range would divide by zero, so it counts as 0.
        const double rsv = high == low ? 0 : (bars.close[i] - low) / (high - low) * 100;
        k = (2 * k + rsv) / 3;
        // D uses the K just computed, so the order matters. If the first bar closes at its high,
        // rsv is 100, K is 66.67, D is 55.56 and J is 88.89. J isn't clamped and can leave the
        // range 0 to 100.
        d = (2 * d + k) / 3;
        datas[i]->extVal.set(kKey, k);
        datas[i]->extVal.set(dKey, d);
        datas[i]->extVal.set(jKey, 3 * k - 2 * d);
    }
}

void COChartAlgorithm::handleRSI(const COChartItems& datas) const {
    const auto id = chartKeyId(key("Timeline"));
    const ChartBarArrays bars(datas, ChartBarArrays::kClose);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        double value = 100;
        // The comparison is signed so that n - 1 can't wrap around. With n = 14 the first computed
        // value is at bar 13; earlier bars store 100.
        if (n != 0 && static_cast<long long>(i) >= static_cast<long long>(n) - 1) {
            const std::size_t s = static_cast<long long>(i) - n + 1 > 0 ? i - static_cast<std::size_t>(n) + 1 : 0;
            double up = 0, down = 0;
            // Each change needs the bar before it, so the loop starts one past the window's first
            // bar: 14 closes give 13 changes. The gains and losses are plain sums, with no
            // smoothing.
            for (std::size_t j = s + 1; j <= i; ++j) {
                const double change = bars.close[j] - bars.close[j - 1];
                if (change > 0)
                    up += change;
                else
                    down += -change;
            }
            // Gains of 6 and losses of 2 give 75. With no losses the result is 100, which includes
            // a window where the price never moved.
            value = down == 0 ? 100 : up / (up + down) * 100;
        }
        datas[i]->extVal.set(id, value);
    }
}

void COChartAlgorithm::handleWR(const COChartItems& datas) const {
    const auto id = chartKeyId(key("Timeline"));
    const ChartBarArrays bars(datas, ChartBarArrays::kHigh | ChartBarArrays::kLow | ChartBarArrays::kClose);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Stored for the first 13 bars, before a range is computed.
        double value = -10;
        if (i >= 13) {
            double high = DBL_MIN, low = DBL_MAX;
            for (std::size_t j = i >= 14 ? i - 14 : 0; j <= i; ++j) {
                high = std::max(high, bars.high[j]);
                low = std::min(low, bars.low[j]);
            }
            // The result is 0 for a close at the window's high and -100 at its low: with high 110,
            // low 100 and close 107 it is -30. When all prices in the window are equal this is 0 /
            // 0, and the NaN is replaced by 0 on the next line.
            value = -100 * (high - bars.close[i]) / (high - low);
            if (std::isnan(value)) value = 0;
        }
        datas[i]->extVal.set(id, value);
    }
}

void COChartAlgorithm::handleSAR(const COChartItems& datas) const {
    if (n < 2 || datas.size() < 2) return;
    const auto id = chartKeyId(key(""));
    // The first two closes set the starting direction, and the first bar's low or high gives the
    // starting stop. This is why fewer than two bars produce no values.
    bool up = datas[0]->closePrice < datas[1]->closePrice;
    double sar = up ? datas[0]->lowPrice : datas[0]->highPrice;
    double af = minAF;
    std::size_t prev = 0;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const auto& p = *datas[i];
        if (i > 0) {
            const std::size_t from = i + 1 >= static_cast<std::size_t>(n) ? i + 1 - static_cast<std::size_t>(n) : 0;
            bool turned = false;
            // The stop tested here was projected while handling the previous bar. Only a close
            // strictly beyond it turns the trend; a close equal to it doesn't.
            if (up && p.closePrice < sar) {
                up = false;
                turned = true;
                // On a turn the stop jumps to the highest high of the last n bars, this one
                // included: at bar 5 with n = 4 that is bars 2 to 5. Taking the maximum with the
                // old stop keeps it from moving down. The turn upwards mirrors this with the lows.
                double high = datas[from]->highPrice;
                for (std::size_t j = from; j <= i; ++j) high = std::max(high, datas[j]->highPrice);
                sar = std::max(sar, high);
            } else if (!up && p.closePrice > sar) {
                up = true;
                turned = true;
                double low = datas[from]->lowPrice;
                for (std::size_t j = from; j <= i; ++j) low = std::min(low, datas[j]->lowPrice);
                sar = std::min(sar, low);
            }
            if (turned) af = minAF;
        }
        // The value must be stored before the lines below move sar on, because from there it
        // belongs to the next bar.
        datas[i]->extVal.set(id, sar);
        double ep = 0;
        bool extreme = false;
        // The target ep is the previous bar's high in a rise and its low in a fall. On the first
        // bar prev is the bar itself, so it never counts as a new extreme.
        if (up) {
            ep = datas[prev]->highPrice;
            extreme = p.highPrice > ep;
        } else {
            ep = datas[prev]->lowPrice;
            extreme = p.lowPrice < ep;
        }
        if (extreme) af += minAF;
        af = std::min(af, maxAF);
        // With a stop of 100, a previous high of 110, a current high of 112 and minAF 0.02, af
        // goes from 0.02 to 0.04 and the next stop is 100 + 0.04 * 10 = 100.4. The cap at maxAF
        // limits how fast it closes in.
        sar = sar + af * (ep - sar);
        prev = i;
    }
}

// Follows the bar with the largest volume in a sliding window of n bars and spreads that bar's
// close and volume over the bars after it. So cmax is the close of the busiest bar and not the
// highest close. Here m is the index of that bar. On equal volumes the earlier bar stays, because
// the comparisons are strict.
void COChartAlgorithm::handleSAM(const COChartItems& datas) const {
    if (n <= 0) return;
    const auto close = chartKeyId(key("Timeline")), volume = chartKeyId(key("Volume"));
    const auto closeBar = chartKeyId(key("Timeline_BAR")), volumeBar = chartKeyId(key("Volume_BAR"));
    const std::size_t period = static_cast<std::size_t>(n);
    std::size_t m = 0;
    double vmax = 0, cmax = 0;
    auto mark = [&](std::size_t from, std::size_t to) {
        for (std::size_t j = from; j <= to; ++j) {
            datas[j]->extVal.set(close, cmax);
            datas[j]->extVal.set(volume, vmax);
        }
    };
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Equality is enough, since m is moved as soon as it falls out of the window. With period
        // 3 and the maximum at bar 1, bar 4 triggers a new search over bars 2 to 4.
        if (i - m == period) {
            // The maximum just left the window: the best of the window,
            // starting from its own first point (never one outside it).
            std::size_t best = i + 1 - period;
            for (std::size_t j = best + 1; j <= i; ++j)
                if (datas[j]->vol > datas[best]->vol) best = j;
            m = best;
            vmax = datas[best]->vol;
            cmax = datas[best]->closePrice;
            // The bars from the new maximum up to this one had been given the old maximum, so they
            // are written again.
            mark(m, i);
        } else if (datas[i]->vol > vmax) {
            m = i;
            vmax = datas[i]->vol;
            cmax = datas[i]->closePrice;
        }
        // Past the first window each bar is marked as it comes, and the current maximum also gets
        // the BAR values. Earlier maximums keep theirs.
        if (i >= period) {
            mark(i, i);
            datas[m]->extVal.set(closeBar, cmax);
            datas[m]->extVal.set(volumeBar, vmax);
        }
        // When the first window is complete, its bars are filled in backwards to the maximum;
        // those before it get no value.
        if (i + 1 == period) mark(m, i);
    }
    // Covers lists shorter than the period, for which the loop has marked nothing. For longer
    // lists it writes the current maximum up to the last bar once more.
    mark(m, datas.size() - 1);
}

}  // namespace Swap
