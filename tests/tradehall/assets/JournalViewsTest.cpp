/*
 * Configures journal cells and detail lines directly, with no screen pushed, and checks the texts,
 * buttons and copy behaviour that come out. The fixture first fills the shared market store with
 * two coins and a rate map, from which names, precision and converted amounts are taken, so this
 * must happen before a cell is configured. Several tests configure one cell again and again,
 * because a reused cell must drop what the former record left in it.
 */
#include <gtest/gtest.h>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/journal/EXJournalAccountDetailVc.hpp"
#include "tradehall/assets/journal/EXJournalViews.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"

namespace Tradehall {
namespace {

// The market store is shared by the whole process, so SetUp replaces its coin list before each
// test and does not build on what an earlier one left.
class JournalViews : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("journalviews");
        ui.install();
        auto vm = EXAppMarketManager::shared()->marketVm;
        auto usdt = std::make_shared<CoinListEntity>();
        // The code and the shown name differ on purpose of the checks: "USDT1" in a text means the
        // raw code was printed, "USDT" means the coin was looked up.
        usdt->name = "USDT1";
        usdt->showName = "USDT";
        usdt->showPrecision = "2";
        auto limited = std::make_shared<CoinListEntity>();
        limited->name = "LIM";
        limited->showName = "Lim";
        limited->isOvercharge = "1";
        vm->coinList = {usdt, limited};
        // Lookups go through indexes derived from coinList, so they are rebuilt after the list is
        // assigned.
        vm->rebuildIndexes();
        vm->currentRateMap["lang_coin"] = platform::Value("USD");
        vm->currentRateMap["coin_precision"] = platform::Value("2");
        vm->currentRateMap["BTC"] = platform::Value("40000");
    }
    void TearDown() override {
        // Hiding amounts is a stored setting and would mask the texts of the tests that follow.
        // The run loop is then moved on so that work still waiting ends with this test.
        XUserDefault::setAssetsHidden(false);
        platform::RunLoop::advance(1);
    }
    template <typename Cell>
    static std::shared_ptr<Cell> cell() {
        return EXBaseCell::create<Cell>();
    }
    // The two flags choose one of four labels: top for titles, bottom for content, on the left or
    // the right. Just the first gridLines() containers are read, so lines a reused cell no longer
    // uses stay out of the result.
    static std::vector<std::string> grid(const EXJournalAccountListCell& c, bool right, bool content) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < c.gridLines(); ++i) {
            const auto& row = *c.containerView->containers.at(i);
            const auto& label = right ? (content ? row.rightBottomLabel : row.rightTopLabel)
                                      : (content ? row.leftBottomLabel : row.leftTopLabel);
            out.push_back(label->text());
        }
        return out;
    }
    nettest::UIRecorder ui;
};

TEST_F(JournalViews, JournalRowTitlesFollowTheAccountAndAReusedCellKeepsNoOldTitle) {
    FinanceItem item;
    item.transactionScene = "Deposit";
    item.status_text = "Done";
    item.amount = "12.5";
    item.coinSymbol = "USDT1";
    item.setCreatedAtTime("--");
    auto c = cell<EXJournalAccountListCell>();
    struct Case {
        EXAccountType type;
        std::optional<std::string> scene;
        std::string title;
    };
    // One cell goes through the cases in order. For b2c the given scene is the title, for coin
    // without one it falls back to transactionScene, and for otc the status text wins over the
    // scene. The contract case comes last, so its empty title shows that "Done" from the case
    // before was cleared.
    for (const auto& k : std::vector<Case>{{EXAccountType::b2c, "Top up", "Top up"},
                                           {EXAccountType::coin, std::nullopt, "Deposit"},
                                           {EXAccountType::otc, "ignored", "Done"},
                                           {EXAccountType::contract, "ignored", ""}}) {
        c->configure(item, k.type, k.scene);
        EXPECT_EQ(c->titleLabel->text(), k.title);
    }
    // The code USDT1 becomes the shown name USDT, while 12.5 is left as it came and is not padded
    // to 12.50, although the coin's precision is 2.
    EXPECT_EQ(grid(*c, true, true), std::vector<std::string>{"12.5 USDT"});
    EXPECT_EQ(grid(*c, false, true), std::vector<std::string>{"--"});
    // The match of the coin code is exact.
    item.coinSymbol = "usdt1";
    // With "usdt1" no coin is found, and the code itself is printed in place of a shown name.
    c->configure(item, EXAccountType::otc, std::nullopt);
    EXPECT_EQ(grid(*c, true, true), std::vector<std::string>{"12.5 usdt1"});
}

TEST_F(JournalViews, ContractRowsShowTwoLinesAtTheEntrysPrecision) {
    ContractTransactionItem item;
    item.sceneStr = "Funding";
    item.amountStr = "3.1400";
    item.accountBalance = "100.129";
    item.showPrecision = "2";
    item.quoteSymbol = "USDT";
    item.address = "acct-1";
    auto c = cell<EXJournalAccountListCell>();
    c->configureContract(item);
    EXPECT_EQ(c->titleLabel->text(), "Funding");
    // The precision comes from the item, here 2. Digits beyond it are cut and not rounded: 100.129
    // becomes 100.12, where rounding would give 100.13.
    EXPECT_EQ(grid(*c, true, true), (std::vector<std::string>{"3.14 USDT", "100.12 USDT"}));
    EXPECT_EQ(grid(*c, false, true).at(1), "acct-1");
}

