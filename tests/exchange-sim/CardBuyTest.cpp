#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "exchange-sim/cardbuy/CardBuy.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

using ExchangeSim::CardBuy;

TEST(CardBuyModel, QuotesCarryTheirOwnRateAndMoveBetweenRefreshes) {
    CardBuy cardBuy(7);
    const auto first = cardBuy.quote("USD", "USDT", "100", "Bankly,Paywise", 1000);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0].rate, first[1].rate);
    EXPECT_NE(first[0].quoteId, first[1].quoteId);
    bool moved = false;
    for (int i = 0; i < 4 && !moved; ++i) {
        const auto next = cardBuy.quote("USD", "USDT", "100", "Bankly,Paywise", 1030);
        moved = next[0].rate != first[0].rate || next[0].arrivalTime != first[0].arrivalTime;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(cardBuy.quote("USD", "USDT", "100", "Paywise", 1000).size(), 1u);
    EXPECT_TRUE(cardBuy.quote("USD", "XRP", "100", "Bankly", 1000).empty());
}

// A quote's price is what one coin costs in the fiat, fee included: the
// amount paid divided by it is the amount that arrives, and the payment
// records that price.
TEST(CardBuyModel, AQuotesPriceTurnsTheAmountPaidIntoTheAmountReceived) {
    using Keelbase::Decimal;
    CardBuy cardBuy(7);
    for (const auto& [fiat, coin, paid] : {std::tuple{"USD", "USDT", "100"}, std::tuple{"EUR", "BTC", "250"}}) {
        for (const auto& q : cardBuy.quote(fiat, coin, paid, "Bankly,Paywise", 1000)) {
            const auto rate = Decimal::parse(q.rate);
            const auto received =
                Decimal::parse(paid).divide(rate, Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down});
            EXPECT_EQ(q.amount, received.toString()) << fiat << coin << " " << q.name << " at " << q.rate;
            // Dearer than the fee-free price, never cheaper.
            EXPECT_GT(rate, *cardBuy.rate(fiat, coin)) << q.name;
        }
    }
    const auto q = cardBuy.quote("USD", "USDT", "100", "Bankly", 1000).at(0);
    const auto paid = cardBuy.submit("u1", q.quoteId, "100", 1001);
    ASSERT_TRUE(paid.payment);
    EXPECT_EQ(paid.payment->rate, q.rate);
    EXPECT_EQ(paid.payment->amount, q.amount);
}

TEST(CardBuyModel, LimitsAreCheckedInclusiveAndAgainAtSubmit) {
    CardBuy cardBuy(7);
    const auto* usd = cardBuy.fiat("USD");
    ASSERT_NE(usd, nullptr);
    for (const char* in : {"10", "1000", "10.00", "500.5"}) EXPECT_TRUE(CardBuy::withinLimits(*usd, in)) << in;
    for (const char* out : {"9.99", "1000.01", "", "abc", "-20", "0"})
        EXPECT_FALSE(CardBuy::withinLimits(*usd, out)) << out;

    const auto quotes = cardBuy.quote("USD", "USDT", "100", "Bankly", 1000);
    ASSERT_EQ(quotes.size(), 1u);
    // The amount must be the quoted one, not a larger one sent past the screen.
    EXPECT_EQ(cardBuy.submit("u1", quotes[0].quoteId, "5000", 1001).code, CardBuy::kBadAmountCode);
    const auto ok = cardBuy.submit("u1", quotes[0].quoteId, "100", 1001);
    ASSERT_TRUE(ok.payment);
    // A quote pays once.
    EXPECT_EQ(cardBuy.submit("u1", quotes[0].quoteId, "100", 1002).code, CardBuy::kUnknownQuoteCode);
    EXPECT_EQ(cardBuy.submit("u1", "nope", "100", 1002).code, CardBuy::kUnknownQuoteCode);
}

