#include <boost/json/array.hpp>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace journey {

namespace {

constexpr int kFloodRounds = 3000;

// Waits in real time, without running the main queue, as a program whose
// main thread is busy elsewhere would.
bool floodArrived(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return platform::DispatchQueue::waitForBackgroundWork(10);
}

}  // namespace

// Frames read on the network thread while the main thread is held up: over the wire.
class StreamFloodJourney : public ContractJourney {
protected:
    StreamFloodJourney() { overTheWire = true; }
};

// The exchange floods the spot trading screen's book, ticker and deals while
// the main thread is held up: all the frames that came meanwhile leave one
// task of stream work on the main queue and wait within their bounds; then
// the screen shows the latest book and still answers a tap.
TEST_F(StreamFloodJourney, SpotTradingScreenKeepsUpWithAFloodOfFrames) {
    // The exchange's push thread may call the overlay after the test's end.
    auto round = std::make_shared<std::atomic<int>>(0);
    auto counting = std::make_shared<std::atomic<bool>>(false);
    exchange().market().setBookOverlay(
        [round, counting](const std::string& symbol, boost::json::array& asks, boost::json::array&) {
            if (symbol != "btcusdt") return;
            const int n = *counting ? ++*round : round->load();
            asks.insert(asks.begin(), boost::json::array{"9" + std::to_string(1000000 + n) + ".00", "1.0000"});
        });
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return shows("91000000.00", true); })) << screen();
    settle(1);
    auto service = Tradehall::EXMarketService::shared();
    ASSERT_TRUE(service->waitingFrames());
    const std::size_t taken = service->waitingFrames()->taken;
    const std::size_t backlog = platform::RunLoop::pendingCount();

    *counting = true;
    std::thread flood([&] { exchange().market().flood(kFloodRounds); });
    flood.join();
    *counting = false;
    // Each round sends each subscribed channel a frame: at least the book, the ticker and the deals.
    ASSERT_TRUE(floodArrived([&] { return service->waitingFrames()->taken >= taken + 2 * kFloodRounds; }))
        << service->waitingFrames()->taken - taken << " taken";
    const auto waiting = *service->waitingFrames();
    // Other work of the moment (a poll's reply) may come too; without the
    // inbox there was a task per frame.
    EXPECT_LE(platform::RunLoop::pendingCount(), backlog + 3) << "a bounded backlog for all the frames";
    EXPECT_LE(waiting.frames, 1024u);
    // The exchange's own live push goes on after the flood: one of its frames
    // may be on its way through the decoder when the count is read.
    EXPECT_LE(waiting.rawFrames, 1u) << "the decoder keeps up with the flood";
    EXPECT_GE(waiting.replaced, static_cast<std::size_t>(kFloodRounds) - 1) << "books and tickers stood in for";

    const std::string latest = "9" + std::to_string(1000000 + round->load()) + ".00";
    ASSERT_TRUE(showsSoon(latest, 10, true)) << "the latest book:\n" << screen();
    tap("Sell");
    EXPECT_TRUE(showsFieldSoon("Sell price")) << "the screen still answers a tap:\n" << screen();
}

// The same flood on the contract stream under the contracts tab.
TEST_F(StreamFloodJourney, ContractsTabKeepsUpWithAFloodOfFrames) {
    openContractsTab();
    auto manager = Swap::EXSwapSocketManager::shared();
    ASSERT_TRUE(waitUntil([&] { return manager->waitingFrames() && manager->waitingFrames()->taken > 0; })) << screen();
    settle(2);
    const std::size_t taken = manager->waitingFrames()->taken;
    const std::size_t backlog = platform::RunLoop::pendingCount();

    std::thread flood([&] { exchange().contractStream().flood(kFloodRounds); });
    flood.join();
    ASSERT_TRUE(floodArrived([&] { return manager->waitingFrames()->taken >= taken + 2 * kFloodRounds; }));
    const auto waiting = *manager->waitingFrames();
    // Other work of the moment (a poll's reply) may come too; without the
    // inbox there was a task per frame.
    EXPECT_LE(platform::RunLoop::pendingCount(), backlog + 3) << "a bounded backlog for all the frames";
    EXPECT_LE(waiting.frames, 1024u);
    EXPECT_GE(waiting.replaced, static_cast<std::size_t>(kFloodRounds) - 1);

    settle(2);
    tap("Assets");
    EXPECT_TRUE(showsSoon("Welcome back👋", 5)) << "the tab bar still answers:\n" << screen();
}

}  // namespace journey
