/*
 * Runs the assembled exchange and checks what its parts must agree on: contract prices follow the
 * spot market, scripted faults and ledger checks cover both hosts, red-packet totals use current
 * prices, and a contract account outlives a login. The fixture tests start an exchange with a
 * fixed seed, act on its models or its server, and read the outcome from the models, signed
 * replies or websocket frames. Two further tests build a ContractStream or a Catalogue alone, to
 * check price walks and starting prices without a server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/net/WebSocket.hpp"
#include "tests/support/SignedCall.hpp"

namespace xjson = boost::json;

namespace {

// How far from its spot pair a contract's price may stray.
constexpr double kNear = 0.01;

// The distance is relative to the index: beside an index of 43000, a price of 43400 passes (about
// 0.93 %) and one of 43500 does not (about 1.16 %). An index of zero or below answers false before
// the division, so a zero spot price fails the check.
bool nearTo(double value, double index) {
    return index > 0 && std::abs(value - index) / index <= kNear;
}

// Prices travel as JSON strings. A value of another kind, or text that does not begin with a
// number, throws and fails the test.
double numberOf(const xjson::value& value) {
    return std::stod(std::string(value.as_string()));
}

// Keeps every frame the contract stream sends, inflated.
class ContractFrames : public platform::WebSocketDelegate {
public:
    // Kept in order of arrival, so the newest frame of a channel is found by searching from the
    // back.
    std::vector<xjson::object> frames;
    void webSocketDidReceiveData(platform::WebSocket&, const std::vector<std::uint8_t>& bytes) override {
        auto text = platform::Compression::inflate(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        // Data that does not inflate is dropped here, and messages without a tick are dropped
        // below, so a test may read tick from a kept frame without looking for it first. Text that
        // inflates but is not JSON makes parse throw.
        if (!text) return;
        auto parsed = xjson::parse(std::string(text.bytes.begin(), text.bytes.end()));
        if (parsed.is_object() && parsed.as_object().contains("tick")) frames.push_back(parsed.as_object());
    }
};

// The whole exchange, as the run command and the journeys start it.
class ExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    xjson::object contractCall(const std::string& path, xjson::object params, const std::string& token = "") {
        // A token that is given is first registered as valid on the contract host, so a test can
        // use a plain name such as alice without logging in. An empty token skips this.
        if (!token.empty()) exchange.contractApi().setValidToken(token);
        return simtest::signedObject(exchange.server(),
                                     {.path = path, .params = std::move(params), .token = token, .contract = true});
    }
    double spot(const std::string& pair) { return exchange.market().lastPrice(pair); }

    // The test framework builds a new fixture for each test, so deals, faults and balances left by
    // one test do not reach the next.
    ExchangeSim::Exchange exchange{{.seed = 5}};
};

TEST_F(ExchangeFixture, EveryContractTradesNearItsSpotPair) {
    for (const auto& row : ExchangeSim::ContractPublicEndpoints::contracts()) {
        // The spot price of the contract's index pair is the yardstick for four readings: the
        // stream's last price, the price the contract users are served, and the index and tag
        // prices of the public reply. A model that kept a price of its own would show up here.
        const double index = spot(row.indexPair);
        EXPECT_TRUE(nearTo(exchange.contractStream().lastPrice(row.subSymbol), index)) << row.symbol;
        EXPECT_TRUE(nearTo(std::stod(exchange.contractUsers().price(row.id)), index)) << row.symbol;
        const auto info = contractCall("common/public_market_info", {{"symbol", row.symbol}, {"contractId", row.id}});
        EXPECT_TRUE(nearTo(numberOf(info.at("data").at("indexPrice")), index)) << row.symbol;
        EXPECT_TRUE(nearTo(numberOf(info.at("data").at("tagPrice")), index)) << row.symbol;
    }
    const auto list = contractCall("common/price_list", {});
    for (const auto& entry : list.at("data").as_array()) {
        for (const auto& [symbol, prices] : entry.as_object()) {
            // The list is keyed by the contract's symbol behind "E-", so the row is found by
            // rebuilding that key. The init-capture turns the structured binding into an ordinary
            // variable the lambda can hold. The returned pointer relies on contracts() giving a
            // reference to lasting data; into a temporary it would dangle.
            const auto* row = [&, &symbol = symbol]() -> const ExchangeSim::ContractPublicEndpoints::Contract* {
                for (const auto& r : ExchangeSim::ContractPublicEndpoints::contracts())
                    if (symbol == std::string("E-") + r.symbol) return &r;
                return nullptr;
            }();
            ASSERT_NE(row, nullptr) << std::string(symbol);
            EXPECT_TRUE(nearTo(numberOf(prices.at("lastPrice")), spot(row->indexPair))) << std::string(symbol);
        }
    }

    // A market order fills there too.
    exchange.contractUsers().openAccount("alice");
    // The order carries a price of "0", so the price it fills at has to come from the exchange.
    // That is why openAvgPrice can be compared with the spot price below.
    const auto placed = contractCall("order/order_create",
                                     {{"contractId", 1},
                                      {"side", "BUY"},
                                      {"open", "OPEN"},
                                      {"type", 2},
                                      {"price", "0"},
                                      {"volume", "500"},
                                      {"leverageLevel", "20"},
                                      {"isConditionOrder", false},
                                      {"isCheckLiq", 1},
                                      {"positionType", 1},
                                      {"isOto", false},
                                      {"takerProfitTrigger", ""},
                                      {"takerProfitPrice", "0"},
                                      {"takerProfitType", "2"},
                                      {"stopLossTrigger", ""},
                                      {"stopLossPrice", "0"},
                                      {"stopLossType", "2"},
                                      {"priceType", ""}},
                                     "alice");
    ASSERT_EQ(placed.at("code"), "0") << xjson::serialize(placed);
    const auto held = contractCall("position/get_assets_list", {{"onlyAccount", "0"}}, "alice");
    const auto& positions = held.at("data").at("positionList").as_array();
    // This must stop the test on failure, because the next line reads the first position.
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(nearTo(numberOf(positions.at(0).at("openAvgPrice")), spot("btcusdt")));
}

TEST_F(ExchangeFixture, TheContractBookSitsAtTheContractsPriceAndFollowsTheSpotPair) {
    auto frames = std::make_shared<ContractFrames>();
    auto socket = platform::WebSocket::create(exchange.server().wsUrl(ExchangeSim::ContractStream::kPath));
    socket->setDelegate(frames);
    socket->connect();
    // The subscriptions are sent only after the socket reports that it is connected. The waits go
    // through the run loop, with a limit, so a missing frame fails the test instead of hanging it.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return socket->isConnected(); }, 10.0));
    socket->sendText(R"({"event":"sub","params":{"channel":"market_e_btcusdt_depth_step0","cb_id":"book"}})");
    socket->sendText(R"({"event":"sub","params":{"channel":"market_e_btcusd_ticker","cb_id":"ticker"}})");
    // Looks from the newest frame backwards and copies the match. A reference would not do:
    // further frames may be appended while the loop runs, and a growing vector moves its elements.
    const auto bookOf = [&](xjson::object& out) {
        for (auto it = frames->frames.rbegin(); it != frames->frames.rend(); ++it)
            if (it->at("channel") == "market_e_btcusdt_depth_step0") {
                out = *it;
                return true;
            }
        return false;
    };
    xjson::object book;
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return bookOf(book); }, 10.0));
    const auto& tick = book.at("tick").as_object();
    // Both sides must be checked before front() is called on them, as that is undefined for an
    // empty array.
    ASSERT_FALSE(tick.at("asks").as_array().empty());
    ASSERT_FALSE(tick.at("buys").as_array().empty());
    // The first entry of each side is taken as its best level, and the first element of a level as
    // its price.
    const double bestAsk = numberOf(tick.at("asks").as_array().front().as_array().front());
    const double bestBid = numberOf(tick.at("buys").as_array().front().as_array().front());
    EXPECT_LT(bestBid, bestAsk);
    EXPECT_TRUE(nearTo(bestAsk, spot("btcusdt"))) << bestAsk << " beside " << spot("btcusdt");
    EXPECT_TRUE(nearTo(bestBid, spot("btcusdt"))) << bestBid << " beside " << spot("btcusdt");
    // The coin-margined contract's ticker names its own symbol, not a cut of it.
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] {
            // The oldest ticker frame decides: if its close is not near the spot price, newer
            // frames are not looked at.
            for (const auto& frame : frames->frames)
                if (frame.at("channel") == "market_e_btcusd_ticker")
                    return nearTo(numberOf(frame.at("tick").at("close")), spot("btcusdt"));
            return false;
        },
        10.0));

    // The spot pair jumps; the contract goes after it.
    exchange.market().addDeal("btcusdt", "BUY", "47000.00", "1");
    // Confirms that the deal itself moved the spot price before the contract is expected to follow
    // it.
    ASSERT_NEAR(spot("btcusdt"), 47000, 1);
    // The pushes are forced in a row so that the test need not wait for the stream's own timing.
    // After 60 of them the contract must lie within 1 % of 47000, that is between 46530 and 47470.
    for (int i = 0; i < 60; ++i) exchange.contractStream().pushNow();
    EXPECT_TRUE(nearTo(exchange.contractStream().lastPrice("e_btcusdt"), 47000));
    EXPECT_TRUE(nearTo(std::stod(exchange.contractUsers().price(1)), 47000));
    // Contract 4 is held to the same bitcoin price as contract 1, so the jump has to reach both.
    EXPECT_TRUE(nearTo(std::stod(exchange.contractUsers().price(4)), 47000));
    socket->disconnect();
}

// The same seed and the same index walk the contracts alike; another seed walks them elsewhere.
TEST(ContractStreamIndex, WalksKeepNearTheirIndexAndRepeatPerSeed) {
    const auto walk = [](std::uint64_t seed) {
        double index = 43000;
        // The lookup holds index by reference, so changing the local variable changes what the
        // stream reads on a later push. The prices collected below come from explicit pushNow
        // calls, one per change of the index.
        ExchangeSim::ContractStream stream({.seed = seed,
                                            .pingInterval = 0,
                                            .pushInterval = 0,
                                            .index = [&index](const std::string& symbol) -> std::optional<double> {
                                                if (symbol == "e_btcusdt") return index;
                                                return std::nullopt;
                                            }},
                                           {{"e_btcusdt", 27000}, {"e_ethusdt", 1600}});
        std::vector<double> prices;
        // The index wins over the price of 27000 given with the contract: before the first push
        // the last price is exactly 43000.
        EXPECT_EQ(stream.lastPrice("e_btcusdt"), 43000);
        for (int i = 0; i < 200; ++i) {
            // Even steps lower the index by 0.03 % and odd ones raise it by 0.05 %: 43000 becomes
            // 42987.1 first, and after 200 steps it stands near 43870. That drift of about 2 % is
            // more than nearTo allows, so a price that stayed at 43000 would fail.
            index *= i % 2 ? 1.0005 : 0.9997;
            stream.pushNow();
            prices.push_back(stream.lastPrice("e_btcusdt"));
            EXPECT_TRUE(nearTo(prices.back(), index)) << i << ": " << prices.back() << " beside " << index;
        }
        // Without an index a contract walks from its own price.
        EXPECT_TRUE(std::abs(stream.lastPrice("e_ethusdt") - 1600) < 1600 * 0.5);
        return prices;
    };
    const auto first = walk(3);
    // The prices are compared exactly, not within a tolerance, so a walk may depend on nothing but
    // its seed and its index. Reading a clock or a random source shared between streams would
    // break this.
    EXPECT_EQ(first, walk(3));
    EXPECT_NE(first, walk(4));
}

// Each coin trades at a price a coin of its kind could have: the leaders in
// thousands, stablecoins at a dollar, the made-up small coins below one.
TEST(CataloguePrices, CoinsArePricedAsTheirKind) {
    const ExchangeSim::Catalogue catalogue({.seed = 3});
    const auto quotes = catalogue.pairQuotes();
    struct Case {
        const char* pair;
        double low;
        double high;
    };
    // Both bounds are included, and they are wide enough to name a kind of coin rather than one
    // price. The last pair is quoted in bitcoin, so its range is a ratio: a coin at 100 dollars
    // beside a bitcoin at 50000 gives 0.002.
    const Case cases[] = {{"btcusdt", 10'000, 100'000}, {"ethusdt", 1'000, 10'000}, {"solusdt", 10, 1'000},
                          {"bnbusdt", 100, 1'000},      {"usdcusdt", 0.98, 1.02},   {"daiusdt", 0.98, 1.02},
                          {"tusdusdt", 0.98, 1.02},     {"dogeusdt", 0.01, 1},      {"shibusdt", 1e-7, 1e-4},
                          {"solbtc", 0.001, 0.01}};
    for (const auto& c : cases) {
        const auto it = quotes.find(c.pair);
        ASSERT_NE(it, quotes.end()) << c.pair;
        EXPECT_GE(it->second.price, c.low) << c.pair;
        EXPECT_LE(it->second.price, c.high) << c.pair;
    }
    // The generated names follow the well-known ones in the coin list.
    const auto usd = catalogue.rateReply("USD").at("rate").at("USD").as_object();
    // Kept in a variable of its own because coins refers into it; a temporary would be gone before
    // the loop.
    const auto market = catalogue.marketReply();
    const auto& coins = market.at("coinList").as_object();
    int madeUp = 0;
    for (const auto& [key, coin] : coins) {
        // Coins with a sort of 80 or less are taken as the well-known ones, which the table above
        // samples, and are skipped.
        if (coin.at("sort").as_int64() <= 80) continue;
        ++madeUp;
        const std::string name(coin.at("name").as_string());
        // The lookup throws when the coin has no dollar rate, so each generated coin needs one as
        // well as a price below a dollar.
        EXPECT_LT(numberOf(usd.at(name)), 1.0) << name;
    }
    // Without this count the loop would also pass if no coin had a sort above 80 and nothing had
    // been compared.
    EXPECT_GT(madeUp, 50);
    // And no pair is quoted below a price its decimals can show.
    for (const auto& [symbol, quote] : quotes) EXPECT_GE(quote.price, std::pow(10.0, -quote.precision)) << symbol;
}

}  // namespace

namespace {

// A signed call to whichever host serves the path, as the program sends it.
ExchangeSim::Reply signedCall(ExchangeSim::Exchange& exchange, const std::string& path, bool contract) {
    // Returns the whole reply, not its parsed body, because the fault test reads the HTTP status
    // and a body that is not JSON.
    return simtest::signedReply(exchange.server(), {.path = path, .contract = contract});
}

// Only for replies whose body is intact: a malformed one throws in parse.
std::string codeOf(const ExchangeSim::Reply& reply) {
    const auto parsed = xjson::parse(reply.body);
    return std::string(parsed.as_object().at("code").as_string());
}

}  // namespace

// One way to script a fault, whichever host serves the path; it lasts its count.
TEST_F(ExchangeFixture, AScriptedFaultReachesTheHostOfItsPathForItsCount) {
    struct Row {
        const char* path;
        bool contract;
        const char* other;  // a path of the other host, untouched
    };
    for (const Row row :
         {Row{"common/rate", false, "common/price_list"}, Row{"common/price_list", true, "common/rate"}}) {
        SCOPED_TRACE(row.path);
        // With a count of 2, the next two calls of this path answer 10001 and the third answers 0
        // again. The call to the other host comes first, to show that it neither meets the fault
        // nor uses up its count.
        exchange.script({.path = row.path, .count = 2, .code = "10001", .msg = "busy"});
        EXPECT_EQ(codeOf(signedCall(exchange, row.other, !row.contract)), "0");
        EXPECT_EQ(codeOf(signedCall(exchange, row.path, row.contract)), "10001");
        EXPECT_EQ(codeOf(signedCall(exchange, row.path, row.contract)), "10001");
        EXPECT_EQ(codeOf(signedCall(exchange, row.path, row.contract)), "0");

        // No count is given here or for the malformed reply. The last call of the round answers 0,
        // so a fault without a count is over after one request.
        exchange.script({.path = row.path, .status = 503});
        EXPECT_EQ(signedCall(exchange, row.path, row.contract).status, 503);
        exchange.script({.path = row.path, .malformed = true});
        // The body is parsed directly, since the exception is the expected result.
        EXPECT_THROW(xjson::parse(signedCall(exchange, row.path, row.contract).body), std::exception);
        EXPECT_EQ(codeOf(signedCall(exchange, row.path, row.contract)), "0");
    }
    // Every path of both hosts, until the faults are reset.
    exchange.script({.count = 100, .code = "500", .msg = "down"});
    // The fault names no path, so it meets both hosts. Two calls leave most of its count of 100
    // unused, which means the later answers of 0 come from resetFaults and not from the count
    // running out.
    EXPECT_EQ(codeOf(signedCall(exchange, "common/rate", false)), "500");
    EXPECT_EQ(codeOf(signedCall(exchange, "common/price_list", true)), "500");
    exchange.resetFaults();
    EXPECT_EQ(codeOf(signedCall(exchange, "common/rate", false)), "0");
    EXPECT_EQ(codeOf(signedCall(exchange, "common/price_list", true)), "0");
}

// Books broken behind the models' backs are found after the next answered
// request of either host, and named by it.
TEST_F(ExchangeFixture, EveryAnsweredRequestOfEitherHostHasTheBooksChecked) {
    auto& ledger = exchange.ledger();
    ASSERT_TRUE(ledger.violations().empty());
    EXPECT_EQ(codeOf(signedCall(exchange, "common/rate", false)), "0");
    // A request on intact books must report nothing, so whatever is found later stems from the
    // balance overwritten below.
    ASSERT_TRUE(ledger.violations().empty());

    const auto broken = ledger.account("nobody", ExchangeSim::AccountKind::spot, "USDT");
    // Writes a balance of -1 straight into the account, with no transfer and no counter-entry. The
    // requests that follow still answer 0: a violation is recorded in the ledger and does not turn
    // into an error for the caller.
    ledger.overwriteForTest(broken, {Keelbase::Decimal::fromInt64(-1), Keelbase::Decimal()});
    EXPECT_EQ(codeOf(signedCall(exchange, "common/rate", false)), "0");
    EXPECT_EQ(codeOf(signedCall(exchange, "common/price_list", true)), "0");
    const auto found = ledger.violations();
    // A violation's text begins with the path of the request it was found after, so the prefix
    // tells which host's request ran the check.
    const auto names = [&](std::string_view path) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& v) { return v.starts_with(path); });
    };
    EXPECT_TRUE(names("/common/rate")) << found.size();
    EXPECT_TRUE(names("/common/price_list")) << found.size();
    // Puts the account back to an empty balance, so that the broken one does not outlast the
    // check.
    ledger.overwriteForTest(broken, {});
}

// Red-packet totals are given in BTC at what their coins are worth on the
// exchange's own market now, and move with it: 14 USDT is 14 over the price
// of a bitcoin, not a fixed rate of some other market.
TEST_F(ExchangeFixture, RedPacketTotalsAreWorthWhatTheMarketSaysNow) {
    using Keelbase::Decimal;
    auto& packets = exchange.redPackets();
    // Creates a packet, pays for it by its order number and returns the serial number that claims
    // use. On a failure it records the message and returns an empty string, which the caller
    // asserts on: an ASSERT cannot stand in a lambda that returns a value.
    const auto send = [&](const std::string& who, const char* coin, const char* amount, const char* count) {
        const auto created = packets.create(who, "1", coin, amount, count, "", "0");
        EXPECT_TRUE(created.packet) << created.result.msg;
        if (!created.packet) return std::string();
        const auto paid = packets.pay(who, created.packet->orderNum, "", "");
        EXPECT_TRUE(paid.packet) << paid.result.msg;
        return paid.packet ? paid.packet->packetSn : std::string();
    };
    const std::string demo = "demo@trovane.example", payee = "payee@trovane.example";
    auto& ledger = exchange.ledger();
    // The payee needs USDT before it can send a packet of 6. The 50 are moved from the deposits
    // house account by a transfer, so the books have both sides of the entry.
    ASSERT_EQ(ledger.transfer(ledger.house(ExchangeSim::HouseAccount::deposits, "USDT"),
                              exchange.spot().ledgerAccount(payee, "USDT"), Decimal::parse("50")),
              ExchangeSim::LedgerError::none);
    const auto usdtPacket = send(demo, "USDT", "14", "2");
    const auto ethPacket = send(demo, "ETH", "0.3", "3");
    ASSERT_FALSE(usdtPacket.empty());
    ASSERT_FALSE(ethPacket.empty());
    const auto gift = send(payee, "USDT", "6", "2");
    ASSERT_EQ(packets.claim(gift, demo).code, "");
    // The share is read back from the packet because the test does not presume how 6 USDT are
    // split between two claims.
    const auto mine = packets.packet(gift)->claims.front().amount;
    // A token that opened no session is the demo account's there.
    exchange.api().setValidToken("red-packet-token");
    // Answers an empty string when data is not an object, after the code check has recorded the
    // failure.
    const auto total = [&](const char* path) {
        const auto reply = simtest::signedObject(exchange.server(), {.path = path, .token = "red-packet-token"});
        EXPECT_EQ(reply.at("code").as_string(), "0") << path << " " << xjson::serialize(reply);
        const auto* data = reply.at("data").if_object();
        return data ? std::string(data->at("allAmount").as_string()) : std::string();
    };
    const Keelbase::DecimalRounding cut{8, Keelbase::RoundingMode::Down};
    struct Prices {
        const char* btc;
        const char* eth;
    };
    // The second round changes both prices while the packets stay the same, so a total fixed when
    // a packet was sent or claimed would fail in it.
    for (const auto prices : {Prices{"43800", "2290"}, Prices{"52000", "2600"}}) {
        SCOPED_TRACE(prices.btc);
        exchange.market().addDeal("btcusdt", "buy", prices.btc, "0.1");
        exchange.market().addDeal("ethusdt", "buy", prices.eth, "0.1");
        const auto btc = Decimal::parse(prices.btc);
        // Each coin's worth is cut to 8 places before the two are added. At 43800 and 2290, 14 /
        // 43800 gives 0.00031963 and 0.3 * 2290 / 43800 gives 0.01568493, together 0.01600456. The
        // payee's gift is no part of this sum, as the demo account did not send it.
        const auto sent = Decimal::parse("14").divide(btc, cut).add(
            Decimal::parse("0.3").multiply(Decimal::parse(prices.eth)).divide(btc, cut));
        EXPECT_EQ(Decimal::parse(total("red_packet/grant_record")), sent);
        EXPECT_EQ(Decimal::parse(total("red_packet/receive_record")), mine.divide(btc, cut));
    }
    // One person who claimed both of the sender's packets is one person.
    ASSERT_EQ(packets.claim(usdtPacket, payee, true).code, "");
    ASSERT_EQ(packets.claim(ethPacket, payee, true).code, "");
    const auto record =
        simtest::signedObject(exchange.server(), {.path = "red_packet/grant_record", .token = "red-packet-token"});
    EXPECT_EQ(record.at("data").at("getCount"), "1");
    EXPECT_EQ(record.at("data").at("newCount"), "1");
}

// A contract account belongs to the account, not to the login's token: a
// logout and a login back meet it opened, with its position and balance as
// they were left, on either host; a token no login opened stays a user of its own.
TEST_F(ExchangeFixture, ALoginBackMeetsTheAccountsContractAccountAsItWasLeft) {
    auto& accounts = exchange.accounts().model();
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    // Each call runs a full login and returns its token. The code must be sent before lastCode is
    // read, and confirmLogin needs the token of the same step.
    const auto logIn = [&] {
        const auto step = std::get<0>(
            accounts.startLogin(mail, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {}));
        (void)accounts.sendStepCode(step.token, "", mail, false, true);
        (void)accounts.confirmLogin(step.token, "3", accounts.lastCode(mail));
        return step.token;
    };
    const auto opened = [&](const std::string& token) {
        const auto reply = contractCall("user/get_user_config", {{"contractId", 1}}, token);
        return std::string(reply.at("data").at("openContract").as_string());
    };
    const auto positions = [&](const std::string& token) {
        return contractCall("position/get_assets_list", {{"onlyAccount", "0"}}, token)
            .at("data")
            .at("positionList")
            .as_array()
            .size();
    };
    const std::string first = logIn();
    exchange.contractUsers().openAccount(first);
    // The account and its position are made through the model under the first token, while the
    // checks after the second login mostly go through the server.
    ASSERT_TRUE(exchange.contractUsers().openAtMarket(first, 1, true, "500"));
    // Noted after the position was opened, so the later comparison also covers what opening it did
    // to the balance.
    const std::string available = exchange.contractUsers().available(first, "USDT");
    accounts.endSession(first);

    const std::string second = logIn();
    // If both logins gave the same token, state kept per token would pass the checks below too,
    // and the test would prove nothing.
    ASSERT_NE(second, first);
    EXPECT_EQ(opened(second), "1");
    EXPECT_EQ(positions(second), 1u);
    EXPECT_EQ(exchange.contractUsers().available(second, "USDT"), available);

    // contractCall registers this token as valid, so the request is answered although no login
    // ties it to an account. It must not fall back to the demo account's position.
    EXPECT_EQ(opened("a-token-no-login-opened"), "0");
    EXPECT_EQ(positions("a-token-no-login-opened"), 0u);
}
