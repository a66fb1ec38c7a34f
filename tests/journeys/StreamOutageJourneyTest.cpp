#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "tests/journeys/ContractJourney.hpp"

namespace journey {

namespace {

// Whether a text sent on a stream subscribes (not cancels) to a channel naming `part`.
bool outageSubscribes(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(part) != std::string::npos && text.find("\"unsub") == std::string::npos &&
               (text.find("\"sub\"") != std::string::npos || text.find("\"sub_batch\"") != std::string::npos);
    });
}

}  // namespace

// A real outage: the port closes and opens again under both streams.
class StreamOutageJourney : public ContractJourney {
protected:
    StreamOutageJourney() { overTheWire = true; }
    bool bannerShows() const { return onScreen<Keelbase::EXEmptyNetworkCell>() != nullptr; }
};

// The exchange goes away for a while under the spot trading screen: the
// banner says the prices are not live, and once it is back the screen's book
// and tickers are subscribed again by the stream itself.
TEST_F(StreamOutageJourney, SpotTradingBookComesBackAfterAnOutage) {
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return outageSubscribes(exchange().market().receivedTexts(), "_depth_step"); }))
        << screen();

    stopExchange();
    ASSERT_TRUE(waitUntil([&] { return bannerShows(); }, 60)) << screen();
    startExchangeAgain();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto texts = exchange().market().receivedTexts();
            return outageSubscribes(texts, "_depth_step") && outageSubscribes(texts, "_ticker");
        },
        90))
        << screen();
    EXPECT_TRUE(waitUntil([&] { return !bannerShows(); }, 10)) << screen();
}

// The contract stream lives through a long outage: it keeps trying well past
// its seven quick retries with the banner up, and once the exchange is back
// the shown contract's book and ticker are subscribed again.
TEST_F(StreamOutageJourney, ContractStreamKeepsRetryingAndResubscribesAfterAnOutage) {
    openContractsTab();
    ASSERT_TRUE(waitUntil([&] { return outageSubscribes(exchange().contractStream().receivedTexts(), "_depth_step"); }))
        << screen();

    stopExchange();
    // Seven quick retries a second apart, then delays of 2, 4, 8, 16 and 32
    // seconds: well past where the stream used to give up.
    settle(90);
    EXPECT_TRUE(bannerShows()) << screen();
    startExchangeAgain();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto texts = exchange().contractStream().receivedTexts();
            return outageSubscribes(texts, "_depth_step") && outageSubscribes(texts, "_ticker");
        },
        120))
        << screen();
    EXPECT_TRUE(waitUntil([&] { return !bannerShows(); }, 10)) << screen();
}

}  // namespace journey
