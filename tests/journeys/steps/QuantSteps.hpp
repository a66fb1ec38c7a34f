#pragma once

#include <memory>
#include <string>

#include "tests/journeys/Journey.hpp"

namespace Tradehall {
class EXQuantTradeVC;
}

namespace journey {

// Logged in as the demo account, on the trading hub's grid tab with the
// pair's price and the USDT balance (`usdtShown`) shown; the grid screen.
std::shared_ptr<Tradehall::EXQuantTradeVC> openGridTab(Journey& j, const char* usdtShown = "10000.00 USDT");
// On the grid tab: an AI bot of `investment` USDT started and listed.
void startAiBot(Journey& j, const char* investment);
// The first running bot's stop button, scrolled into view and tapped.
void tapFirstBotStop(Journey& j);

}  // namespace journey
