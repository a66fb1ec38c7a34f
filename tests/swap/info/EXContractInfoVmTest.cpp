/*
 * Follows a view model that turns the chosen contract into list rows and fetches that contract's
 * margin rate. A test sets a contract and then either lets the replies settle or switches again at
 * once, to see which rate ends up shown. The exchange fixture beneath supplies the requests, and
 * the change callback is only counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXContractInfoVm.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace contractinfovm {

using platform::RunLoop;

constexpr const char* kLadder = "common/get_ladder_info";

class ContractInfoVm : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be looked for
        // here before building on it.
        if (HasFatalFailure()) return;
        vm = Swap::EXContractInfoVm::create();
        vm->onChange = [this] { ++changes; };
    }
    // Waits until no request is outstanding, then lets the loop go quiet so that work queued by
    // the last reply has run too.
    void settle() {
        RunLoop::runUntil([&] { return pending->out == 0; }, testsupport::kWait);
        RunLoop::runUntilQuiet(0.2);
    }
    std::shared_ptr<Swap::EXContractInfoVm> vm;
    int changes = 0;
};

// Each contract shows its own eight rows with its own margin rate; a switch
// before the reply shows only the last contract's rate, and a contract the
// exchange does not know shows no rows at all.
TEST_F(ContractInfoVm, EachContractShowsItsOwnRowsAndRate) {
    vm->setContract(Swap::EXSwapItemModel{3, "SOL-USDT"});
    settle();
    // Both rates are first read from the exchange itself, so the steps below compare with what it
    // serves and not with fixed texts.
    const std::string solRate = vm->marginRateInfo.describe;
    ASSERT_FALSE(solRate.empty());
    vm->setContract(Swap::EXSwapItemModel{1, "BTC-USDT"});
    settle();
    const std::string btcRate = vm->marginRateInfo.describe;
    ASSERT_FALSE(btcRate.empty());

    struct Step {
        const char* what;
        std::int64_t id;
        const char* symbol;
        bool waits;  // the reply lands before the next step
        std::string rate;
        std::size_t rows;
    };
    // The first step does not wait and expects an empty rate: choosing a contract clears the old
    // rate at once. The second then switches back to BTC without having waited for SOL.
    const Step steps[] = {
        {"to SOL, before its reply", 3, "SOL-USDT", false, "", 8},
        {"back to BTC: only its rate lands", 1, "BTC-USDT", true, btcRate, 8},
        {"an unknown contract", 99, "NONE", true, "", 0},
        {"SOL again", 3, "SOL-USDT", true, solRate, 8},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = changes;
        vm->setContract(Swap::EXSwapItemModel{s.id, s.symbol});
        if (s.waits) settle();
        EXPECT_EQ(vm->marginRateInfo.describe, s.rate);
        const auto rows = vm->infoList();
        ASSERT_EQ(rows.size(), s.rows);
        // Row 6 repeats the margin rate. An unknown contract has no rows, so indexing must be
        // skipped for it.
        if (s.rows) {
            EXPECT_EQ(rows[6].name, Swap::EXLanguageTools::getString("cp_contract_info_text11"));
            EXPECT_EQ(rows[6].describe, s.rate);
            EXPECT_EQ(rows[0].describe.empty(), false) << "the contract's name";
        }
        if (s.waits && !s.rate.empty()) {
            EXPECT_GT(changes, before);
        }
    }
    // Two choices before the table and four in it make six, so returning to a contract asks for
    // its rate again.
    EXPECT_GE(api->requestCount(kLadder), 6u);
}

}  // namespace contractinfovm
