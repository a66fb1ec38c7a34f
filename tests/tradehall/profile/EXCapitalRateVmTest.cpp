/*
 * Takes one view model through four changes of the fee switch and compares the answer, the banner,
 * the local setting and the exchange's own record after each. The cases run in order on shared
 * state, so each starts from what the one before left: "0" outlasts the first refusal, becomes
 * "1", outlasts the second refusal and returns to "0".
 */
#include "tradehall/profile/EXCapitalRateVm.hpp"

#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/profile/Profiles.hpp"
#include "tests/tradehall/profile/ProfileVmFixture.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using profiletest::ProfileVm;

using CapitalRateVm = ProfileVm;

// What the exchange answers decides what is kept: an accepted status is the
// local mirror and the banner's, a refused one changes neither.
TEST_F(CapitalRateVm, OnlyAnAcceptedStatusIsKeptLocallyAndInTheBanner) {
    struct Case {
        const char* name;
        bool on;
        std::optional<std::string> refusal;
        bool accepted;
        const char* kept;  // the banner's status and the exchange's after
    };
    const std::vector<Case> cases = {
        {"on, refused", true, "60001", false, "0"},
        {"on, accepted", true, std::nullopt, true, "1"},
        {"off, refused", false, "60001", false, "1"},
        {"off, accepted", false, std::nullopt, true, "0"},
    };
    auto vm = EXCapitalRateVm::create();
    EXHomePageService::personBanner().fee_trade_status = "0";
    for (const auto& c : cases) {
        if (c.refusal) exchange.script({.path = "user/updatePcTradeFeeStatus", .code = *c.refusal, .msg = "Not now"});
        // Stays empty until the callback runs, so a refusal that answers false still ends the
        // wait; a plain bool could not tell that from no answer yet.
        std::optional<bool> answer;
        vm->updateFeeStatus(c.on, [&](bool accepted) { answer = accepted; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return answer.has_value(); }, testsupport::kWait)) << c.name;
        EXPECT_EQ(*answer, c.accepted) << c.name;
        EXPECT_EQ(EXHomePageService::personBanner().fee_trade_status, c.kept) << c.name;
        EXPECT_EQ(isRateSettingOn(), std::string(c.kept) == "1") << c.name;
        EXPECT_EQ(exchange.profiles().feeStatus("tok-5"), c.kept) << c.name;
    }
}

}  // namespace
}  // namespace Tradehall