TEST(CardBuyModel, HistoryIsEachUsersOwnNewestFirstInPages) {
    CardBuy cardBuy(3);
    for (int i = 0; i < 25; ++i) {
        const auto q = cardBuy.quote("EUR", "BTC", std::to_string(20 + i), "Bankly", 1000 + i);
        ASSERT_TRUE(cardBuy.submit("u1", q[0].quoteId, std::to_string(20 + i), 1000 + i).payment);
    }
    const auto page1 = cardBuy.history("u1", 1, 20);
    ASSERT_EQ(page1.size(), 20u);
    EXPECT_EQ(page1.front().num, "44");
    const auto page2 = cardBuy.history("u1", 2, 20);
    ASSERT_EQ(page2.size(), 5u);
    EXPECT_EQ(page2.back().num, "20");
    EXPECT_TRUE(cardBuy.history("u2", 1, 20).empty());
    EXPECT_TRUE(cardBuy.history("u1", 0, 20).empty());
}

// A payment is processing until the person pays on the service's page; then
// the coin it bought arrives in their spot account, from outside, and the
// payment is completed. It pays once.
TEST(CardBuyModel, APaymentIsCompletedWhenPaidAndItsCoinArrivesInSpot) {
    using ExchangeSim::AccountKind;
    using ExchangeSim::HouseAccount;
    using Keelbase::Decimal;
    auto ledger = std::make_shared<ExchangeSim::Ledger>();
    CardBuy cardBuy(7, {}, ledger, [&](const std::string& user, const std::string& coin) {
        return ledger->account(user, AccountKind::spot, coin);
    });
    const auto q = cardBuy.quote("USD", "BTC", "500", "Bankly", 1000).at(0);
    const auto submitted = cardBuy.submit("u1", q.quoteId, "500", 1001);
    ASSERT_TRUE(submitted.payment);
    const auto id = submitted.payment->id;
    EXPECT_EQ(cardBuy.history("u1", 1, 20).at(0).state, CardBuy::PaymentState::processing);
    EXPECT_FALSE(ledger->find("u1", AccountKind::spot, "BTC")) << "nothing arrives before the card is charged";

    const auto paid = cardBuy.pay(id);
    ASSERT_TRUE(paid.payment) << paid.msg;
    EXPECT_EQ(cardBuy.history("u1", 1, 20).at(0).state, CardBuy::PaymentState::completed);
    const auto spot = ledger->find("u1", AccountKind::spot, "BTC");
    ASSERT_TRUE(spot);
    EXPECT_EQ(ledger->balance(*spot).available, Decimal::parse(q.amount));
    EXPECT_TRUE(ledger->check().empty());

    EXPECT_EQ(cardBuy.pay(id).code, CardBuy::kUnknownPaymentCode) << "paid twice";
    EXPECT_EQ(ledger->balance(*spot).available, Decimal::parse(q.amount));
    EXPECT_EQ(cardBuy.pay(id + 100).code, CardBuy::kUnknownPaymentCode);
}

// The price of a coin is the market's of the moment, in the fiat; without
// a market price the coin keeps its own.
TEST(CardBuyModel, RatesAreTheMarketsPriceInTheFiat) {
    using Keelbase::Decimal;
    std::optional<Decimal> btc = Decimal::parse("52000");
    CardBuy cardBuy(7, [&](const std::string& coin) { return coin == "BTC" ? btc : std::nullopt; });
    EXPECT_EQ(*cardBuy.rate("USD", "BTC"), Decimal::parse("52000"));
    EXPECT_EQ(*cardBuy.rate("EUR", "BTC"), Decimal::parse("47840"));
    btc = Decimal::parse("43800.5");
    EXPECT_EQ(*cardBuy.rate("USD", "BTC"), Decimal::parse("43800.5"));
    EXPECT_EQ(*cardBuy.rate("USD", "ETH"), Decimal::parse("2300")) << "no market price: its own";
    EXPECT_FALSE(cardBuy.rate("USD", "XRP"));
}
