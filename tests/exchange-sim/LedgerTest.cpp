#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotLedgerFunds.hpp"
#include "exchange-sim/trade/SpotModel.hpp"

using ExchangeSim::AccountKind;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using ExchangeSim::LedgerError;
using Keelbase::Decimal;

namespace {

Decimal amountOf(const char* text) {
    return Decimal::parse(text);
}

// Alice's accounts and the exchange's, with money paid in from outside.
struct LedgerBooks {
    Ledger ledger;
    Ledger::AccountId spotUsdt = ledger.account("alice", AccountKind::spot, "USDT");
    Ledger::AccountId spotBtc = ledger.account("alice", AccountKind::spot, "BTC");
    Ledger::AccountId contractUsdt = ledger.account("alice", AccountKind::contract, "USDT");
    Ledger::AccountId marginUsdt = ledger.account("alice", AccountKind::margin, "USDT", "btcusdt");
    Ledger::AccountId bobSpotUsdt = ledger.account("bob", AccountKind::spot, "USDT");
    Ledger::AccountId marketUsdt = ledger.house(HouseAccount::market, "USDT");
    Ledger::AccountId marketBtc = ledger.house(HouseAccount::market, "BTC");
    Ledger::AccountId feesBtc = ledger.house(HouseAccount::fees, "BTC");
    Ledger::AccountId feesUsdt = ledger.house(HouseAccount::fees, "USDT");
    Ledger::AccountId insuranceUsdt = ledger.house(HouseAccount::insurance, "USDT");
    Ledger::AccountId depositsUsdt = ledger.house(HouseAccount::deposits, "USDT");

    LedgerBooks() {
        EXPECT_EQ(ledger.transfer(depositsUsdt, spotUsdt, amountOf("1000")), LedgerError::none);
        EXPECT_EQ(ledger.transfer(depositsUsdt, contractUsdt, amountOf("50")), LedgerError::none);
        EXPECT_EQ(ledger.freeze(spotUsdt, amountOf("100")), LedgerError::none);
    }
    // Every account's available and frozen text, by account.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (Ledger::AccountId id = 0; id <= depositsUsdt; ++id) {
            const auto held = ledger.balance(id);
            out[ledger.key(id).text()] = held.available.toString() + "/" + held.frozen.toString();
        }
        return out;
    }
};

