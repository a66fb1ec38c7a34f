/*
 * Checks the shared store of contracts, market tickers and order books, then the records that are
 * filled from public replies. Contracts and tickers are set separately and joined by id when an
 * area is asked for: the contract decides the area and the sort rank, the ticker is what is
 * returned. Getters return an optional, and the tests keep "nothing" apart from "an empty list".
 */
#include "swap/models/EXSwapPublicInfo.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"

namespace {

using Swap::BTContract_Block_Type;
using Swap::EXContractsModel;
using Swap::EXOrderBookModel;
using Swap::EXSwapItemModel;
using Swap::EXSwapPublicInfo;

// The defaults put a contract in the USDT area; classification "3" puts it in the inverse one. The
// fields are set before afterFill runs, so that it sees them.
EXContractsModel storedContract(std::int64_t id, std::int64_t sort = 0, const char* classification = "1") {
    EXContractsModel model;
    model.instrument_id = id;
    model.symbol = "C" + std::to_string(id);
    model.sort = sort;
    model.classification = classification;
    model.afterFill();
    return model;
}

// Gives an empty result both for no list and for an empty list, so tests that care about the
// difference check the optional itself.
std::vector<std::int64_t> idsOf(const std::optional<std::vector<EXSwapItemModel>>& items) {
    std::vector<std::int64_t> ids;
    if (items)
        for (const auto& item : *items) ids.push_back(item.instrument_id);
    return ids;
}

// Holds the process-wide store and does not reset it. Tests that expect an unfilled store, such as
// the area test, rely on nothing having filled it earlier in the process.
class PublicStore : public testing::Test {
protected:
    EXSwapPublicInfo& store = EXSwapPublicInfo::shared();
};

TEST_F(PublicStore, ALaterDuplicateIdWinsAndMarginPairsOutliveTheirContracts) {
    auto first = storedContract(3);
    first.symbol = "first";
    first.marginCoin = "BTC";
    first.originalCoin = "XBT";
    auto later = storedContract(3);
    later.symbol = "later";
    store.setSwapInfo({first, storedContract(1), later});
    ASSERT_TRUE(store.getAllSwapInfo());
    EXPECT_EQ(store.getAllSwapInfo()->size(), 2u);
    ASSERT_TRUE(store.getSwapInfo(3));
    EXPECT_EQ(store.getSwapInfo(3)->symbol, "later");
    EXPECT_EQ(store.getAllSwapTickers()->size(), 2u);

    // A new set of contracts replaces the old one, so 3 is gone. The coin pair was set only by
    // "first", which "later" had already displaced, and it still remains.
    store.setSwapInfo({storedContract(7)});
    EXPECT_FALSE(store.getSwapInfo(3));
    EXPECT_EQ(store.maiginOrignPair.at("BTC"), "XBT");
    EXPECT_EQ(store.getContractsModelWithMarginCoin("BTC"), nullptr);

    // An empty set makes both getters return nothing, not an empty list.
    store.setSwapInfo({});
    EXPECT_FALSE(store.getAllSwapInfo());
    EXPECT_FALSE(store.getAllSwapTickers());
}

TEST_F(PublicStore, FavouritesKeepTheGivenOrderAndSkipUnknownIds) {
    store.setMarketTickers({{5, "five"}, {2, "two"}, {9, "nine"}});
    // Favourite ids arrive as text: the empty one and "x" are not numbers, and 99 has no ticker.
    // The result keeps 5 before 2, as given, not in id order.
    EXPECT_EQ(idsOf(store.getFavirate({"5", "", "99", "2", "x"})), (std::vector<std::int64_t>{5, 2}));
    // No favourites at all gives nothing, whereas favourites that match no ticker give a list that
    // is present but empty.
    EXPECT_FALSE(store.getFavirate({}));
    EXPECT_TRUE(store.getFavirate({"99"})->empty());
    // Tickers are merged by id, unlike contracts: 5 is renamed while 2 and 9 stay, which leaves
    // three.
    store.setMarketTickers({{5, "renamed"}});
    EXPECT_EQ(store.getTicker(5)->symbol, "renamed");
    EXPECT_EQ(store.tickers().size(), 3u);
}

TEST_F(PublicStore, AreasSelectByContractAndSortStably) {
    // With no tickers the full area still returns one placeholder with id -1, but a specific area
    // returns nothing.
    EXPECT_EQ(idsOf(store.getTickersWithArea(BTContract_Block_Type::CONTRACT_BLOCK_ALL)),
              (std::vector<std::int64_t>{-1}));
    EXPECT_FALSE(store.getTickersWithArea(BTContract_Block_Type::CONTRACT_BLOCK_USDT));

    store.setSwapInfo({storedContract(7, 2), storedContract(3, 5), storedContract(5, 2), storedContract(4, 1, "3")});
    // Ticker 8 has no contract; -1 is the placeholder, in no area.
    store.setMarketTickers({{7, ""}, {3, ""}, {5, ""}, {4, ""}, {8, ""}, {-1, ""}});
    EXPECT_EQ(idsOf(store.getTickersWithArea(BTContract_Block_Type::CONTRACT_BLOCK_USDT)),
              (std::vector<std::int64_t>{3, 5, 7}));
    // Contracts 5 and 7 share sort 2 and keep their id order; 3 follows with sort 5.
    EXPECT_EQ(idsOf(store.getSortTickers(BTContract_Block_Type::CONTRACT_BLOCK_USDT)),
              (std::vector<std::int64_t>{5, 7, 3}));
    // The unknown area does not filter: the placeholder and the ticker without a contract are both
    // included.
    EXPECT_EQ(idsOf(store.getTickersWithArea(BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN)),
              (std::vector<std::int64_t>{-1, 3, 4, 5, 7, 8}));
    EXPECT_EQ(idsOf(store.getSortTickers(BTContract_Block_Type::CONTRACT_BLOCK_INVERSE)),
              (std::vector<std::int64_t>{4}));
    EXPECT_FALSE(store.getSortTickers(BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION));
    EXPECT_EQ(EXSwapPublicInfo::getSortAreaArray(),
              (std::vector<BTContract_Block_Type>{
                  BTContract_Block_Type::CONTRACT_BLOCK_USDT, BTContract_Block_Type::CONTRACT_BLOCK_STAND,
                  BTContract_Block_Type::CONTRACT_BLOCK_INVERSE, BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION}));
}

TEST_F(PublicStore, BookReadsDropEmptyLevelsAndGiveOneMoreThanAsked) {
    const auto side = [](std::vector<const char*> quantities) {
        std::vector<EXOrderBookModel> levels;
        for (const char* qty : quantities) {
            EXOrderBookModel level;
            level.px = "1";
            level.qty = qty;
            levels.push_back(level);
        }
        return levels;
    };
    const auto quantities = [](const std::optional<std::vector<EXOrderBookModel>>& levels) {
        std::vector<std::string> out;
        if (levels)
            for (const auto& level : *levels) out.push_back(level.qty);
        return out;
    };
    store.setOrderBookAsks(side({"1", "0", "2", "abc", "3"}));
    // A count of 0 returns the side as stored, including the levels with quantities "0" and "abc".
    EXPECT_EQ(quantities(store.getAskOrderBooks(0)).size(), 5u);
    EXPECT_EQ(quantities(store.getAskOrderBooks(2)), (std::vector<std::string>{"1", "2", "3"}));
    // Reading with a count also shrinks the stored side to the usable levels, so the read with 0
    // has to come first to see all five.
    EXPECT_EQ(store.orderBooks.sells.size(), 3u);
    EXPECT_EQ(quantities(store.getAskOrderBooks(5)), (std::vector<std::string>{"1", "2", "3"}));

    EXPECT_FALSE(store.getBidOrderBooks(3));
    // Passing no list empties the side instead of leaving the old levels in place.
    store.setOrderBookBids(std::nullopt);
    EXPECT_TRUE(store.orderBooks.buys.empty());
    store.setOrderBookBids(side({"4"}));
    store.clearOrderBooks();
    EXPECT_TRUE(store.orderBooks.sells.empty() && store.orderBooks.buys.empty());
}

TEST(OrderBookRecords, ABookFillsItsLevelsFromItsTwoLists) {
    const EXOrderBookModel fresh;
    EXPECT_EQ(fresh.instrument_id, 0);
    EXPECT_EQ(fresh.key, 0);
    EXPECT_FALSE(fresh.shouldTip);
    const auto parsed = platform::json::parse(R"({"sells": [{"px": "1", "qty": 2}], "buys": []})");
    const auto book = Swap::makeRecord<Swap::EXDepthModel>(*parsed);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sells.size(), 1u);
    EXPECT_EQ(book->sells[0].px, "1");
    // The quantity is a number in the JSON and becomes text in the record.
    EXPECT_EQ(book->sells[0].qty, "2");
    EXPECT_TRUE(book->buys.empty());
}

