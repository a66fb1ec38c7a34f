// Opening a screen whose money action's concern has no hold: the assets
// tab's transfer screen, from the tap on "Transfer" to its first picture
// (the host's next turn), while the account's holds are full: 600 other
// screens' actions alive on other concerns, 200 of them held by a request
// out and 200 by an outcome unknown, their holds kept on disk. Beside the
// floor of the same tap while no other action lives and nothing is held
// (`floor_ms`, taken in turn with the path; both figures and their ratio
// are medians of the rounds, as a round now and then meets a busy machine).
// The program runs as `main`
// starts it, logged in, against the whole local exchange in this process.
// Aim: within 1.1x of the floor.
//
// Beside it, what the hold store itself costs a screen (`ScreenActionsAmong
// KeptHolds`): a screen's money action made on a concern nothing holds, asked
// its state as a screen asks while it lays out, and gone, 5000 times, while
// the account has 5000 holds found again on disk (their screens long gone),
// beside the floor of the same while it has 50: the store's cost must not
// grow with the holds it keeps. (Against none, the floor would meet an empty
// table that is searched without hashing the key.) The screen's open above
// takes milliseconds, which a store slower by a fraction of a microsecond a
// hold does not move past its line; here a lookup that walked the holds, or
// copied one per hold, crosses it many times over. Aim: within 1.1x of the
// floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/MoneyHoldStore.hpp"
#include "keelbase/net/RequestError.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/NetworkError.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr double kSettle = 0.8;
constexpr int kOthers = 600;

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->logInAsDemo();
        p->touch(*p->tabs()->itemButtons()[4]);
        p->pump(1.5);
        return p;
    });
}

// Other screens' actions, on concerns of their own (an order's cancel
// each): a third held by a request out, a third by an outcome unknown, all
// of them kept on disk for the account. Gone, it answers what is out and
// shows each unknown one's order gone, so that no hold outlives the round
// and the floor meets none.
struct Crowd {
    std::vector<std::shared_ptr<Keelbase::MoneyAction>> actions;
    std::vector<rx::SingleObserver<int>> out;
    std::vector<Keelbase::MoneyAction::Answered> refreshes;
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);

    Crowd() {
        const auto& row = Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "cancelOrder");
        for (int i = 0; i < kOthers; ++i) {
            const std::string order = "bench-" + std::to_string(i);
            auto action = Keelbase::MoneyAction::create(
                Keelbase::MoneyConcern::of(row, order),
                [this](Keelbase::MoneyAction::Answered answered) { refreshes.push_back(std::move(answered)); },
                [cancelled = cancelled, order](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
                    if (*cancelled) return Keelbase::MoneyMark{};
                    return Keelbase::MoneyMark{{"order:" + order, "open"}};
                },
                [](const std::string&) {});
            if (i % 3 != 2) {
                (void)action->run<int>(row, rx::Single<int>::create([this](const rx::SingleObserver<int>& o) {
                                           out.push_back(o);
                                           return rx::Disposable();
                                       }),
                                       {}, {});
            }
            actions.push_back(std::move(action));
        }
        const auto lost = Keelbase::RequestError::layer(Keelbase::RequestError::Kind::Transport,
                                                        platform::NetworkErrorCode::NetworkConnectionLost, "lost", "")
                              .wrapped();
        for (std::size_t i = 0; i < out.size(); i += 2) out[i].onFailure(lost);
    }

    ~Crowd() {
        for (std::size_t i = 1; i < out.size(); i += 2) out[i].onSuccess(0);
        *cancelled = true;
        for (auto& answered : refreshes) answered(true);
    }
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of the rounds, path and floor, and their ratio.
void reportMedians(benchmark::State& state, const std::vector<double>& paths, const std::vector<double>& floors) {
    const double path = median(paths), floor = median(floors);
    state.counters["path_ms"] = path * 1000;
    state.counters["floor_ms"] = floor * 1000;
    state.counters["ratio"] = floor > 0 ? path / floor : 0;
}

