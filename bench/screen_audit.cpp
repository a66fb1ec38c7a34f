// The screen audit of one screen (the views a person sees gathered from the
// window's tree, then every rule over them and the screen's pixels) beside
// its floor: that screen laid out and painted whole, as a journey paints the
// picture the audit reads. The program runs as `main` starts it against the
// whole local exchange in this process; each screen is a tab as the demo
// account sees it. Aim: the audit within 0.5x the painting. The second
// reader (an OCR engine over the picture alone) is timed apart: a tab read
// afresh by each model, and read again, which finds every line read before.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/journeys/ScreenAudit.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::array<const char*, 5> kTabNames{"home", "markets", "trade", "contracts", "assets"};

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->logInAsDemo();
        for (std::size_t slot = 0; slot < kTabNames.size(); ++slot) {
            p->touch(*p->tabs()->itemButtons()[slot]);
            p->pump(1.5);
        }
        return p;
    });
}

void showTab(RunningProgram& p, std::size_t slot) {
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.pump(2);
}

// The screen painted whole at the journeys' scale, into the audit's picture.
journey::ScreenPicture paint(RunningProgram& p) {
    journey::ScreenPicture picture;
    const auto size = platform::UIScreen::mainScreen().bounds().size;
    picture.scale = RunningProgram::kScale;
    picture.width = static_cast<int>(size.width * picture.scale);
    picture.height = static_cast<int>(size.height * picture.scale);
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    p.host().paint(reinterpret_cast<std::uint8_t*>(picture.pixels.data()), picture.width, picture.height,
                   picture.width * 4, picture.scale);
    return picture;
}

void FloorPaintScreen(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kTabNames[slot]);
    showTab(p, slot);
    for (auto _ : state) {
        auto picture = paint(p);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(FloorPaintScreen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void AuditScreen(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kTabNames[slot]);
    showTab(p, slot);
    // The rules of the views and pixels; the reader is timed below.
    static journey::ScreenAudit rules;
    rules.setReaderReach(journey::ReaderReach::off);
    const auto picture = paint(p);
    std::size_t faults = 0;
    for (auto _ : state) {
        const auto screen = journey::gatherScreen();
        faults = rules.run(screen, picture).size();
        benchmark::DoNotOptimize(faults);
    }
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(AuditScreen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Arguments: the tab, the model (0 English, 1 Chinese), and whether the lines are read afresh.
void ReadScreen(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const auto model = state.range(1) == 0 ? journey::ReaderModel::english : journey::ReaderModel::chinese;
    const bool afresh = state.range(2) != 0;
    state.SetLabel(std::string(kTabNames[slot]) + (model == journey::ReaderModel::english ? " eng" : " chi_sim") +
                   (afresh ? " afresh" : " again"));
    showTab(p, slot);
    const auto picture = paint(p);
    auto& reader = journey::SecondReader::shared();
    const platform::CGRect whole{{0, 0}, {picture.width / picture.scale, picture.height / picture.scale}};
    reader.read(picture, whole, model);  // the engine loaded, outside the timing
    std::size_t lines = 0;
    for (auto _ : state) {
        if (afresh) reader.forgetReadings();
        lines = reader.read(picture, whole, model).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(ReadScreen)
    ->ArgsProduct({{0, 1}, {0, 1}, {1}})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
