/*
 * Drives the contracts tab by taps, drags and keys: login and account opening, the charts, and the
 * order form up to a placed long. The larger steps are built from the smaller ones and mostly
 * expect the app to stand on the right screen already. A failed ASSERT leaves just the function it
 * stands in, so several steps look at HasFatalFailure after an inner step before they go on. Steps
 * that hand a view back through a reference are void for the same reason: ASSERT needs a void
 * function.
 */
#include "tests/journeys/steps/ContractSteps.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey::contract {

namespace {
// The contracts tab's slot in the bar: home, markets, the hub, contracts, assets.
constexpr std::size_t kContractsSlot = 3;
}  // namespace

void tapTransferInTheMenu(Journey& j) {
    auto bar = j.tabs();
    // The cast gives null when another tab is selected, so the step ends here instead of tapping a
    // button of the wrong screen.
    auto contracts = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    ASSERT_TRUE(contracts) << j.screen();
    j.tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> item;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            // Each poll assigns `item` anew, so once the wait succeeds it holds the row that was
            // just found, and that row is tapped below.
            item = j.onScreen<Swap::EXContractMenuItemView>(
                [](const Swap::EXContractMenuItemView& v) { return v.nameLabel()->text() == "Transfer"; });
            return item != nullptr;
        },
        3))
        << j.screen();
    j.settle(1);
    j.tap(*item);
}

void openContractsTab(Journey& j) {
    auto bar = j.tabs();
    ASSERT_TRUE(bar) << "no tab bar";
    // Guards the index below: slot 3 exists only when the bar has at least four buttons.
    ASSERT_GT(bar->itemButtons().size(), kContractsSlot);
    j.tap(*bar->itemButtons()[kContractsSlot]);
    j.settle(1);
}

void openContractsTabAgain(Journey& j) {
    openContractsTab(j);
    if (::testing::Test::HasFatalFailure()) return;
    // The request is optional here. When it does not show within the short wait, the account
    // counts as open and the step passes, whereas openContractAccount by itself would fail.
    if (j.showsSoon("Open contract account", 2)) openContractAccount(j);
}

