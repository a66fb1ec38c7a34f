/*
 * Covers choosing a coin for a red packet, from the shared public information to the pixels of a
 * row. The send form filters the shared coin list by its kind, the sheet tracks one chosen record
 * through its wheel and hands it to the confirm callback, and a row turns a record into a name and
 * a balance. The fixture swaps in its own coin list for each test and puts the former one back;
 * the row test does the same with the market catalogue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/redpacket/EXRedPacketChooseCoinView.hpp"
#include "tradehall/redpacket/EXSendRedPacketVm.hpp"

using namespace Tradehall;

namespace {

std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> choiceCoin(const char* symbol, const char* random,
                                                               const char* general, const char* amount = "1") {
    auto coin = std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    coin->coinSymbol = symbol;
    coin->randomStatus = random;
    coin->generalStatus = general;
    coin->amount = amount;
    return coin;
}

// The shared public information holds these coins while a test runs.
class RedPacketCoinChoice : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared pointer is replaced rather than its object edited, so TearDown can restore
        // the earlier information untouched.
        saved_ = EXRedPakcetPublicInfo::shared().entity;
        auto info = std::make_shared<EXRedPakcetPublicInfoEntity>();
        // Only an exact "1" enables a kind: CCC's "01" leaves it out of the general kind and DDD's
        // " 1" out of the random one, while BBB is plainly off for random.
        info->symbolList = {choiceCoin("AAA", "1", "1"), choiceCoin("BBB", "0", "1"), choiceCoin("CCC", "1", "01"),
                            choiceCoin("DDD", " 1", "1")};
        EXRedPakcetPublicInfo::shared().entity = info;
    }
    void TearDown() override { EXRedPakcetPublicInfo::shared().entity = saved_; }
    // Refers into the entity installed at the moment of the call, so the reference should not be
    // kept across a swap.
    const auto& coins() const { return EXRedPakcetPublicInfo::shared().entity->symbolList; }

private:
    std::shared_ptr<EXRedPakcetPublicInfoEntity> saved_;
};

}  // namespace

TEST_F(RedPacketCoinChoice, EachFormOffersOnlyTheCoinsEnabledForItsKindInListOrder) {
    struct Case {
        EXSendRedPacketType type;
        std::vector<std::string> offered;
    };
    // spellLuck goes by randomStatus and normal by generalStatus.
    const Case cases[] = {{EXSendRedPacketType::spellLuck, {"AAA", "CCC"}},
                          {EXSendRedPacketType::normal, {"AAA", "BBB", "DDD"}}};
    for (const auto& c : cases) {
        const auto form = EXSendRedPacketVm::create(c.type);
        std::vector<std::string> offered;
        for (const auto& coin : form->offeredCoins()) offered.push_back(coin->coinSymbol);
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(RedPacketCoinChoice, TheSheetStartsOnTheFirstCoinAndHandsBackTheSharedRecordChosen) {
    auto sheet = EXRedPacketChooseCoinView::create();
    // Whatever a new sheet holds is taken as the baseline; the test does not assume it is null.
    const auto initial = sheet->entity;
    sheet->setRowDatas({});
    EXPECT_EQ(sheet->entity, initial) << "an empty list leaves the choice";
    sheet->setRowDatas({coins()[0], coins()[1], coins()[2]});
    EXPECT_EQ(sheet->entity, coins()[0]);
    EXPECT_EQ(sheet->pickView->selectedRow(), 0);

    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> confirmed;
    int cancelled = 0;
    sheet->clickConfirmBtn();
    sheet->clickCancelBtn();  // no callbacks yet: nothing happens
    sheet->clickConfirmBlock = [&](const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& e) {
        confirmed.push_back(e);
    };
    sheet->clickCancelBlock = [&] { ++cancelled; };

    // A drag released near the second row settles on it.
    sheet->layoutIfNeeded();
    // Working out the resting offset also moves the choice: a proposed 40 comes back as exactly
    // one row height, and the entity is already the second coin without a didSelectRow call from
    // here.
    const auto rest = sheet->pickView->targetContentOffsetForProposedContentOffset({0, 40}, {0, 0});
    EXPECT_EQ(rest.y, EXRedPacketCoinWheel::kRowHeight);
    EXPECT_EQ(sheet->entity, coins()[1]);
    // With three rows the valid indexes are 0 to 2, so 3 is the first one past the end.
    sheet->didSelectRow(3);
    sheet->didSelectRow(-1);
    EXPECT_EQ(sheet->entity, coins()[1]) << "an index outside the rows changes nothing";
    sheet->clickConfirmBtn();
    sheet->clickCancelBtn();
    // A single entry also shows that the confirm tapped before the callback was set is not
    // delivered later.
    ASSERT_EQ(confirmed.size(), 1u);
    // Comparing shared pointers compares addresses, so a copy with equal fields would fail.
    EXPECT_EQ(confirmed.front(), coins()[1]) << "the very record, not a copy";
    EXPECT_EQ(cancelled, 1);

    // Filling it again starts on the first row whatever was shown before.
    sheet->setRowDatas({coins()[2], coins()[0]});
    // Row 1 was selected before. Had that index survived, the choice would now be AAA, the second
    // coin of the new list.
    EXPECT_EQ(sheet->entity, coins()[2]);
    EXPECT_EQ(sheet->pickView->selectedRow(), 0);
}

TEST_F(RedPacketCoinChoice, ARowShowsTheCatalogueNameOrTheSymbolAndTheBalanceAtThePrecision) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    const auto savedCoins = vm.coinList;
    auto known = std::make_shared<CoinListEntity>();
    known->name = "KNOWN";
    known->showName = "Known Coin";
    auto blank = std::make_shared<CoinListEntity>();
    blank->name = "BLANK";
    vm.coinList = {known, blank};
    // Has to follow each replacement of coinList, here and at the restore below, or lookups could
    // still answer from the former list.
    vm.rebuildIndexes();
    struct Case {
        const char* symbol;
        const char* amount;
        std::int64_t precision;
        const char* name;
        const char* balance;
    };
    // Balances are cut, not rounded: 1.23456789 at 4 places gives 1.2345, where rounding would
    // give 1.2346, and 0.999 at 0 places gives 0. Short ones are padded, 5 to 5.00, and an empty
    // amount shows "--". A coin missing from the catalogue shows its symbol, but BLANK is listed
    // with an empty showName and shows that empty name.
    const Case cases[] = {{"KNOWN", "1.23456789", 4, "Known Coin", "1.2345"},
                          {"RAWCOIN", "", 2, "RAWCOIN", "--"},
                          {"BLANK", "5", 2, "", "5.00"},
                          {"", "0.999", 0, "", "0"}};
    for (const auto& c : cases) {
        auto row = EXView::create<EXRedPacketChooseCoinDetailView>(platform::CGRect{0, 0, 375, 32});
        EXRedPakcetPublicInfoManagerEntity e;
        e.coinSymbol = c.symbol;
        e.amount = c.amount;
        e.precision = c.precision;
        row->configure(e);
        EXPECT_EQ(row->coinLabel->text(), c.name) << c.symbol;
        EXPECT_EQ(row->numLabel->text(), c.balance) << c.symbol;
        // The balance starts at least 10 points right of the name. The frames are read straight
        // after configure, with no layout call in between.
        EXPECT_GE(row->numLabel->frame().minX(), row->coinLabel->frame().maxX() + 10) << c.symbol;
    }
    vm.coinList = savedCoins;
    vm.rebuildIndexes();
}
