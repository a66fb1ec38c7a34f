#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"

using namespace Tradehall;

namespace {

// A quote market per rule: flags, hidden pairs, an overcharged coin and ETF
// pairs reached through a differently cased quote name; a show name and a
// followed coin's tag.
constexpr const char* kZoneCatalogue = R"({
  "marketSort": ["USDT", "Etf", "EMPTY", "GONE"],
  "market": {
    "USDT": {
      "1": {"symbol": "aaausdt", "name": "AAA/USDT", "coinName": "AAA", "newcoinFlag": "3", "price": "4"},
      "2": {"symbol": "bbbusdt", "name": "BBB/USDT", "showName": "Bee/USDT", "coinName": "BBB", "newcoinFlag": "0",
            "volume": "x"},
      "3": {"symbol": "cccusdt", "name": "CCC/USDT", "coinName": "CCC", "newcoinFlag": "0", "isShow": "0"},
      "4": {"symbol": "dddusdt", "name": "DDD/USDT", "coinName": "DDD", "newcoinFlag": "5"},
      "5": {"symbol": "oveusdt", "name": "OVE/USDT", "coinName": "OVE", "newcoinFlag": "0"},
      "6": {"symbol": "fffusdt", "name": "FFF/USDT", "coinName": "FFF", "newcoinFlag": "5"},
      "7": {"symbol": "gggusdt", "name": "GGG/USDT", "coinName": "GGG", "newcoinFlag": "0"},
      "8": {"symbol": "hhhusdt", "name": "HHH/USDT", "coinName": "HHH", "newcoinFlag": "2", "etfOpen": "1"}},
    "EMPTY": {
      "1": {"symbol": "iiiempty", "name": "III/EMPTY", "coinName": "III", "newcoinFlag": "1", "isShow": "0"}}},
  "coinList": {"o": {"name": "OVE", "isOvercharge": "1"}, "f": {"name": "FFF", "isOvercharge": "1"}},
  "followCoinList": {"GGG": {"1": {"name": "GGG", "coinTag": "NEW", "mainChainName": "ERC20"}}}
})";

class ZoneBuilder : public ::testing::Test {
protected:
    void SetUp() override { markettest::loadCatalogue("zonebuilder", kZoneCatalogue); }
    void TearDown() override {
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
        platform::RunLoop::advance(0.1);
    }

    static EXFullMarkets build() {
        return EXMarketsDataHandler::handleCoinZones(*EXAppMarketManager::shared()->marketVm,
                                                     CoinDetailsNameStyle::catalogueStyle());
    }
    static std::vector<std::string> symbols(const CoinDetailsList& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row->symbol);
        return out;
    }
};

TEST_F(ZoneBuilder, PairsLandInTheZonesOfTheirFlagsAndCoins) {
    const auto [coins, zones] = build();
    using Z = EXCoinZoneType;
    ASSERT_EQ(zones.at("USDT"), (std::vector<Z>{Z::halve, Z::main, Z::observation, Z::overCharge}));
    const auto& usdt = coins.at("USDT");
    ASSERT_EQ(usdt.size(), 4u);
    EXPECT_EQ(symbols(usdt[0]), (std::vector<std::string>{"aaausdt"}));
    // Hidden "ccc" and flag-5 "ddd" are in no zone; overcharge beats both flags.
    auto main = symbols(usdt[1]);
    std::sort(main.begin(), main.end());
    EXPECT_EQ(main, (std::vector<std::string>{"bbbusdt", "gggusdt"}));
    EXPECT_EQ(symbols(usdt[2]), (std::vector<std::string>{"hhhusdt"}));
    auto over = symbols(usdt[3]);
    std::sort(over.begin(), over.end());
    EXPECT_EQ(over, (std::vector<std::string>{"fffusdt", "oveusdt"}));

    // Serial numbers count from 0 within each zone list.
    for (const auto& list : usdt) {
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->app_serial_number, static_cast<int>(i));
    }
    EXPECT_EQ(usdt[0][0]->precision, 4);
    EXPECT_EQ(usdt[0][0]->nameAttrStr->string(), "AAA/USDT");
    EXPECT_GT(usdt[0][0]->nameWidth, 0);
    EXPECT_EQ(usdt[1][0]->volprecision, 2);

    // "Etf" in any case takes the ETF pairs; empty quotes keep two empty lists.
    EXPECT_EQ(zones.at("Etf"), (std::vector<Z>{Z::observation}));
    EXPECT_EQ(symbols(coins.at("Etf")[0]), (std::vector<std::string>{"hhhusdt"}));
    EXPECT_TRUE(coins.at("EMPTY").empty());
    EXPECT_TRUE(zones.at("EMPTY").empty());
    EXPECT_TRUE(coins.at("GONE").empty());
}

