/*
 * Walks one view model through four pairs in a row and checks after each step what was asked, what
 * is shown and how often a value was reported. The steps share the view model, the callback
 * counter and the local exchange's request count, so their order matters: each expected price and
 * total builds on the steps before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/market/PairInfo.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/trade/EXEtfNetValueVm.hpp"

namespace Tradehall {
namespace {

constexpr const char* kNetValue = "etfAct/netValue";

class EtfNetValueVm : public nettest::ScriptedExchangeTest {
protected:
    EtfNetValueVm() : ScriptedExchangeTest("etfnetvaluevm") {}
    static CoinMapEntity pair(const char* base, const char* etf) {
        CoinMapEntity p;
        p.coinName = base;
        p.marketName = "USDT";
        p.etfOpen = etf;
        return p;
    }
};

// A token's pair shows the exchange's net value; a plain pair asks nothing,
// and a refused ask keeps the value last shown.
TEST_F(EtfNetValueVm, ATokensPairShowsTheExchangesNetValue) {
    const auto btc3l = std::string(ExchangeSim::PairInfo::netValue("BTC3L", "USDT")->at("price").as_string());
    const auto eth3s = std::string(ExchangeSim::PairInfo::netValue("ETH3S", "USDT")->at("price").as_string());
    // With equal net values a kept old price would look just like a new one, and the later steps
    // would prove nothing.
    ASSERT_NE(btc3l, eth3s);
    struct Step {
        const char* what;
        CoinMapEntity pair;
        int status;  // 0: the exchange answers as it does
        bool asks;
        std::string shown;
        int values;
    };
    const Step steps[] = {
        {"a token", pair("BTC3L", "1"), 0, true, btc3l, 1},
        {"a plain pair", pair("BTC", "0"), 0, false, btc3l, 1},
        {"another token, refused", pair("ETH3S", "1"), 503, true, btc3l, 1},
        {"that token again", pair("ETH3S", "1"), 0, true, eth3s, 2},
    };
    auto vm = EXEtfNetValueVm::create();
    int values = 0;
    vm->onValue = [&] { ++values; };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // The next step asks for the same token and expects a normal answer, so the forced status
        // must be used up by one request.
        if (s.status) api->forceStatus(s.status, kNetValue);
        const auto sent = api->requestCount(kNetValue);
        EXPECT_EQ(vm->refresh(s.pair), s.asks);
        if (s.asks) {
            ASSERT_TRUE(platform::RunLoop::runUntil([&] { return api->requestCount(kNetValue) == sent + 1; },
                                                    testsupport::kWait));
        }
        // Seeing the request arrive is not enough: its reply still has to land, and a plain pair
        // needs time to show that it sent nothing.
        platform::RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(api->requestCount(kNetValue), sent + (s.asks ? 1 : 0));
        if (s.asks) {
            EXPECT_EQ(api->lastRequest(kNetValue)->textParam("base"), s.pair.coinName);
        }
        EXPECT_EQ(vm->price, s.shown);
        // The count runs over all steps, so the refused ask must leave it at 1 and the retry
        // brings it to 2.
        EXPECT_EQ(values, s.values);
    }
}

}  // namespace
}  // namespace Tradehall
