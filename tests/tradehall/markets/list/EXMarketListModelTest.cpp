/*
 * Tests the data side of a market list without any screen: zones, sorting, held tickers,
 * subscription channels and price reviews. Rows are bound once per model; tickers then wait in a
 * receiver until flush() applies them, sorts again if the current sort calls for it, and returns
 * the visible rows that need binding. Many checks rest on ties and on rows that have had no
 * ticker, because those show which order a sort starts from. The last test compares the colours
 * from flushes and reviews with those of a single ticker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/markets/list/EXMarketListModel.hpp"

using namespace Tradehall;

namespace {

// Rows share the key 1000 unless a test sets another, so by default the key favours none of them.
std::shared_ptr<CoinDetailsEntity> zoneRow(const std::string& pair, const std::string& name, double sortKey = 1000) {
    auto row = CoinDetailsEntity::create();
    row->symbol = pair;
    row->name = name;
    row->doubleSort = sortKey;
    return row;
}

EXTickerModel tickerAt(const std::string& close, const std::string& rose = "0") {
    return EXTickerModel::fromDictionary(*platform::json::parse(R"({"close": ")" + close + R"(", "rose": ")" + rose +
                                                                R"(", "vol": "1", "amount": "1"})"));
}

std::vector<std::string> pairsOf(const CoinDetailsList& rows) {
    std::vector<std::string> pairs;
    for (const auto& row : rows) pairs.push_back(row->symbol);
    return pairs;
}

class MarketListModelTest : public ::testing::Test {
protected:
    void SetUp() override { markettest::loadCatalogue("marketlistmodel", markettest::kTwoQuoteCatalogue); }
    // Four pairs in one main zone, delivered a, b, c, d.
    EXMarketListModel oneZone() {
        // A single main zone gets no extra `all` zone, so marketCoins[0] is this very zone.
        EXMarketListModel model;
        model.bindMarketsAndZone(
            {{zoneRow("aaa", "A/USDT"), zoneRow("bbb", "B/USDT"), zoneRow("ccc", "C/USDT"), zoneRow("ddd", "D/USDT")}},
            {EXCoinZoneType::main});
        return model;
    }
};

TEST_F(MarketListModelTest, ZoneBarAndZoneAllFollowTheZoneCount) {
    EXMarketListModel mainOnly;
    mainOnly.bindMarketsAndZone({{zoneRow("aaa", "A/USDT")}}, {EXCoinZoneType::main});
    // A main zone on its own shows no bar, whereas a lone innovation zone, below, still gets its
    // title.
    EXPECT_TRUE(mainOnly.zoneTitleKeys().empty());
    EXPECT_EQ(mainOnly.marketZones.size(), 1u);

    EXMarketListModel innovationOnly;
    innovationOnly.bindMarketsAndZone({{zoneRow("aaa", "A/USDT")}}, {EXCoinZoneType::innovation});
    EXPECT_EQ(innovationOnly.zoneTitleKeys(), std::vector<std::string>{"market_text_innovationZone"});

    EXMarketListModel two;
    auto late = zoneRow("late", "L/USDT", 5);
    auto early = zoneRow("early", "E/USDT", 1);
    auto middle = zoneRow("middle", "M/USDT", 3);
    // The keys are 5 and 3 in the main zone and 1 in the other. The added `all` zone stands first
    // and merges them by key into 1, 3, 5.
    two.bindMarketsAndZone({{late, middle}, {early}}, {EXCoinZoneType::main, EXCoinZoneType::observation});
    EXPECT_EQ(two.zoneTitleKeys(), (std::vector<std::string>{"common_action_sendall", "transaction_text_mainZone",
                                                             "market_text_observeZone"}));
    EXPECT_EQ(pairsOf(two.rowSource()), (std::vector<std::string>{"early", "middle", "late"}));
    // The zone `all` holds the very records of the zones.
    EXPECT_EQ(two.marketCoins[0][0], early);

    // A second bind on the same model is refused and leaves the three zones as they were.
    EXPECT_FALSE(two.bindMarketsAndZone({{zoneRow("x", "X/USDT")}}, {EXCoinZoneType::main}));
    EXPECT_EQ(two.marketZones.size(), 3u);
}

TEST_F(MarketListModelTest, HeaderTapsCycleThroughTheirThreeStates) {
    struct Case {
        EXMarketSortColumn column;
        EXMarketSortType ascending, descending;
    };
    // On the change column `rose` is the ascending sort and `falls` the descending one, so `rose`
    // puts the biggest loser on top.
    for (const Case& c : {Case{EXMarketSortColumn::name, EXMarketSortType::nameUp, EXMarketSortType::nameDown},
                          Case{EXMarketSortColumn::price, EXMarketSortType::priceUp, EXMarketSortType::priceDown},
                          Case{EXMarketSortColumn::change, EXMarketSortType::rose, EXMarketSortType::falls}}) {
        EXPECT_EQ(sortTypeFor(c.column, DirectionActionType::ascending), c.ascending);
        EXPECT_EQ(sortTypeFor(c.column, DirectionActionType::descending), c.descending);
        EXPECT_EQ(sortTypeFor(c.column, DirectionActionType::none), EXMarketSortType::normal);
    }
}

TEST_F(MarketListModelTest, SortsAreStableAndRowsWithoutTickersCountAsZero) {
    auto model = oneZone();
    const auto& zone = model.marketCoins[0];
    // aaa and ddd tie at price 5 and must stay in that order in both directions. A descending sort
    // made by reversing the ascending one would put ddd first.
    zone[0]->updateModelWithTicker(tickerAt("5", "0.01"));
    zone[1]->updateModelWithTicker(tickerAt("2", "-0.02"));
    zone[3]->updateModelWithTicker(tickerAt("5", "0.03"));
    // ccc has no ticker: price 0, change 0.
    struct Case {
        EXMarketSortType type;
        std::vector<std::string> order;
    };
    // The changes are aaa 0.01, bbb -0.02, ccc 0 and ddd 0.03, which makes `rose` read b, c, a, d.
    for (const Case& c : {Case{EXMarketSortType::priceUp, {"ccc", "bbb", "aaa", "ddd"}},
                          Case{EXMarketSortType::priceDown, {"aaa", "ddd", "bbb", "ccc"}},
                          Case{EXMarketSortType::rose, {"bbb", "ccc", "aaa", "ddd"}},
                          Case{EXMarketSortType::falls, {"ddd", "aaa", "ccc", "bbb"}},
                          Case{EXMarketSortType::nameDown, {"ddd", "ccc", "bbb", "aaa"}},
                          Case{EXMarketSortType::normal, {"aaa", "bbb", "ccc", "ddd"}}}) {
        // The cases share one model, so `normal` runs after nameDown and must still bring back the
        // delivered order.
        model.setSortType(c.type);
        EXPECT_EQ(pairsOf(model.rowSource()), c.order) << static_cast<int>(c.type);
    }
}

TEST_F(MarketListModelTest, TenTickersOfOnePairChangeItsRowOnceToTheLastValues) {
    auto model = oneZone();
    // These are the rows in view; flush() reports changes among them alone.
    model.subIdxPaths = {0, 1, 2};
    for (int i = 1; i <= 10; ++i) model.receiveTicker("bbb", tickerAt(std::to_string(i)));
    EXPECT_EQ(model.tickerReceiver.size(), 1u);
    // Ten tickers for bbb, row 1, give one index rather than ten.
    EXPECT_EQ(model.flush(), std::vector<int>{1});
    EXPECT_EQ(model.marketCoins[0][1]->close, "10.00");
    EXPECT_TRUE(model.tickerReceiver.empty());
    // With nothing received since, a second flush has no row to report.
    EXPECT_TRUE(model.flush().empty());
}

TEST_F(MarketListModelTest, OnlyVisibleRowsOfKnownPairsAreReboundAndNameSortsNeverMove) {
    auto model = oneZone();
    model.setSortType(EXMarketSortType::nameUp);
    model.subIdxPaths = {0, 1};
    model.receiveTicker("aaa", tickerAt("9"));
    model.receiveTicker("ddd", tickerAt("99"));
    model.receiveTicker("unknown", tickerAt("1"));
    // aaa is in view and is reported. ddd gets its new price but lies outside rows 0 and 1, and
    // the unknown pair matches no row.
    EXPECT_EQ(model.flush(), std::vector<int>{0});
    EXPECT_EQ(pairsOf(model.rowSource()), (std::vector<std::string>{"aaa", "bbb", "ccc", "ddd"}));
    // The row off screen changed too; it shows when next displayed.
    EXPECT_EQ(model.marketCoins[0][3]->close, "99.00");
}

TEST_F(MarketListModelTest, LiveResortMovesRowsInPlaceAndKeepsTies) {
    auto model = oneZone();
    model.setSortType(EXMarketSortType::priceDown);
    model.subIdxPaths = {0, 1};
    // All at 0: the delivered order. A ticker lifts ddd to the top.
    model.receiveTicker("ddd", tickerAt("7"));
    // ddd moves from row 3 to row 0 and pushes aaa down to row 1. Both visible rows now show
    // another pair, so both are reported, although the ticker was for one.
    EXPECT_EQ(model.flush(), (std::vector<int>{0, 1}));
    EXPECT_EQ(pairsOf(model.rowSource()), (std::vector<std::string>{"ddd", "aaa", "bbb", "ccc"}));

    // A tie keeps the last sorted positions, not the delivered ones.
    model.receiveTicker("ccc", tickerAt("7"));
    // ccc now ties with ddd at 7. Sorting from the delivered order would put ccc first; sorting
    // from the present d, a, b, c keeps ddd ahead.
    model.flush();
    EXPECT_EQ(pairsOf(model.rowSource()), (std::vector<std::string>{"ddd", "ccc", "aaa", "bbb"}));
}

TEST_F(MarketListModelTest, SubscriptionCoversEveryListingUnsortedAndTheSortedZoneOtherwise) {
    EXMarketListModel model;
    auto a = zoneRow("aaa", "A/USDT", 2);
    auto b = zoneRow("bbb", "B/USDT", 1);
    model.bindMarketsAndZone({{a}, {b}}, {EXCoinZoneType::main, EXCoinZoneType::innovation});
    // Unsorted, the channels run through the zones in turn: `all` by key gives bbb, aaa, then main
    // gives aaa and innovation bbb. A pair listed in two zones is therefore named twice.
    EXPECT_EQ(model.subscriptionChannels(), "market_bbb_ticker,market_aaa_ticker,market_aaa_ticker,market_bbb_ticker");
    // `all` takes index 0, so index 2 is the innovation zone. Selecting the zone already shown
    // returns false.
    ASSERT_TRUE(model.selectZone(2));
    EXPECT_FALSE(model.selectZone(2));
    model.setSortType(EXMarketSortType::priceUp);
    // With a sort active just the selected zone counts, and it holds bbb alone.
    EXPECT_EQ(model.subscriptionChannels(), "market_bbb_ticker");
}

TEST_F(MarketListModelTest, ReviewRefreshesOnlyThePairsItCarries) {
    auto model = oneZone();
    model.applyReview(*platform::json::parse(R"({"ccc": {"close": "3.5", "rose": "0.1"}})")->object());
    EXPECT_EQ(model.marketCoins[0][2]->close, "3.50");
    // A pair missing from the review keeps its placeholder and is not set to zero.
    EXPECT_EQ(model.marketCoins[0][0]->close, "--");
}

// A flush and a review read the change colours once for all their rows; each
// row must still end as a lone ticker colours it, under either convention.
TEST_F(MarketListModelTest, FlushAndReviewColourEachRowAsALoneTickerWould) {
    // Besides a rise and a fall, the list has a zero, a negative zero, an empty text and one that
    // is no number, where two colouring paths could most easily differ.
    const std::vector<std::string> roses = {"0.0153", "-0.02", "0", "-0.00", "", "abc"};
    for (const auto trend : {Keelbase::EXTheme::KLineTrend::normal, Keelbase::EXTheme::KLineTrend::reversed}) {
        // The trend is a global setting, so it is made active before any row of this round is
        // coloured.
        Keelbase::EXTheme::KLineTrend(trend).active();
        for (const auto& rose : roses) {
            SCOPED_TRACE("rose \"" + rose + "\", trend " + std::to_string(static_cast<int>(trend)));
            // The reference row goes through the single-ticker path; the flushed and the reviewed
            // row must both match it.
            auto alone = zoneRow("aaa", "A/USDT");
            alone->updateModelWithTicker(tickerAt("5", rose));

            auto flushed = oneZone();
            flushed.receiveTicker("aaa", tickerAt("5", rose));
            flushed.flush();
            const auto& row = *flushed.marketCoins[0][0];
            EXPECT_EQ(row.color, alone->color);
            EXPECT_EQ(row.backColor, alone->backColor);

            auto reviewed = oneZone();
            reviewed.applyReview(*platform::json::parse(R"({"aaa": {"close": "5", "rose": ")" + rose +
                                                        R"(", "vol": "1", "amount": "1"}})")
                                      ->object());
            EXPECT_EQ(reviewed.marketCoins[0][0]->color, alone->color);
            EXPECT_EQ(reviewed.marketCoins[0][0]->backColor, alone->backColor);
        }
    }
    // Makes the default trend active again, so the reversed colours do not carry over into later
    // tests.
    Keelbase::EXTheme::KLineTrend().active();
}

}  // namespace
