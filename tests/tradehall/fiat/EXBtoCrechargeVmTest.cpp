#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/fiat/EXBtoCrechargeVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The deposit's requests against a local exchange whose company account
// names the currency asked for (GBP answers with EUR's), and whose deposit
// records hold one claim with the voucher "v-kept".
class FiatDepositVm : public nettest::ScriptedExchangeTest {
protected:
    FiatDepositVm() : ScriptedExchangeTest("fiatdepositvm") {}
    void script() override {
        api->add(
            server, "company/bank/info",
            [](const ExchangeSim::Request& r) {
                const std::string symbol = r.textParam("symbol");
                return ExchangeSim::success(
                    boost::json::object{{"symbol", symbol == "GBP" ? "EUR" : symbol}, {"bankName", "bank " + symbol}});
            },
            true);
        api->add(
            server, "fiat/deposit/list",
            [](const ExchangeSim::Request&) {
                boost::json::array list{boost::json::object{{"id", "1"}, {"transferVoucher", "v-kept"}}};
                return ExchangeSim::success(boost::json::object{{"financeList", std::move(list)}, {"count", 1}});
            },
            true);
        api->add(
            server, "fiat/deposit", [](const ExchangeSim::Request&) { return ExchangeSim::success(); }, true);
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        vm->shownSymbol = [this] { return shown; };
        vm->shownVoucher = [this] { return voucher; };
        vm->onBank = [this](const EXCompanyBankInfoModel& bank) { banks.push_back(bank.bankName); };
        vm->onBankFailed = [this] { banks.push_back("failed"); };
        vm->onDeposited = [this] { ++deposited; };
    }
    std::shared_ptr<EXBtoCrechargeVm> vm = EXBtoCrechargeVm::create();
    std::string shown = "USD";
    std::string voucher;
    std::vector<std::string> banks;
    int deposited = 0;
};

TEST_F(FiatDepositVm, OnlyTheLatestCompanyAccountOfItsOwnCurrencyLands) {
    const auto path = "company/bank/info";
    exchange.script({.path = path, .delay = 1.0});
    vm->loadBankInfo();
    shown = "EUR";
    vm->loadBankInfo();
    RunLoop::runFor(3.0);
    EXPECT_EQ(banks, std::vector<std::string>{"bank EUR"}) << "the earlier currency's account came later";

    banks.clear();
    shown = "GBP";
    vm->loadBankInfo();
    RunLoop::runFor(1.0);
    EXPECT_TRUE(banks.empty()) << "an account of another currency was shown";

    // A failure is offered again only for the request still current.
    exchange.script({.path = path, .status = 503, .delay = 1.0});
    shown = "USD";
    vm->loadBankInfo();
    vm->loadBankInfo();
    RunLoop::runFor(3.0);
    EXPECT_EQ(banks, std::vector<std::string>{"bank USD"});
}

// A claim whose reply was lost: held until the first page of records shows
// a record with this claim's voucher, which means it went through. Records
// without it are no evidence while the exchange may still take the claim;
// past that time they mean it was not. With no voucher there is nothing to
// look for: it stays held for the person's own choice.
TEST_F(FiatDepositVm, ALostClaimIsHeldAndTheRecordsSayWhetherItWentThrough) {
    struct Case {
        const char* voucher;
        int deposited;
        bool heldUntilTheBound;
        bool freedAtTheBound;
    };
    for (const Case c : {Case{"v-kept", 1, false, true}, Case{"v-new", 0, true, true}, Case{"", 0, true, false}}) {
        SCOPED_TRACE(c.voucher);
        exchange.resetFaults();
        deposited = 0;
        voucher = c.voucher;
        vm = EXBtoCrechargeVm::create();
        vm->shownVoucher = [this] { return voucher; };
        vm->onDeposited = [this] { ++deposited; };
        const auto sent = api->requestCount("fiat/deposit");
        const auto listed = api->requestCount("fiat/deposit/list");
        exchange.script({.path = "fiat/deposit", .dropReply = true});
        exchange.script({.path = "fiat/deposit/list", .delay = 1.0});
        ASSERT_TRUE(vm->deposit("USD", voucher, "100"));
        ui.toasts.clear();
        ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
        EXPECT_EQ(ui.toasts.front(), "L:common_tip_outcomeUnknown");
        EXPECT_TRUE(vm->busy());
        EXPECT_TRUE(vm->refuseWhileBusy());
        EXPECT_FALSE(vm->deposit("USD", voucher, "100"));
        ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount("fiat/deposit/list") > listed; },
                                      testsupport::kWait));
        RunLoop::runFor(2.0);
        EXPECT_EQ(vm->busy(), c.heldUntilTheBound) << "the records as they were freed it, or its record did not";
        EXPECT_EQ(api->requestCount("fiat/deposit/list") > listed + 1, c.heldUntilTheBound)
            << "held, the records were not asked for again";
        RunLoop::advance(Keelbase::MoneyAction::kBound);
        RunLoop::runFor(Keelbase::MoneyAction::kLongestRetry + 1);
        EXPECT_EQ(vm->busy(), !c.freedAtTheBound);
        EXPECT_EQ(api->requestCount("fiat/deposit"), sent + 1) << "the claim went out twice";
        EXPECT_EQ(api->lastRequest("fiat/deposit/list")->textParam("pageSize"), "20");
        exchange.resetFaults();
        EXPECT_EQ(deposited, c.deposited);
    }
}

}  // namespace
}  // namespace Tradehall
