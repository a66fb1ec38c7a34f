// The assets' models driven directly, without requests: balances valued in
// BTC, moves between accounts, and the wallet's withdrawals, with what the
// ledger holds after each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace {

using ExchangeSim::AccountKind;
using ExchangeSim::AssetAccount;
using ExchangeSim::HouseAccount;
using ExchangeSim::Wallet;
using Keelbase::Decimal;

Decimal amNumber(const char* text) {
    return Decimal::parse(text);
}

constexpr const char* kAliceGoogle = "246810";

class AssetModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto impl = std::make_shared<ExchangeSim::ContractUserState::Impl>();
        impl->ledger = ledger;
        impl->weak = impl;
        contract = std::make_shared<ExchangeSim::ContractUserState>(impl);
        ExchangeSim::PairQuote btc;
        btc.price = 50000;
        btc.base = "BTC";
        btc.quote = "USDT";
        spot = std::make_shared<ExchangeSim::SpotExchange>(
            std::map<std::string, ExchangeSim::PairQuote>{{"btcusdt", btc}}, nullptr, ledger);
        assets = std::make_shared<ExchangeSim::AssetBalances>(
            std::map<std::string, std::string>{{"BTC", "50000"}, {"USDT", "1"}},
            ExchangeSim::AssetBalances::MarginPairs{{"btcusdt", {"BTC", "USDT"}}}, spot,
            ExchangeSim::balancesOf(contract), nullptr);
        wallet = std::make_shared<Wallet>(
            std::map<std::string, Wallet::Chain>{{"USDT", {"USDT", "USDT", "", false}},
                                                 {"USDTTRC20", {"USDTTRC20", "USDT", "TRC20", false}}},
            assets, journals, [](const std::string&, const Wallet::Codes& codes) {
                // Alice has only an authenticator bound.
                return codes.sms.empty() && codes.email.empty() && codes.google == kAliceGoogle;
            });
    }
    void TearDown() override { EXPECT_EQ(ledger->check(), std::vector<std::string>{}); }

    Decimal held(AccountKind kind, const char* coin, const char* sub = "") {
        const auto id = ledger->find("alice", kind, coin, sub);
        return id ? ledger->balance(*id).total() : Decimal();
    }
    Decimal house(HouseAccount role, const char* coin) { return ledger->balance(ledger->house(role, coin)).available; }

    std::shared_ptr<ExchangeSim::Ledger> ledger = std::make_shared<ExchangeSim::Ledger>();
    std::shared_ptr<ExchangeSim::ContractUserState> contract;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    std::shared_ptr<ExchangeSim::AssetBalances> assets;
    std::shared_ptr<ExchangeSim::Journals> journals = std::make_shared<ExchangeSim::Journals>();
    std::shared_ptr<Wallet> wallet;
};

}  // namespace

TEST_F(AssetModelFixture, EveryAccountIsValuedInBtcAndTheSummaryAddsThemUp) {
    contract->openAccount("alice");
    spot->setBalance("alice", "USDT", "1000");
    spot->setBalance("alice", "BTC", "0.1");
    const auto spotAccount = assets->spot("alice");
    ASSERT_EQ(spotAccount.coins.size(), 2u);
    // The stable coin sorts first, BTC second.
    EXPECT_EQ(spotAccount.coins[1].coin, "USDT");
    EXPECT_EQ(spotAccount.coins[1].sort, 1);
    EXPECT_EQ(spotAccount.coins[0].sort, 2);
    EXPECT_EQ(spotAccount.coins[1].value, amNumber("0.02"));
    EXPECT_EQ(spotAccount.total, amNumber("0.12"));

    // The first read opens the OTC and margin accounts with their starting money, out of the deposits.
    const auto otc = assets->otc("alice");
    ASSERT_EQ(otc.coins.size(), 1u);
    EXPECT_EQ(otc.coins[0].amount, amNumber("2000"));
    EXPECT_EQ(otc.total, amNumber("0.04"));
    const auto margin = assets->margin("alice");
    ASSERT_EQ(margin.pairs.size(), 1u);
    EXPECT_EQ(margin.pairs[0].baseAmount, amNumber("0.5"));
    EXPECT_EQ(margin.pairs[0].quoteAmount, amNumber("2000"));
    EXPECT_EQ(margin.total, amNumber("0.54"));
    // A second read opens nothing again.
    EXPECT_EQ(assets->otc("alice").coins[0].amount, amNumber("2000"));
    EXPECT_EQ(held(AccountKind::otc, "USDT"), amNumber("2000"));

    // The contract accounts start with 10000 USDT and 1 BTC: 1.2 BTC of futures.
    const auto summary = assets->summary("alice");
    EXPECT_EQ(summary.futures, amNumber("1.2"));
    EXPECT_EQ(summary.total, amNumber("0.12").add(amNumber("0.04")).add(amNumber("0.54")).add(amNumber("1.2")));
}

