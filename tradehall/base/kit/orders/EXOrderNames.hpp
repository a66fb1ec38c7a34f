#pragma once

#include <string>
#include <string_view>

#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

// How the order screens name pairs and coins, from the market store's catalogue.

// The first named pair whose symbol, lower-cased, is base + quote lower-cased;
// an empty pair (empty precisions) when the catalogue has none. The pair
// stays the catalogue's: valid until the catalogue is rebuilt.
const CoinMapEntity& orderPairOf(std::string_view baseCoin, std::string_view countCoin);
// The pair of a symbol, found the same way.
const CoinMapEntity& orderPairOfSymbol(std::string_view symbol);
// A coin's display name, or the coin text itself when the catalogue does not know it.
std::string orderCoinName(std::string_view coin);
// "BASE/QUOTE", or the catalogue's display name of the pair of exactly that name.
std::string orderShowName(std::string_view baseCoin, std::string_view countCoin);
// A figure's title: the key's text directly followed by the coin's name in parentheses.
std::string orderFigureTitle(std::string_view key, std::string_view coin);
// The API symbol a list asks for: a display name without "/" maps to the
// catalogue pair's own symbol, anything else goes out as it is.
std::string orderRequestSymbol(const std::string& symbol);
// Lower-cased text.
std::string orderLower(std::string_view text);

}  // namespace Tradehall
