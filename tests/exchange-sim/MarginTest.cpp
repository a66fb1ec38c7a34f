#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/SignedCall.hpp"

namespace mjson = boost::json;
using Keelbase::Decimal;

namespace {

// The margin area behind the main API, routed in process; each token is its own account.
class MarginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        ledger = simtest::held(exchange.ledger());
    }
    void TearDown() override {
        EXPECT_EQ(ledger->violations(), std::vector<std::string>{});
        EXPECT_EQ(ledger->check(), std::vector<std::string>{});
    }

    mjson::object call(const std::string& path, mjson::object params, const std::string& token = "alice") {
        api->setValidToken(token);
        return simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params), .token = token});
    }
    mjson::object data(const std::string& path, mjson::object params, const std::string& token = "alice") {
        const auto reply = call(path, std::move(params), token);
        EXPECT_EQ(reply.at("code").as_string(), "0") << path << " " << mjson::serialize(reply);
        return reply.at("data").is_object() ? reply.at("data").as_object() : mjson::object{};
    }
    mjson::object account() { return data("lever/finance/symbol/balance", {{"symbol", "BTCUSDT"}}); }
    static std::string text(const mjson::value& v) { return std::string(v.as_string()); }
    static Decimal number(const mjson::value& v) { return Decimal::parse(v.as_string()); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Ledger> ledger;
};

}  // namespace

