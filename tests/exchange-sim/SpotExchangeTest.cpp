/*
 * Tests spot trading on a complete in-process exchange: placing, filling, cancelling, listing and
 * the history of orders. Signed calls go to the server, and their effect is checked in the
 * replies, in the balances held by SpotExchange and in the market's book or stream. The fixture
 * starts the exchange before it fetches any of its areas, and after each test it stops the
 * exchange and checks the ledger, so every test also proves that the books balance. Prices are
 * scaled from the market's last price and printed at the pair's precision, since several checks
 * compare them as text.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/net/WebSocket.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::SpotExchange;
namespace sjson = boost::json;

namespace {

// Amounts travel as JSON strings. as_string throws for any other kind of value, while text that is
// no number reads as 0.
double spotTestNumber(const sjson::value& v) {
    return std::strtod(std::string(v.as_string()).c_str(), nullptr);
}

// The whole exchange with its market still, routed in process. Accounts
// trade by token: a token that no login opened is an account of its own.
class SpotExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        // The areas are fetched after start has succeeded, and these pointers are null before
        // that.
        api = &exchange.api();
        market = &exchange.market();
        spot = &exchange.spot();
        quotes = exchange.catalogue().pairQuotes();
        // Taken once, before any order. Fills move the market's price, so tests that trade first
        // ask for lastPrice again.
        mid = market->lastPrice("btcusdt");
    }
    void TearDown() override {
        // Stopped before the ledger is read, so that nothing is still being booked. A test that
        // breaks the books fails here even if its own checks passed.
        exchange.stop();
        EXPECT_EQ(exchange.ledger().violations(), std::vector<std::string>{});
        EXPECT_EQ(exchange.ledger().check(), std::vector<std::string>{});
    }

    // Makes the token valid before sending, which is how "alice" or "bob" can trade without a
    // login. Tests of refused tokens must therefore use signedObject directly.
    sjson::object call(const std::string& path, sjson::object params, const std::string& token = "alice") {
        api->setValidToken(token);
        return simtest::signedObject(server, {.path = path, .params = std::move(params), .token = token});
    }
    // Type "1" is a limit order and "2" a market order. A market order takes an empty price, and
    // for a market buy the volume is money in the quote coin: "1000" spends 1000 USDT.
    sjson::object create(const std::string& side, const std::string& type, const std::string& volume,
                         const std::string& price, const std::string& token = "alice",
                         const std::string& symbol = "btcusdt") {
        return call("order/create",
                    {{"side", side}, {"type", type}, {"volume", volume}, {"price", price}, {"symbol", symbol}}, token);
    }
    sjson::object list(const std::string& token = "alice") {
        return call("order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}}, token);
    }
    // Rounds to the number of decimals the pair trades in, so the text equals the price that
    // replies and the book show.
    std::string px(double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", quotes.at("btcusdt").precision, value);
        return buffer;
    }
    // Whether a book frame carries a level of this price on the side.
    bool bookHas(const char* side, const std::string& price) {
        // Prices are compared as text, so the caller has to pass one made by px.
        const auto frame = market->depthFrame("market_btcusdt_depth_step0", "btcusdt", 150);
        for (const auto& level : frame.at("tick").at(side).as_array()) {
            if (level.as_array().at(0).as_string() == price) return true;
        }
        return false;
    }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers to a part of exchange, so it must stay declared after it: members are initialised in
    // the order of declaration.
    ExchangeSim::Server& server = exchange.server();
    // The exchange's areas, once it has started.
    ExchangeSim::ApiEndpoints* api = nullptr;
    ExchangeSim::MarketStream* market = nullptr;
    SpotExchange* spot = nullptr;
    std::map<std::string, ExchangeSim::PairQuote> quotes;
    double mid = 0;
};

}  // namespace

TEST_F(SpotExchangeFixture, LimitBuyRestsHoldsTheMoneyShowsInListAndBookAndCancelGivesItBack) {
    // A buy 10% below the market cannot be filled at once, so it stays open.
    const std::string price = px(mid * 0.9);
    const auto placed = create("BUY", "1", "0.1", price);
    ASSERT_EQ(placed.at("code").as_string(), "0") << sjson::serialize(placed);
    const auto& order = placed.at("data").as_object();
    EXPECT_EQ(order.at("status").as_string(), "1");
    EXPECT_EQ(order.at("baseCoin").as_string(), "BTC");
    EXPECT_EQ(order.at("countCoin").as_string(), "USDT");
    // Computed from the rounded text that was sent and not from mid * 0.9, since the order holds
    // money at its stated price.
    const double held = std::strtod(price.c_str(), nullptr) * 0.1;
    // An account starts with 10000 of a coin, so price times 0.1 is missing from the USDT while
    // the order is open.
    EXPECT_NEAR(std::strtod(spot->available("alice", "USDT").c_str(), nullptr), 10000 - held, 1e-6);

    auto open = list().at("data").as_object();
    ASSERT_EQ(open.at("orderList").as_array().size(), 1u);
    EXPECT_EQ(open.at("orderList").as_array()[0].at("price").as_string(), price);
    EXPECT_NEAR(spotTestNumber(open.at("countCoinBalance")), 10000 - held, 1e-6);
    // A buy holds the quote coin alone, so the BTC balance reads exactly as it began.
    EXPECT_EQ(open.at("baseCoinBalance").as_string(), "10000");
    EXPECT_TRUE(bookHas("buys", price));
    // Nobody else sees it as theirs, nor may cancel it.
    EXPECT_TRUE(list("bob").at("data").at("orderList").as_array().empty());
    const sjson::string id = order.at("id").as_string();
    // Another account gets the same code as for an order that does not exist, so the reply does
    // not reveal that the order is there.
    EXPECT_EQ(call("order/cancel", {{"orderId", id}, {"symbol", "btcusdt"}}, "bob").at("code").as_string(),
              SpotExchange::kUnknownOrderCode);

    EXPECT_EQ(call("order/cancel", {{"orderId", id}, {"symbol", "btcusdt"}}).at("code").as_string(), "0");
    // Compared as exact text: the cancel returns the whole hold, with no remainder from rounding.
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");
    EXPECT_TRUE(list().at("data").at("orderList").as_array().empty());
    EXPECT_FALSE(bookHas("buys", price));
    // A cancelled order can no longer be found among the open ones, so cancelling it twice is
    // refused.
    EXPECT_EQ(call("order/cancel", {{"orderId", id}, {"symbol", "btcusdt"}}).at("code").as_string(),
              SpotExchange::kUnknownOrderCode);
}

TEST_F(SpotExchangeFixture, MarketOrdersAndCrossingLimitsFillAtOnceWithTheFeeTaken) {
    const auto sold = create("SELL", "2", "0.2", "");
    ASSERT_EQ(sold.at("code").as_string(), "0") << sjson::serialize(sold);
    EXPECT_EQ(sold.at("data").at("status").as_string(), "2");
    const double sellPrice = spotTestNumber(sold.at("data").at("avg_price"));
    // A market sell is matched with buyers, whose prices lie below the middle.
    EXPECT_LT(sellPrice, mid);
    // The full 0.2 BTC leaves the account. The fee is taken from the USDT received, hence the
    // factor (1 - kFeeRate) in the next check.
    EXPECT_NEAR(std::strtod(spot->available("alice", "BTC").c_str(), nullptr), 10000 - 0.2, 1e-9);
    EXPECT_NEAR(std::strtod(spot->available("alice", "USDT").c_str(), nullptr),
                10000 + sellPrice * 0.2 * (1 - SpotExchange::kFeeRate), 1e-4);

    // A market buy spends quote money.
    const auto bought = create("BUY", "2", "1000", "", "bob");
    ASSERT_EQ(bought.at("code").as_string(), "0") << sjson::serialize(bought);
    // The 1000 is spent as USDT, which leaves about 9000 of 10000. Read as a volume in BTC it
    // would be far beyond the account's money.
    EXPECT_NEAR(std::strtod(spot->available("bob", "USDT").c_str(), nullptr), 9000, 1.0);
    EXPECT_GT(std::strtod(spot->available("bob", "BTC").c_str(), nullptr), 10000);

    // A limit buy above the market fills at the market's price, and what it
    // held beyond that comes back.
    const double usdtBefore = std::strtod(spot->available("carol", "USDT").c_str(), nullptr);
    // The price is read again because the two fills above may have moved it.
    const auto crossing = create("BUY", "1", "0.01", px(market->lastPrice("btcusdt") * 1.05), "carol");
    ASSERT_EQ(crossing.at("code").as_string(), "0");
    EXPECT_EQ(crossing.at("data").at("status").as_string(), "2");
    const double paid = spotTestNumber(crossing.at("data").at("deal_money"));
    // Separates the two possible prices: a fill at the market costs about 1.00 times this value,
    // one at the limit 1.05 times, and the bound lies at 1.01.
    EXPECT_LT(paid, market->lastPrice("btcusdt") * 0.01 * 1.01);
    // The buyer's fee is paid in BTC, so the USDT falls by exactly the deal's money. A hold kept
    // at the limit price would leave the balance lower.
    EXPECT_NEAR(std::strtod(spot->available("carol", "USDT").c_str(), nullptr), usdtBefore - paid, 1e-6);
    EXPECT_TRUE(list("carol").at("data").at("orderList").as_array().empty());
}

TEST_F(SpotExchangeFixture, RestingOrderIsTakenFirstByACrossingOrderOfAnotherAccount) {
    const double now = market->lastPrice("btcusdt");
    // Inside the spread: better than the market's own best ask.
    const std::string price = px(now * 1.0002);
    const auto resting = create("SELL", "1", "0.5", price, "bob");
    // Status "1" shows that the sell did not cross the market and is resting, without which the
    // next order would have nothing of bob's to take.
    ASSERT_EQ(resting.at("data").at("status").as_string(), "1");
    const auto taker = create("BUY", "1", "0.2", price, "alice");
    ASSERT_EQ(taker.at("code").as_string(), "0");
    EXPECT_EQ(taker.at("data").at("status").as_string(), "2");
    // All of the 0.2 came from bob's order, so the average is his price to the last digit. Any
    // part from the market's own book would shift it.
    EXPECT_EQ(taker.at("data").at("avg_price").as_string(), price);

    const auto bobs = list("bob").at("data").as_object();
    ASSERT_EQ(bobs.at("orderList").as_array().size(), 1u);
    // Status "3" is a partly filled order: 0.2 of 0.5 is dealt, and the rest keeps it in the list
    // of open orders.
    EXPECT_EQ(bobs.at("orderList").as_array()[0].at("status").as_string(), "3");
    EXPECT_EQ(bobs.at("orderList").as_array()[0].at("deal_volume").as_string(), "0.2");
    // The buyer pays the fee in the coin received, so 0.2 * (1 - kFeeRate) BTC is added.
    EXPECT_NEAR(std::strtod(spot->available("alice", "BTC").c_str(), nullptr),
                10000 + 0.2 * (1 - SpotExchange::kFeeRate), 1e-9);
    // The fill moved the market's price to the deal.
    EXPECT_NEAR(market->lastPrice("btcusdt"), std::strtod(price.c_str(), nullptr), 1e-9);
}

TEST_F(SpotExchangeFixture, RefusalsNameTheirReasonAndChangeNothing) {
    // A valid price far below the market, so that the cases using it are refused for the one thing
    // they name and not for the price.
    const std::string far = px(mid * 0.5);
    // what is the message shown on failure and code the refusal expected. Apart from the fault it
    // names, a case is meant to be valid: "10001", for example, is one more than the 10000 BTC the
    // account has.
    struct Case {
        const char* what;
        std::string side, type, volume, price, symbol;
        std::string_view code;
    } cases[] = {
        {"unknown pair", "BUY", "1", "1", "1", "nosuchusdt", SpotExchange::kUnknownPairCode},
        {"price below the minimum", "BUY", "1", "1", "0.001", "btcusdt", SpotExchange::kTooSmallCode},
        {"volume below the minimum", "BUY", "1", "0.00001", far, "btcusdt", SpotExchange::kTooSmallCode},
        {"market buy below its minimum", "BUY", "2", "4", "", "btcusdt", SpotExchange::kTooSmallCode},
        {"market sell below its minimum", "SELL", "2", "0.00001", "", "btcusdt", SpotExchange::kTooSmallCode},
        {"limit buy beyond the money", "BUY", "1", "1", far, "btcusdt", SpotExchange::kInsufficientCode},
        {"market sell beyond the coin", "SELL", "2", "10001", "", "btcusdt", SpotExchange::kInsufficientCode},
        {"no side", "", "1", "1", far, "btcusdt", SpotExchange::kMissingCode},
        {"price not a number", "BUY", "1", "1", "abc", "btcusdt", SpotExchange::kMissingCode},
    };
    for (const auto& c : cases) {
        // The cases run one after another on the same account, so money held by any of them would
        // show in the balances checked afterwards.
        const auto reply = create(c.side, c.type, c.volume, c.price, "alice", c.symbol);
        EXPECT_EQ(reply.at("code").as_string(), c.code) << c.what;
    }
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");
    EXPECT_EQ(spot->available("alice", "BTC"), "10000");
    EXPECT_TRUE(list().at("data").at("orderList").as_array().empty());

    // Without the session's token nothing is served.
    api->setValidToken("alice");
    // Sent without the helper call, which would first have made this token valid.
    const auto refused =
        simtest::signedObject(server, {.path = "order/list/new",
                                       .params = {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}},
                                       .token = "mallory"});
    EXPECT_EQ(refused.at("code").as_string(), "10002");

    EXPECT_EQ(call("order/trade_limit_info", {{"symbol", "btcusdt"}}).at("data").at("trade_limit_buy_info").as_string(),
              "0");
    EXPECT_EQ(call("order/trade_limit_info", {{"symbol", "nosuch"}}).at("code").as_string(),
              SpotExchange::kUnknownPairCode);
}

namespace {

// Keeps every frame the stream sends, inflated.
class SpotStreamReader : public platform::WebSocketDelegate {
public:
    // In order of arrival, so the last element is the newest frame.
    std::vector<std::string> frames;
    void webSocketDidReceiveData(platform::WebSocket&, const std::vector<std::uint8_t>& bytes) override {
        auto text = platform::Compression::inflate(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        // A message that does not inflate is left out, so a test waiting for frames would run into
        // its time limit.
        if (text) frames.emplace_back(text.bytes.begin(), text.bytes.end());
    }
};

}  // namespace

TEST_F(SpotExchangeFixture, FillsArePushedAsDealsOfTheStream) {
    auto reader = std::make_shared<SpotStreamReader>();
    auto socket = platform::WebSocket::create(exchange.marketStreamUrl());
    socket->setDelegate(reader);
    socket->connect();
    // The wait gives up after its limit and returns false, so a connection that fails ends the
    // test here.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return socket->isConnected(); }, 10.0));
    socket->sendText(R"({"event":"sub","params":{"channel":"market_btcusdt_trade_ticker","cb_id":"deals"}})");
    // Being connected is not enough: the exchange must have taken in the subscription, or the push
    // below would have no channel to go to.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !market->subscribedChannels().empty(); }, 10.0));

    ASSERT_EQ(create("SELL", "2", "0.2", "").at("code").as_string(), "0");
    // Asks for a round at once, since the fixture's stream is set to stand still.
    market->pushNow();
    // Searches every frame and deal received so far, because the sale may stand among other deals
    // of the market.
    const auto hasFill = [&] {
        for (const auto& text : reader->frames) {
            const auto frame = sjson::parse(text).as_object();
            for (const auto& deal : frame.at("tick").at("data").as_array()) {
                if (deal.at("side") == "SELL" && deal.at("vol") == "0.2") return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(platform::RunLoop::runUntil(hasFill, 10.0));
    // Only once: the next round carries the walk's deals alone.
    const auto seen = reader->frames.size();
    market->pushNow();
    // Waits for a frame beyond those already seen, so that back() belongs to the second round and
    // not to the first.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return reader->frames.size() > seen; }, 10.0));
    const auto last = sjson::parse(reader->frames.back()).as_object();
    for (const auto& deal : last.at("tick").at("data").as_array()) EXPECT_NE(deal.at("vol"), "0.2");
    socket->disconnect();
}

TEST_F(SpotExchangeFixture, EachLoggedInAccountTradesItsOwnBalancesWhileOthersLogIn) {
    auto* accounts = &exchange.accounts();
    // Unlike the fixture's call, this does not declare the token valid. Whether a request is
    // accepted rests on the login alone.
    const auto send = [&](const std::string& path, sjson::object params, const std::string& token) {
        return simtest::signedObject(server, {.path = path, .params = std::move(params), .token = token});
    };
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    // The login takes three requests in this order: the password yields a token, the token asks
    // for a code to be sent, and token and code together confirm the session.
    const auto step =
        send("v6/user/login_in",
             {{"mobileNumber", demo}, {"loginPword", std::string(ExchangeSim::AccountEndpoints::kDemoPassword)}}, "");
    const std::string token(step.at("data").at("token").as_string());
    // Must come before the confirmation, which reads the code through lastCode.
    ASSERT_EQ(send("v4/common/emailValidCode", {{"operationType", "4"}, {"token", token}}, "").at("code"), "0");
    ASSERT_EQ(
        send("user/confirm_login", {{"token", token}, {"checkType", "3"}, {"authCode", accounts->lastCode(demo)}}, "")
            .at("code"),
        "0");
    // Someone else logs in after the demo: both sessions stay open.
    api->setValidToken("alice");

    const auto placed = send(
        "order/create",
        {{"side", "BUY"}, {"type", "1"}, {"volume", "0.1"}, {"price", px(mid * 0.9)}, {"symbol", "btcusdt"}}, token);
    ASSERT_EQ(placed.at("code"), "0") << sjson::serialize(placed);
    // The trade is booked under the account's email, not under its token. The token and "alice"
    // still read 10000 because neither has traded under that name.
    EXPECT_NE(spot->available(demo, "USDT"), "10000");
    EXPECT_EQ(spot->available(token, "USDT"), "10000");
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");
    EXPECT_EQ(send("order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}}, token)
                  .at("data")
                  .at("orderList")
                  .as_array()
                  .size(),
              1u);
    // A token no login opened is refused.
    EXPECT_EQ(send("order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}}, "forged").at("code"),
              "10002");
}

namespace {

// Copies the ids in the order of the list, so the result outlives the reply and can be compared
// for sorting too.
std::vector<std::string> spotTestIds(const sjson::value& list) {
    std::vector<std::string> ids;
    for (const auto& order : list.as_array()) ids.emplace_back(order.at("id").as_string());
    return ids;
}

}  // namespace

TEST_F(SpotExchangeFixture, FinishedOrdersMoveToHistoryNewestFirstAndItsFiltersNarrowIt) {
    const auto filled = create("BUY", "2", "100", "");
    // At 1.5 times the market nobody takes this sell, so it stays open between two orders that
    // fill at once.
    const auto rested = create("SELL", "1", "0.1", px(mid * 1.5));
    const auto sold = create("SELL", "2", "0.01", "");
    ASSERT_EQ(rested.at("code").as_string(), "0");
    const sjson::string restingId = rested.at("data").at("id").as_string();
    // Asks for the history and returns its ids. The defaults leave side, type and times empty,
    // which does not narrow anything, and an entry in filter replaces a default or adds a key such
    // as status.
    const auto history = [&](sjson::object filter, const std::string& token = "alice") {
        sjson::object params{{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"},     {"isShowCanceled", "1"},
                             {"side", ""},          {"type", ""},       {"startTime", ""}, {"endTime", ""}};
        for (const auto& [key, value] : filter) params[key] = value;
        const auto reply = call("v4/order/entrust_history", params, token);
        EXPECT_EQ(reply.at("code").as_string(), "0") << sjson::serialize(reply);
        return spotTestIds(reply.at("data").at("orderList"));
    };
    const std::string filledId(filled.at("data").at("id").as_string());
    const std::string soldId(sold.at("data").at("id").as_string());
    // The resting order is still open: it is not history yet.
    EXPECT_EQ(history({}), (std::vector<std::string>{soldId, filledId}));

    ASSERT_EQ(call("order/cancel", {{"orderId", restingId}, {"symbol", "btcusdt"}}).at("code").as_string(), "0");
    EXPECT_TRUE(list().at("data").at("orderList").as_array().empty());
    const std::string restingText(restingId);
    // The cancelled order finished last but stands in the middle: the history is sorted by when
    // orders were placed, not by when they ended.
    EXPECT_EQ(history({}), (std::vector<std::string>{soldId, restingText, filledId}));

    EXPECT_EQ(history({{"isShowCanceled", "0"}}), (std::vector<std::string>{soldId, filledId}));
    // Asking for status "4", the cancelled ones, finds the order even though isShowCanceled is
    // left empty.
    EXPECT_EQ(history({{"status", "4"}, {"isShowCanceled", ""}}), (std::vector<std::string>{restingText}));
    EXPECT_EQ(history({{"status", "2"}}), (std::vector<std::string>{soldId, filledId}));
    EXPECT_EQ(history({{"side", "BUY"}}), (std::vector<std::string>{filledId}));
    EXPECT_EQ(history({{"type", "1"}}), (std::vector<std::string>{restingText}));
    // An empty symbol means every pair. All three orders are of btcusdt, so the result is the same
    // as without a filter.
    EXPECT_EQ(history({{"symbol", ""}}), (std::vector<std::string>{soldId, restingText, filledId}));
    // A start 100 seconds ahead leaves out everything, while an end 100 seconds ahead keeps all
    // three.
    EXPECT_EQ(history({{"startTime", std::to_string(std::time(nullptr) + 100)}}), std::vector<std::string>{});
    EXPECT_EQ(history({{"endTime", std::to_string(std::time(nullptr) + 100)}}).size(), 3u);
    // Nobody else's orders.
    EXPECT_TRUE(history({}, "bob").empty());
}

TEST_F(SpotExchangeFixture, HistoryAndOpenOrdersPageByTwentyAndOpenOrdersOfEveryPair) {
    // 25 orders fill one page of 20 and leave 5 for the second. At 20 USDT each they cost 500,
    // well within the opening 10000.
    for (int i = 0; i < 25; ++i) ASSERT_EQ(create("BUY", "2", "20", "").at("code").as_string(), "0");
    const auto page = [&](const std::string& number) {
        const auto reply = call("v4/order/entrust_history", {{"symbol", "btcusdt"},
                                                             {"pageSize", "20"},
                                                             {"page", number},
                                                             {"isShowCanceled", "1"},
                                                             {"side", ""},
                                                             {"type", ""},
                                                             {"startTime", ""},
                                                             {"endTime", ""}});
        // The count covers all matching orders and not those on the page, so it is 25 even for the
        // empty third page.
        EXPECT_EQ(reply.at("data").at("count").as_string(), "25");
        return spotTestIds(reply.at("data").at("orderList"));
    };
    const auto first = page("1");
    const auto second = page("2");
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_TRUE(page("3").empty());
    // The oldest order of page one is newer than the newest of page two, so the pages neither
    // overlap nor change order. Ids are compared as numbers, since as text "9" would come after
    // "10".
    EXPECT_GT(std::stoll(first.back()), std::stoll(second.front()));

    // Open orders of two pairs; an empty symbol lists both, the side narrows.
    std::string other;
    // Takes the first other pair that has a price, so the test does not depend on a particular
    // pair being in the catalogue.
    for (const auto& [symbol, quote] : quotes) {
        if (symbol != "btcusdt" && quote.price > 0) {
            other = symbol;
            break;
        }
    }
    ASSERT_FALSE(other.empty());
    const auto& rules = quotes.at(other);
    char price[64];
    // Twice the market price keeps the sell open, and it is printed at this pair's own precision,
    // which px cannot do because it uses that of btcusdt.
    std::snprintf(price, sizeof price, "%.*f", rules.precision, market->lastPrice(other) * 2);
    // The pair's smallest permitted volume is certain to meet its minimum, whatever the pair.
    const auto otherOrder = create("SELL", "1", rules.limitVolumeMin, price, "alice", other);
    ASSERT_EQ(otherOrder.at("code").as_string(), "0") << sjson::serialize(otherOrder);
    const auto mine = create("BUY", "1", "0.1", px(mid * 0.5));
    const auto all = call("order/list/new", {{"symbol", ""}, {"pageSize", "100"}, {"page", "1"}});
    ASSERT_EQ(all.at("code").as_string(), "0") << sjson::serialize(all);
    // One sell and one buy are open. The 25 market buys are finished and so do not appear.
    EXPECT_EQ(spotTestIds(all.at("data").at("orderList")).size(), 2u);
    const auto sells = call("order/list/new", {{"symbol", ""}, {"pageSize", "100"}, {"page", "1"}, {"side", "SELL"}});
    EXPECT_EQ(spotTestIds(sells.at("data").at("orderList")),
              (std::vector<std::string>{std::string(otherOrder.at("data").at("id").as_string())}));
    const auto limits =
        call("order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "100"}, {"page", "1"}, {"type", "2"}});
    // Both open orders are limit orders, so asking for type "2" leaves nothing.
    EXPECT_TRUE(limits.at("data").at("orderList").as_array().empty());
}

TEST_F(SpotExchangeFixture, FillsOfAnOrderCarryPriceVolumeAndTheFeeInTheCoinReceived) {
    const double now = market->lastPrice("btcusdt");
    // Slightly above the last price but better than the market's best ask, so the taker meets
    // bob's order first.
    const std::string makerPrice = px(now * 1.0002);
    const auto resting = create("SELL", "1", "0.5", makerPrice, "bob");
    ASSERT_EQ(resting.at("code").as_string(), "0");
    // A buy of 0.8 BTC holds its full price up front, which may be more than the opening 10000
    // USDT.
    spot->setBalance("alice", "USDT", "1000000");
    // The limit 1% above the market lets the order go on after bob's 0.5 and take the remaining
    // 0.3 from the market's own book.
    const auto taker = create("BUY", "1", "0.8", px(now * 1.01));
    ASSERT_EQ(taker.at("code").as_string(), "0");
    const sjson::string takerId = taker.at("data").at("id").as_string();

    for (const char* path : {"trade/list_by_order"}) {
        SCOPED_TRACE(path);
        const auto reply =
            call(path, {{"order_id", takerId}, {"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}});
        ASSERT_EQ(reply.at("code").as_string(), "0") << sjson::serialize(reply);
        const auto& fills = reply.at("data").at("trade_list").as_array();
        ASSERT_EQ(fills.size(), 2u);
        // Fills are listed in the order they happened, the better price first: 0.5 at bob's price,
        // then 0.3.
        EXPECT_EQ(fills[0].at("price").as_string(), makerPrice);
        EXPECT_EQ(fills[0].at("volume").as_string(), "0.5");
        EXPECT_EQ(fills[1].at("volume").as_string(), "0.3");
        double fee = 0;
        for (const auto& fill : fills) {
            EXPECT_EQ(fill.at("feeCoin").as_string(), "BTC");
            EXPECT_FALSE(fill.at("time_long").as_string().empty());
            fee += spotTestNumber(fill.at("fee"));
        }
        // The two fees add up to the fee on the whole 0.8, so splitting an order into fills costs
        // nothing extra.
        EXPECT_NEAR(fee, 0.8 * SpotExchange::kFeeRate, 1e-9);
    }
    // The maker's one fill pays its fee in the quote coin it received.
    const auto makerFills = call(
        "trade/list_by_order",
        {{"order_id", resting.at("data").at("id")}, {"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}}, "bob");
    // bob's 0.5 was taken in one piece, so his order has a single fill although the taker's has
    // two.
    ASSERT_EQ(makerFills.at("data").at("trade_list").as_array().size(), 1u);
    EXPECT_EQ(makerFills.at("data").at("trade_list").at(0).at("feeCoin").as_string(), "USDT");
    // A page past the end is an empty list and not an error: both fills fit on page one.
    EXPECT_TRUE(
        call("trade/list_by_order", {{"order_id", takerId}, {"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "2"}})
            .at("data")
            .at("trade_list")
            .as_array()
            .empty());

    // Another account's order, a wrong pair and a bad id name no order.
    for (const auto& [id, symbol, token] : std::vector<std::tuple<sjson::string, std::string, std::string>>{
             {takerId, "btcusdt", "bob"}, {takerId, "ethusdt", "alice"}, {"12x", "btcusdt", "alice"}}) {
        // All three get the code of an order that does not exist. "12x" starts with digits but is
        // refused as a whole and not read as 12.
        EXPECT_EQ(call("trade/list_by_order", {{"order_id", id}, {"symbol", symbol}, {"pageSize", "20"}, {"page", "1"}},
                       token)
                      .at("code")
                      .as_string(),
                  SpotExchange::kUnknownOrderCode);
    }
}
