/*
 * Drives the exchange's fiat and bank-account routes through signed calls and checks the replies
 * against the state the exchange keeps. The fixture starts a fresh exchange for each test and
 * registers one token, and its call helper signs requests with that same token. Tests mostly read
 * the reply's code, then look behind the routes at the fiat desk's balances or the ledger. Order
 * matters within a test: a factor is bound before an account is saved, and an account is saved
 * before money is withdrawn to it.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace fjson = boost::json;

const std::string kFiatDemo(ExchangeSim::AccountEndpoints::kDemoEmail);

// The whole exchange, called as the program calls it with the demo's login.
class FiatRoutes : public ::testing::Test {
protected:
    // The assertion ends SetUp if the exchange fails to start, and googletest then skips the test
    // body. The token set here must equal the one call() sends.
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        exchange.api().setValidToken("fiat-token");
    }
    void TearDown() override { exchange.stop(); }
    // The parameters are taken by value and moved into the signed call, so a caller may pass a
    // braced list or reuse its own object afterwards.
    fjson::object call(const std::string& path, fjson::object params) {
        return simtest::signedObject(exchange.server(),
                                     {.path = path, .params = std::move(params), .token = "fiat-token"});
    }
    static std::string code(const fjson::object& reply) { return std::string(reply.at("code").as_string()); }
    // An empty google argument leaves the googleCode key out altogether, so addAccount("") tests a
    // missing code and addAccount("000000") a wrong one. The other fields stay valid, so a refusal
    // comes from the code or the name.
    fjson::object addAccount(const std::string& google, const std::string& name = "Dana Demo") {
        fjson::object p{
            {"bankId", "B001"}, {"bankSub", "Dock"}, {"cardNo", "6222021001123456"}, {"name", name}, {"symbol", "USD"}};
        if (!google.empty()) p["googleCode"] = google;
        return call("user/bank/add", p);
    }
    // The fixed seed makes each run start from the same exchange.
    ExchangeSim::Exchange exchange{{.seed = 5}};
};

}  // namespace

TEST_F(FiatRoutes, AccountChangesAndWithdrawalsNeedABoundFactorAndItsCode) {
    // Neither phone nor authenticator bound: nothing may be saved.
    EXPECT_EQ(code(addAccount("")), "10025");
    exchange.accounts().setGoogleAuth(kFiatDemo, true);
    // With a factor bound the refusal changes from 10025 to 10005, and a missing code is answered
    // just like a wrong one.
    EXPECT_EQ(code(addAccount("")), "10005");
    EXPECT_EQ(code(addAccount("000000")), "10005");
    // The code is right here and only the holder's name differs, so the refusal is about the name.
    // Which code it carries is left open.
    EXPECT_NE(code(addAccount(std::string(ExchangeSim::AccountEndpoints::kGoogleCode), "Someone Else")), "0");
    const auto added = addAccount(std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    ASSERT_EQ(code(added), "0");
    // The id is copied into a string because the withdrawals below name the account by it.
    const std::string id(added.at("data").as_object().at("id").as_string());
    const auto list = call("user/bank/user_bank_list", {{"symbol", "USD"}, {"page", "1"}, {"pageSize", "20"}});
    const auto& row = list.at("data").as_object().at("list").as_array().at(0).as_object();
    // Only the last three digits are shown: 6222021001123456 becomes 456.
    EXPECT_EQ(row.at("showCardNo").as_string(), "456");
    EXPECT_EQ(row.at("feeType").as_string(), "1");
    // No code, no withdrawal; the money stays.
    EXPECT_EQ(code(call("fiat/withdraw", {{"symbol", "USD"}, {"userWithdrawBankId", id}, {"amount", "100"}})), "10005");
    // The desk is asked directly rather than through the route, which proves that the refused
    // withdrawal took nothing. After the accepted one, 5000 - 100 leaves 4900.
    EXPECT_EQ(exchange.fiat().available(kFiatDemo, "USD").toString(), "5000");
    EXPECT_EQ(code(call("fiat/withdraw", {{"symbol", "USD"},
                                          {"userWithdrawBankId", id},
                                          {"amount", "100"},
                                          {"googleCode", std::string(ExchangeSim::AccountEndpoints::kGoogleCode)}})),
              "0");
    EXPECT_EQ(exchange.fiat().available(kFiatDemo, "USD").toString(), "4900");
    // An empty result means the ledger has no complaint after the withdrawal.
    EXPECT_TRUE(exchange.ledger().check().empty());
}

TEST_F(FiatRoutes, BalanceAnswersTheAskedCurrencyAndDepositsTakeOnlyStoredVouchers) {
    // Without a symbol the balance lists all three currencies, and with one it lists just that
    // currency.
    const auto all = call("fiat/balance", {});
    EXPECT_EQ(all.at("data").as_object().at("allCoinMap").as_array().size(), 3u);
    const auto one = call("fiat/balance", {{"symbol", "EUR"}});
    const auto& coins = one.at("data").as_object().at("allCoinMap").as_array();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].as_object().at("symbol").as_string(), "EUR");
    // Two USD deposits are refused with the same code, one for a voucher address from elsewhere
    // and one for an empty voucher. The EUR deposit with an empty voucher passes, so the need for
    // a voucher depends on the currency.
    EXPECT_EQ(code(call("fiat/deposit",
                        {{"symbol", "USD"}, {"transferVoucher", "http://elsewhere.test/v.jpg"}, {"amount", "200"}})),
              ExchangeSim::FiatDesk::kVoucher);
    EXPECT_EQ(code(call("fiat/deposit", {{"symbol", "USD"}, {"transferVoucher", ""}, {"amount", "200"}})),
              ExchangeSim::FiatDesk::kVoucher);
    EXPECT_EQ(code(call("fiat/deposit", {{"symbol", "EUR"}, {"transferVoucher", ""}, {"amount", "60"}})), "0");
    const auto bank = call("company/bank/info", {{"symbol", "USD"}});
    // The bank record tells the client that USD needs a voucher, which agrees with the refusals
    // above.
    EXPECT_EQ(bank.at("data").as_object().at("isTransferVoucher").as_string(), "1");
    // No account chosen yet: an empty record, no refusal.
    const auto none = call("user/bank/get", {{"id", ""}});
    EXPECT_EQ(code(none), "0");
    EXPECT_TRUE(none.at("data").as_object().empty());
    const auto records = call("fiat/deposit/list", {{"symbol", "EUR"}, {"page", "1"}, {"pageSize", "20"}});
    const auto& list = records.at("data").as_object().at("financeList").as_array();
    // The size is asserted first because both rows are indexed below. Row 0 has status 0 and can
    // be cancelled, while row 1 cannot.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].as_object().at("status").as_string(), "0");
    EXPECT_EQ(code(call("fiat/cancel_deposit", {{"id", list[0].as_object().at("id")}})), "0");
    EXPECT_NE(code(call("fiat/cancel_deposit", {{"id", list[1].as_object().at("id")}})), "0");
}

// A fiat balance is worth in BTC what the exchange's own market says a
// bitcoin costs in that fiat now, and the total follows it.
TEST_F(FiatRoutes, BalancesAreValuedInBtcAtTheMarketsPrice) {
    using Keelbase::Decimal;
    // The comparison below is exact, so this rounding must match the exchange's own: eight
    // decimals, cut and not rounded up.
    const Keelbase::DecimalRounding cut{8, Keelbase::RoundingMode::Down};
    for (const char* btc : {"43800", "52000"}) {
        SCOPED_TRACE(btc);
        // A deal sets the market price. Running two prices shows that the value follows the
        // market, since a fixed rate could match one of them at most.
        exchange.market().addDeal("btcusdt", "buy", btc, "0.1");
        const auto reply = call("fiat/balance", {});
        ASSERT_EQ(code(reply), "0") << fjson::serialize(reply);
        int priced = 0;
        for (const auto& entry : reply.at("data").at("allCoinMap").as_array()) {
            const auto& coin = entry.as_object();
            const std::string symbol(coin.at("symbol").as_string());
            // A dollar is a dollar; a euro 1 / 0.92 of one, as the rate tables say.
            const char* perUsd = symbol == "USD" ? "1" : symbol == "EUR" ? "0.92" : nullptr;
            // The third currency has no rate here and is passed over.
            if (!perUsd) continue;
            const auto total = Decimal::parse(coin.at("totalBalance").as_string());
            // A zero total would make the comparison below hold at any price.
            ASSERT_GT(total.sign(), 0) << symbol;
            // At 43800 a total of 5000 USD would be 5000 / 43800 = 0.11415525 BTC. For EUR the
            // divisor is 43800 * 0.92 = 40296, the price of a bitcoin in euros.
            EXPECT_EQ(Decimal::parse(coin.at("btcValue").as_string()),
                      total.divide(Decimal::parse(btc).multiply(Decimal::parse(perUsd)), cut))
                << symbol;
            ++priced;
        }
        // Without this count the test would pass even if neither USD nor EUR were in the reply.
        EXPECT_EQ(priced, 2);
    }
}