void logInOnTheContractsTab(Journey& j) {
    j.tap("Assets");
    j.logInAsDemo();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    openContractsTab(j);
    openContractAccount(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(j.showsSoon("10000.0000 USDT")) << j.screen();
}

void openContractAccount(Journey& j) {
    ASSERT_TRUE(j.showsSoon("Open contract account")) << j.screen();
    j.tap("Open contract account");
    // The agreement's own button, over the screen's.
    ASSERT_TRUE(j.showsSoon("Open a contract account")) << j.screen();
    j.tap("Open contract account");
    ASSERT_TRUE(j.showsSoon("Contract account opened")) << j.screen();
    j.tap("Cancel");
    j.settle(1);
}

void openContractMarkets(Journey& j) {
    j.tap("Markets");
    j.settle(1);
    // Each pass waits briefly for one more hint and dismisses it. The loop ends at the first pass
    // without a hint, so a visit with none goes straight through, and five is the most it will
    // dismiss.
    for (int hints = 0; hints < 5 && j.showsSoon("Got it", 1); ++hints) j.tap("Got it");
    auto found = j.find("Futures");
    ASSERT_FALSE(found.empty()) << j.screen();
    // Sorted by top edge, the uppermost title comes first: of two at y 90 and y 140, the one at 90
    // is tapped.
    std::sort(found.begin(), found.end(),
              [](const Shown& a, const Shown& b) { return a.frame.origin.y < b.frame.origin.y; });
    j.tap(*found.front().view);
}

void logInAndOpenTheFoldOutChart(Journey& j, std::shared_ptr<Swap::EXKlineFolderView>& folder) {
    // Both settings are stored before the login step opens the contracts tab, so they are already
    // in place when the trading screen comes up.
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_open");
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_top");
    logInOnTheContractsTab(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Being found is not enough: a folder view that is hidden or has no height is passed over,
    // which tells a folded-out chart from a closed one.
    folder = j.onScreen<Swap::EXKlineFolderView>(
        [](const Swap::EXKlineFolderView& view) { return !view.isHidden() && view.frame().height() > 0; });
    ASSERT_TRUE(folder) << j.screen();
    j.tap(*folder->rightArrow);
    ASSERT_TRUE(j.waitUntil([&] { return folder->klineView->kLineDatas.size() >= 300; }, 10))
        << "the fold-out draws no candles:\n"
        << j.screen();
}

void openTheDetail(Journey& j, std::shared_ptr<Swap::EXSwapKLineDetailVC>& detail) {
    auto bar = j.tabs();
    auto trading = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    ASSERT_TRUE(trading) << j.screen();
    j.tap(*trading->detailBtn());
    // `detail` is assigned on every poll, so it stays null if the screen never comes to the front,
    // and it is safe to dereference only after this assertion.
    ASSERT_TRUE(j.waitUntil([&] { return (detail = j.front<Swap::EXSwapKLineDetailVC>()) != nullptr; }))
        << j.screen();
    ASSERT_TRUE(j.waitUntil([&] { return detail->klineView->kLineDatas.size() >= 300; }, 10)) << j.screen();
}

void openTheLandscapeChart(Journey& j, Swap::EXSwapKLineDetailVC& detail,
                           std::shared_ptr<Swap::EXSwapMarketDetailHolzontalVc>& landscape) {
    j.tap(*detail.tableHeader->menuBar->scaleBtn());
    // Both conditions must hold in the same poll: the landscape controller in front and the screen
    // turned. Either may come first.
    ASSERT_TRUE(j.waitUntil([&] {
        landscape = j.front<Swap::EXSwapMarketDetailHolzontalVc>();
        return landscape && platform::UIScreen::mainScreen().isLandscape();
    })) << j.screen();
    ASSERT_TRUE(j.waitUntil([&] { return landscape->klineView->kLineDatas.size() >= 300; }, 10)) << j.screen();
}

// Returning without a failure means the sheet was confirmed; the mode the header then shows is not
// read back here.
void chooseIsolatedMargin(Journey& j) {
    auto bar = j.tabs();
    auto contracts = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    ASSERT_TRUE(contracts) << j.screen();
    auto header = contracts->headerView();
    ASSERT_TRUE(header) << j.screen();
    j.tap(*header->firstButton);
    ASSERT_TRUE(j.showsSoon("Isolated", 3)) << j.screen();
    j.tap("Isolated");
    j.tap("Confirm");
    j.settle(2);
}

void tapMenuRow(Journey& j, const std::string& title) {
    // Matches the row view by its exact title instead of tapping the words, because the same words
    // can stand elsewhere, as on the order type button once a type is chosen.
    auto row = j.onScreen<Swap::EXSBouncedDetailView>(
        [&](const Swap::EXSBouncedDetailView& candidate) { return candidate.label->text() == title; });
    ASSERT_TRUE(row) << "no menu row \"" << title << "\": " << j.screen();
    j.tap(*row);
}

std::shared_ptr<Swap::EXContractMakeOrderView> form(const Journey& j) {
    return j.onScreen<Swap::EXContractMakeOrderView>();
}

void chooseOrderType(Journey& j, const std::string& type) {
    auto shown = form(j);
    ASSERT_TRUE(shown) << j.screen();
    // The arrow opens the menu, as the words do; the information button explains the types.
    j.tap(*shown->orderTypeBtn->imageView);
    ASSERT_TRUE(j.showsSoon(type)) << j.screen();
    tapMenuRow(j, type);
    // The form is looked up again on each poll instead of through `shown`, so the check reads the
    // form that is on screen at that moment.
    ASSERT_TRUE(j.waitUntil([&] { return form(j)->orderTypeBtn->titleLabel->text() == type; })) << j.screen();
}

void scrollToTheLists(Journey& j) {
    // The finger moves 400 points up, from y 650 to y 250, which brings the content further down
    // the page into sight.
    j.drag({300, 650}, {300, 250}, 0.5);
    j.settle(1);
}

std::shared_ptr<Swap::EXSwapPositionCell> positionRow(const Journey& j) {
    return j.onScreen<Swap::EXSwapPositionCell>();
}

void replacePrice(Journey& j, const std::string& price) {
    auto input = form(j)->priceTextField->input();
    // The length is taken before any key is pressed. End puts the caret behind the text, then one
    // backspace per character empties the field: "65000.5" takes seven.
    const std::size_t shown = input->text().size();
    j.tap(*input);
    j.press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
    for (std::size_t i = 0; i < shown; ++i) j.press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    j.type(price);
}

// Keeps digits, dots and minus signs and drops the rest, so "10,000.50 USDT" reads as 10000.5.
// Text with none of them gives 0. What is kept must begin as a number, because std::stod throws on
// a lone "-".
double number(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
    return digits.empty() ? 0 : std::stod(digits);
}

// Rounds down at the last shown decimal: "65000.5" at 0.9 has one decimal, so the scale is 10,
// 585004.5 becomes 585004 and the result is "58500.4". Everything after the dot counts as a
// decimal, so `shown` must be a bare figure without a unit.
std::string priceBelow(const std::string& shown, double fraction) {
    const auto dot = shown.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
    const double scale = std::pow(10.0, decimals);
    const double price = std::floor(number(shown) * fraction * scale) / scale;
    char out[64];
    std::snprintf(out, sizeof out, "%.*f", decimals, price);
    return out;
}

std::string typeLimitLong(Journey& j, double fraction) {
    chooseOrderType(j, "Limit order");
    if (::testing::Test::HasFatalFailure()) return {};
    // Read after the type is chosen and before replacePrice overwrites it, since the field is the
    // source of the price that the fraction applies to.
    const std::string lastPrice = form(j)->priceTextField->input()->text();
    EXPECT_GT(number(lastPrice), 0) << j.screen();
    const std::string price = priceBelow(lastPrice, fraction);
    replacePrice(j, price);
    j.fill("Quantity", "1");
    return price;
}

void confirmLong(Journey& j) {
    j.tap("Long");
    ASSERT_TRUE(j.showsSoon("Confirm")) << j.screen();
    j.tap("Confirm");
}

void openMarketLong(Journey& j, const std::string& amount) {
    chooseOrderType(j, "Market order");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    j.fill("Amount(USDT)", amount);
    confirmLong(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The count must read exactly one, so the account may hold no other position when this step
    // starts.
    ASSERT_TRUE(j.showsSoon("Positions (1)")) << j.screen();
    scrollToTheLists(j);
    j.tap("Positions (1)");
    ASSERT_TRUE(j.waitUntil([&] { return positionRow(j) != nullptr; })) << j.screen();
}

}  // namespace journey::contract
