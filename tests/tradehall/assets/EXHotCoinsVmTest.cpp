#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/assets/HotCoins.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/assets/EXHotCoinsVm.hpp"

namespace Tradehall {
namespace {

constexpr const char* kHot = "common/hot_coin";

class HotCoinsVm : public nettest::ScriptedExchangeTest {
protected:
    HotCoinsVm() : ScriptedExchangeTest("hotcoinsvm") {}
};

// The pickers head with the coins the exchange names, in its order, a name
// for each; a refused list leaves none and tells nothing came.
TEST_F(HotCoinsVm, ThePopularCoinsAreTheExchangesInItsOrder) {
    struct Case {
        const char* what;
        int status;  // 0: the exchange answers as it does
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"served", 0, {"BTC", "ETH", "USDT"}},
        {"refused", 503, {}},
    };
    ASSERT_STREQ(ExchangeSim::HotCoins::kHotCoins, "BTC,ETH,USDT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.status) api->forceStatus(c.status, kHot);
        auto vm = EXHotCoinsVm::create();
        int loaded = 0;
        vm->onLoaded = [&] { ++loaded; };
        const auto sent = api->requestCount(kHot);
        vm->load();
        ASSERT_TRUE(
            platform::RunLoop::runUntil([&] { return api->requestCount(kHot) == sent + 1; }, testsupport::kWait));
        platform::RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(loaded, c.status ? 0 : 1);
        EXPECT_EQ(vm->codes, c.codes);
        EXPECT_EQ(vm->names.size(), c.codes.size());
    }
}

}  // namespace
}  // namespace Tradehall
