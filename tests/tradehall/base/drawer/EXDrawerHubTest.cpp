#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXDrawerHub.hpp"
#include "tradehall/base/kit/drawer/EXTransactionDrawerTC.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

using namespace Tradehall;

namespace {

// Two quotes, an ETF pair, a hidden pair, margin and grid pairs, a coin tag.
constexpr const char* kDrawerCatalogue = R"({
  "marketSort": ["USDT", "BTC", "ETF"],
  "market": {
    "USDT": {
      "1": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT", "price": "2", "sort": "1",
            "isOpenLever": "1", "is_grid_open": "1"},
      "2": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "ETH/USDT", "price": "4", "sort": "2"},
      "3": {"symbol": "xbtcusdt", "name": "XBTC/USDT", "showName": "XBTC/USDT", "price": "x", "sort": "3"},
      "4": {"symbol": "hidusdt", "name": "HID/USDT", "showName": "HID/USDT", "price": "2", "sort": "4",
            "isShow": "0"}},
    "BTC": {
      "1": {"symbol": "ethbtc", "name": "ETH/BTC", "showName": "ETH/BTC", "price": "6", "sort": "1",
            "isOpenLever": "1"}},
    "ETF": {
      "1": {"symbol": "btc3lusdt", "name": "BTC3L/USDT", "showName": "BTC3L/USDT", "price": "4", "sort": "1",
            "etfOpen": "1"}}},
  "coinList": {"b": {"name": "BTC", "coinTag": "HOT"}, "e": {"name": "ETH", "coinTag": ""}},
  "followCoinList": {"BTC": {"1": {"name": "BTC", "coinTag": "NEW"}}}
})";

std::vector<std::string> drawerRowSymbols(const EXDrawerHub& drawer) {
    std::vector<std::string> symbols;
    for (const auto& row : drawer.rowDatas) symbols.push_back(row->symbol);
    return symbols;
}

class DrawerHubTest : public ::testing::Test {
protected:
    // The drawer's container, open or closed.
    Keelbase::ShownHolds open;

    void SetUp() override {
        markettest::loadCatalogue("drawerhub", kDrawerCatalogue);
        // A socket that never connects: records are kept, nothing is sent.
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
        open.show();
    }

    // Laid out and open, its batch held as its container holds it.
    std::shared_ptr<EXDrawerHub> shown(HubNavType type, const std::string& symbol) {
        auto drawer = EXDrawerHub::make(type, symbol, false);
        drawer->setFrame({0, 0, 250, 812});
        drawer->layoutIfNeeded();
        drawer->drawerTable()->layoutIfNeeded();
        drawer->followTickers(open.keep([weak = std::weak_ptr<EXDrawerHub>(drawer)] {
            auto hub = weak.lock();
            return hub ? hub->holdTickers() : EXMarketSubscription();
        }));
        return drawer;
    }
    static std::vector<std::string> recordKeys() {
        std::vector<std::string> keys;
        for (const auto& [key, record] : EXMarketService::shared()->recordItemMap()) keys.push_back(key);
        return keys;
    }
    static void typeSearch(EXDrawerHub& drawer, const std::string& text) {
        const auto& field = drawer.drawerSearchBar()->searchField();
        field->setText(text);
        field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }
};

TEST_F(DrawerHubTest, WithoutFavouritesTheFirstZoneOpensAndItsChannelsLeaveOutTheHostPair) {
    auto drawer = shown(HubNavType::trade, "btcusdt");
    ASSERT_EQ(drawer->titleNames.size(), 4u);
    EXPECT_EQ(drawer->titleNames.front(), LanguageTools::getString("market_text_customZone"));
    EXPECT_EQ(drawer->currentIdx, 1);
    // The hidden pair is left out; rows keep the zone's order.
    EXPECT_EQ(drawerRowSymbols(*drawer), (std::vector<std::string>{"btcusdt", "ethusdt", "xbtcusdt"}));
    EXPECT_EQ(drawer->rowDatas[2]->precision, 8);
    EXPECT_EQ(drawer->subscribedChannels(), "market_ethusdt_ticker,market_xbtcusdt_ticker");
    EXPECT_EQ(recordKeys(),
              std::vector<std::string>{"market_ethusdt_ticker,market_xbtcusdt_ticker#sub_batch#drawerHubSubBatch"});

    drawer->symbolsAry = {"btcusdt", "ethusdt"};
    EXPECT_EQ(drawer->tickerChannels(), "market_xbtcusdt_ticker");
}