TEST_F(JournalViews, AssetRowsHideAmountsShowLimitLinesAndOneSuspensionMessage) {
    EXAccountCoinMapItem coin;
    coin.coinName = "USDT1";
    coin.normal_balance = "10";
    coin.lock_balance = "1";
    coin.lock_grant_divided_balance = "0";
    coin.allBtcValuatin = "0.001";
    // With both withdrawal and deposit open there is nothing to explain, so the attention button
    // is hidden and has no action.
    coin.withdrawOpen = "1";
    coin.depositOpen = "1";
    auto c = cell<EXJournalAccountListCell>();
    c->configureAsset(coin, "BTC");
    EXPECT_EQ(c->titleLabel->text(), "USDT");
    EXPECT_TRUE(c->attentionButton->isHidden());
    EXPECT_FALSE(c->handleAttentionAction);
    // The balance is padded to the coin's precision of 2, so 10 reads 10.00.
    EXPECT_EQ(grid(*c, false, true), (std::vector<std::string>{"10.00", "0.00"}));
    EXPECT_EQ(grid(*c, true, false).at(1), "L:assets_text_equivalence(USD)");
    // The value in BTC is converted with the rate from SetUp: 0.001 x 40000 = 40, shown as 40.00
    // with the map's coin_precision of 2. The currency in the title above it comes from lang_coin.
    EXPECT_EQ(grid(*c, true, true).at(1), "40.00");

    XUserDefault::setAssetsHidden(true);
    // The mask replaces the content on both sides, zero amounts included, so nothing about a
    // balance can be read from it; the titles stay as they are.
    c->configureAsset(coin, "BTC");
    for (bool right : {false, true})
        for (const auto& text : grid(*c, right, true)) EXPECT_EQ(text, "*****");
    EXPECT_EQ(grid(*c, false, false).front(), "L:assets_text_available");

    coin.coinName = "LIM";
    coin.withdrawOpen = "0";
    coin.depositOpen = "0";
    c->configureAsset(coin, "BTC");
    // The grid grows from two lines to three for this coin, and the right title of the added line
    // is blank. Amounts are still hidden at this point, which does not affect titles or the number
    // of lines.
    EXPECT_EQ(c->gridLines(), 3u);
    EXPECT_EQ(grid(*c, true, false).at(2), "");
    EXPECT_FALSE(c->attentionButton->isHidden());
    ASSERT_TRUE(c->handleAttentionAction);
    // Suspended both ways, then nothing: the old action goes.
    coin.withdrawOpen = coin.depositOpen = "1";
    // The same cell now shows a coin with nothing suspended; an action kept from the former
    // configure would announce a suspension that is over.
    c->configureAsset(coin, "BTC");
    EXPECT_FALSE(c->handleAttentionAction);
}

TEST_F(JournalViews, DetailRowsFollowTheSceneAndOnlyRealContentCopies) {
    using Vc = EXJournalAccountDetailVc;
    EXPECT_EQ(Vc::rowsFor("deposit"),
              (std::vector<std::string>{"financeRowTime", "financeRowType", "financeRowStatus",
                                        "financeRowConfirmNumber", "financeRowDepositAddress", "financeRowTXID",
                                        "financeRowProcessTime", "financeRowAmount"}));
    EXPECT_EQ(Vc::rowsFor("inner_withdraw"),
              (std::vector<std::string>{"financeRowTime", "financeRowType", "financeRowStatus",
                                        "financeRowInternalTransferAccount", "financeRowAmount_status", "financeRowFee",
                                        "financeRowAmount"}));
    EXPECT_EQ(Vc::rowsFor("otc_transfer"), (std::vector<std::string>{"financeRowTime", "financeRowType"}));
    // An unknown scene is not an error and not an empty list: it falls back to four basic rows.
    EXPECT_EQ(Vc::rowsFor("noscene"),
              (std::vector<std::string>{"financeRowTime", "financeRowType", "financeRowStatus", "financeRowAmount"}));

    auto detail = Vc::create();
    detail->financeItem.coinSymbol = "USDT1";
    detail->financeItem.amount = "2.500";
    detail->financeItem.addressTo = "peer@example.com";
    detail->financeItem.status_text = "Sent";
    detail->sceneKey = "otc_transfer";
    // For otc_transfer the type row takes the status text, as the title of a list row does for
    // that account.
    EXPECT_EQ(detail->contentFor(Vc::financeRowType).content, "Sent");
    // Trailing zeros are dropped and the precision of 2 is not filled up, so 2.500 reads 2.5 and
    // not 2.50.
    EXPECT_EQ(detail->largeTitle(), "2.5 USDT");
    const auto txid = detail->contentFor(Vc::financeRowTXID);
    // A missing transaction id shows "--", which is a placeholder and must not end up on the
    // pasteboard.
    EXPECT_EQ(txid.content, "--");
    EXPECT_FALSE(txid.copyable);
    EXPECT_FALSE(detail->contentFor(Vc::financeRowInternalTransferAccount).copyable);
    // This title carries the coin's code USDT1, unlike the large title, which shows the name USDT.
    EXPECT_EQ(detail->contentFor(Vc::financeRowAmountStatus).title, "L:charge_text_volume(USDT1)");

    auto line = cell<EXJournalDetailCell>();
    platform::UIPasteboard::general().clear();
    // Allowing the copy is not enough: with empty content copyed() writes nothing and reports no
    // success.
    line->configure("TXID", "", true);
    line->copyed();
    EXPECT_FALSE(platform::UIPasteboard::general().hasStrings());
    EXPECT_TRUE(ui.successes.empty());
    line->configure("TXID", "0xabc", true);
    EXPECT_FALSE(line->actionBtn->isHidden());
    line->copyed();
    EXPECT_EQ(platform::UIPasteboard::general().string().value_or(""), "0xabc");
    // The line had its button on show for "0xabc"; configuring it again as not copyable has to
    // hide it.
    line->configure("Remark", "memo", false);
    EXPECT_TRUE(line->actionBtn->isHidden());
}

}  // namespace
}  // namespace Tradehall
