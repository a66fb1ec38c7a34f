/*
 * Checks the value types behind the trading page: order book rows, the order element, the trade
 * limits and the open orders reply. A row takes raw level values through configure, which derives
 * its texts, its volume bar and the mark for the user's own orders. A mark needs an order price,
 * brought to the row's decimals, to equal the level's price, so formatting and marking have to
 * agree. The reply models are built from parsed JSON, where a value may arrive as text or as a
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"
#include "tradehall/trade/EXTradeEnums.hpp"
#include "tradehall/trade/EXTradeLimitInfoModel.hpp"

using namespace Tradehall;
using platform::Value;

TEST(TradeDepthEntity, NewRowIsThePlaceholder) {
    EXDepthEntity row;
    EXPECT_EQ(row.price, "--");
    EXPECT_EQ(row.num, "--");
    EXPECT_EQ(row.depth, 0);
    EXPECT_EQ(row.pankou, "1");
    EXPECT_FALSE(row.showOrder);
    EXPECT_TRUE(row.isPlaceholder());
    EXPECT_EQ(row.color, Keelbase::ThemeLabel::colorMedium());
}

// Side 2 is an ask and side 1 a bid. An order at 1.234 seen at two decimals belongs to 1.24 among
// the asks and to 1.23 among the bids. The empty order price is tried against a 0.00 level,
// because reading it as zero would mark that row.
TEST(TradeDepthEntity, OpenOrdersMarkTheRowOfTheirPriceAtTheStepsPrecision) {
    struct Case {
        const char* what;
        Value price;
        std::vector<std::string> orders;
        std::uint8_t side;
        bool marked;
    } cases[] = {
        {"ask rounds the order up", Value("1.24"), {"1.234"}, 2, true},
        {"ask does not mark the level below", Value("1.23"), {"1.234"}, 2, false},
        {"bid rounds the order down", Value("1.23"), {"1.234"}, 1, true},
        {"bid does not mark the level above", Value("1.24"), {"1.234"}, 1, false},
        {"an empty order price marks nothing", Value("0.00"), {""}, 1, false},
        {"a numeric level price", Value(1.5), {"1.5"}, 1, true},
        {"neither side formats the order", Value("1.23"), {"1.2345"}, 0, true},
        {"no orders", Value("1.23"), {}, 2, false},
    };
    for (const auto& c : cases) {
        EXDepthEntity row;
        row.configure(c.price, Value("3"), Keelbase::ThemekLine::up(), 2, c.orders, c.side, 6, 100);
        EXPECT_EQ(row.showOrder, c.marked) << c.what;
    }
}

TEST(TradeDepthEntity, KeptMarksFollowEveryChangeOfTheOrdersOrTheStep) {
    EXDepthOrderMarks ask(2);
    std::vector<std::string> orders{"1.234", "2.5"};
    EXPECT_EQ(ask.marks(orders, 2), (std::vector<std::string>{"1.24", "2.50"}));
    // Same orders, coarser step: marks kept for two decimals would be stale here, as 1.234 now
    // rounds up to 1.3.
    EXPECT_EQ(ask.marks(orders, 1), (std::vector<std::string>{"1.3", "2.5"}));
    // The owner may rewrite its list in place: the contents count, not the list.
    orders[0] = "1.201";
    // 1.201 rounds up to 1.3 just as 1.234 did. The 1.1 that follows is already on the step and
    // stays as it is.
    EXPECT_EQ(ask.marks(orders, 1), (std::vector<std::string>{"1.3", "2.5"}));
    orders[0] = "1.1";
    EXPECT_EQ(ask.marks(orders, 1), (std::vector<std::string>{"1.1", "2.5"}));
    EXPECT_TRUE(ask.marks({}, 1).empty());
    EXDepthOrderMarks bid(1);
    EXPECT_EQ(bid.marks({"1.234"}, 2), (std::vector<std::string>{"1.23"}));
}

// Through a double a price past about 15 digits came out changed, in the row
// and in the order form a tapped row fills.
TEST(TradeDepthEntity, PriceKeepsTheLevelsOwnDigitsAtTheStepsDecimals) {
    struct Case {
        Value price;
        int precision;
        const char* shown;
    } cases[] = {
        {Value("987654321098765.43"), 2, "987654321098765.43"},
        {Value("61234.123456789012"), 12, "61234.123456789012"},
        {Value("1234567.8901234567"), 10, "1234567.8901234567"},
        {Value("0.000000012345678901234567"), 24, "0.00000001234567890123"},
        {Value("1.5"), 2, "1.50"},
        {Value(1.5), 2, "1.50"},
        {Value("1.235"), 2, "1.24"},
        {Value("1.225"), 2, "1.22"},
        {Value("43125.57"), 0, "43126"},
        {Value("not a price"), 2, "0.00"},
    };
    // The side is 2, yet the row's own price goes to the nearest value and not upwards, with ties
    // to the even digit: 1.235 gives 1.24 and 1.225 gives 1.22. Asked for 24 decimals, the row
    // shows 20, and text that is no number shows as zero.
    for (const auto& c : cases) {
        EXDepthEntity row;
        row.configure(c.price, Value("1"), Keelbase::ThemekLine::up(), c.precision, {}, 2, 6, 100);
        EXPECT_EQ(row.price, c.shown) << c.price.toText();
    }
    // Rows of neither side match an order of as many digits.
    EXDepthEntity row;
    // The price has 17 significant digits, more than a double holds reliably, so the order has to
    // match without passing through one.
    row.configure(Value("987654321098765.43"), Value("1"), Keelbase::ThemekLine::up(), 2, {"987654321098765.43"}, 0, 6,
                  100);
    EXPECT_TRUE(row.showOrder);
}

TEST(TradeDepthEntity, FillsPriceVolumeColourAndBarAgainstTheLargestVolume) {
    EXDepthEntity row;
    // Volume 2.5 against the largest volume 10 fills a quarter of the width 200, hence the bar of
    // 50.
    row.configure(Value("43125.5"), Value("2.5"), Keelbase::ThemekLine::down(), 1, {}, 2, 10, 200);
    EXPECT_EQ(row.price, "43125.5");
    EXPECT_EQ(row.num, "2.5000");
    EXPECT_EQ(row.color, Keelbase::ThemekLine::down());
    EXPECT_DOUBLE_EQ(row.depth, 50);

    // A width of zero or less is replaced by half the screen width, and volume 5 of 10 then fills
    // half of that.
    const double half = platform::UIScreen::mainScreen().bounds().size.width / 2;
    for (double width : {0.0, -3.0}) {
        row.configure(Value("1"), Value("5"), Keelbase::ThemekLine::up(), 0, {}, 1, 10, width);
        EXPECT_DOUBLE_EQ(row.depth, half / 2) << width;
    }
    // An empty frame measures nothing.
    row.configure(Value("1"), Value("0"), Keelbase::ThemekLine::up(), 0, {}, 1, 0, 100);
    // Dividing volume 0 by a largest volume of 0 would give NaN, which fails this comparison.
    EXPECT_EQ(row.depth, 0);
}

TEST(TradeOrderElement, SidesTypesAndTheMarketPrice) {
    // The volume comes before the price in make. A market order drops the given 123 and carries 0;
    // an empty volume also becomes 0.
    const auto market = OrderCreateElement::make(EXTradeOrderAction::sell, EXTradeOrderWay::market, "2", "123");
    EXPECT_EQ(market.side, "SELL");
    EXPECT_EQ(market.type, "2");
    EXPECT_EQ(market.price, "0");
    const auto limit = OrderCreateElement::make(EXTradeOrderAction::buy, EXTradeOrderWay::limit, "", "10.5");
    EXPECT_EQ(limit.side, "BUY");
    EXPECT_EQ(limit.type, "1");
    EXPECT_EQ(limit.volume, "0");
    EXPECT_EQ(limit.price, "10.5");
    EXPECT_EQ(kycKindText(EXTradeOrderType::exchange), "3");
    EXPECT_EQ(kycKindText(EXTradeOrderType::leverage), "4");
}

TEST(TradeLimitInfo, LimitsBecomePlainDecimalsAndMissingKeysStayEmpty) {
    const auto model = EXTradeLimitInfoModel::fromDictionary(
        *platform::json::parse(R"({"trade_limit_buy_info": "1", "trade_symbol_buy_limit": 1e-05,
                                  "trade_symbol_sell_limit": "2.50"})")
             ->object());
    EXPECT_EQ(model.trade_limit_buy_info, "1");
    // The number 1e-05 has to be written out without an exponent, and the text 2.50 loses its
    // trailing zero.
    EXPECT_EQ(model.trade_symbol_buy_limit, "0.00001");
    EXPECT_EQ(model.trade_symbol_sell_limit, "2.5");
    EXPECT_EQ(model.trade_limit_sell_info, "");
    EXPECT_EQ(model.trade_symbol_can_mk_trade, "");
}

TEST(TradeOpenOrders, ReplyFillsOrdersAndKeepsDefaultBalances) {
    const auto reply = EXCurrentEntrustArr::fromDictionary(
        *platform::json::parse(R"({"symbol": "btcusdt", "orderList": [{"id": "7", "status": "1", "price": "3"},
                                                                     {"id": 8, "status": "2"}]})")
             ->object());
    EXPECT_EQ(reply.baseCoinBalance, "0");
    EXPECT_EQ(reply.countCoinBalance, "0");
    ASSERT_EQ(reply.orderList.size(), 2u);
    // This id arrived as the number 8 and is kept as text. Status 1 can be cancelled, status 2
    // can't.
    EXPECT_EQ(reply.orderList[1].id, "8");
    EXPECT_TRUE(reply.orderList[0].isCancellable());
    EXPECT_FALSE(reply.orderList[1].isCancellable());
    EXPECT_TRUE(EXCurrentEntrustArr::fromDictionary({}).orderList.empty());
}
