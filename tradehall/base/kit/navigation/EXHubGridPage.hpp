#pragma once

#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

// The trading hub's grid-bot page as the hub drives it: the hub picks its
// pair and hands it that pair's tickers from the market stream.
class EXHubGridPage : public BaseVC {
public:
    // Shows `pair` in place of the one on show.
    virtual void switchSymbol(const CoinMapEntity& pair) = 0;
    // The pair's latest ticker, shown at once.
    virtual void showTicker(EXKlineTictModel ticker) = 0;
};

}  // namespace Tradehall