// The worker builds from a copy of the catalogue's lists and lookups alone,
// without the reply's dictionaries: the rows are those of the whole catalogue.
TEST_F(ZoneBuilder, TheListsCopyBuildsTheRowsOfTheWholeCatalogue) {
    const auto& whole = *EXAppMarketManager::shared()->marketVm;
    const auto style = CoinDetailsNameStyle::catalogueStyle();
    const auto expected = EXMarketsDataHandler::handleCoinZones(whole, style);
    const auto built = EXMarketsDataHandler::handleCoinZones(whole.listsCopy(), style);
    ASSERT_EQ(built.second, expected.second);
    ASSERT_EQ(built.first.size(), expected.first.size());
    std::set<std::string> shownNames, tags;
    for (const auto& [quote, lists] : expected.first) {
        const auto& builtLists = built.first.at(quote);
        ASSERT_EQ(builtLists.size(), lists.size()) << quote;
        for (std::size_t z = 0; z < lists.size(); ++z) {
            ASSERT_EQ(builtLists[z].size(), lists[z].size()) << quote;
            for (std::size_t i = 0; i < lists[z].size(); ++i) {
                const auto& want = *lists[z][i];
                const auto& got = *builtLists[z][i];
                SCOPED_TRACE(quote + " " + want.symbol);
                EXPECT_EQ(got.symbol, want.symbol);
                EXPECT_EQ(got.nameAttrStr->string(), want.nameAttrStr->string());
                EXPECT_EQ(got.nameWidth, want.nameWidth);
                EXPECT_EQ(got.marketTag, want.marketTag);
                EXPECT_EQ(got.precision, want.precision);
                EXPECT_EQ(got.volprecision, want.volprecision);
                EXPECT_EQ(got.app_serial_number, want.app_serial_number);
                shownNames.insert(got.nameAttrStr->string());
                if (!got.marketTag.empty()) tags.insert(got.marketTag);
            }
        }
    }
    // The copy answered the show name and the followed tag lookups too.
    EXPECT_TRUE(shownNames.count("Bee/USDT"));
    EXPECT_EQ(tags, (std::set<std::string>{"NEW"}));
}

TEST_F(ZoneBuilder, AHeldCatalogueAndEveryLaterApplicationPublishABuildOnTheMainQueue) {
    // A handler of the test's own, so the test holds its only reference; its
    // builds land in the shared handler.
    auto handler = std::make_shared<EXMarketsDataHandler>();
    handler->bindMarketStore();
    std::vector<EXFullMarkets> published;
    rx::DisposeBag bag;
    handler->onFullMarketsPublish.subscribe([&](const EXFullMarkets& m) { published.push_back(m); }).disposed(bag);
    ASSERT_EQ(published.size(), 1u);  // the empty pair at once
    EXPECT_TRUE(published[0].first.empty());
    // The store already holds a catalogue (as one read from the cache): it is
    // built without waiting for a publication.
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    platform::RunLoop::advance(0.1);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1].second.at("USDT").size(), 4u);

    EXAppMarketManager::shared()->onMarketPublish.onNext(true);
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    EXPECT_EQ(published.size(), 2u);  // nothing reaches subscribers off the main queue
    platform::RunLoop::advance(0.1);
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[2].second.at("USDT").size(), 4u);
    EXPECT_EQ(EXMarketsDataHandler::shared()->marketZones.at("USDT").size(), 4u);

    // A handler that is gone stops building.
    handler.reset();
    EXAppMarketManager::shared()->onMarketPublish.onNext(true);
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(published.size(), 3u);
}

TEST_F(ZoneBuilder, BuildSeesTheCatalogueAsItWasWhenRequested) {
    auto handler = EXMarketsDataHandler::shared();
    handler->handleMarkets();
    // The main queue replaces the catalogue while the build may be running.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(handler->marketZones.at("USDT").size(), 4u);
    handler->handleMarkets();
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(handler->marketZones.empty());
}

TEST(CoinZoneType, RawValuesMapBothWaysExactly) {
    for (auto zone : allCoinZoneTypes()) EXPECT_EQ(coinZoneTypeFromRaw(rawValue(zone)), zone);
    EXPECT_EQ(allCoinZoneTypes().size(), 6u);
    EXPECT_EQ(coinZoneTypeFromRaw("isOverCharge"), EXCoinZoneType::overCharge);
    EXPECT_EQ(coinZoneTypeFromRaw("-1"), EXCoinZoneType::all);
    EXPECT_FALSE(coinZoneTypeFromRaw("4"));
    EXPECT_FALSE(coinZoneTypeFromRaw("isovercharge"));
}

TEST(CoinNameSort, OrdersByCodePointOfComposedTextAndKeepsTies) {
    auto make = [](const char* name, int tag) {
        auto row = CoinDetailsEntity::create();
        row->name = name;
        row->app_serial_number = tag;
        return row;
    };
    // "e" + combining acute composes to "é", which sorts after "f".
    CoinDetailsList rows = {make("b/USDT", 0), make("B/USDT", 1),         make("a/USDT", 2),
                            make("b/USDT", 3), make("e\xCC\x81/USDT", 4), make("f/USDT", 5)};
    sortCoinDetailsEntitiesByName(rows);
    std::vector<int> order;
    for (const auto& row : rows) order.push_back(row->app_serial_number);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3, 5, 4}));

    sortCoinDetailsByNameDescending(rows);
    order.clear();
    for (const auto& row : rows) order.push_back(row->app_serial_number);
    EXPECT_EQ(order, (std::vector<int>{4, 5, 0, 3, 2, 1}));
}

}  // namespace