TEST_F(MarginFixture, ABorrowingArrivesInThePairAccountAndRepayingAllClosesIt) {
    const auto before = account();
    EXPECT_EQ(text(before.at("quoteNormalBalance")), "2000");
    EXPECT_EQ(text(before.at("riskRate")), "0");
    EXPECT_EQ(text(before.at("burstPrice")), "");
    EXPECT_EQ(text(before.at("rate")), "0.0005");
    ASSERT_GT(number(before.at("quoteCanBorrow")), Decimal::fromInt64(1000));

    data("lever/finance/borrow", {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", "1000"}});
    const auto after = account();
    EXPECT_EQ(text(after.at("quoteNormalBalance")), "3000");
    EXPECT_EQ(text(after.at("quoteBorrowBalance")), "1000");
    EXPECT_GT(number(after.at("riskRate")), Decimal::fromInt64(200));
    EXPECT_LT(number(after.at("quoteCanBorrow")), number(before.at("quoteCanBorrow")));
    // Borrowed money is held: the pair's value rises, its owner's net does not.
    EXPECT_GT(number(after.at("symbolBalance")), number(before.at("symbolBalance")));
    const auto owing = data("lever/finance/balance", {});
    EXPECT_LT(number(owing.at("netAssetBalance")), number(owing.at("totalBalance")));

    const auto loans = data("lever/borrow/new", {{"symbol", "BTCUSDT"}, {"page", "1"}, {"pageSize", "100"}});
    ASSERT_EQ(loans.at("financeList").as_array().size(), 1u);
    const auto& loan = loans.at("financeList").at(0).as_object();
    EXPECT_EQ(text(loan.at("coin")), "USDT");
    EXPECT_EQ(text(loan.at("oweAmount")), "1000");
    EXPECT_EQ(text(loan.at("oweInterest")), "0.5");
    EXPECT_EQ(text(loan.at("status")), "1");

    // Part first: the interest goes, then principal.
    data("lever/finance/return", {{"id", loan.at("id")}, {"amount", "100.5"}});
    // More than is owed repays what is owed.
    data("lever/finance/return", {{"id", loan.at("id")}, {"amount", "5000"}});
    EXPECT_TRUE(data("lever/borrow/new", {{"symbol", "BTCUSDT"}, {"page", "1"}, {"pageSize", "100"}})
                    .at("financeList")
                    .as_array()
                    .empty());
    const auto done = data("lever/borrow/history", {{"symbol", "BTCUSDT"}, {"page", "1"}, {"pageSize", "20"}});
    ASSERT_EQ(done.at("financeList").as_array().size(), 1u);
    EXPECT_EQ(text(done.at("financeList").at(0).at("status")), "3");
    const auto paid = data("lever/return/info", {{"id", loan.at("id")}, {"page", "1"}});
    ASSERT_EQ(paid.at("financeList").as_array().size(), 2u);
    // Newest first: the rest of the principal, then the first payment of interest and principal.
    EXPECT_EQ(text(paid.at("financeList").at(0).at("returnMoney")), "900");
    EXPECT_EQ(text(paid.at("financeList").at(0).at("type")), "1");
    EXPECT_EQ(text(paid.at("financeList").at(1).at("type")), "3");
    EXPECT_EQ(text(account().at("quoteNormalBalance")), "1999.5");
    // The pair's value is what it holds: the repayment took it down. The
    // net of all margin accounts is what it holds less what it owes.
    const auto repaid = account();
    EXPECT_LT(number(repaid.at("symbolBalance")), number(after.at("symbolBalance")));
    const auto all = data("lever/finance/balance", {});
    EXPECT_EQ(number(all.at("totalBalance")), number(repaid.at("symbolBalance")));
    EXPECT_EQ(number(all.at("netAssetBalance")), number(repaid.at("symbolBalance")));
}

TEST_F(MarginFixture, LoansOutsideTheLimitsAndUnknownLoansAreRefused) {
    struct Case {
        const char* what;
        const char* path;
        mjson::object params;
        const char* code;
    };
    const std::vector<Case> cases{
        {"below the smallest loan",
         "lever/finance/borrow",
         {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", "1"}},
         ExchangeSim::MarginExchange::kTooSmallCode},
        {"past what may be borrowed",
         "lever/finance/borrow",
         {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", "100000000"}},
         ExchangeSim::MarginExchange::kTooMuchCode},
        {"a coin of another pair",
         "lever/finance/borrow",
         {{"symbol", "BTCUSDT"}, {"coin", "ETH"}, {"amount", "1"}},
         ExchangeSim::MarginExchange::kUnknownPairCode},
        {"no number",
         "lever/finance/borrow",
         {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", "1e3"}},
         ExchangeSim::MarginExchange::kRefusedCode},
        {"no such loan",
         "lever/finance/return",
         {{"id", "42"}, {"amount", "1"}},
         ExchangeSim::MarginExchange::kUnknownLoanCode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(call(c.path, c.params).at("code")), c.code) << c.what;
    }
    EXPECT_EQ(text(account().at("quoteNormalBalance")), "2000");
    // Another user cannot repay alice's loan.
    data("lever/finance/borrow", {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", "100"}});
    const auto id = data("lever/borrow/new", {{"symbol", "BTCUSDT"}, {"page", "1"}, {"pageSize", "100"}})
                        .at("financeList")
                        .at(0)
                        .at("id");
    EXPECT_EQ(text(call("lever/finance/return", {{"id", id}, {"amount", "1"}}, "bob").at("code")),
              ExchangeSim::MarginExchange::kUnknownLoanCode);
}

TEST_F(MarginFixture, TheRiskRateAndLiquidationPriceMoveWithThePairsPrice) {
    // A large quote loan against the base coin: a falling price brings liquidation nearer.
    const auto can = number(account().at("quoteCanBorrow"));
    const auto amount = can.multiply(Decimal::parse("0.7"), Keelbase::DecimalRounding{0, Keelbase::RoundingMode::Down});
    data("lever/finance/borrow", {{"symbol", "BTCUSDT"}, {"coin", "USDT"}, {"amount", amount.toString()}});
    const auto before = account();
    SCOPED_TRACE(mjson::serialize(before));
    const auto burst = number(before.at("burstPrice"));
    const double price = exchange.market().lastPrice("btcusdt");
    EXPECT_GT(burst, Decimal());
    EXPECT_LT(burst.toDouble(), price);
    exchange.market().addDeal("btcusdt", "SELL", std::to_string(price * 0.95), "0.01");
    const auto after = account();
    EXPECT_LT(number(after.at("riskRate")), number(before.at("riskRate")));
    EXPECT_GT(number(after.at("riskRate")), Decimal::fromInt64(110));
    // The liquidation price depends on what the account holds and owes, not on the price now.
    EXPECT_EQ(number(after.at("burstPrice")), burst);
}

TEST_F(MarginFixture, MarginOrdersTradeTheMarginAccountAgainstTheSpotMarket) {
    const double price = exchange.market().lastPrice("btcusdt");
    char low[32];
    std::snprintf(low, sizeof low, "%.2f", price * 0.5);
    const auto resting =
        data("lever/order/create",
             {{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}, {"volume", "0.01"}, {"price", low}});
    const auto open = data("lever/order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "50"}, {"page", "1"}});
    ASSERT_EQ(open.at("orderList").as_array().size(), 1u);
    EXPECT_EQ(open.at("orderList").at(0).at("id"), resting.at("id"));
    EXPECT_LT(number(account().at("quoteNormalBalance")), Decimal::fromInt64(2000));
    EXPECT_GT(number(account().at("quoteLockBalance")), Decimal());
    // Not a spot order: the spot books do not hold it.
    EXPECT_TRUE(data("order/list/new", {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}})
                    .at("orderList")
                    .as_array()
                    .empty());
    data("lever/order/cancel", {{"orderId", resting.at("id")}, {"symbol", "btcusdt"}});
    EXPECT_EQ(text(account().at("quoteNormalBalance")), "2000");

    data("lever/order/create",
         {{"symbol", "btcusdt"}, {"side", "SELL"}, {"type", "2"}, {"volume", "0.1"}, {"price", ""}});
    EXPECT_EQ(text(account().at("baseNormalBalance")), "0.4");
    const auto history =
        data("lever/order/history",
             {{"symbol", "btcusdt"}, {"pageSize", "20"}, {"page", "1"}, {"isShowCanceled", "1"}, {"status", ""}});
    ASSERT_EQ(history.at("orderList").as_array().size(), 2u);
    EXPECT_EQ(text(history.at("orderList").at(0).at("status")), "2");
    EXPECT_EQ(text(history.at("orderList").at(1).at("status")), "4");
    const auto fills = data("lever/trade/list_by_order", {{"order_id", history.at("orderList").at(0).at("id")},
                                                          {"symbol", "btcusdt"},
                                                          {"pageSize", "20"},
                                                          {"page", "1"}});
    EXPECT_FALSE(fills.at("trade_list").as_array().empty());
}

TEST_F(MarginFixture, TransfersAreListedByPairAndDirection) {
    data("lever/finance/transfer",
         {{"fromAccount", "1"}, {"toAccount", "2"}, {"amount", "10"}, {"coinSymbol", "USDT"}, {"symbol", "BTCUSDT"}});
    data("lever/finance/transfer",
         {{"fromAccount", "2"}, {"toAccount", "1"}, {"amount", "3"}, {"coinSymbol", "USDT"}, {"symbol", "BTCUSDT"}});
    const auto all = data("lever/finance/transfer/list",
                          {{"symbol", "BTCUSDT"}, {"coinSymbol", "usdt"}, {"transactionType", ""}, {"page", "1"}});
    ASSERT_EQ(all.at("financeList").as_array().size(), 2u);
    EXPECT_EQ(text(all.at("financeList").at(0).at("transferType")), "2");
    EXPECT_EQ(text(all.at("financeList").at(1).at("transferType")), "1");
    EXPECT_EQ(text(all.at("financeList").at(1).at("showName")), "BTC/USDT");
    const auto in = data("lever/finance/transfer/list",
                         {{"symbol", "BTCUSDT"}, {"coinSymbol", "USDT"}, {"transactionType", "1"}, {"page", "1"}});
    ASSERT_EQ(in.at("financeList").as_array().size(), 1u);
    EXPECT_EQ(text(in.at("financeList").at(0).at("amount")), "10");
    EXPECT_EQ(text(account().at("quoteNormalBalance")), "2007");
}

TEST_F(MarginFixture, MarginOrderListsFollowTheirFiltersAndAnEmptySymbolListsEveryPair) {
    const double price = exchange.market().lastPrice("btcusdt");
    char low[32];
    std::snprintf(low, sizeof low, "%.2f", price * 0.5);
    // Sold first: a market sell would take the resting buys below.
    const auto filled =
        data("lever/order/create",
             {{"symbol", "btcusdt"}, {"side", "SELL"}, {"type", "2"}, {"volume", "0.01"}, {"price", ""}});
    const auto resting =
        data("lever/order/create",
             {{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}, {"volume", "0.01"}, {"price", low}});
    const auto cancelled =
        data("lever/order/create",
             {{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}, {"volume", "0.02"}, {"price", low}});
    data("lever/order/cancel", {{"orderId", cancelled.at("id")}, {"symbol", "btcusdt"}});
    // Another user's order is never listed.
    data("lever/order/create",
         {{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}, {"volume", "0.01"}, {"price", low}}, "bob");

    // The open orders as the margin orders screen asks for them.
    const auto open = [&](mjson::object extra) {
        mjson::object params{
            {"page", "1"}, {"pageSize", "100"}, {"entrust", "1"}, {"orderType", "2"}, {"isShowCanceled", "1"}};
        for (const auto& [key, value] : extra) params[key] = value;
        std::vector<std::string> ids;
        const auto reply = data("lever/order/list/new", params);
        for (const auto& order : reply.at("orderList").as_array()) ids.push_back(text(order.at("id")));
        return ids;
    };
    const std::string restingId = text(resting.at("id"));
    EXPECT_EQ(open({}), std::vector<std::string>{restingId});
    EXPECT_EQ(open({{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}}), std::vector<std::string>{restingId});
    EXPECT_TRUE(open({{"side", "SELL"}}).empty());
    EXPECT_TRUE(open({{"type", "2"}}).empty());

    const auto history = [&](mjson::object extra) {
        mjson::object params{{"page", "1"}, {"pageSize", "20"}, {"symbol", "btcusdt"}, {"status", ""}};
        for (const auto& [key, value] : extra) params[key] = value;
        std::vector<std::string> ids;
        const auto reply = data("lever/order/history", params);
        for (const auto& order : reply.at("orderList").as_array()) ids.push_back(text(order.at("id")));
        return ids;
    };
    const std::string cancelledId = text(cancelled.at("id"));
    const std::string filledId = text(filled.at("id"));
    EXPECT_EQ(history({}), (std::vector<std::string>{cancelledId, filledId}));
    EXPECT_EQ(history({{"isShowCanceled", "0"}}), std::vector<std::string>{filledId});
    EXPECT_EQ(history({{"status", "4"}}), std::vector<std::string>{cancelledId});
    EXPECT_EQ(history({{"side", "BUY"}, {"type", "1"}}), std::vector<std::string>{cancelledId});
    EXPECT_EQ(history({{"pageSize", "1"}, {"page", "2"}}), std::vector<std::string>{filledId});
    EXPECT_TRUE(history({{"page", "3"}, {"pageSize", "1"}}).empty());
}
