/*
 * Drives a FiatDesk over a ledger of its own and checks deposits, withdrawals, fees, bank accounts
 * and record filters. The desk gets the verified name and the time from the fixture, so a test
 * decides who is verified and moves the clock through now. A deposit reaches the balance when it
 * is confirmed, while a withdrawal freezes its amount at once and is then cancelled or confirmed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange-sim/fiat/FiatDesk.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

using ExchangeSim::FiatDesk;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using Keelbase::Decimal;

namespace {

constexpr long long kFiatTestNow = 1766000000000;

class FiatDeskModel : public ::testing::Test {
protected:
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    long long now = kFiatTestNow;
    // Only ann has a verified name; anyone else gets an empty one. The clock reads now through
    // this at each call, so a test can move time after the desk is built. Members are initialised
    // in the order they are declared, so ledger must stay above desk.
    FiatDesk desk{ledger, [](const std::string& account) { return account == "ann" ? "Ann Able" : ""; },
                  [this] { return now; }};

    std::string available(const std::string& symbol) { return desk.available("ann", symbol).toString(); }
    std::string frozen(const std::string& symbol) { return desk.frozen("ann", symbol).toString(); }
    // An empty string means that the request was accepted; otherwise it is the refusal's code.
    std::string refusal(const FiatDesk::Outcome<FiatDesk::Record>& outcome) {
        const auto* r = std::get_if<FiatDesk::Refusal>(&outcome);
        return r ? r->code : std::string();
    }
    FiatDesk::BankAccount addAccount(const std::string& bankNo = "B001") {
        auto added = desk.addBankAccount("ann", {"USD", bankNo, "Dock Street", "6222021001123456", "Ann Able"});
        // std::get throws if the desk refused the account, so a failed setup ends the test here.
        return std::get<FiatDesk::BankAccount>(added);
    }
};

}  // namespace

TEST_F(FiatDeskModel, ANewUserStartsWithSeededDepositsAndTheLimitsOfEachCurrency) {
    const auto balances = desk.balances("ann");
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[0].currency.symbol, "USD");
    EXPECT_EQ(balances[0].normal.toString(), "5000");
    EXPECT_EQ(balances[0].canWithdraw.toString(), "20000");
    // 5000 dollars at 0.000011 bitcoin each make 0.055.
    EXPECT_EQ(balances[0].btcValue.toString(), "0.055");
    EXPECT_EQ(balances[1].normal.toString(), "120");
    EXPECT_EQ(balances[2].normal.toString(), "0");
    const auto deposits = desk.records("ann", FiatDesk::Kind::deposit, "USD");
    ASSERT_EQ(deposits.size(), 2u);
    EXPECT_EQ(deposits[0].amount.toString(), "3000");  // newest first
    EXPECT_TRUE(ledger->check().empty());
}

TEST_F(FiatDeskModel, ADepositWaitsUntilConfirmedAndOnlyAWaitingOneCancels) {
    // The dollar minimum lies between these tries: 99.99 is refused for its amount, while 100 gets
    // as far as the voucher check.
    EXPECT_EQ(refusal(desk.deposit("ann", "USD", "99.99", "https://static.trovane.example/v.jpg")), FiatDesk::kLimit);
    EXPECT_EQ(refusal(desk.deposit("ann", "USD", "100", "")), FiatDesk::kVoucher);
    EXPECT_EQ(refusal(desk.deposit("ann", "USD", "abc", "v")), FiatDesk::kMissing);
    EXPECT_EQ(refusal(desk.deposit("ann", "GBP", "100", "v")), FiatDesk::kUnknown);
    // The euro account takes deposits without a voucher.
    EXPECT_EQ(refusal(desk.deposit("ann", "EUR", "50", "")), "");
    auto first = std::get<FiatDesk::Record>(desk.deposit("ann", "USD", "100", "https://static.trovane.example/v.jpg"));
    EXPECT_EQ(first.status, "0");
    // A waiting deposit does not count yet: the balance stays at the seeded 5000.
    EXPECT_EQ(available("USD"), "5000");
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Done>(desk.cancel("ann", FiatDesk::Kind::deposit, first.id)));
    // Once cancelled, the deposit can be neither confirmed nor cancelled again; a late
    // confirmation would credit money for a request that was withdrawn.
    EXPECT_FALSE(std::holds_alternative<FiatDesk::Done>(desk.confirm(first.id)));
    EXPECT_FALSE(std::holds_alternative<FiatDesk::Done>(desk.cancel("ann", FiatDesk::Kind::deposit, first.id)));
    auto second = std::get<FiatDesk::Record>(desk.deposit("ann", "USD", "250.5", "https://static.trovane.example/v.jpg"));
    // A withdrawal cancel does not reach a deposit.
    EXPECT_FALSE(std::holds_alternative<FiatDesk::Done>(desk.cancel("ann", FiatDesk::Kind::withdraw, second.id)));
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Done>(desk.confirm(second.id)));
    EXPECT_EQ(available("USD"), "5250.5");
    EXPECT_EQ(desk.records("ann", FiatDesk::Kind::deposit, "USD")[0].status, "1");
    EXPECT_TRUE(ledger->check().empty());
}

TEST_F(FiatDeskModel, AWithdrawalChecksItsLimitsFeeAndBalanceThenFreezesUntilTheBankAnswers) {
    const auto percent = addAccount("B001");  // 0.5 %
    const auto fixed = addAccount("B002");    // 5 fixed
    struct Case {
        std::string account;
        const char* amount;
        std::string code;
    };
    // 50000.01 is beyond both the limit and the balance and answers kLimit, so the limit is judged
    // first. 5000.01 passes the limits and fails only against the 5000 available.
    const Case cases[] = {
        {percent.id, "99.99", FiatDesk::kLimit},   {percent.id, "50000.01", FiatDesk::kLimit},
        {percent.id, "0", FiatDesk::kMissing},     {"nope", "100", FiatDesk::kUnknown},
        {percent.id, "5000.01", FiatDesk::kBalance},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(desk.withdraw("ann", "USD", c.account, c.amount)), c.code) << c.amount;
    EXPECT_EQ(refusal(desk.withdraw("ann", "EUR", percent.id, "100")), FiatDesk::kClosed);
    // The fee comes out of the amount, not on top of it: 1001 is frozen, 5 is the fee and 996 is
    // settled. Available falls to 5000 - 1001 = 3999 and the day's allowance to 20000 - 1001 =
    // 18999. Cancelling gives both back.
    auto w = std::get<FiatDesk::Record>(desk.withdraw("ann", "USD", percent.id, "1001"));
    EXPECT_EQ(w.fee.toString(), "5");  // 5.005 cut to 2 places
    EXPECT_EQ(w.settled().toString(), "996");
    EXPECT_EQ(available("USD"), "3999");
    EXPECT_EQ(frozen("USD"), "1001");
    EXPECT_EQ(desk.balances("ann")[0].canWithdraw.toString(), "18999");
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Done>(desk.cancel("ann", FiatDesk::Kind::withdraw, w.id)));
    EXPECT_EQ(available("USD"), "5000");
    EXPECT_EQ(desk.balances("ann")[0].canWithdraw.toString(), "20000");
    // The fixed fee of 5 is contained in the 200, so confirming lowers the balance to 4800. The
    // fees account then holds exactly 5, which shows that the cancelled withdrawal left no fee
    // behind.
    auto paid = std::get<FiatDesk::Record>(desk.withdraw("ann", "USD", fixed.id, "200"));
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Done>(desk.confirm(paid.id)));
    EXPECT_EQ(available("USD"), "4800");
    EXPECT_EQ(frozen("USD"), "0");
    EXPECT_EQ(ledger->balance(ledger->house(HouseAccount::fees, "USD")).available.toString(), "5");
    EXPECT_TRUE(ledger->check().empty());
    // Tomorrow the allowance is whole again.
    now += 24LL * 3600 * 1000;
    EXPECT_EQ(desk.balances("ann")[0].canWithdraw.toString(), "20000");
}

TEST(FiatDeskFee, APercentageIsCutToThePrecisionAndAFixedFeeStays) {
    struct Case {
        const char* feeType;
        const char* fee;
        const char* amount;
        int precision;
        const char* expected;
    };
    // Type 1 is a percentage and the other types here, the empty one included, are fixed. Cutting
    // is not rounding: 1 % of 99.99 is 0.9999 and becomes 0.99. A fixed fee stays 5 even on an
    // amount of 3, and a percentage that is not a number gives 0.
    const Case cases[] = {{"1", "0.5", "1001", 2, "5"},     {"1", "0.5", "1001", 3, "5.005"},
                          {"1", "1", "99.99", 2, "0.99"},   {"2", "5", "3", 2, "5"},
                          {"", "5", "100", 2, "5"},         {"1", "abc", "100", 2, "0"}};
    for (const auto& c : cases) {
        FiatDesk::BankAccount bank;
        bank.feeType = c.feeType;
        bank.fee = c.fee;
        EXPECT_EQ(FiatDesk::feeOf(bank, Decimal::parse(c.amount), c.precision).toString(), c.expected) << c.fee;
    }
}

TEST_F(FiatDeskModel, BankAccountsTakeTheBankByItsNumberAndOnlyTheVerifiedName) {
    const FiatDesk::NewAccount good{"USD", "B002", "Dock Street", "6222021001123456", "Ann Able"};
    auto wrongName = good;
    wrongName.name = "Someone Else";
    auto wrongBank = good;
    wrongBank.bankNo = "2";  // the bank's id, not its number
    auto noCard = good;
    noCard.cardNo.clear();
    // Each of the three spoils one field of a good request, so a refusal can only come from that
    // field.
    for (const auto& fields : {wrongName, wrongBank, noCard})
        EXPECT_TRUE(std::holds_alternative<FiatDesk::Refusal>(desk.addBankAccount("ann", fields)));
    // bob has no verified name, so the same fields that ann may use are refused for him.
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Refusal>(desk.addBankAccount("bob", good)));
    const auto added = std::get<FiatDesk::BankAccount>(desk.addBankAccount("ann", good));
    EXPECT_EQ(added.bankName, "Northgate Trust");
    EXPECT_EQ(added.feeType, "2");
    auto edited = good;
    // Moving to another bank number must also change the bank name, which the desk looks up
    // itself.
    edited.bankNo = "B001";
    edited.cardNo = "999888777";
    const auto changed = std::get<FiatDesk::BankAccount>(desk.editBankAccount("ann", added.id, edited));
    EXPECT_EQ(changed.bankName, "Harbour Savings Bank");
    // Read back by the old id, to show that the edit was stored and did not make a second account.
    EXPECT_EQ(desk.bankAccount("ann", added.id)->cardNo, "999888777");
    EXPECT_TRUE(desk.bankAccounts("ann", "EUR").empty());
    EXPECT_EQ(desk.bankAccounts("ann", "USD").size(), 1u);
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Done>(desk.deleteBankAccount("ann", added.id)));
    EXPECT_FALSE(desk.bankAccount("ann", added.id));
    EXPECT_TRUE(std::holds_alternative<FiatDesk::Refusal>(desk.deleteBankAccount("ann", added.id)));
}

TEST_F(FiatDeskModel, RecordsFilterByTimeNewestFirst) {
    (void)desk.deposit("ann", "EUR", "60", "");
    // A second apart, the two deposits can be told from each other by time; with the seeded euro
    // deposit they make three.
    now += 1000;
    (void)desk.deposit("ann", "EUR", "70", "");
    const auto all = desk.records("ann", FiatDesk::Kind::deposit, "EUR");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].amount.toString(), "70");
    // Both ends of the range are included: the deposits lie exactly on its first and its last
    // millisecond.
    const auto recent = desk.records("ann", FiatDesk::Kind::deposit, "EUR", kFiatTestNow, kFiatTestNow + 1000);
    EXPECT_EQ(recent.size(), 2u);
    // An empty start leaves the range open, and an end one millisecond before the first new
    // deposit leaves only the seeded one.
    EXPECT_EQ(desk.records("ann", FiatDesk::Kind::deposit, "EUR", {}, kFiatTestNow - 1).size(), 1u);
    EXPECT_TRUE(desk.records("ann", FiatDesk::Kind::withdraw, "").empty());
}
