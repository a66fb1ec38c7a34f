// The identity check of a withdrawal without drawing, against the local
// exchange as the demo account: the identity on record, what each reply
// tells the screen, one check at a time, and a lost reply that holds the
// check while the exchange may still carry it out.
#include "tradehall/assets/deposits/EXWithdrawVerifyVm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/assets/DemoExchangeTest.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace withdrawverifyvm {

constexpr const char* kCheck = "security/identity_auth_info_check";
const std::string kName(ExchangeSim::AccountEndpoints::kDemoRealName);
const std::string kIdNumber(ExchangeSim::AccountEndpoints::kDemoIdNumber);

using Kind = EXWithdrawVerifyVm::Verdict::Kind;

class WithdrawVerifyVm : public assetstest::DemoExchangeTest {
protected:
    WithdrawVerifyVm() : DemoExchangeTest("withdrawverifyvm") {}
    void SetUp() override {
        DemoExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        exchange.spot().setBalance(demo, "USDT", "100");
        exchange.wallet().setIdentityCheck(true);
    }
    // A withdrawal to a trusted address of the book, waiting for its check.
    std::string withdrawal() {
        auto& wallet = exchange.wallet();
        const std::string address = "0x5555555555555555555555555555555555555555";
        const auto saved = wallet.saveAddress(demo, {"", "USDT", address, "mine", true});
        ExchangeSim::Wallet::WithdrawalOrder order;
        order.chain = "USDT";
        order.address = address;
        order.addressId = saved;
        order.amount = Keelbase::Decimal::parse("10");
        order.fee = Keelbase::Decimal::parse("5");
        const auto done = wallet.withdraw(token, order);
        EXPECT_EQ(done.refusal, ExchangeSim::Wallet::Refusal::none);
        return done.withdrawal.id;
    }
    ExchangeSim::Wallet::Withdrawal heldAtExchange(const std::string& id) {
        for (const auto& w : exchange.wallet().withdrawals(demo))
            if (w.id == id) return w;
        return {};
    }
    std::shared_ptr<EXWithdrawVerifyVm> open(const std::string& id) {
        auto vm = EXWithdrawVerifyVm::create(id);
        vm->onVerdict = [this](const EXWithdrawVerifyVm::Verdict& v) { verdicts.push_back(v); };
        return vm;
    }
    std::vector<EXWithdrawVerifyVm::Verdict> verdicts;
};

// Each check spends an attempt at the exchange and tells the screen what
// was wrong and how many are left; a refusal spends none and frees the
// check; the third wrong one turns the withdrawal down; a second tap while
// a check is out sends nothing.
TEST_F(WithdrawVerifyVm, EachReplyTellsTheScreenWhatCameOfTheCheck) {
    struct Step {
        const char* what;
        int withdrawal;  // which of the two
        std::string name, idNumber;
        const char* refusal;  // an envelope code the exchange answers with instead
        std::optional<Kind> kind;
        const char* messageKey;
        std::optional<long long> remaining;
        int attempts;
    };
    const std::vector<Step> steps = {
        {"a wrong name", 0, "Wrong Name", kIdNumber, nullptr, Kind::retry, "common_text_verifyAuthNameError", 2, 1},
        {"refused", 0, kName, kIdNumber, "10051", std::nullopt, "", std::nullopt, 1},
        {"a wrong number", 0, kName, "000000", nullptr, Kind::retry, "common_text_verifyAuthIdNumberError", 1, 2},
        {"both right", 0, kName, kIdNumber, nullptr, Kind::passed, "", std::nullopt, 3},
        {"wrong once", 1, "Wrong Name", kIdNumber, nullptr, Kind::retry, "common_text_verifyAuthNameError", 2, 1},
        {"wrong twice", 1, "Wrong Name", kIdNumber, nullptr, Kind::retry, "common_text_verifyAuthNameError", 1, 2},
        {"wrong a third time", 1, kName, "000000", nullptr, Kind::failed, "", std::nullopt, 3},
    };
    const std::vector<std::string> ids = {withdrawal(), withdrawal()};
    const std::vector<std::shared_ptr<EXWithdrawVerifyVm>> vms = {open(ids[0]), open(ids[1])};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        auto& vm = *vms[static_cast<std::size_t>(s.withdrawal)];
        verdicts.clear();
        const auto sent = api->requestCount(kCheck);
        if (s.refusal) exchange.script({.path = kCheck, .code = s.refusal, .msg = "refused"});
        ASSERT_TRUE(vm.check(s.name, s.idNumber));
        EXPECT_TRUE(vm.checking());
        EXPECT_FALSE(vm.check(s.name, s.idNumber)) << "a second tap while the first is out";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm.checking(); }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(api->requestCount(kCheck), sent + 1);
        EXPECT_EQ(api->lastRequest(kCheck)->textParam("withdrawId"), ids[static_cast<std::size_t>(s.withdrawal)]);
        EXPECT_EQ(heldAtExchange(ids[static_cast<std::size_t>(s.withdrawal)]).identityAttempts, s.attempts);
        if (!s.kind) {
            EXPECT_TRUE(verdicts.empty());
            continue;
        }
        ASSERT_EQ(verdicts.size(), 1u);
        EXPECT_EQ(verdicts[0].kind, *s.kind);
        EXPECT_EQ(verdicts[0].messageKey, s.messageKey);
        EXPECT_EQ(verdicts[0].remaining, s.remaining);
        EXPECT_EQ(verdicts[0].told, *s.kind == Kind::retry);
    }
    EXPECT_EQ(heldAtExchange(ids[0]).identityResult, "0");
    EXPECT_EQ(heldAtExchange(ids[1]).identityResult, "3");
}

