#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall::profiletest {

// A view model against the local exchange, logged in with a token it takes
// as the demo account's; no screen.
class ProfileVm : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("profilevm");
        ASSERT_TRUE(exchange.start());
        exchange.api().setValidToken("tok-5");
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-5"), "token"));
    }
    void TearDown() override { exchange.stop(); }

    std::size_t requestsTo(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : exchange.server().router().received())
            if (r.path == "/" + path) ++n;
        return n;
    }
    // Sends `first`, whose reply is held for `seconds`, then `second`, answered at once.
    template <typename First, typename Second>
    void slowThenQuick(const std::string& path, double seconds, First first, Second second) {
        exchange.server().setDelay(seconds, path);
        first();
        // Arrived and held, with the clock still.
        platform::RunLoop::runUntilQuiet(1);
        ASSERT_EQ(exchange.server().heldCount(), 1u);
        exchange.server().setDelay(0, path);
        second();
    }
    // Every reply under way, the slow ones included, has come and gone.
    static void settle(double seconds = 3) { platform::RunLoop::runFor(seconds); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
};

}  // namespace Tradehall::profiletest
