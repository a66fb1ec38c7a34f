#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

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
    // The market moves meanwhile: the exchange comes back a few rounds on,
    // after `returned` (given the fresh exchange) made its own changes, and
    // `price` then shows `expected` too where one is given. The book's and
    // the ticker's first frames come apart: a book already moved says
    // nothing of the ticker shown beside it.
    void outageOf(double seconds, const std::function<ExchangeSim::StreamLayer&()>& stream,
                  const std::function<std::string()>& price, const std::function<void()>& returned = {},
                  const std::string& expected = {}) {
        const std::string frozen = price();
        ASSERT_FALSE(frozen.empty()) << screen();
        stopExchange();
        settle(seconds);
        // A short outage is bridged by the quick retries, with no banner.
        if (seconds >= 10) {
            EXPECT_TRUE(bannerShows()) << screen();
            look();
        }
        startExchangeAgain();
        ASSERT_FALSE(HasFatalFailure());
        if (returned) returned();
        stream().flood(5);
        const double back = platform::RunLoop::now();
        const auto live = [&] {
            const auto texts = stream().receivedTexts();
            return outageSubscribes(texts, "_depth_step") && outageSubscribes(texts, "_ticker") && !bannerShows() &&
                   price() != frozen && !price().empty() &&
                   (expected.empty() || price().find(expected) != std::string::npos);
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

// Outages short and long, one after another on one run under the spot
// trading screen and under the contract screen: every one ends with the
// prices live within 3 seconds of the exchange's return, however far the
// retries had gone when it came back. A fresh exchange's walk reads the same
// at each return: each comes back with a last price of its own, so a book
// still showing the last return's is seen frozen.
TEST_F(StreamOutageJourney, PricesComeBackAfterEveryOutageShortOrLong) {
    const auto within = [](const auto& view) {
        return [view] {
            const auto shown = view();
            return shown ? outageTexts(*shown) : std::string();
        };
    };
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::function<ExchangeSim::StreamLayer&()> stream;
        std::function<std::string()> price;
    };
    const std::vector<Screen> screens{
        {"spot trading", [&] { tap("Trade"); }, [&]() -> ExchangeSim::StreamLayer& { return exchange().market(); },
         within([&] { return onScreen<Tradehall::TradeDepthArea>(); })},
        {"contract", [&] { openContractsTab(); },
         [&]() -> ExchangeSim::StreamLayer& { return exchange().contractStream(); },
         within([&] { return onScreen<Swap::EXSwapMarketPriceView>(); })},
    };
    int outage = 0;
    for (const auto& shown : screens) {
        SCOPED_TRACE(shown.name);
        shown.open();
        ASSERT_TRUE(waitUntil([&] { return !shown.price().empty(); })) << screen();
        for (const double seconds : {0.4, 1.0, 3.0, 20.0, 0.4}) {
            SCOPED_TRACE(std::to_string(seconds) + " s away");
            const std::string close = std::to_string(41000 + 111 * ++outage) + ".5";
            outageOf(seconds, shown.stream, shown.price, [&] {
                const auto mark = [close](const std::string&, boost::json::object& tick) { tick["close"] = close; };
                exchange().market().setTickerOverlay(mark);
                exchange().contractStream().setTickerOverlay(mark);
            }, close);
            EXPECT_NE(shown.price().find(close), std::string::npos) << shown.price();
            settle(2);
        }
    }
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
