/*
 * Checks the rows of the margin asset list, the journal cell and the two-tab loan menu without any
 * network. Rows are built from dictionaries or model fields, passed to a static filter or to a
 * cell's configure calls, and the label texts are compared with exact strings. Display names come
 * from the shared market manager, which the tests that need it fill with one known pair and one
 * known coin. Each cell is configured several times in a row, because a reused cell must not show
 * anything of its previous content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/margin/EXLeveTransferModel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/margin/EXLeverLoanListVC.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/margin/EXLeverageJournalVc.hpp"

namespace Tradehall {
namespace {

// "BTC/USDT" shown as "Bitcoin/USDT"; "ETH/USDT" not in the catalogue.
void listAssetCatalogue() {
    // Works on the shared market view model and replaces its lists whole, so pairs left by an
    // earlier test cannot be found.
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto pair = std::make_shared<CoinMapEntity>();
    pair->symbol = "btcusdt";
    pair->name = "BTC/USDT";
    pair->showName = "Bitcoin/USDT";
    vm.marketList = {pair};
    auto btc = std::make_shared<CoinListEntity>();
    btc->name = "BTC";
    btc->showName = "Bitcoin";
    vm.coinList = {btc};
    vm.followCoinList = {};
    // Comes last, so that the indexes are built from the new lists and not from the ones just
    // replaced.
    vm.rebuildIndexes();
}

// Sets only the two fields the filter looks at, the name and the balance the switch compares with
// the limit.
EXLeverageCoinMapItem assetPair(const char* name, const char* symbolBalance) {
    return EXLeverageCoinMapItem::fromDictionary({{"name", name}, {"symbolBalance", symbolBalance}});
}

// Returns the pairs' own names, so an expected list says "BTC/USDT" even where the key matched
// "Bitcoin/USDT".
std::vector<std::string> namesOf(const std::vector<EXLeverageCoinMapItem>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.name());
    return out;
}

}  // namespace

// The rows are the pairs whose display name holds the key, in any case, and
// with the switch on only those worth more than 0.0001.
TEST(LeverAssetRows, TheKeyMatchesTheDisplayNameAndTheSwitchHidesWhatIsNotAbove00001) {
    listAssetCatalogue();
    // The balances sit around the limit: 0.00010001 is just above it and stays, 0.0001 is equal to
    // it and is hidden. The empty balance and "abc" are no amounts and are hidden as well, which
    // leaves BTC and DOT when the switch is on.
    const std::vector<EXLeverageCoinMapItem> pairs = {assetPair("BTC/USDT", "0.00010001"),
                                                      assetPair("ETH/USDT", "0.0001"), assetPair("LTC/USDT", ""),
                                                      assetPair("XRP/USDT", "abc"), assetPair("DOT/USDT", "12")};
    struct Case {
        std::string key;
        bool hide;
        std::vector<std::string> rows;
    };
    // "eth" finds ETH/USDT by its own name because the catalogue has no shown name for it. With
    // the switch on the same key finds nothing, since both conditions must hold.
    const std::vector<Case> cases = {
        {"", false, {"BTC/USDT", "ETH/USDT", "LTC/USDT", "XRP/USDT", "DOT/USDT"}},
        {"", true, {"BTC/USDT", "DOT/USDT"}},
        {"bitcoin", false, {"BTC/USDT"}},
        // The catalogue pair is found by its shown name, never its own.
        {"btc", false, {}},
        {"eth", false, {"ETH/USDT"}},
        {"eth", true, {}},
        {"nothing", true, {}},
        {"USDT", true, {"BTC/USDT", "DOT/USDT"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(EXLeverageAssetsListVc::filterRows(EXLeverageCoinMapList(pairs), c.key, c.hide)), c.rows)
            << "key '" << c.key << "' hide " << c.hide;
}

TEST(LeverAssetRows, HiddenAssetsShowFiveMasksAndTheNamesAsUsual) {
    listAssetCatalogue();
    auto cell = EXBaseCell::create<EXLeverageAssetListCell>();
    // The amounts show the formatting: 0.123456789 is cut to 0.12345678, where rounding would give
    // 0.12345679, and 1000.5 is filled up to eight decimals. "0" becomes 0.00000000, but an empty
    // amount stays empty.
    const auto item = EXLeverageCoinMapItem::fromDictionary({{"name", "BTC/USDT"},
                                                             {"symbolBalance", "1"},
                                                             {"baseCoin", "BTC"},
                                                             {"quoteCoin", "USDT"},
                                                             {"baseNormalBalance", "0.123456789"},
                                                             {"baseBorrowBalance", "0"},
                                                             {"quoteNormalBalance", "1000.5"},
                                                             {"quoteBorrowBalance", ""}});
    // The flag is a stored setting shared by the process, so the test sets it itself and does not
    // rely on a default.
    XUserDefault::setAssetsHidden(false);
    cell->configure(item);
    EXPECT_EQ(cell->topTitleLab->text(), "Bitcoin/USDT");
    EXPECT_EQ(cell->topSymbolLab->text(), "Bitcoin");
    EXPECT_EQ(cell->bottomSymbolLab->text(), "USDT");
    EXPECT_EQ(cell->topAvailableLab->text(), "0.12345678");
    EXPECT_EQ(cell->topBorrowLab->text(), "0.00000000");
    EXPECT_EQ(cell->bottomAvaiableLab->text(), "1000.50000000");
    EXPECT_EQ(cell->bottomBorrowLab->text(), "");

    XUserDefault::setAssetsHidden(true);
    // The same cell is filled again after the switch, so the masks have to replace the amounts
    // already in its labels.
    cell->configure(item);
    for (const auto& label :
         {cell->topAvailableLab, cell->topBorrowLab, cell->bottomAvaiableLab, cell->bottomBorrowLab, cell->convertLab})
        EXPECT_EQ(label->text(), "*****");
    EXPECT_EQ(cell->topTitleLab->text(), "Bitcoin/USDT");
    EXPECT_EQ(cell->topSymbolLab->text(), "Bitcoin");
    // Switched back, so that later tests in the same process see amounts and not masks.
    XUserDefault::setAssetsHidden(false);
}

// Each kind fills every label; a reused row keeps nothing of the last one,
// also for a final state or a direction the row has no text of its own for.
TEST(LeverJournalRows, EachKindFillsEveryLabelAndAReusedRowKeepsNothing) {
    listAssetCatalogue();
    auto cell = EXBaseCell::create<EXLeverageJournalCell>();
    // The amounts differ from each other, so a value that lands in the wrong label is noticed.
    EXCurrentBorrowListModel loan;
    loan.showName = "BTC/USDT";
    loan.coin = "BTC";
    loan.ctime = "1700000000";
    loan.borrowMoney = "1.5";
    loan.interestRate = "0.05%";
    loan.oweAmount = "1.25";
    loan.oweInterest = "0.001";
    loan.interest = "0.002";
    loan.status = "4";

    cell->configureCurrentBorrow(loan);
    EXPECT_EQ(cell->titleTypeLab->text(), "Current");
    EXPECT_EQ(cell->coinMapLab->text(), "Bitcoin/USDT");
    EXPECT_EQ(cell->coinSymbolLab->text(), "Bitcoin");
    EXPECT_EQ(cell->amountLab->text(), "1.50000000");
    EXPECT_EQ(cell->rateLab->text(), "0.05%");
    EXPECT_EQ(cell->noReturnLab->text(), "1.25000000");
    EXPECT_EQ(cell->noReturnLiXiLab->text(), "0.00100000");

    // The history row uses the same labels for other values: noReturnLab now holds the interest,
    // 0.002, instead of the 1.25 still owed, and noReturnLiXiLab holds the loan's final state
    // instead of the interest owed.
    cell->configureHistoryBorrow(loan);
    EXPECT_EQ(cell->noReturnTitleLab->text(), "Interest");
    EXPECT_EQ(cell->noReturnLab->text(), "0.00200000");
    EXPECT_EQ(cell->noReturnLiXiLab->text(), "Liquidating");
    // A state with no text of its own must clear the label; if it were skipped, "Liquidating"
    // would stay from the call before.
    loan.status = "9";
    cell->configureHistoryBorrow(loan);
    EXPECT_EQ(cell->noReturnLiXiLab->text(), "");

    EXLeveTransferListModel transfer;
    transfer.showName = "ETH/USDT";
    transfer.coinSymbol = "USDT";
    transfer.amount = "12.5";
    transfer.createTime = "1700000000000";
    struct Direction {
        std::string type, direction, kind;
    };
    // "7" is a type with no text of its own and reads like "2". It follows "2" in the list, so its
    // label texts do not change between the two.
    for (const auto& d : std::vector<Direction>{{"1", "Transfer in", "Spot to margin"},
                                                {"2", "Transfer out", "Margin to spot"},
                                                {"7", "Transfer out", "Margin to spot"}}) {
        transfer.transferType = d.type;
        cell->configureTransfer(transfer);
        EXPECT_EQ(cell->noReturnLab->text(), d.direction) << d.type;
        EXPECT_EQ(cell->noReturnLiXiLab->text(), d.kind) << d.type;
    }
    EXPECT_EQ(cell->coinMapLab->text(), "ETH/USDT");
    // A transfer shows its amount in rateLab and has to empty amountTitleLab and amountLab, which
    // still held the loan's title and 1.50000000.
    EXPECT_EQ(cell->amountTitleLab->text(), "");
    EXPECT_EQ(cell->amountLab->text(), "");
    EXPECT_EQ(cell->rateLab->text(), "12.50000000");
    // Only the length is checked, because the text depends on the machine's time zone. Year, month
    // and day with dashes take 10 characters, the space 1 and the time to the second 8, together
    // 19.
    EXPECT_EQ(cell->topTimeLab->text().size(), 19u);
}

TEST(LeverLoanMenu, OnlyTheTwoTabsTakeTheChosenStyle) {
    auto menu = EXLoanListMenu::create({0, 0, 375, 36});
    std::vector<int> asked;
    menu->onMenuCallback = [&](int index) { asked.push_back(index); };
    menu->onTitleBtnSelcted(*menu->historyBtn);
    // A button that is neither of the two tabs; it must not reach the callback, so three presses
    // give only the two indexes 1 and 0.
    menu->onTitleBtnSelcted(*platform::UIButton::buttonWithType(platform::UIButtonType::custom));
    menu->onTitleBtnSelcted(*menu->currentBtn);
    EXPECT_EQ(asked, (std::vector<int>{1, 0}));
    const auto size = [](const std::shared_ptr<platform::UIButton>& b) { return b->titleLabel()->font()->pointSize(); };
    // The current tab was pressed last, so it carries the chosen size here, and both sizes serve
    // as the reference for the checks below.
    const double chosen = size(menu->currentBtn), plain = size(menu->historyBtn);
    EXPECT_GT(chosen, plain);
    menu->selectPage(1);
    EXPECT_EQ(size(menu->historyBtn), chosen);
    EXPECT_EQ(size(menu->currentBtn), plain);
    // There are only pages 0 and 1, so 5 is ignored: the page stays 1 and the history tab keeps
    // the chosen size.
    menu->selectPage(5);
    EXPECT_EQ(menu->currentPage, 1);
    EXPECT_EQ(size(menu->historyBtn), chosen);
}

}  // namespace Tradehall