TEST_F(AssetModelFixture, MovesTakeOutOnlyWhatIsThereAndPayInWhatWasTakenOut) {
    spot->setBalance("alice", "USDT", "100");
    const struct {
        const char* what;
        AssetAccount from;
        AssetAccount to;
        const char* coin;
        const char* amount;
        const char* pair;
        bool moved;
    } cases[] = {
        {"spot to OTC", AssetAccount::spot, AssetAccount::otc, "USDT", "40", "", true},
        {"OTC to margin", AssetAccount::otc, AssetAccount::margin, "USDT", "2040", "btcusdt", true},
        {"more than the OTC account holds", AssetAccount::otc, AssetAccount::spot, "USDT", "0.01", "", false},
        {"spot to contract", AssetAccount::spot, AssetAccount::contract, "USDT", "60", "", true},
        {"more than spot holds", AssetAccount::spot, AssetAccount::otc, "USDT", "0.00000001", "", false},
        {"a coin the margin pair does not take", AssetAccount::margin, AssetAccount::spot, "ETH", "1", "btcusdt",
         false},
        {"a pair that is none", AssetAccount::margin, AssetAccount::spot, "USDT", "1", "ethusdt", false},
        {"nothing", AssetAccount::margin, AssetAccount::spot, "USDT", "0", "btcusdt", false},
        {"below zero", AssetAccount::margin, AssetAccount::spot, "USDT", "-1", "btcusdt", false},
        {"no number", AssetAccount::margin, AssetAccount::spot, "USDT", "1e", "btcusdt", false},
        {"to itself", AssetAccount::spot, AssetAccount::spot, "USDT", "1", "", false},
        {"contract back to spot", AssetAccount::contract, AssetAccount::spot, "USDT", "10060", "", true},
        {"past what the contract account holds", AssetAccount::contract, AssetAccount::spot, "USDT", "0.0001", "",
         false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(assets->move("alice", row.from, row.to, row.coin, row.amount, row.pair), row.moved) << row.what;
    EXPECT_EQ(held(AccountKind::spot, "USDT"), amNumber("10060"));
    EXPECT_EQ(held(AccountKind::otc, "USDT"), amNumber("0"));
    EXPECT_EQ(held(AccountKind::margin, "USDT", "btcusdt"), amNumber("4040"));
    EXPECT_EQ(held(AccountKind::contract, "USDT"), amNumber("0"));
    EXPECT_TRUE(Decimal::parse(assets->available("alice", AssetAccount::contract, "USDT")).isZero());
}

TEST_F(AssetModelFixture, AWithdrawalIsRefusedForItsFaultOrTakesAmountAndFeeOutToTheOutside) {
    spot->setBalance("alice", "USDT", "100");
    const std::string address = "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE";
    const Wallet::Codes google{.google = kAliceGoogle};
    const auto order = [&](const char* amount, const char* fee, Wallet::Codes codes = {}) {
        Wallet::WithdrawalOrder out;
        out.chain = "USDTTRC20";
        out.address = address;
        out.amount = Decimal::parseExact(amount);
        out.fee = Decimal::parseExact(fee);
        out.codes = std::move(codes);
        return out;
    };
    const struct {
        const char* what;
        Wallet::WithdrawalOrder order;
        Wallet::Refusal refusal;
    } cases[] = {
        {"a fee other than the chain's", order("10", "0.5", google), Wallet::Refusal::outOfLimits},
        {"no amount", order("", "1", google), Wallet::Refusal::outOfLimits},
        {"nothing", order("0", "1", google), Wallet::Refusal::outOfLimits},
        {"past the maximum", order("10000", "1", google), Wallet::Refusal::outOfLimits},
        {"past the coin's precision", order("10.00001", "1", google), Wallet::Refusal::outOfLimits},
        {"no code", order("10", "1"), Wallet::Refusal::wrongCode},
        {"a wrong code", order("10", "1", {.google = "000000"}), Wallet::Refusal::wrongCode},
        {"more than the spot account holds", order("99.5", "1", google), Wallet::Refusal::insufficient},
        {"just the minimum with the fee", order("0.0001", "1", google), Wallet::Refusal::none},
        {"all that is left", order("97.9999", "1", google), Wallet::Refusal::none},
    };
    for (const auto& row : cases) EXPECT_EQ(wallet->withdraw("alice", row.order).refusal, row.refusal) << row.what;
    auto nowhere = order("1", "1", google);
    nowhere.address = "short";
    EXPECT_EQ(wallet->withdraw("alice", nowhere).refusal, Wallet::Refusal::badAddress);

    // The two that went through left with their fees for the outside, and are in the journal.
    EXPECT_EQ(held(AccountKind::spot, "USDT"), amNumber("0"));
    EXPECT_EQ(house(HouseAccount::withdrawals, "USDT"), amNumber("100"));
    const auto sent = wallet->withdrawals("alice");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().amount, "97.9999");
    EXPECT_EQ(sent.back().fee, "1");
    const auto journal = journals->entries("alice", "withdraw");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().id, sent.back().id);
    EXPECT_EQ(journal.front().amount, "97.9999");
    EXPECT_EQ(journal.front().addressTo, address);
}