TEST_F(DrawerHubTest, ZonesByKindListTheirPairs) {
    XUserDefault::addCollectionSymbol("ETHBTC");
    XUserDefault::addCollectionSymbol("hidusdt");
    XUserDefault::addCollectionSymbol("ethusdt");
    struct Case {
        HubNavType type;
        int tab;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        // Favourites in stored order, found whatever their case; hidden pairs stay out.
        {HubNavType::trade, 0, {"ethbtc", "ethusdt"}},
        {HubNavType::trade, 3, {"btc3lusdt"}},
        // Margin favourites only where margin is open.
        {HubNavType::lever, 0, {"ethbtc"}},
        {HubNavType::lever, 2, {"btcusdt"}},
        {HubNavType::quant, 1, {"btcusdt"}},
        {HubNavType::fiat, 0, {}},
        {HubNavType::contract, 0, {}},
    };
    for (const auto& c : cases) {
        auto drawer = shown(c.type, "nothing");
        drawer->selectZone(c.tab);
        EXPECT_EQ(drawerRowSymbols(*drawer), c.rows) << static_cast<int>(c.type) << " tab " << c.tab;
    }
    auto fiat = shown(HubNavType::fiat, "btcusdt");
    EXPECT_EQ(fiat->titleNames.size(), 1u);
    EXPECT_EQ(fiat->titleLabel()->text(), "");
}

TEST_F(DrawerHubTest, ClosingAfterASearchEndsExactlyTheSubscriptionThatWasSent) {
    auto drawer = shown(HubNavType::trade, "none");
    const std::string subscribed = "market_btcusdt_ticker,market_ethusdt_ticker,market_xbtcusdt_ticker";
    ASSERT_EQ(drawer->subscribedChannels(), subscribed);

    // Typing only filters: the subscription stays as it was.
    typeSearch(*drawer, "ETH");
    EXPECT_EQ(drawerRowSymbols(*drawer), std::vector<std::string>{"ethusdt"});
    EXPECT_EQ(drawer->tickerChannels(), "market_ethusdt_ticker");
    EXPECT_EQ(recordKeys(), std::vector<std::string>{subscribed + "#sub_batch#drawerHubSubBatch"});

    open.hide();
    EXPECT_TRUE(recordKeys().empty());

    // Open again: a tab change after a search ends the old batch too.
    open.show();
    typeSearch(*drawer, "");
    drawer->selectZone(2);
    typeSearch(*drawer, "zzz");
    drawer->selectZone(1);
    EXPECT_EQ(recordKeys(), std::vector<std::string>{});
    typeSearch(*drawer, "");
    drawer->resetZoneSelection(1);
    EXPECT_EQ(recordKeys(), std::vector<std::string>{subscribed + "#sub_batch#drawerHubSubBatch"});
}

TEST_F(DrawerHubTest, TickersUpdateTheirRowAndItsVisibleCell) {
    auto drawer = shown(HubNavType::trade, "none");
    auto cell = std::dynamic_pointer_cast<EXTransactionDrawerTC>(
        drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->priceLabel()->text(), "--");
    EXMarketService::shared()->routeFrame(
        *platform::json::parse(
             R"({"channel": "market_ethusdt_ticker", "tick": {"close": "2000.123456", "rose": "0.0123"}})")
             ->object());
    EXPECT_EQ(drawer->rowDatas[1]->close, "2000.1234");
    EXPECT_EQ(cell->priceLabel()->text(), "2000.1234");
    EXPECT_EQ(cell->rateLabel()->text(), drawer->rowDatas[1]->rose);
    // A symbol the drawer does not list changes nothing.
    EXMarketService::shared()->routeFrame(
        *platform::json::parse(R"({"channel": "market_zzzusdt_ticker", "tick": {"close": "1"}})")->object());
    EXPECT_EQ(cell->priceLabel()->text(), "2000.1234");
}