TEST(Ledger, MovementsThatBalanceMoveAndAnyOtherIsRefusedWhole) {
    using Part = Ledger::Part;
    using Entries = std::vector<Ledger::Entry>;
    const struct {
        const char* name;
        std::function<Entries(const LedgerBooks&)> entries;
        LedgerError expected;
        // Accounts whose available/frozen parts change, and to what.
        std::map<std::string, std::string> after;
    } cases[] = {
        {"trade with fee: 100 USDT held for 0.002 BTC, 0.1% of it to the fees",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::frozen, amountOf("-100")},
                            {b.marketUsdt, Part::available, amountOf("100")},
                            {b.marketBtc, Part::available, amountOf("-0.002")},
                            {b.spotBtc, Part::available, amountOf("0.001998")},
                            {b.feesBtc, Part::available, amountOf("0.000002")}};
         },
         LedgerError::none,
         {{"alice/spot/USDT", "900/0"},
          {"alice/spot/BTC", "0.001998/0"},
          {"market/house/USDT", "100/0"},
          {"market/house/BTC", "-0.002/0"},
          {"fees/house/BTC", "0.000002/0"}}},
        {"transfer from spot to the contract account",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-30")},
                            {b.contractUsdt, Part::available, amountOf("30")}};
         },
         LedgerError::none,
         {{"alice/spot/USDT", "870/100"}, {"alice/contract/USDT", "80/0"}}},
        {"transfer from spot to a margin pair",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-900")},
                            {b.marginUsdt, Part::available, amountOf("900")}};
         },
         LedgerError::none,
         {{"alice/spot/USDT", "0/100"}, {"alice/margin/USDT/btcusdt", "900/0"}}},
        {"contract funding paid by a long to the market",
         [](const LedgerBooks& b) {
             return Entries{{b.contractUsdt, Part::available, amountOf("-0.027")},
                            {b.marketUsdt, Part::available, amountOf("0.027")}};
         },
         LedgerError::none,
         {{"alice/contract/USDT", "49.973/0"}, {"market/house/USDT", "0.027/0"}}},
        {"liquidation: a loss of 80 on 50 held, the insurance pays the rest",
         [](const LedgerBooks& b) {
             return Entries{{b.contractUsdt, Part::available, amountOf("-50")},
                            {b.insuranceUsdt, Part::available, amountOf("-30")},
                            {b.marketUsdt, Part::available, amountOf("80")}};
         },
         LedgerError::none,
         {{"alice/contract/USDT", "0/0"}, {"insurance/house/USDT", "-30/0"}, {"market/house/USDT", "80/0"}}},
        {"overdraft of what is available: the held 100 does not count",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-900.00000001")},
                            {b.bobSpotUsdt, Part::available, amountOf("900.00000001")}};
         },
         LedgerError::overdraft,
         {}},
        {"overdraft of what is frozen",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::frozen, amountOf("-101")},
                            {b.spotUsdt, Part::available, amountOf("101")}};
         },
         LedgerError::overdraft,
         {}},
        {"more arrives than leaves",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-10")},
                            {b.bobSpotUsdt, Part::available, amountOf("10.5")}};
         },
         LedgerError::unbalanced,
         {}},
        {"a fee that goes nowhere",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::frozen, amountOf("-100")},
                            {b.marketUsdt, Part::available, amountOf("100")},
                            {b.marketBtc, Part::available, amountOf("-0.002")},
                            {b.spotBtc, Part::available, amountOf("0.001998")}};
         },
         LedgerError::unbalanced,
         {}},
        {"one coin out, another in",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-10")},
                            {b.spotBtc, Part::available, amountOf("10")}};
         },
         LedgerError::unbalanced,
         {}},
        {"an amount that is no number",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, Decimal::notANumber()},
                            {b.bobSpotUsdt, Part::available, Decimal::notANumber()}};
         },
         LedgerError::notANumber,
         {}},
        {"an account the ledger never opened",
         [](const LedgerBooks& b) {
             return Entries{{b.spotUsdt, Part::available, amountOf("-1")}, {999, Part::available, amountOf("1")}};
         },
         LedgerError::unknownAccount,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LedgerBooks books;
        auto expected = books.snapshot();
        for (const auto& [account, parts] : c.after) expected[account] = parts;
        EXPECT_EQ(books.ledger.apply(c.entries(books)), c.expected);
        EXPECT_EQ(books.snapshot(), expected);
        EXPECT_EQ(books.ledger.check(), std::vector<std::string>{});
    }
}

TEST(Ledger, TheCheckFindsBooksThatNoLongerAddUpAndKeepsWhatItFoundAfterRequests) {
    LedgerBooks books;
    books.ledger.checkAfter("before checks are on");
    books.ledger.setCheckAfterRequests(true);
    books.ledger.checkAfter("a sound request");
    EXPECT_TRUE(books.ledger.violations().empty());

    // A model that wrote balances past the ledger: 5 made for Bob, 51 lost by Alice, who is now below zero.
    books.ledger.overwriteForTest(books.bobSpotUsdt, {amountOf("5"), Decimal()});
    books.ledger.overwriteForTest(books.contractUsdt, {amountOf("-1"), Decimal()});
    books.ledger.checkAfter("order/create");
    const auto found = books.ledger.violations();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "order/create: alice/contract/USDT below zero: -1 available, 0 frozen");
    EXPECT_EQ(found[1], "order/create: USDT sums to -46, not 0");
}

