/*
 * Turns a choice of indicator and its numbers into a shared object that can be run over a chart's
 * points. The static factories fill one record, made of a case and its parameters, and hand it out
 * through the base pointer. handleAlgorithm takes its list by value, but the list holds shared
 * pointers, so values written into the points are seen by everyone who holds them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "swap/chart/COChartItem.hpp"

namespace Swap {

// A computation run over the chart's points after each load; it writes its
// values into the points and returns the same list.
class COChartAlgorithmProtocol {
public:
    virtual ~COChartAlgorithmProtocol() = default;
    virtual COChartItems handleAlgorithm(COChartItems datas, double macdBarMultiplier) const = 0;
};

using COChartAlgorithmPtr = std::shared_ptr<COChartAlgorithmProtocol>;

// The engine's indicators, each case with its parameters.
class COChartAlgorithm : public COChartAlgorithmProtocol {
public:
    enum class Case { ma, ema, kdj, macd, boll, sar, sam, rsi, wr, none, timeline };

    static COChartAlgorithmPtr ma(int n) { return make(Case::ma, n); }
    static COChartAlgorithmPtr ema(int n) { return make(Case::ema, n); }
    static COChartAlgorithmPtr kdj(int n, int p2, int p3) { return make(Case::kdj, n, p2, p3); }
    static COChartAlgorithmPtr macd(int p1, int p2, int p3) { return make(Case::macd, p1, p2, p3); }
    static COChartAlgorithmPtr boll(int n, int k) { return make(Case::boll, n, k); }
    // Fills the object itself instead of calling make, whose parameters are ints: a minAF of 0.02
    // would arrive there as 0.
    static COChartAlgorithmPtr sar(int n, double minAF, double maxAF) {
        auto a = std::make_shared<COChartAlgorithm>(Case::sar);
        a->n = n;
        a->minAF = minAF;
        a->maxAF = maxAF;
        return a;
    }
    static COChartAlgorithmPtr sam(int n) { return make(Case::sam, n); }
    static COChartAlgorithmPtr rsi(int n) { return make(Case::rsi, n); }
    static COChartAlgorithmPtr wr(int n) { return make(Case::wr, n); }
    static COChartAlgorithmPtr none() { return make(Case::none); }
    static COChartAlgorithmPtr timeline() { return make(Case::timeline); }

    // Public because std::make_shared constructs from outside the class. The parameters stay 0
    // until the caller sets them.
    explicit COChartAlgorithm(Case c) : kind(c) {}

    Case kind;
    int n = 0;   // period; p1 for MACD
    int p2 = 0;  // MACD's second period, KDJ's unused second, BOLL's k
    // Third argument of kdj and macd; the other factories leave it 0.
    int p3 = 0;
    double minAF = 0;
    double maxAF = 0;

    // Changes n in a copy, so an object shared through a COChartAlgorithmPtr keeps its own period.
    // On macd(12, 26, 9), withPeriod(5) gives 5, 26, 9.
    COChartAlgorithm withPeriod(int period) const {
        auto copy = *this;
        copy.n = period;
        return copy;
    }

    // The key under which this case stores a value name.
    std::string key(std::string_view name) const;

    COChartItems handleAlgorithm(COChartItems datas, double macdBarMultiplier) const override;

private:
    // Parameters go by position into n, p2 and p3, and those a case doesn't take stay 0: boll(20,
    // 2) stores 20, 2, 0.
    static COChartAlgorithmPtr make(Case c, int a = 0, int b = 0, int d = 0) {
        auto alg = std::make_shared<COChartAlgorithm>(c);
        alg->n = a;
        alg->p2 = b;
        alg->p3 = d;
        return alg;
    }
    void handleTimeline(const COChartItems& datas) const;
    void handleMA(const COChartItems& datas) const;
    void handleEMA(const COChartItems& datas) const;
    void handleMACD(const COChartItems& datas, double m) const;
    void handleBOLL(const COChartItems& datas) const;
    void handleKDJ(const COChartItems& datas) const;
    void handleRSI(const COChartItems& datas) const;
    void handleWR(const COChartItems& datas) const;
    void handleSAR(const COChartItems& datas) const;
    void handleSAM(const COChartItems& datas) const;
};

}  // namespace Swap
