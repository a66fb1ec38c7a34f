/*
 * Runs the margin pair search inside a navigation stack against the exchange's catalogue and
 * checks its filtering and what a choice leads to. A test opens the screen with a type and with or
 * without a callback, types a key through the text field, and reads the rows from the screen's own
 * array. A choice then shows up either in the list of names handed back or as a new top screen.
 * The catalogue is shared by the process, so a test that empties it keeps a copy to put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"

using namespace Tradehall;

namespace {

// The pair search over the exchange's catalogue, its margin pairs as listed.
class LeverPairSearchOnline : public orderstest::OrdersOnline {
protected:
    // The base fixture has to come up first, since the names are read from the catalogue right
    // after it; null entries are skipped.
    void SetUp() override {
        OrdersOnline::SetUp();
        for (const auto& entry : EXAppMarketManager::shared()->marketVm->leverMarketList)
            if (entry) leverNames.push_back(entry->name);
        // With a single pair a filtered list and the full list could be the same, and the filter
        // checks would prove little.
        ASSERT_GE(leverNames.size(), 2u);
    }
    // The screens are let go before the base fixture takes down what they were running on.
    void TearDown() override {
        search.reset();
        nav.reset();
        OrdersOnline::TearDown();
    }
    // Pushed over a root screen, as its openers push it.
    void open(EXLeverageCoinSearchType type, bool withCallback) {
        search = EXLeverageCoinSearchVc::create();
        search->type = type;
        search->isfromAsset = true;
        // With withCallback false the block stays unset, and the choice then depends on the search
        // type alone.
        if (withCallback) search->backCoinNameBlock = [this](const std::string& name) { handedBack.push_back(name); };
        root = std::make_shared<platform::UIViewController>();
        nav = platform::UINavigationController::create(root);
        window->setRootViewController(nav);
        nav->pushViewController(search, false);
        settle(0.5);
    }
    // Reads the filtered array and not the cells, so it needs no layout and also counts rows
    // scrolled out of view.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const auto& pair : search->searchArr) names.push_back(pair.name);
        return names;
    }
    // Matches case exactly and keeps the catalogue's order, so the expected lists are built with
    // capitals even where the typed key is lower case.
    std::vector<std::string> namesHolding(const std::string& part) const {
        std::vector<std::string> names;
        for (const auto& name : leverNames)
            if (name.find(part) != std::string::npos) names.push_back(name);
        return names;
    }
    // Sends the editing event after setting the text, as typing would, and lets the run loop turn
    // before the rows are read.
    void typeKey(const std::string& key) {
        search->searchField()->setText(key);
        search->searchField()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
        settle(0.2);
    }

    std::vector<std::string> leverNames;
    std::vector<std::string> handedBack;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<EXLeverageCoinSearchVc> search;
};

}  // namespace

TEST_F(LeverPairSearchOnline, TheKeyFiltersPairNamesIgnoringCaseButNeverShownNames) {
    // A reference into the shared catalogue, changed before the screen opens. The shown name holds
    // "bitcoin" and the pair name does not, which is why that key must find nothing.
    auto& btc = *EXAppMarketManager::shared()->marketVm->pairNamed("BTC/USDT")->get();
    btc.showName = "Bitcoin/Tether";
    open(EXLeverageCoinSearchType::none, true);
    EXPECT_EQ(rowNames(), leverNames);
    struct Case {
        std::string key;
        std::vector<std::string> rows;
    } cases[] = {
        {"btc", namesHolding("BTC")},
        {"/usdt", namesHolding("/USDT")},
        {"BtC/uSdT", {"BTC/USDT"}},
        {"bitcoin", {}},
        {"", leverNames},
    };
    for (const auto& c : cases) {
        typeKey(c.key);
        EXPECT_EQ(rowNames(), c.rows) << c.key;
    }
    // The row shows the catalogue's name for the pair.
    typeKey("btc/usdt");
    // Cells are made during layout, so without this visibleCells could still show the state before
    // the last key.
    window->layoutIfNeeded();
    auto cells = search->tableView->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<EXLeverageCoinSearchCell>(cells.front())->coinName->text(), "Bitcoin/Tether");

    // Chosen: the name goes back once and the search leaves.
    tap(*cells.front());
    // Comparing the whole vector also proves that the block ran once; the name handed back is the
    // pair name, not the shown one.
    EXPECT_EQ(handedBack, std::vector<std::string>{"BTC/USDT"});
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(LeverPairSearchOnline, AJournalSearchOffersAllPairsEvenOverAnEmptyCatalogue) {
    auto& catalogue = EXAppMarketManager::shared()->marketVm->leverMarketList;
    // A copy, not a reference: catalogue itself is a reference to the shared list and is empty
    // after the next line.
    const auto kept = catalogue;
    catalogue.clear();
    open(EXLeverageCoinSearchType::none, false);
    EXPECT_TRUE(search->searchArr.empty());
    window->layoutIfNeeded();
    EXPECT_TRUE(emptydata::isEmptyDataSetVisible(*search->tableView));
    search.reset();

    open(EXLeverageCoinSearchType::journal, true);
    // Put back only after the screen is open, so the single row below shows that the screen does
    // not read the catalogue again.
    catalogue = kept;
    ASSERT_EQ(rowNames(), std::vector<std::string>{"L:leverage_all_coinMap"});
    // Opened once, the screen keeps the catalogue it read.
    typeKey("");
    EXPECT_EQ(rowNames().size(), 1u);
    // Matches the "all pairs" row by its own text, "L:leverage_all_coinMap", again without regard
    // to case.
    typeKey("ALL_coin");
    ASSERT_EQ(rowNames().size(), 1u);
    search->didSelectRowAtIndexPath(*search->tableView, platform::NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(handedBack, std::vector<std::string>{"L:leverage_all_coinMap"});
}

TEST_F(LeverPairSearchOnline, WithoutACallbackAChoiceOpensTransferOrBorrowOrNothing) {
    // An ASSERT in this lambda leaves only the lambda, not the test, so the checks after each call
    // still run when a pick fails.
    const auto pick = [&] {
        typeKey("btc/usdt");
        ASSERT_EQ(rowNames(), std::vector<std::string>{"BTC/USDT"});
        search->didSelectRowAtIndexPath(*search->tableView, platform::NSIndexPath::indexPathForRow(0, 0));
        settle(0.5);
    };
    open(EXLeverageCoinSearchType::none, false);
    pick();
    // With no callback and no type to act on, the choice leaves the search on top.
    EXPECT_EQ(nav->topViewController(), search);

    open(EXLeverageCoinSearchType::transfer, false);
    pick();
    auto transfer = std::dynamic_pointer_cast<EXAccountTransferVc>(nav->topViewController());
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->coinMapName, "BTC/USDT");
    EXPECT_TRUE(transfer->isPopRoot);
    EXPECT_TRUE(transfer->isfromAsset);
    EXPECT_EQ(transfer->transferFlow, EXTransferFlow::leverageToExchagne);
    // Root, search and transfer: the transfer screen is pushed over the search and does not
    // replace it.
    EXPECT_EQ(nav->viewControllers().size(), 3u);

    // Builds a new root and navigation controller, so nothing of the transfer stack is left under
    // this search.
    open(EXLeverageCoinSearchType::borrow, false);
    pick();
    auto borrow = std::dynamic_pointer_cast<EXLeverageReturnVc>(nav->topViewController());
    ASSERT_TRUE(borrow);
    EXPECT_EQ(borrow->type, EXLeverageType::leverageBorrow);
    EXPECT_EQ(borrow->currentCoinName, "BTC/USDT");
    EXPECT_TRUE(borrow->isfromAsset);
}