// The tap on "Transfer" to the screen's first picture, then back to the tab.
double openTransferAndBack(RunningProgram& p, benchmark::State& state) {
    std::shared_ptr<platform::UIView> entry;
    if (!p.pumpUntil([&] { return (entry = p.findText("Transfer")) != nullptr; }, 5)) {
        state.SkipWithError("no Transfer on the assets tab");
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    p.touch(*entry);
    p.turn();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.pump(kSettle);
    p.back();
    p.pump(kSettle);
    return seconds;
}

// Path and floor taken in turn, each round, so that both meet the same
// moment of the machine, which goes first swapped every round so that
// neither always meets the queue just settled; the path is the
// iteration's time.
void TransferOpensAmongHolds(benchmark::State& state) {
    auto& p = program();
    std::vector<double> paths, floors;
    const auto amongCrowd = [&] {
        Crowd crowd;
        return openTransferAndBack(p, state);
    };
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) floors.push_back(openTransferAndBack(p, state));
        paths.push_back(amongCrowd());
        if (!floorFirst) floors.push_back(openTransferAndBack(p, state));
        floorFirst = !floorFirst;
        state.SetIterationTime(paths.back());
        p.pump(0.2);
    }
    reportMedians(state, paths, floors);
}
BENCHMARK(TransferOpensAmongHolds)->Iterations(benchsupport::rounds(25))->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr std::size_t kKeptCrowd = 5000;
constexpr std::size_t kKeptFloor = 50;
constexpr int kScreens = 5000;
// The accounts the holds are kept for.
constexpr const char* kCrowdAccount = "crowd@bench.example";
constexpr const char* kFloorAccount = "floor@bench.example";

// Holds of a kind no list or source of the program reads, so that nothing
// refreshes them while the round runs.
void keep(const RunningProgram& p, const char* account, std::size_t count) {
    const auto& row = Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "quantStopStrategy");
    std::vector<Keelbase::KeptMoneyHold> kept;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string bot = "bench-" + std::to_string(i);
        kept.push_back({Keelbase::MoneyConcern::of(row, bot).key(), row.set, row.name, row.path,
                        Keelbase::MoneyMark{{"bot:" + bot, "running"}}, platform::RunLoop::wallTime()});
    }
    (void)Keelbase::MoneyHoldStore(p.dataDir()).save(account, kept);
}

// Screens' actions made on a concern nothing holds, each asked its state a
// few times, and gone again.
double screensOpenAndGo() {
    const auto& row = Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "financeOtcTransfer");
    int busy = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kScreens; ++i) {
        auto action = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(row), [](Keelbase::MoneyAction::Answered) {},
            [](const Keelbase::MoneyMark*) { return std::optional<Keelbase::MoneyMark>(); },
            [](const std::string&) {});
        for (int ask = 0; ask < 4; ++ask) busy += int(action->busy()) + int(action->sending()) + int(action->outcomeUnknown());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(busy);
    return seconds;
}

void ScreenActionsAmongKeptHolds(benchmark::State& state) {
    auto& p = program();
    keep(p, kCrowdAccount, kKeptCrowd);
    keep(p, kFloorAccount, kKeptFloor);
    auto& holds = Keelbase::MoneyHolds::current();
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    // Found again for each account in turn: none of them said or refreshed
    // before the demo account is back (nothing runs the queue meanwhile).
    const auto among = [&](const char* account, std::size_t count) {
        holds.setAccount(account);
        if (holds.unknown().size() != count) state.SkipWithError("the holds kept were not found again");
        const double seconds = screensOpenAndGo();
        holds.setAccount(demo);
        return seconds;
    };
    std::vector<double> paths, floors;
    // Which goes first swapped every round, as above.
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) floors.push_back(among(kFloorAccount, kKeptFloor));
        paths.push_back(among(kCrowdAccount, kKeptCrowd));
        if (!floorFirst) floors.push_back(among(kFloorAccount, kKeptFloor));
        floorFirst = !floorFirst;
        state.SetIterationTime(paths.back());
    }
    reportMedians(state, paths, floors);
}
BENCHMARK(ScreenActionsAmongKeptHolds)
    ->Iterations(benchsupport::rounds(25))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
