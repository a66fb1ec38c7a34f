/*
 * Runs the funding rate view model against a simulated exchange that serves real requests. Showing
 * a contract sends one history request; its reply fills the list rows and the chart points and
 * raises the history callback. The last shown id changes only when a history arrives, and it
 * decides whether the same contract is asked for again. Tests count requests at the exchange, so
 * they can tell a skipped request from a failed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSwapFundsRateVm.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"

namespace fundsratevm {

using platform::RunLoop;

constexpr const char* kHistory = "common/funding_rate_list";

class FundsRateVm : public testing::Test {
protected:
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.contractApi());
        // The server's address can only be read once the exchange has started, and it must be in
        // place before the view model sends anything.
        Swap::EXSwapPrivateConfig::shared().base_host = exchange.server().httpUrl("/");
        vm = Swap::EXSwapFundsRateVm::create();
        vm->onHistory = [this] { ++histories; };
    }
    void TearDown() override {
        exchange.stop();
        platform::Bundle::setMainPath({});
    }
    std::uint64_t asked() { return api->requestCount(kHistory); }
    // The list and the chart hold the rates in different orders. A multiset ignores the order but
    // still counts repeated rates.
    static std::multiset<std::string> rates(const std::vector<Swap::EXContractInfoDetailCellModel>& rows) {
        std::multiset<std::string> out;
        for (const auto& row : rows) out.insert(row.right);
        return out;
    }

    ExchangeSim::Exchange exchange{{.marketStream = ExchangeSim::kStillStream,
                                    .contractStream = ExchangeSim::kStillStream,
                                    .contractsFollowStream = false}};
    std::shared_ptr<ExchangeSim::ContractApi> api;
    std::shared_ptr<Swap::EXSwapFundsRateVm> vm;
    int histories = 0;
};

// Contract by contract: the shown one is not asked for again, a failed one
// is, and the figures are the exchange's history as per cent, newest first.
TEST_F(FundsRateVm, AContractIsShownOnceItsHistoryCameAndAFailedOneIsAskedAgain) {
    struct Step {
        const char* what;
        std::int64_t id;
        bool changed;  // the hub's contract changed before
        bool sent;
        std::int64_t shown;
        int histories;
    };
    // Contract 999 fails, so the shown id stays 2 and the callback count stays 1. Because 999
    // never became the shown one, asking again sends a second request, while repeating 2 sends
    // none.
    const Step steps[] = {
        {"a contract", 2, true, true, 2, 1},       {"the same again", 2, false, false, 2, 1},
        {"one not served", 999, true, true, 2, 1}, {"asked again after failing", 999, false, true, 2, 1},
        {"another", 3, true, true, 3, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.changed) vm->contractChanged();
        const auto before = asked();
        vm->show(s.id);
        if (s.sent) {
            ASSERT_TRUE(RunLoop::runUntil([&] { return asked() == before + 1; }, testsupport::kWait));
        }
        // Gives the reply time to be handled and, where no request is expected, gives a wrong one
        // time to appear before the count is compared.
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(asked(), before + (s.sent ? 1 : 0));
        if (s.sent) {
            EXPECT_EQ(api->lastRequest(kHistory)->numberParam("contractId", 0), s.id);
        }
        EXPECT_EQ(vm->lastId, s.shown);
        EXPECT_EQ(histories, s.histories);
        // Also holds after the failed steps: a failure leaves the previous contract's rows and
        // points in place.
        ASSERT_EQ(vm->rows.size(), 20u);
        ASSERT_EQ(vm->points.size(), 20u);
        EXPECT_GT(vm->rows.front().left, vm->rows.back().left) << "newest first";
        EXPECT_EQ(rates(vm->rows), rates(vm->points)) << "the chart and the list show the same rates";
    }
}

// A reply for a contract no longer shown is dropped.
TEST_F(FundsRateVm, OnlyTheShownContractsHistoryIsTaken) {
    // Nothing waits between the two calls, so contract 2's history is still on its way when 3
    // takes its place.
    vm->show(2);
    vm->contractChanged();
    vm->show(3);
    ASSERT_TRUE(RunLoop::runUntil([&] { return asked() == 2 && histories == 1; }, testsupport::kWait));
    // One callback has come by now. The extra quiet time lets a late reply for contract 2 arrive,
    // which would raise the count to 2 if it were taken.
    RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(histories, 1);
    EXPECT_EQ(vm->lastId, 3);
}

}  // namespace fundsratevm
