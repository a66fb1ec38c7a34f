/*
 * Runs the orders screen, with its current and history pages, against a simulated exchange. The
 * fixture places three orders, shows the screen in a window and waits until both lists have
 * loaded. Tests then choose filters through sheetSeleted and applyPairFilter, switch pages with
 * clickBtn, and read the button titles, the filter map and the listed rows. One filter map on the
 * screen serves both lists, so a choice made on one page carries over to the other. Reloads are
 * asynchronous, so rows are mostly awaited.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/base/kit/orders/EXCoinEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXEntrustmentMenus.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

using namespace Tradehall;

namespace {

// The orders screen of BTC/USDT with a resting buy, a resting sell and a
// filled market buy behind it.
class OrdersScreenOnline : public orderstest::OrdersOnline {
protected:
    // The orders are placed before the screen is made, so its first load already finds them.
    void SetUp() override {
        OrdersOnline::SetUp();
        const double mid = market->lastPrice("btcusdt");
        // Ten percent below the last price a buy finds no seller, and twenty percent above it a
        // sell finds no buyer. With a last price of 50000 they would rest at 45000 and 60000.
        restingBuy = place("BUY", "1", "0.01", px(mid * 0.9)).id;
        restingSell = place("SELL", "1", "0.01", px(mid * 1.2)).id;
        // Type "2" is a market order and carries no price, so it fills and belongs to the history.
        filledBuy = place("BUY", "2", "20", "").id;
        screen = EXCoinEntrustVC::create();
        // Taken before the pair is set, so the difference later counts only the requests the
        // screen itself makes.
        asked = server.requestCount();
        screen->setEntity(pair);
        window->setRootViewController(platform::UINavigationController::create(screen));
        window->layoutIfNeeded();
        // Two rows mean the current list has its reply; a page counter of 2 means the history has
        // received its first page.
        ASSERT_TRUE(waitFor([&] { return current().tableViewRowDatas.size() == 2 && history().page == 2; }));
    }
    // The fixture lets go of the screen before the base class takes down what it runs on.
    void TearDown() override {
        screen.reset();
        OrdersOnline::TearDown();
    }
    EXCurrentEntrustView& current() { return *screen->currentVC->mainView(); }
    EXHistoryEntrustView& history() { return *screen->historyVC->mainView(); }
    const std::vector<std::shared_ptr<platform::UIButton>>& menus() { return screen->entrustMenu()->menuItems; }
    // A button without a title reads as an empty string.
    static std::string titleOf(const platform::UIButton& button) { return button.currentTitle().value_or(""); }
    // Entries by index: 0 is the pair, 1 the order type, 2 the side, 3 the status. An index beyond
    // the list throws.
    static EXEntrustMenuItem entry(std::size_t index) { return EXEntrustMenuItem::getMenuItems().at(index); }
    static std::vector<std::string> idsOf(const std::vector<EXCurrentEntrustEntity>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row.id);
        return ids;
    }
    // Until the list's rows are these, checked as the replies come.
    bool rowsBecome(const std::function<std::vector<std::string>()>& rows, const std::vector<std::string>& ids) {
        // Reads the rows again at each poll, because a reply may replace them at any turn of the
        // run loop.
        return waitFor([&] { return rows() == ids; });
    }

    std::string restingBuy, restingSell, filledBuy;
    std::uint64_t asked = 0;
    std::shared_ptr<EXCoinEntrustVC> screen;
};

}  // namespace

TEST_F(OrdersScreenOnline, ANewScreenShowsCurrentOrdersUnderThreeFiltersAndLoadsBothPages) {
    // One request for each of the two lists.
    EXPECT_EQ(server.requestCount() - asked, 2u);
    EXPECT_EQ(screen->currentPage, 0);
    ASSERT_EQ(menus().size(), 4u);
    EXPECT_EQ(titleOf(*menus()[0]), pair.showName);
    EXPECT_EQ(titleOf(*menus()[1]), "L:common_action_sendall");
    // Its key speaks of types, but this button belongs to the side filter: choosing buys replaces
    // this very title.
    EXPECT_EQ(titleOf(*menus()[2]), "L:common_action_alltypes");
    EXPECT_EQ(menus()[3]->titleForState(platform::UIControlStateNormal), "L:common_action_allstatus");
    EXPECT_FALSE(menus()[0]->isHidden());
    // The status entry is of use only to the history, so it exists but stays hidden on the current
    // page.
    EXPECT_TRUE(menus()[3]->isHidden());
    EXPECT_EQ(titleOf(*screen->currentBtn()), "L:contract_text_currentEntrust");
    EXPECT_EQ(titleOf(*screen->historyBtn()), "L:contract_text_historyCommision");
    EXPECT_TRUE(screen->currentBtn()->isSelected());
    EXPECT_FALSE(screen->historyBtn()->isSelected());
    EXPECT_FALSE(screen->currentVC->view()->isHidden());
    EXPECT_TRUE(screen->historyVC->view()->isHidden());
    EXPECT_EQ(screen->entrustMenu()->frame().size.height, EXEntrustmentMenus::kHeight);
    EXPECT_EQ(idsOf(history().tableViewRowDatas), std::vector<std::string>{filledBuy});

    // The option lists of the entries, values in the same order.
    EXPECT_EQ(entrustMenuValues(EXEntrustMenuAction::entrustmentType), (std::vector<std::string>{"", "1", "2"}));
    // A chosen row index is looked up in these lists, so titles and values must keep the same
    // order. Index 1 here is "BUY"; the empty string at index 0 means no narrowing.
    EXPECT_EQ(entrustMenuValues(EXEntrustMenuAction::orderType), (std::vector<std::string>{"", "BUY", "SELL"}));
    EXPECT_EQ(entrustMenuValues(EXEntrustMenuAction::orderState), (std::vector<std::string>{"", "2", "4"}));
    EXPECT_EQ(entrustMenuTitles(EXEntrustMenuAction::orderState),
              (std::vector<std::string>{"L:common_action_allstatus", "L:contract_text_orderComplete",
                                        "L:contract_text_orderCancel"}));
    // The pair entry has no fixed options; its choice comes through applyPairFilter.
    EXPECT_TRUE(entrustMenuTitles(EXEntrustMenuAction::mixCoinMap).empty());
    EXPECT_TRUE(entrustMenuValues(EXEntrustMenuAction::none).empty());
}

TEST_F(OrdersScreenOnline, OneFilterServesBothPagesAndIsKeptAsChosen) {
    const auto currentIds = [&] { return idsOf(current().tableViewRowDatas); };
    const auto historyIds = [&] { return idsOf(history().tableViewRowDatas); };

    // Buys only, chosen on the current page: the third button says so.
    screen->sheetSeleted(1, entry(2));
    // Index 1 of the side values gives "BUY". The map holds nothing else, so filters not yet
    // touched add no keys.
    EXPECT_EQ(screen->currentFilterParam, (std::map<std::string, std::string>{{"side", "BUY"}}));
    EXPECT_EQ(titleOf(*menus()[2]), "L:contract_action_buy");
    ASSERT_TRUE(rowsBecome(currentIds, {restingBuy}));

    // Reopened, the side sheet marks what was chosen.
    screen->handleSheetAction(entry(2));
    settle(1);
    std::vector<bool> marked;
    // Without a sheet window the vector stays empty and the comparison below fails.
    if (auto sheetWindow = EntryKit::EntryDisplay::window()) {
        // Walks the view tree depth first, in subview order, so the marks come out in the order of
        // the options. A std::function is used because the lambda calls itself.
        std::function<void(const platform::UIView&)> walk = [&](const platform::UIView& view) {
            for (const auto& sub : view.subviews()) {
                if (auto row = std::dynamic_pointer_cast<EXActionSheetButtonItem>(sub))
                    marked.push_back(row->actionBtn->isSelected());
                walk(*sub);
            }
        };
        walk(*sheetWindow);
    }
    // All, buy, sell: the second row is the one chosen before.
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));

    // The history page takes the same filter and shows the status entry.
    screen->clickBtn(*screen->historyBtn());
    EXPECT_EQ(screen->currentPage, 1);
    settle(0.5);
    EXPECT_FALSE(menus()[3]->isHidden());
    EXPECT_TRUE(screen->historyBtn()->isSelected());
    EXPECT_TRUE(screen->currentVC->view()->isHidden());
    // The history shows the same single order before and after filtering, so its rows cannot tell
    // whether the reply has come. The filter and the page counter are awaited instead.
    ASSERT_TRUE(waitFor([&] { return history().filterData == screen->currentFilterParam && history().page == 2; }));
    EXPECT_EQ(historyIds(), std::vector<std::string>{filledBuy});
    screen->sheetSeleted(2, entry(1));  // market orders, still buys
    // Index 2 of the type values is "2", market orders; the side chosen earlier stays in force.
    EXPECT_EQ(titleOf(*menus()[1]), "L:exchange_order_price_entrusts");
    ASSERT_TRUE(waitFor([&] { return history().filterData.count("type") && history().page == 2; }));
    EXPECT_EQ(historyIds(), std::vector<std::string>{filledBuy});
    screen->sheetSeleted(2, entry(3));  // cancelled: none
    ASSERT_TRUE(rowsBecome(historyIds, {}));

    // Back on the current page the status entry hides and stays in the
    // filter, which that list does not read; the type entry it does.
    screen->clickBtn(*screen->currentBtn());
    settle(0.5);
    EXPECT_TRUE(menus()[3]->isHidden());
    EXPECT_EQ(current().filterData.at("status"), "4");
    // The market type chosen on the history page is still in the map, and both resting orders are
    // limit orders.
    ASSERT_TRUE(rowsBecome(currentIds, {}));  // no resting market order
    screen->sheetSeleted(0, entry(1));
    screen->sheetSeleted(0, entry(2));
    EXPECT_EQ(titleOf(*menus()[2]), "L:common_action_alltypes");
    // Going back to "all" stores an empty value under the key; it does not remove the key.
    EXPECT_EQ(current().filterData.at("side"), "");
    // Newest first: the sell was placed after the buy.
    ASSERT_TRUE(rowsBecome(currentIds, {restingSell, restingBuy}));

    // An index past the options changes nothing.
    const auto before = screen->currentFilterParam;
    // Three options make 0 to 2 valid, so 3 lies just past the end and -1 before the start.
    screen->sheetSeleted(3, entry(2));
    screen->sheetSeleted(-1, entry(2));
    EXPECT_EQ(screen->currentFilterParam, before);
}

TEST_F(OrdersScreenOnline, ThePairFilterNamesItsChoiceAndAllPairsAsksForEveryPair) {
    const auto currentIds = [&] { return idsOf(current().tableViewRowDatas); };
    // A resting order of another pair.
    CoinMapEntity other;
    // Takes the first listed pair that has a name, differs from the fixture's pair and has a
    // quote, since a price is needed to place the order.
    for (const auto& candidate : EXAppMarketManager::shared()->marketVm->marketList)
        if (candidate && !candidate->name.empty() && candidate->symbol != pair.symbol &&
            quotes.contains(candidate->symbol)) {
            other = *candidate;
            break;
        }
    ASSERT_FALSE(other.symbol.empty());
    pair = other;  // what `place` trades
    const double otherMid = market->lastPrice(other.symbol);
    const auto otherBuy = place("BUY", "1", "0.01", px(otherMid * 0.9, other.symbol)).id;

    // An empty answer stands for all pairs: the title says so and the symbol becomes an empty
    // string.
    screen->applyPairFilter("", entry(0));
    EXPECT_EQ(titleOf(*menus()[0]), "L:common_action_allTradingPairs");
    EXPECT_EQ(screen->currentFilterParam.at("symbol"), "");
    // The two resting orders of the first pair plus the new one.
    ASSERT_TRUE(waitFor([&] { return current().tableViewRowDatas.size() == 3; }));
    EXPECT_EQ(current().tableViewRowDatas.front().id, otherBuy);

    // The history cannot ask for every pair: it asks nothing and shows
    // nothing of the pair before.
    screen->clickBtn(*screen->historyBtn());
    // Checked without waiting: the old rows must be gone as soon as the page is opened.
    EXPECT_TRUE(history().tableViewRowDatas.empty());

    screen->clickBtn(*screen->currentBtn());
    // The screen is answered with the pair's display name, or its plain name where there is none.
    const std::string answer = other.showName.empty() ? other.name : other.showName;
    screen->applyPairFilter(answer, entry(0));
    EXPECT_EQ(titleOf(*menus()[0]), answer);
    std::string value = answer;
    // The symbol sent is the answer without its slash and in lower case: "ETH/USDT" becomes
    // "ethusdt".
    std::erase(value, '/');
    EXPECT_EQ(screen->currentFilterParam.at("symbol"), orderLower(value));
    ASSERT_TRUE(rowsBecome(currentIds, {otherBuy}));
}
