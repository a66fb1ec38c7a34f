#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace journey {

namespace {

// Every text the labels in `view` show, in drawing order: what a person
// reads of a book.
std::string outageTexts(const platform::UIView& view) {
    std::string out;
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&view); label && !view.isHidden())
        out += label->text() + "|";
    for (const auto& sub : view.subviews()) out += outageTexts(*sub);
    return out;
}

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
    // The exchange away for `seconds` of the clock, the banner up meanwhile,
    // then back on the same port. Once it is back the stream subscribes
    // again to what `subscribes` names, the banner goes and `price` shows
    // another figure than when it stopped, each within 3 seconds of its
    // return, as soon as a retry finds it answering again.
    // The market moves meanwhile: the exchange comes back a few rounds on.
    void outageOf(double seconds, const std::function<ExchangeSim::StreamLayer&()>& stream,
                  const std::function<std::string()>& price) {
        const std::string frozen = price();
        ASSERT_FALSE(frozen.empty()) << screen();
        stopExchange();
        settle(seconds);
        EXPECT_TRUE(bannerShows()) << screen();
        look();
        startExchangeAgain();
        ASSERT_FALSE(HasFatalFailure());
        stream().flood(5);
        const double back = platform::RunLoop::now();
        const auto live = [&] {
            const auto texts = stream().receivedTexts();
            return outageSubscribes(texts, "_depth_step") && outageSubscribes(texts, "_ticker") && !bannerShows() &&
                   price() != frozen && !price().empty();
        };
        EXPECT_TRUE(waitUntil(live, 3)) << "still frozen at " << price() << " " << platform::RunLoop::now() - back
                                        << " s after the exchange came back:\n"
                                        << screen();
    }
};

// The exchange goes away for 20 seconds under the spot trading screen: the
// banner says the prices are not live, and within 3 seconds of its return
// the screen's book and ticker are subscribed again and its price moves.
TEST_F(StreamOutageJourney, SpotTradingPricesComeBackWithinSecondsOfTheExchange) {
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return outageSubscribes(exchange().market().receivedTexts(), "_depth_step"); }))
        << screen();
    const auto price = [&] {
        const auto book = onScreen<Tradehall::TradeDepthArea>();
        return book ? outageTexts(*book) : std::string();
    };
    ASSERT_TRUE(waitUntil([&] { return !price().empty(); })) << screen();
    outageOf(
        20, [&]() -> ExchangeSim::StreamLayer& { return exchange().market(); }, price);
}

// The contract stream lives through a long outage, well past its seven
// quick retries, with the banner up; the shown contract's book and ticker
// come back as quickly once the exchange does.
TEST_F(StreamOutageJourney, ContractPricesComeBackWithinSecondsOfTheExchangeAfterALongOutage) {
    openContractsTab();
    ASSERT_TRUE(waitUntil([&] { return outageSubscribes(exchange().contractStream().receivedTexts(), "_depth_step"); }))
        << screen();
    const auto price = [&] {
        const auto book = onScreen<Swap::EXSwapMarketPriceView>();
        return book ? outageTexts(*book) : std::string();
    };
    ASSERT_TRUE(waitUntil([&] { return !price().empty(); })) << screen();
    outageOf(
        90, [&]() -> ExchangeSim::StreamLayer& { return exchange().contractStream(); }, price);
}

}  // namespace journey