TEST_F(AssetModelFixture, ATrustedSavedAddressNeedsNoCodeAndTheIdentityCheckAllowsThreeAttempts) {
    const std::string address = "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE";
    EXPECT_EQ(wallet->addAddress("alice", {"", "USDTTRC20", "short", "x", true}, {.google = kAliceGoogle}),
              Wallet::Refusal::badAddress);
    EXPECT_EQ(wallet->addAddress("alice", {"", "USDTTRC20", address, "x", true}, {}), Wallet::Refusal::wrongCode);
    const auto id = wallet->saveAddress("alice", {"", "USDTTRC20", address, "mine", true});
    EXPECT_EQ(wallet->deleteAddress("bob", id), Wallet::Refusal::unknownAddress);

    wallet->setIdentityCheck(true);
    Wallet::WithdrawalOrder order;
    order.chain = "USDTTRC20";
    order.address = address;
    order.addressId = id;
    order.amount = amNumber("5");
    order.fee = amNumber("1");
    const auto done = wallet->withdraw("alice", order);
    ASSERT_EQ(done.refusal, Wallet::Refusal::none);
    EXPECT_TRUE(done.check.on);
    EXPECT_EQ(held(AccountKind::spot, "USDT"), amNumber("9994"));

    EXPECT_EQ(wallet->checkIdentity("alice", "nope", "", "").refusal, Wallet::Refusal::unknownWithdrawal);
    const std::string wrong[] = {"1", "1", "3", "3"};
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto checked = wallet->checkIdentity("alice", done.withdrawal.id, "someone", "0");
        EXPECT_EQ(checked.result, wrong[attempt]) << attempt;
        EXPECT_EQ(checked.attempts, std::min(attempt + 1, Wallet::kIdentityAttempts)) << attempt;
    }
    EXPECT_EQ(wallet->deleteAddress("alice", id), Wallet::Refusal::none);
    EXPECT_TRUE(wallet->addressBook("alice").empty());
}