// The spot model's fills as the ledger sees them.
class SpotLedgerFixture : public ::testing::Test {
protected:
    SpotLedgerFixture() {
        ExchangeSim::PairQuote pair;
        pair.precision = 2;
        pair.volumePrecision = 4;
        pair.base = "BTC";
        pair.quote = "USDT";
        pair.limitPriceMin = "0.01";
        pair.limitVolumeMin = "0.0001";
        pair.marketBuyMin = "5";
        pair.marketSellMin = "0.0001";
        model = std::make_unique<ExchangeSim::SpotModel>(
            std::map<std::string, ExchangeSim::PairQuote>{{"btcusdt", pair}}, funds, [] { return 1; });
    }
    ExchangeSim::SpotModel::Placed place(const std::string& account, const char* side, const char* type,
                                         const char* price, const char* volume) {
        ExchangeSim::SpotModel::NewOrder order;
        order.symbol = "btcusdt";
        order.side = side;
        order.type = type;
        order.price = amountOf(price);
        order.volume = amountOf(volume);
        std::vector<ExchangeSim::SpotModel::Deal> deals;
        return model->place(account, order, {amountOf("100"), amountOf("99")}, deals);
    }
    std::string held(const std::string& user, AccountKind kind, const char* coin) {
        const auto id = ledger->find(user, kind, coin);
        if (!id) return "none";
        const auto balance = ledger->balance(*id);
        return balance.available.toString() + "/" + balance.frozen.toString();
    }

    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    std::shared_ptr<ExchangeSim::SpotLedgerFunds> funds =
        std::make_shared<ExchangeSim::SpotLedgerFunds>(ledger, amountOf("1000"));
    std::unique_ptr<ExchangeSim::SpotModel> model;
};

TEST_F(SpotLedgerFixture, FillsPayTheMarketOrTheOtherAccountAndTheFeeGoesToTheExchange) {
    // Bob's sell rests at 99.5; Alice's buy up to 100 takes it, then the rest at the market's ask.
    ASSERT_EQ(place("bob", "SELL", "1", "99.5", "0.3").refusal, ExchangeSim::SpotModel::Refusal::none);
    EXPECT_EQ(held("bob", AccountKind::spot, "BTC"), "999.7/0.3");
    const auto placed = place("alice", "BUY", "1", "100", "0.5");
    ASSERT_EQ(placed.refusal, ExchangeSim::SpotModel::Refusal::none);
    EXPECT_EQ(placed.order.status, ExchangeSim::SpotModel::Status::filled);
    // 0.3 x 99.5 + 0.2 x 100 = 49.85 spent; 50 held, 0.15 back.
    EXPECT_EQ(held("alice", AccountKind::spot, "USDT"), "950.15/0");
    EXPECT_EQ(held("alice", AccountKind::spot, "BTC"), "1000.4995/0");
    // Bob's 29.85 less its 0.1%.
    EXPECT_EQ(held("bob", AccountKind::spot, "USDT"), "1029.82015/0");
    EXPECT_EQ(held("bob", AccountKind::spot, "BTC"), "999.7/0");
    EXPECT_EQ(held("fees", AccountKind::house, "BTC"), "0.0005/0");
    EXPECT_EQ(held("fees", AccountKind::house, "USDT"), "0.02985/0");
    // Between two users the market only passes the money on; what it gave is the 0.2 it sold.
    EXPECT_EQ(held("market", AccountKind::house, "BTC"), "-0.2/0");
    EXPECT_EQ(held("market", AccountKind::house, "USDT"), "20/0");
    EXPECT_EQ(ledger->check(), std::vector<std::string>{});
}

TEST_F(SpotLedgerFixture, AnOrderBeyondTheMoneyIsRefusedAndACancelGivesAllOfItBack) {
    EXPECT_EQ(place("alice", "BUY", "1", "50", "20.0001").refusal, ExchangeSim::SpotModel::Refusal::insufficient);
    EXPECT_EQ(held("alice", AccountKind::spot, "USDT"), "1000/0");
    const auto resting = place("alice", "BUY", "1", "50", "20");
    ASSERT_EQ(resting.order.status, ExchangeSim::SpotModel::Status::open);
    EXPECT_EQ(held("alice", AccountKind::spot, "USDT"), "0/1000");
    EXPECT_EQ(model->cancel("bob", "btcusdt", resting.order.id), ExchangeSim::SpotModel::Refusal::unknownOrder);
    EXPECT_EQ(model->cancel("alice", "btcusdt", resting.order.id), ExchangeSim::SpotModel::Refusal::none);
    EXPECT_EQ(held("alice", AccountKind::spot, "USDT"), "1000/0");
    EXPECT_EQ(ledger->check(), std::vector<std::string>{});
}

}  // namespace
