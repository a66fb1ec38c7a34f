#pragma once

#include <memory>
#include <string>

#include "tests/journeys/Journey.hpp"

namespace Swap {
class EXContractMakeOrderView;
class EXKlineFolderView;
class EXSwapKLineDetailVC;
class EXSwapMarketDetailHolzontalVc;
class EXSwapPositionCell;
}  // namespace Swap

// The steps of journeys on the contracts tab, shared by their fixtures and
// the sweep of money actions.
namespace journey::contract {

// Taps the contracts tab in the bar.
void openContractsTab(Journey& j);
// From a contract screen asking for one: the agreement, then the success
// card closed. Fails the test when the screen does not ask.
void openContractAccount(Journey& j);
// Logged in before: the contracts tab, its account's terms taken again when
// a login back asks for them.
void openContractsTabAgain(Journey& j);
// Logs in as the demo account from the assets tab, then on the contracts tab
// opens the contract account: its balance shows, its opening card closed.
void logInOnTheContractsTab(Journey& j);
// The contract's margin mode set to isolated through the header's sheet.
void chooseIsolatedMargin(Journey& j);
// On the contracts tab: the screen's "more" button in its bar, then the menu's transfer row.
void tapTransferInTheMenu(Journey& j);
// Taps the row of a contract menu or sheet whose title is `title`.
void tapMenuRow(Journey& j, const std::string& title);

// The markets tab's contract list: the upper of its two "Futures" titles,
// once its first-visit hints are passed.
void openContractMarkets(Journey& j);
// With the trading screen's chart folded out and on top (as a person left
// it), logs in on the contracts tab and opens the fold-out's candles: its
// first page drawn.
void logInAndOpenTheFoldOutChart(Journey& j, std::shared_ptr<Swap::EXKlineFolderView>& folder);
// On the contracts tab: the trading screen's detail button, then the detail
// in front with its chart's first page.
void openTheDetail(Journey& j, std::shared_ptr<Swap::EXSwapKLineDetailVC>& detail);
// On the detail: its strip's full-screen button, then the landscape chart in
// front, the screen turned and the chart's first page drawn.
void openTheLandscapeChart(Journey& j, Swap::EXSwapKLineDetailVC& detail,
                           std::shared_ptr<Swap::EXSwapMarketDetailHolzontalVc>& landscape);

// The order form on screen.
std::shared_ptr<Swap::EXContractMakeOrderView> form(const Journey& j);
void chooseOrderType(Journey& j, const std::string& type);
// Types `price` over the price the form shows.
void replacePrice(Journey& j, const std::string& price);
// Scrolls the page until the lists under the form are in sight.
void scrollToTheLists(Journey& j);
std::shared_ptr<Swap::EXSwapPositionCell> positionRow(const Journey& j);

// The number a shown figure reads, its units and signs aside.
double number(const std::string& text);
// A price `fraction` of `shown`, with as many decimals as the shown price.
std::string priceBelow(const std::string& shown, double fraction);

// A limit long of 1 BTC at `fraction` of the last price typed in the form;
// the price typed.
std::string typeLimitLong(Journey& j, double fraction);
// Long, then the confirmation's confirm.
void confirmLong(Journey& j);
// A market long for `amount` USDT placed: the positions list shows one, in sight.
void openMarketLong(Journey& j, const std::string& amount);

}  // namespace journey::contract
