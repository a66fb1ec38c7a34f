#pragma once

#include <string>

namespace Swap {

// One row of the order-book list: a bid level and an ask level, "--" until
// filled, with the running totals of each side down to this row.
struct EXSTransactionDepthEntity {
    std::string buys = "--";
    std::string buysNum = "--";
    std::string asks = "--";
    std::string asksNum = "--";
    std::string buyslength;
    std::string askslength;
};

}  // namespace Swap
