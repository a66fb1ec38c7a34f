// The screen audit of one screen (the views a person sees gathered from the
// window's tree, then every rule over them and the screen's pixels) beside
// its floor: that screen laid out and painted whole, as a journey paints the
// picture the audit reads. The program runs as `main` starts it against the
// whole local exchange in this process; each screen is a tab as the demo
// account sees it. The audit knows each text's ink by the paint's drawing
// it once more alone: that paint is timed too, with its inks kept from the
// last paint as a journey keeps them from one look to the next ("warm") and
// with none kept ("cold"); the audit itself with what each ink showed kept
// from the last audit, as a crawl meets most texts again in a screen's next
// state ("warm"), and with none kept ("cold"). Aim: the audit and what the
// recording adds to the paint within 1x the painting. The second reader (an OCR engine over the
// picture alone) is timed apart: a tab read afresh by each model, the
// English one also on the lines a key could be in alone, and read again,
// which finds every line read before.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "platform/text/TextDrawRecorder.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/journeys/InkSeen.hpp"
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

// The screen painted whole at the journeys' scale, into the audit's picture;
// with `texts`, every text it draws is recorded with its ink.
journey::ScreenPicture paint(RunningProgram& p, platform::TextDrawRecorder* texts = nullptr,
                             std::vector<platform::DrawnText>* drawn = nullptr) {
    journey::ScreenPicture picture;
    const auto size = platform::UIScreen::mainScreen().bounds().size;
    picture.scale = RunningProgram::kScale;
    picture.width = static_cast<int>(size.width * picture.scale);
    picture.height = static_cast<int>(size.height * picture.scale);
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    if (texts) texts->start(picture.pixels.data());
    p.host().paint(reinterpret_cast<std::uint8_t*>(picture.pixels.data()), picture.width, picture.height,
                   picture.width * 4, picture.scale);
    if (texts) {
        auto recorded = texts->stop();
        if (drawn) *drawn = std::move(recorded);
    }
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

// Arguments: the tab, and whether the inks of the last paint are kept (1) or none (0).
void PaintRecordingTexts(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const bool warm = state.range(1) != 0;
    state.SetLabel(std::string(kTabNames[slot]) + (warm ? " warm" : " cold"));
    showTab(p, slot);
    platform::TextDrawRecorder kept;
    paint(p, &kept);
    std::size_t texts = 0;
    for (auto _ : state) {
        std::vector<platform::DrawnText> drawn;
        if (warm) {
            paint(p, &kept, &drawn);
        } else {
            platform::TextDrawRecorder fresh;
            paint(p, &fresh, &drawn);
        }
        texts = drawn.size();
        benchmark::DoNotOptimize(texts);
    }
    state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(PaintRecordingTexts)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

// Arguments: the tab, and whether what the inks showed in the last audit is
// kept (1: a state met again, as a crawl meets most texts of one screen in
// its next state) or none (0: every text judged afresh).
void AuditScreen(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const bool warm = state.range(1) != 0;
    state.SetLabel(std::string(kTabNames[slot]) + (warm ? " warm" : " cold"));
    showTab(p, slot);
    // The rules of the views and pixels; the reader is timed below.
    static journey::ScreenAudit rules;
    rules.setReaderReach(journey::ReaderReach::off);
    platform::TextDrawRecorder texts;
    std::vector<platform::DrawnText> drawn;
    const auto picture = paint(p, &texts, &drawn);
    std::size_t faults = 0;
    journey::InkSeen::forgetAll();
    for (auto _ : state) {
        if (!warm) journey::InkSeen::forgetAll();
        auto screen = journey::gatherScreen();
        screen.drawn = drawn;
        faults = rules.run(screen, picture).size();
        benchmark::DoNotOptimize(faults);
    }
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(AuditScreen)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

// Arguments: the tab, the model (0 English, 1 Chinese, 2 English on the
// lines a key could be in, as an English screen is read), and whether the
// lines are read afresh.
void ReadScreen(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const auto model = state.range(1) == 1 ? journey::ReaderModel::chinese : journey::ReaderModel::english;
    const bool keysOnly = state.range(1) == 2;
    const bool afresh = state.range(2) != 0;
    state.SetLabel(std::string(kTabNames[slot]) +
                   (keysOnly ? " eng keys" : model == journey::ReaderModel::english ? " eng" : " chi_sim") +
                   (afresh ? " afresh" : " again"));
    showTab(p, slot);
    const auto picture = paint(p);
    auto& reader = journey::SecondReader::shared();
    const platform::CGRect whole{{0, 0}, {picture.width / picture.scale, picture.height / picture.scale}};
    reader.read(picture, whole, model);  // the engine loaded, outside the timing
    std::size_t lines = 0;
    for (auto _ : state) {
        if (afresh) reader.forgetReadings();
        lines = reader.read(picture, whole, model, keysOnly).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(ReadScreen)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1}})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
