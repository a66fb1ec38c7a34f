#pragma once

#include <string>

namespace Tradehall {

// A screen that takes a trade command: a pair (symbol, action) that says
// which pair, list or page to show. The command URLs and the route links hand
// it to the tab they select.
class EXTradeCmdProtocal {
public:
    virtual ~EXTradeCmdProtocal() = default;
    virtual void handleTradeCmd(const std::string& symbol, const std::string& action) = 0;
};

// One command as a screen received it.
struct EXTradeCmd {
    std::string symbol;
    std::string action;
    bool operator==(const EXTradeCmd&) const = default;
};

}  // namespace Tradehall
