#pragma once

#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/chart/COKLineChartStyle.hpp"

namespace Swap {

// One depth-chart reply of the contract API. Each entry is price, amount
// and cumulative amount; a side that is missing is empty.
struct EXCOKlineDepthModel {
    std::vector<std::vector<double>> asks;
    std::vector<std::vector<double>> buys;
    double middle = 0;
    std::string time;

    static EXCOKlineDepthModel fromDictionary(const platform::Value::Object& d);
};

// The look of the contract depth chart.
class EXCOKLineDepthStyle {
public:
    // A new style on every call.
    static COKLineChartStylePtr depthStyle();
};

// One row of the contract order book: the bid and the ask at the same depth
// and the running totals that size the bars behind them.
struct EXSTransactionDepthEntity {
    std::string buys = "--";
    std::string buysNum = "--";
    std::string asks = "--";
    std::string asksNum = "--";
    std::string askslength = "0";
    std::string buyslength = "0";
    bool isSwap = false;
};

}  // namespace Swap
