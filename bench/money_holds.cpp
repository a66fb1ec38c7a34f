// Opening a screen whose money action's concern has no hold: the assets
// tab's transfer screen, from the tap on "Transfer" to its first picture
// (the host's next turn), while the account's holds are full: 600 other
// screens' actions alive on other concerns, 200 of them held by a request
// out and 200 by an outcome unknown, their holds kept on disk. Beside the
// floor of the same tap while no other action lives and nothing is held
// (`floor_ms`, taken in turn with the path). The program runs as `main`
// starts it, logged in, against the whole local exchange in this process.
// Aim: within 1.1x of the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/RequestError.hpp"
#include "platform/net/NetworkError.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr double kSettle = 0.8;
constexpr int kOthers = 600;

RunningProgram& program() {
    static RunningProgram* running = [] {
        auto* p = new RunningProgram;
        p->logInAsDemo();
        p->touch(*p->tabs()->itemButtons()[4]);
        p->pump(1.5);
        return p;
    }();
    return *running;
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
// moment of the machine; the path is the iteration's time.
void TransferOpensAmongHolds(benchmark::State& state) {
    auto& p = program();
    double floor = 0;
    for (auto _ : state) {
        floor += openTransferAndBack(p, state);
        {
            Crowd crowd;
            state.SetIterationTime(openTransferAndBack(p, state));
        }
        p.pump(0.2);
    }
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(TransferOpensAmongHolds)->Iterations(benchsupport::rounds(25))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
