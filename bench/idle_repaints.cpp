// Pictures a minute of the contract and the markets screens left alone with
// live prices, beside the floor measured in the same run: how often the
// screen's own flush rules let changed data reach it. For the contract page
// that is each 1-second tick that has stream frames to apply, plus each
// public-market reply of its 3-second poll that brings new figures (the page
// applies those as they come); for the market list, each 3-second flush that
// has tickers waiting. Aim: no more pictures than that. The program runs as
// `main` starts it, logged in with a contract account, against the whole
// local exchange in this process.
//
//   IDLE_SECONDS (default 20) sets the length of each watch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::size_t kMarkets = 1;
constexpr std::size_t kContracts = 3;

double watchSeconds() {
    const char* text = std::getenv("IDLE_SECONDS");
    return benchsupport::smokeRun() ? 0.5 : text && *text ? std::atof(text) : 20;
}

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->logInAsTrader();
        return p;
    });
}

// Watches the screen of `slot` for `seconds`: the pictures it made and the
// changes its flush rules let through (flush periods with data waiting, and
// data applied as it comes), both per minute.
template <typename Subscribe>
void watch(benchmark::State& state, std::size_t slot, double period, Subscribe subscribe, const char* zone = nullptr) {
    auto& p = program();
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.pump(2);
    if (zone) p.tapText(zone);
    p.pump(3);
    const double seconds = watchSeconds();
    double pictures = 0, periods = 0;
    for (auto _ : state) {
        std::set<long> withData;
        long applied = 0;
        rx::DisposeBag bag;
        const double start = platform::RunLoop::now();
        subscribe(
            bag, [&] { withData.insert(std::lround(std::floor((platform::RunLoop::now() - start) / period))); },
            [&] { ++applied; });
        const auto before = p.pictures();
        p.pump(seconds);
        pictures += static_cast<double>(p.pictures() - before);
        periods += static_cast<double>(withData.size() + applied);
    }
    const double minutes = seconds / 60 * static_cast<double>(state.iterations());
    state.counters["pictures_per_min"] = pictures / minutes;
    state.counters["floor_per_min"] = periods / minutes;
    state.counters["ratio"] = periods > 0 ? pictures / periods : pictures;
}

void ContractScreenIdle(benchmark::State& state) {
    auto& p = program();
    const auto index = p.tabs()->indexOfTab<Swap::EXNewContractVc>();
    auto screen = std::dynamic_pointer_cast<Swap::EXNewContractVc>(p.tabs()->viewControllers()[index.value_or(0)]);
    watch(state, kContracts, 1.0, [screen](rx::DisposeBag& bag, auto arrived, auto applied) {
        auto& data = Swap::EXSwapSocketDataManager::manager();
        data.tickPriceData.subscribe([arrived](const auto&) { arrived(); }).disposed(bag);
        data.depthData.subscribe([arrived](const auto&) { arrived(); }).disposed(bag);
        if (!screen) return;
        auto last = std::make_shared<Swap::SLPublicMarketInfo>();
        screen->vm->wsEventSubject
            .subscribe([applied, last](const Swap::EXContractEvent& event) {
                const auto* info = event.marketInfo();
                if (!info ||
                    (info->tagPrice == last->tagPrice && info->indexPrice == last->indexPrice &&
                     info->currentFundRate == last->currentFundRate && info->nextFundRate == last->nextFundRate))
                    return;
                *last = *info;
                applied();
            })
            .disposed(bag);
    });
}
BENCHMARK(ContractScreenIdle)->Iterations(1)->Unit(benchmark::kSecond);

void MarketsScreenIdle(benchmark::State& state) {
    watch(
        state, kMarkets, 3.0,
        [](rx::DisposeBag& bag, auto arrived, auto) {
            Tradehall::EXMarketService::shared()
                ->onwsEventCallback.subscribe([arrived](const auto&) { arrived(); })
                .disposed(bag);
        },
        "Spot");
}
BENCHMARK(MarketsScreenIdle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