// The identity on record shows masked; a failed ask keeps the one known.
TEST_F(WithdrawVerifyVm, TheIdentityOnRecordShowsMaskedAndAFailedAskKeepsIt) {
    auto vm = open(withdrawal());
    int heard = 0;
    vm->onIdentity = [&] { ++heard; };
    vm->loadIdentity();
    ASSERT_TRUE(RunLoop::runUntil([&] { return heard == 1; }, testsupport::kWait));
    const auto shown = vm->identity.displayUserName();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.find(kName), std::string::npos);
    EXPECT_EQ(vm->identity.displayIdNumber().find(kIdNumber), std::string::npos);

    exchange.script({.path = "security/get_identity_auth_info", .status = 500});
    vm->loadIdentity();
    ASSERT_TRUE(RunLoop::runUntil([&] { return heard == 2; }, testsupport::kWait));
    EXPECT_EQ(vm->identity.displayUserName(), shown);
}

// A check whose reply never came may have spent an attempt or released the
// money: the screen is told, and no check goes until the balances answered.
TEST_F(WithdrawVerifyVm, ALostReplyHoldsTheCheckUntilTheBalancesHaveAnswered) {
    const auto id = withdrawal();
    auto vm = open(id);
    exchange.script({.path = kCheck, .dropReply = true});
    exchange.script({.path = "finance/v5/account_balance", .delay = 1.0});
    ASSERT_TRUE(vm->check("Wrong Name", kIdNumber));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_outcomeUnknown"});
    EXPECT_EQ(heldAtExchange(id).identityAttempts, 1) << "the exchange counted it";
    EXPECT_FALSE(vm->checking()) << "the button takes the tap, to say so";
    EXPECT_FALSE(vm->check(kName, kIdNumber));
    EXPECT_EQ(ui.toasts.size(), 2u);
    exchange.script({.path = "finance/v5/account_balance", .delay = 0});
    // A check leaves nothing the balances show: held while the exchange may still carry it out.
    ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount("finance/v5/account_balance") > 0; },
                                  testsupport::kWait));
    RunLoop::runFor(5);
    EXPECT_FALSE(vm->check(kName, kIdNumber)) << "freed by the balances as they were";
    EXPECT_NE(std::find(ui.toasts.begin(), ui.toasts.end(), "L:common_tip_outcomeNotYetKnown"), ui.toasts.end());
    RunLoop::advance(Keelbase::MoneyAction::kBound);
    ASSERT_TRUE(RunLoop::runUntil([&] { return vm->check(kName, kIdNumber); }, testsupport::kWait));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !verdicts.empty(); }, testsupport::kWait));
    EXPECT_EQ(verdicts.back().kind, Kind::passed);
    EXPECT_EQ(api->requestCount(kCheck), 2u);
    EXPECT_TRUE(verdicts.size() == 1u) << "the lost reply told nothing";
}

}  // namespace withdrawverifyvm
