/*
 * Checks the coin pickers of the assets screens: which coins they list, how search narrows them
 * and what a choice does. The fixture fills the shared catalogue and the shared spot account with
 * five coins that differ in balance and switches, and empties the contract assets. Tests then
 * either ask the view model for its groups or push a picker on a real navigation stack and call
 * its table methods directly. A choice ends in one of three ways: a new screen on top, a callback
 * followed by a pop, or nothing when the balance store lacks the coin. Because the stores are
 * shared, a test that changes them affects a picker already on screen.
 */
#include <gtest/gtest.h>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/EXAssetsPickerVc.hpp"
#include "tradehall/assets/EXHotCoinView.hpp"
#include "tradehall/assets/EXSimplePickerVc.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {
namespace {

// The name is the code that balances are matched by; showName is what cells write and search looks
// at. BTC2 with "Bitcoin Two" keeps the two apart in the checks.
CoinListPtr pickerCoin(const std::string& name, const std::string& showName) {
    auto c = std::make_shared<CoinListEntity>();
    c->name = name;
    c->showName = showName;
    return c;
}

// The three switches are texts, "1" meaning open. They are given in the order deposit, withdraw,
// inner transfer.
EXAccountCoinMapItem heldSpotCoin(const std::string& name, const std::string& balance, const std::string& deposit,
                                  const std::string& withdraw, const std::string& inner) {
    EXAccountCoinMapItem item;
    item.coinName = name;
    item.normal_balance = balance;
    item.depositOpen = deposit;
    item.withdrawOpen = withdraw;
    item.innerTransferOpen = inner;
    // The valuation repeats the balance, so a coin is zero or empty in both fields at once.
    item.allBtcValuatin = balance;
    return item;
}

// Flattens the groups in their stored order. Comparing the result as a whole therefore checks the
// order of the groups and of the coins inside them.
std::vector<std::string> groupedNames(const EXCoinGroups& groups) {
    std::vector<std::string> out;
    for (const auto& [key, coins] : groups) {
        for (const auto& c : coins) out.push_back(c->name);
    }
    return out;
}

// The stores as a picker finds them: a catalogue, the spot account and no
// contract assets; a window with a navigation stack to push pickers on.
class CoinPickers : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("coinpickers");
        // The contract store is a singleton, and assets left by another test would change the
        // contract lists and the default coin.
        Swap::EXSwapPersonInfo::shared().clearUserData();
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->coinList = {pickerCoin("USDT", "USDT"), pickerCoin("BTC", "BTC"), pickerCoin("ETH", "ETH"),
                        pickerCoin("BTC2", "Bitcoin Two"), pickerCoin("NONAME", "")};
        // The indexes are derived from coinList, so they are rebuilt after the list is assigned;
        // the test that empties the catalogue does the same.
        vm->rebuildIndexes();
        // The coins differ in one or two points: ETH has a zero balance and no inner transfer,
        // USDT an empty balance and no deposit, BTC2 no withdrawal. NONAME is fully open but has
        // an empty catalogue showName.
        setHeld({heldSpotCoin("BTC", "1", "1", "1", "1"), heldSpotCoin("ETH", "0", "1", "1", "0"),
                 heldSpotCoin("USDT", "", "0", "1", "1"), heldSpotCoin("NONAME", "2", "1", "1", "1"),
                 heldSpotCoin("BTC2", "3", "1", "0", "1")});
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = BaseVC::create();
        nav = platform::UINavigationController::create(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    // The window goes first and the run loop then gets a second to finish queued work, before the
    // shared contract assets are cleared.
    void TearDown() override {
        window.reset();
        platform::RunLoop::advance(1);
        Swap::EXSwapPersonInfo::shared().clearUserData();
    }
    // Replaces the list inside the shared store's present model, so code that asks the store again
    // sees the change at once.
    static void setHeld(std::vector<EXAccountCoinMapItem> coins) {
        EXAccountBalanceManager::shared()->accountModel->allCoinMapList = std::move(coins);
    }
    // Pushed without animation, so the screen is on top at once. The layout pass and the second on
    // the run loop let it build its views and load before the test reads them.
    void show(const std::shared_ptr<platform::UIViewController>& screen) {
        nav->pushViewController(screen, false);
        window->layoutIfNeeded();
        platform::RunLoop::advance(1);
    }
    // Setting the text from code is not typing, so the editing event is sent by hand to make the
    // picker search.
    static void type(platform::UITextField& field, const std::string& text) {
        field.setText(text);
        field.sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<BaseVC> root;
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(CoinPickers, CoinListsFollowThePurposeAndTheAccount) {
    RADovuVearchVm vm;
    struct Case {
        RADovuVearchSourceType purpose;
        EXAccountType account;
        std::vector<std::string> expected;
    };
    // The deposit list loses USDT and the withdrawal list BTC2, each for its closed switch; a zero
    // or empty balance does not matter, as ETH and USDT stay for withdrawal. An internal transfer
    // needs the withdrawal switch as well as the inner one: BTC2 has inner "1" but withdrawal "0"
    // and drops out, ETH the other way round. The spot switches do not touch a leverage account,
    // which still offers USDT for deposit.
    const std::vector<Case> cases{
        {RADovuVearchSourceType::sourceForDeposit, EXAccountType::coin, {"BTC", "BTC2", "ETH", "NONAME"}},
        {RADovuVearchSourceType::sourceForWithdraw, EXAccountType::coin, {"BTC", "ETH", "NONAME", "USDT"}},
        {RADovuVearchSourceType::internalTransfer, EXAccountType::coin, {"BTC", "NONAME", "USDT"}},
        // No names for any purpose means no filter.
        {RADovuVearchSourceType::sourceForAll, EXAccountType::coin, {"BTC", "BTC2", "ETH", "NONAME", "USDT"}},
        {RADovuVearchSourceType::sourceForDeposit, EXAccountType::leverage, {"BTC", "BTC2", "ETH", "NONAME", "USDT"}},
        // No OTC coins and no contract assets: the whole catalogue.
        {RADovuVearchSourceType::sourceForAll, EXAccountType::otc, {"BTC", "BTC2", "ETH", "NONAME", "USDT"}},
        {RADovuVearchSourceType::sourceForAll, EXAccountType::contract, {"BTC", "BTC2", "ETH", "NONAME", "USDT"}},
    };
    for (const auto& c : cases) {
        // One view model serves the whole table, so the purpose has to be read when the list is
        // built and not be remembered from the case before.
        vm.sourceType = c.purpose;
        EXPECT_EQ(groupedNames(vm.buildCoinList(c.account)), c.expected)
            << static_cast<int>(c.purpose) << " in " << static_cast<int>(c.account);
    }
    // A spot account not loaded yet offers everything.
    setHeld({});
    vm.sourceType = RADovuVearchSourceType::sourceForDeposit;
    // Five includes USDT, whose deposit switch was closed while the account was loaded.
    EXPECT_EQ(groupedNames(vm.buildCoinList(EXAccountType::coin)).size(), 5u);
}

TEST_F(CoinPickers, ContractAccountsDefaultToUsdtAndFallBackToTheirAssets) {
    RADovuVearchVm vm;
    auto& person = Swap::EXSwapPersonInfo::shared();
    // With BTC as the only asset the default is BTC, although the catalogue does contain USDT.
    // Once USDT is an asset too it wins, even though BTC sorts before it.
    person.swapAssetDict["BTC"].coin_code = "BTC";
    EXPECT_EQ(vm.defaultCoin(EXAccountType::contract).name, "BTC");
    person.swapAssetDict["USDT"].coin_code = "USDT";
    EXPECT_EQ(vm.defaultCoin(EXAccountType::contract).name, "USDT");

    // Without a catalogue the assets themselves are the coins, name only.
    auto market = EXAppMarketManager::shared()->marketVm;
    market->coinList.clear();
    // Emptying the list alone would leave the lookups built from the old catalogue.
    market->rebuildIndexes();
    const auto groups = vm.buildCoinList(EXAccountType::contract);
    EXPECT_EQ(groupedNames(groups), (std::vector<std::string>{"BTC", "USDT"}));
    EXPECT_EQ(vm.defaultCoin(EXAccountType::contract).name, "USDT");
    person.clearUserData();
    // With neither catalogue nor assets the default is a coin with an empty name, so callers must
    // expect one.
    EXPECT_EQ(vm.defaultCoin(EXAccountType::contract).name, "");
}

TEST_F(CoinPickers, DepositPickerOpensTheDepositScreenOnlyForHeldCoins) {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = RADovuVearchSourceType::sourceForDeposit;
    // Makes a choice open the screen for the purpose instead of handing the coin back.
    picker->needPush = true;
    show(picker);
    // Four coins give three letters, as BTC and BTC2 share B, and U is missing because USDT is
    // closed for deposit. NONAME is filed under N despite its empty showName, so the letter cannot
    // come from showName alone.
    EXPECT_EQ(picker->list().alphaKeys(), (std::vector<std::string>{"B", "E", "N"}));

    // "bit" occurs in the showName "Bitcoin Two" but not in the code BTC2, and its case differs,
    // so this hit proves a search on the shown name that ignores case.
    type(*picker->searchbar->searchField, "bit");
    ASSERT_EQ(picker->numberOfSectionsInTableView(*picker->searchTable), 1);
    auto cell = std::static_pointer_cast<RADovuVearchCell>(
        picker->cellForRowAtIndexPath(*picker->searchTable, platform::NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(cell->coinName->text(), "Bitcoin Two");
    picker->didSelectRowAtIndexPath(*picker->searchTable, platform::NSIndexPath::indexPathForRow(0, 0));
    auto deposit = std::dynamic_pointer_cast<EXCoinRechageVc>(nav->topViewController());
    ASSERT_TRUE(deposit);
    // The screen receives the code, not the name the cell showed.
    EXPECT_EQ(deposit->symbol, "BTC2");

    // A coin the balance store no longer lists opens nothing.
    nav->popViewControllerAnimated(false);
    // The picker still has its search result; the balance store is asked again at the moment of
    // the tap, which is why the same row now opens nothing.
    setHeld({});
    picker->didSelectRowAtIndexPath(*picker->searchTable, platform::NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(nav->topViewController(), picker);
}

TEST_F(CoinPickers, HotCoinsHeadTheListAndOpenTheDepositOfAHeldCoin) {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = RADovuVearchSourceType::internalTransfer;
    show(picker);
    EXHotCoinModel empty;
    picker->showHotCoins(empty);
    // An empty hot coin text gives no header at all, not a header without buttons.
    EXPECT_FALSE(picker->hotCoinView());

    EXHotCoinModel model;
    // Splits into four pieces, with the empty one kept: BTC2, blank and ETH fill the first row of
    // three, and XRP starts the second.
    model.hotCoin = "BTC2,,ETH,XRP";
    picker->showHotCoins(model);
    ASSERT_TRUE(picker->hotCoinView());
    EXPECT_EQ(picker->searchTable->tableHeaderView(), picker->hotCoinView());
    EXPECT_DOUBLE_EQ(picker->hotCoinView()->frame().size.height, hotCoinHeaderHeight(4));
    // The header keeps its stack, and the cells their buttons, as weak pointers, so they can be
    // locked only while the view tree holds them.
    auto stack = picker->hotCoinView()->stackView.lock();
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->arrangedSubviews().size(), 2u);
    auto first = std::static_pointer_cast<EXHotCoinCell>(stack->arrangedSubviews()[0]);
    EXPECT_EQ(first->leftButton.lock()->currentTitle().value_or(""), "Bitcoin Two");
    // The blank piece keeps its place as a button without a title, whereas a place after the last
    // piece, as in the second row, is hidden.
    EXPECT_EQ(first->middleButton.lock()->currentTitle().value_or(""), "");
    auto second = std::static_pointer_cast<EXHotCoinCell>(stack->arrangedSubviews()[1]);
    EXPECT_TRUE(second->middleButton.lock()->isHidden());

    // The empty piece and a coin without balance open nothing.
    first->middleButton.lock()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    second->leftButton.lock()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(nav->topViewController(), picker);
    first->leftButton.lock()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    auto deposit = std::dynamic_pointer_cast<EXCoinRechageVc>(nav->topViewController());
    ASSERT_TRUE(deposit);
    // The deposit screen opens although this picker's purpose is an internal transfer, so hot
    // coins do not follow sourceType.
    EXPECT_EQ(deposit->symbol, "BTC2");
}

TEST_F(CoinPickers, PickersWithACallbackHandTheChoiceBackAndClose) {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = RADovuVearchSourceType::internalTransfer;
    std::string picked;
    // The lambda writes to a local of this test, so the picker must not call it after the test has
    // ended.
    picker->onEntityCallback = [&](const CoinListEntity& coin) { picked = coin.name; };
    show(picker);
    picker->didSelectRowAtIndexPath(*picker->searchTable, platform::NSIndexPath::indexPathForRow(0, 0));
    // Gives the pop time to finish before the top of the stack is read.
    platform::RunLoop::advance(1);
    EXPECT_EQ(picked, "BTC");
    EXPECT_EQ(nav->topViewController(), root);

    // Push mode for an internal transfer opens nothing and stays.
    auto pushing = RADovuVearchListVc::create();
    pushing->sourceType = RADovuVearchSourceType::internalTransfer;
    pushing->needPush = true;
    show(pushing);
    pushing->didSelectRowAtIndexPath(*pushing->searchTable, platform::NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(nav->topViewController(), pushing);
}

TEST_F(CoinPickers, AssetPickerListsWithdrawableCoinsAndSearchesTheWholeList) {
    auto picker = EXAssetsPickerVc::create();
    // The picker keeps its own list from here on; later changes to the store do not alter its
    // rows, as the end of this test shows.
    picker->source = EXAccountBalanceManager::shared()->accountModel->allCoinMapList;
    show(picker);
    auto shownNames = [&] {
        std::vector<std::string> out;
        for (const auto& c : picker->shownCoins()) out.push_back(c.coinName);
        return out;
    };
    // Zero, empty, or closed for withdrawal: not listed without a search.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"BTC", "NONAME"}));
    type(*picker->searchbar->searchField, "usdt");
    // USDT has an empty balance and was left out before, so a search goes through the whole source
    // and not through the rows on screen.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"USDT"}));
    // An empty catalogue name is listed empty and never found.
    type(*picker->searchbar->searchField, "nona");
    EXPECT_TRUE(shownNames().empty());
    // Clearing the search brings the filtered list back, which makes row 1 NONAME again.
    type(*picker->searchbar->searchField, "");
    auto cell = std::static_pointer_cast<EXAssetsPickerCell>(
        picker->cellForRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(cell->leftLabel.lock()->text(), "");
    EXPECT_EQ(cell->rightBottomLabel.lock()->text(), "");

    // Without a handler a choice opens the withdrawal screen over the picker.
    picker->didSelectRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(0, 0));
    auto withdraw = std::dynamic_pointer_cast<EXCoinWithdrawVc>(nav->topViewController());
    ASSERT_TRUE(withdraw);
    EXPECT_EQ(withdraw->coinModel.coinName, "BTC");
    // The withdrawal screen gets the five source coins, not just the two that were listed.
    EXPECT_EQ(withdraw->allCoins.size(), 5u);
    nav->popViewControllerAnimated(false);

    // With one, the store's entry goes back and the picker closes; a coin
    // the store dropped does nothing.
    std::string chosen;
    picker->didSelectedCoin = [&](const EXAccountCoinMapItem& coin) { chosen = coin.coinName; };
    // Row 0 is still BTC in the picker but gone from the store, so tapping it must neither call
    // the handler nor close the picker; row 1, NONAME, is still held.
    setHeld({heldSpotCoin("NONAME", "2", "1", "1", "1")});
    picker->didSelectRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(nav->topViewController(), picker);
    picker->didSelectRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(chosen, "NONAME");
    platform::RunLoop::advance(1);
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(CoinPickers, SimplePickerTitlesRowsByItsCallerAndPopsOnAChoice) {
    auto picker = EXSimplePickerVc::create();
    // The title callback receives the row index and not the source value: row 1 holds the value 2
    // but is titled "row 1".
    picker->source = {1, 2};
    show(picker);
    picker->tableView->reloadData();
    auto cell = std::static_pointer_cast<EXSimplePickerCell>(
        picker->cellForRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(1, 0)));
    // Without a title callback the cell is still made, with an empty text.
    EXPECT_EQ(cell->titleLabel()->text(), "");
    picker->cellForTitle = [](int row) { return std::optional<std::string>("row " + std::to_string(row)); };
    // The cell is fetched again because a title is written when a cell is handed out; setting the
    // callback does not touch an earlier one.
    cell = std::static_pointer_cast<EXSimplePickerCell>(
        picker->cellForRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(cell->titleLabel()->text(), "row 1");
    picker->didSelectRowAtIndexPath(*picker->tableView, platform::NSIndexPath::indexPathForRow(1, 0));
    platform::RunLoop::advance(1);
    EXPECT_EQ(nav->topViewController(), root);
}

}  // namespace
}  // namespace Tradehall