TEST_F(DrawerHubTest, RowsStartFromTheReviewAndReportTapsToTheHost) {
    auto review = std::make_shared<platform::ValueObject>(
        *platform::json::parse(R"({"ethusdt": {"close": "3.5", "rose": "-0.01"}})")->object());
    EXMarketReqVm::shared()->rx_wsReviewData.accept(review);
    auto drawer = shown(HubNavType::trade, "none");
    EXPECT_EQ(drawer->rowDatas[1]->close, "3.5000");

    std::vector<std::string> picked, starred;
    drawer->clickCellBlock = [&](const auto& row) { picked.push_back(row->symbol); };
    drawer->clickCellFavorityBlock = [&](const auto& row) { starred.push_back(row->symbol); };
    auto& table = *drawer->drawerTable();
    drawer->didSelectRowAtIndexPath(table, platform::NSIndexPath::indexPathForRow(2, 0));
    auto cell = std::dynamic_pointer_cast<EXTransactionDrawerTC>(
        table.cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    cell->favorateBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(picked, std::vector<std::string>{"xbtcusdt"});
    EXPECT_EQ(starred, std::vector<std::string>{"btcusdt"});
    // The star follows the favourites list, not the tap.
    EXPECT_FALSE(cell->favorateBtn()->isSelected());
}

// In a drawer-wide row the figures take what they need and the name the
// rest: neither is cut, nor do they meet.
TEST(DrawerRow, NameAndFiguresShowWholeSideBySide) {
    markettest::loadCatalogue("drawerrowwidth", kDrawerCatalogue);
    struct Row {
        const char* name;
        const char* close;
        const char* rose;
    };
    for (const Row row : {Row{"DOGE/USDT", "0.0812", "+1.25%"}, Row{"USDC/USDT", "1.0001", "-0.01%"},
                          Row{"BTC/USDT", "43474.66", "+12.50%"}}) {
        SCOPED_TRACE(row.name);
        auto cell = std::make_shared<EXTransactionDrawerTC>();
        cell->setFrame({0, 0, 250, 58});
        auto record = CoinDetailsEntity::create();
        record->name = row.name;
        record->close = row.close;
        record->rose = row.rose;
        cell->configure(record, false, false);
        cell->layoutIfNeeded();
        for (const auto& label : {cell->nameLabel(), cell->priceLabel(), cell->rateLabel()})
            EXPECT_FALSE(label->isTextCut()) << label->text() << " in " << label->bounds().size.width;
        EXPECT_LT(cell->nameLabel()->frame().maxX(), cell->priceLabel()->frame().minX());
    }
}

TEST(DrawerRow, MarginRowsShowTheMultipleAndTagsComeFromFollowedCoinsFirst) {
    markettest::loadCatalogue("drawerrow", kDrawerCatalogue);
    auto cell = std::make_shared<EXTransactionDrawerTC>();
    auto& row = *cell;
    auto btc = CoinDetailsEntity::create();
    btc->name = "BTC/USDT";
    btc->symbol = "btcusdt";
    row.configure(btc, true, false);
    EXPECT_TRUE(row.multipleLabel()->isHidden());
    EXPECT_FALSE(row.tagView()->isHidden());
    EXPECT_EQ(row.tagView()->text(), "NEW");
    EXPECT_TRUE(row.favorateBtn()->isSelected());
    EXPECT_EQ(row.priceLabel()->text(), "--");

    auto eth = CoinDetailsEntity::create();
    eth->name = "ETH";
    eth->symbol = "eth";
    row.configure(eth, false, true);
    EXPECT_FALSE(row.multipleLabel()->isHidden());
    EXPECT_EQ(row.multipleLabel()->text(), " 3X ");
    EXPECT_TRUE(row.tagView()->isHidden()) << "a coin without a tag hides the reused tag";
    EXPECT_EQ(row.nameLabel()->text(), "ETH");
}

}  // namespace
