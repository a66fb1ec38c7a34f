/*
 * Runs EXLeverAccounts against a scripted exchange and compares the pair funds and account totals
 * it hands to its callbacks with the replies the fixture registers. The fixture installs one
 * successful reply per endpoint; the test then goes through a served round and a refused one,
 * where an error code is forced on both paths. Results are copied into locals captured by
 * reference, and the run loop turns until both callbacks have come, so the values are read only
 * after that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/margin/EXLeverAccounts.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// These paths are the keys for registering a reply, forcing a code and finding the last request,
// so all three uses must share the same text.
constexpr const char* kPair = "lever/finance/symbol/balance";
constexpr const char* kAccounts = "lever/finance/balance";

// Every figure of a different value, so a figure read from another field shows.
class LeverAccounts : public nettest::ScriptedExchangeTest {
protected:
    LeverAccounts() : ScriptedExchangeTest("leveraccounts") {}
    void script() override {
        api->add(
            server, kPair,
            [](const ExchangeSim::Request& r) {
                return ExchangeSim::success(boost::json::object{{"symbol", r.textParam("symbol")},
                                                                {"baseCoin", "BTC"},
                                                                {"quoteCoin", "USDT"},
                                                                {"baseCanTransfer", "0.25"},
                                                                {"quoteCanTransfer", "310"},
                                                                {"baseExNormalBalance", "1.5"},
                                                                {"quoteEXNormalBalance", "900"},
                                                                {"baseNormalBalance", "7"},
                                                                {"quoteNormalBalance", "8"}});
            },
            true);
        api->add(
            server, kAccounts,
            [](const ExchangeSim::Request&) {
                return ExchangeSim::success(boost::json::object{
                    {"totalBalance", "7.5"}, {"netAssetBalance", "6.25"}, {"totalBalanceSymbol", "BTC"}});
            },
            true);
    }
};

// What the transfer form and the assets tab read of margin comes from the
// fields of the exchange's reply that carry it; a refusal hands over none.
TEST_F(LeverAccounts, ThePairsFundsAndTheTotalsAreTheRepliesOwnFields) {
    struct Case {
        const char* what;
        bool refused;
    };
    const Case cases[] = {{"served", false}, {"refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The codes must be in place before the fetches below, or the replies registered in
        // script() would answer this round as well.
        if (c.refused) {
            api->forceCode("500", "broken", kPair);
            api->forceCode("500", "broken", kAccounts);
        }
        auto accounts = EXLeverAccounts::create();
        // The outer optional says whether the callback has run, the inner one whether it brought a
        // record. A null pointer stores an engaged outer optional around an empty inner one,
        // because the conditional expression already has the inner optional's type. A refusal
        // therefore still ends the wait, and *funds then reads as false.
        std::optional<std::optional<EXMarginPairFunds>> funds;
        std::optional<std::optional<EXMarginTotals>> totals;
        accounts->fetchPairFunds("BTCUSDT", [&](const EXMarginPairFunds* f) {
            funds = f ? std::optional<EXMarginPairFunds>(*f) : std::nullopt;
        });
        accounts->fetchTotals([&](const EXMarginTotals* t) {
            totals = t ? std::optional<EXMarginTotals>(*t) : std::nullopt;
        });
        // An assertion, because the dereferences below need both outer optionals to be set.
        ASSERT_TRUE(RunLoop::runUntil([&] { return funds && totals; }, testsupport::kWait));
        EXPECT_EQ(api->lastRequest(kPair)->textParam("symbol"), "BTCUSDT");
        if (c.refused) {
            EXPECT_FALSE(*funds);
            EXPECT_FALSE(*totals);
            continue;
        }
        ASSERT_TRUE(*funds);
        const auto& f = **funds;
        EXPECT_EQ(f.baseCoin, "BTC");
        EXPECT_EQ(f.baseCanTransfer, "0.25");
        EXPECT_EQ(f.quoteCanTransfer, "310");
        EXPECT_EQ(f.baseExNormalBalance, "1.5");
        EXPECT_EQ(f.quoteEXNormalBalance, "900");
        ASSERT_TRUE(*totals);
        EXPECT_EQ((*totals)->netAssetBalance, "6.25");
        EXPECT_EQ((*totals)->totalBalance, "7.5");
        EXPECT_EQ((*totals)->totalBalanceSymbol, "BTC");
    }
}

}  // namespace
}  // namespace Tradehall
