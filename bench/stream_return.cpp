// The exchange goes away for twenty seconds under the spot trading screen and
// comes back on the same port, its market moved on meanwhile: the time from
// its return to the first live price on the screen (the book drawn from a
// frame of the returned exchange, the outage banner gone), beside the floor
// of the same run: the time a fresh connection to the exchange that never
// left takes to its first live price (the socket opened, the book subscribed
// and its first frame drawn). The program runs as `main` starts it over real
// sockets to the local exchange, on the real clock. Aim: the return within
// three seconds of the clock; "return_s" and "floor_s" are the medians.
// The short outages (0.4, 1 and 3 seconds, the exchange gone while the quick
// retries run) time the same return beside the same floor.
#include <benchmark/benchmark.h>

#include <boost/json/object.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace {

using benchprogram::RunningProgram;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kTradeSlot = 2;

// Every text the labels in `view` show, in drawing order: what a person reads of a book.
std::string returnTexts(const platform::UIView& view) {
    std::string out;
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&view); label && !view.isHidden())
        out += label->text() + "|";
    for (const auto& sub : view.subviews()) out += returnTexts(*sub);
    return out;
}

template <typename T>
std::shared_ptr<T> shownView() {
    std::shared_ptr<T> found;
    for (const auto& window : platform::UIApplication::shared().windows()) {
        std::function<void(const std::shared_ptr<platform::UIView>&)> walk =
            [&](const std::shared_ptr<platform::UIView>& view) {
                if (found || view->isHidden()) return;
                if (auto typed = std::dynamic_pointer_cast<T>(view)) found = typed;
                for (const auto& sub : view->subviews()) walk(sub);
            };
        walk(window);
    }
    return found;
}

struct ReturnScene {
    RunningProgram program{benchprogram::ExchangeRun::inProcess, true};

    ReturnScene() {
        program.touch(*program.tabs()->itemButtons()[kTradeSlot]);
        if (!program.pumpUntil([] { return !book().empty(); }, 15)) throw std::runtime_error("no book showed");
        program.pump(2);
    }

    static std::string book() {
        const auto area = shownView<Tradehall::TradeDepthArea>();
        return area ? returnTexts(*area) : std::string();
    }
    static bool bannerShows() { return shownView<Keelbase::EXEmptyNetworkCell>() != nullptr; }

    // A fresh exchange's walk reads the same at every return: each one comes
    // back with a last price of its own, so only its frames draw the book
    // the wait takes for live.
    void markReturn() {
        const std::string close = std::to_string(41000 + 111 * (++returns_ % 50)) + ".25";
        program.exchange().market().setTickerOverlay(
            [close](const std::string&, boost::json::object& tick) { tick["close"] = close; });
    }

    // Away `outage` seconds of the clock, then back on the same port: the
    // seconds from its return to the first live price, negative when none
    // came within a minute. `bannerShown`: whether the banner was up as it came back.
    double outageOf(double outage, bool* bannerShown = nullptr) {
        const std::string before = book();
        program.stopExchange();
        program.pumpUntil([] { return false; }, outage);
        if (bannerShown) *bannerShown = bannerShows();
        program.startExchangeAgain();
        markReturn();
        program.exchange().market().flood(5);
        return untilLive(before, 60);
    }

    // Seconds from now until the book shows another picture than `before`
    // with no banner over the screen; a negative number when it never does.
    double untilLive(const std::string& before, double bound) {
        const auto start = Clock::now();
        if (!program.pumpUntil([&] { return !bannerShows() && book() != before && !book().empty(); }, bound)) return -1;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    int returns_ = 0;
};

// The floor of one iteration: a fresh connection to the exchange that is
// there, the market moved as the connection is made; negative when no price came.
double freshConnection(ReturnScene& scene) {
    const std::string before = ReturnScene::book();
    Tradehall::EXMarketService::shared()->reconnectToMarketHost();
    scene.program.exchange().market().flood(5);
    return scene.untilLive(before, 15);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

ReturnScene& scene() {
    static ReturnScene* one = new ReturnScene;
    return *one;
}

// What a round of the smoke run does: the floor alone, or nothing.
enum class SmokeRound { floorAlone, none };

// Rounds in turns of the floor and an outage of `outage` seconds (in the
// smoke run as `smoke` says); the medians of the returns and of their
// floors, and their ratio, reported. `bannerAsked`: the banner must say the
// prices are not live by the end of the outage.
void returnsInTurns(benchmark::State& state, double outage, SmokeRound smoke, bool bannerAsked) {
    auto& p = scene().program;
    std::vector<double> returns, floors;
    for (auto _ : state) {
        if (benchsupport::smokeRun() && smoke == SmokeRound::none) {
            state.SetIterationTime(0);
            continue;
        }
        const double floor = freshConnection(scene());
        if (floor < 0) return state.SkipWithError("a fresh connection showed no price");
        floors.push_back(floor);
        p.pump(2);
        if (benchsupport::smokeRun()) {
            state.SetIterationTime(floor);
            continue;
        }
        bool banner = false;
        const double back = scene().outageOf(outage, &banner);
        if (bannerAsked && !banner) return state.SkipWithError("the banner never said the prices are not live");
        if (back < 0) return state.SkipWithError("no live price came back");
        returns.push_back(back);
        state.SetIterationTime(back);
        p.pump(2);
    }
    state.counters["return_s"] = median(returns);
    state.counters["floor_s"] = median(floors);
    state.counters["ratio"] = median(floors) > 0 ? median(returns) / median(floors) : 0;
}

// Away twenty seconds of the clock, the banner up, back a few rounds on. The
// smoke run proves the scene and its floor; the outage is the measured run's.
void BM_ExchangeReturnToFirstLivePriceInTurns(benchmark::State& state) {
    returnsInTurns(state, 20, SmokeRound::floorAlone, true);
}
BENCHMARK(BM_ExchangeReturnToFirstLivePriceInTurns)
    ->Iterations(benchsupport::rounds(3))
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Short outages, the argument in milliseconds: over before the quick retries
// end, or just past them. Every return must come back.
void BM_ExchangeReturnAfterAShortOutage(benchmark::State& state) {
    // The smoke run proves the scene and its floor once, in the benchmark
    // above; the outages are the measured run's.
    returnsInTurns(state, static_cast<double>(state.range(0)) / 1000, SmokeRound::none, false);
}
BENCHMARK(BM_ExchangeReturnAfterAShortOutage)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(benchsupport::rounds(3))
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