TEST(PublicReplyRecords, TheReplyCarriesItsAddressesAndTheMarketFiguresTheirTexts) {
    const auto parsed = platform::json::parse(
        R"({"contractList": [{"id": 4}], "contractProInfo": "https://guide", "originalCoinList": ["BTC"],
            "wsUrl": "wss://x", "currentTimeMillis": 1700000000000, "allAmountUrl": "u"})");
    const auto reply = Swap::EXPublicInfoModel::fromDictionary(*parsed->object());
    ASSERT_EQ(reply.contractList.size(), 1u);
    EXPECT_EQ(reply.contractList[0].instrument_id, 4);
    EXPECT_EQ(reply.contractProInfo, "https://guide");
    EXPECT_EQ(reply.originalCoinList, std::vector<std::string>{"BTC"});
    EXPECT_EQ(reply.wsUrl, "wss://x");
    EXPECT_EQ(reply.allAmountUrl, "u");
}

}  // namespace

namespace {

TEST(PublicReplyRecords, FundingRatesShowAsPercentagesOrDashes) {
    Swap::SLPublicMarketInfo info;
    EXPECT_EQ(info.currentFundRateDisplay(), "--");
    info.currentFundRate = "0.0001";
    info.nextFundRate = "-0.00025";
    // The rate is multiplied by 100 and shown with five decimals: 0.0001 gives 0.01000%. An unset
    // rate shows dashes.
    EXPECT_EQ(info.currentFundRateDisplay(), "0.01000%");
    EXPECT_EQ(info.nextFundRateDisplay(), "-0.02500%");
}

}  // namespace
