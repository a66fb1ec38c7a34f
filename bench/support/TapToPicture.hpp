#pragma once

// A tap through the host to the screen's first picture, beside the floor of
// the same screen painted whole once at rest: the two timed in turns within
// one benchmark, so a machine whose speed drifts meets both alike, and their
// medians and ratio reported.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "platform/core/AfterPicture.hpp"

namespace benchprogram {

class TapToPicture {
public:
    using Clock = std::chrono::steady_clock;

    // Taps `view` and runs the host's turns up to the one that paints: the
    // first picture after the tap. False when no turn painted. Out of line
    // so a profiler can be toggled on it.
    [[gnu::noinline]] bool tap(RunningProgram& program, const UIView& view) {
        const auto start = Clock::now();
        bool painted = inputTurn(program, view, start);
        for (int turns = 0; !painted && turns < 100; ++turns) {
            platform::RunLoop::runUntil([] { return false; }, 0.001);
            painted = heldTurn(program, start);
        }
        if (!painted) paths_.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        return painted;
    }

    // Taps `view` and runs the host's turns until one paints with `shown`
    // true: the first picture with what the tap asked for in it (a reply's
    // records). Beside it, from the turn in which `shown` first held (the
    // reply came) to that picture. False when none came within `seconds`.
    // Between turns it sleeps until the reply has run, as a window wakes for
    // work posted to it, not to the end of a fixed slice. Out of line, as
    // `floor` is, so a profiler can be toggled on the timed part.
    [[gnu::noinline]] bool tapUntilShown(RunningProgram& program, const UIView& view,
                                         const std::function<bool()>& shown, double seconds = 10) {
        const auto cpuStart = cpuTimes();
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        std::optional<Clock::time_point> came;
        bool first = true;
        bool touched = false;
        while (Clock::now() < end) {
            const auto turnStarts = Clock::now();
            if (!came && touched && shown()) came = turnStarts;
            const bool painted = touched ? heldTurn(program) : inputTurn(program, view);
            touched = true;
            if (!came && shown()) came = turnStarts;
            if (painted && first) {
                first = false;
                firsts_.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
            if (painted && came) {
                paths_.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                replies_.push_back(std::chrono::duration<double>(Clock::now() - *came).count());
                const auto cpuEnd = cpuTimes();
                otherThreads_.push_back((cpuEnd.process - cpuStart.process) - (cpuEnd.thread - cpuStart.thread));
                return true;
            }
            platform::RunLoop::runUntil([&] { return !came && shown(); }, 0.001);
        }
        return false;
    }

    // The screen in front painted whole, at rest.
    [[gnu::noinline]] void floor(RunningProgram& program) {
        const auto start = Clock::now();
        program.paintAll();
        floors_.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }

    double lastPath() const { return paths_.empty() ? 0 : paths_.back(); }

    // One round: the tap on `view`, the screen `front` finds once `loaded`
    // says so, the floor at rest, then back by its navigation, the screen let
    // go. False (the reason in `state`) when the tap painted nothing or the
    // screen never loaded.
    template <typename Screen>
    bool round(RunningProgram& program, benchmark::State& state, const UIView& view,
                                  const std::function<std::shared_ptr<Screen>()>& front,
                                  const std::function<bool(const Screen&)>& loaded, const char* whatNeverLoaded) {
        if (!tap(program, view)) {
            state.SkipWithError("the tap painted nothing");
            return false;
        }
        std::shared_ptr<Screen> screen;
        if (!program.pumpUntil(
                [&] {
                    screen = front();
                    return screen && loaded(*screen);
                },
                20)) {
            state.SkipWithError(whatNeverLoaded);
            return false;
        }
        // At rest, as long as between two taps.
        program.pump(0.8);
        floor(program);
        state.SetIterationTime(lastPath());
        screen->navigationController()->popViewControllerAnimated(false);
        screen.reset();
        program.pump(0.8);
        return true;
    }

    void report(benchmark::State& state) const {
        const double path = median(paths_), floor = median(floors_);
        state.counters["path_ms"] = path * 1e3;
        state.counters["path_p90_ms"] = quantile(paths_, 0.9) * 1e3;
        state.counters["floor_ms"] = floor * 1e3;
        state.counters["ratio"] = floor > 0 ? path / floor : 0;
        if (!replies_.empty()) {
            state.counters["first_picture_ms"] = median(firsts_) * 1e3;
            state.counters["first_ratio"] = floor > 0 ? median(firsts_) / floor : 0;
            state.counters["reply_to_picture_ms"] = median(replies_) * 1e3;
            state.counters["other_threads_ms"] = median(otherThreads_) * 1e3;
        }
    }

private:
    // The turn that takes the touch, as the window host takes an input: what
    // it asks of the network goes once the turn's picture is out, and live
    // frames and replies that come meanwhile wait for that picture (on one
    // processor the exchange answering would otherwise run inside it). With
    // `start`, the path is taken when the turn paints, before what waited goes.
    bool inputTurn(RunningProgram& program, const UIView& view, std::optional<Clock::time_point> start = {}) {
        const platform::AfterPicture::Hold sends(platform::AfterPicture::Lane::sends);
        const platform::AfterPicture::Hold frames(platform::AfterPicture::Lane::frames);
        const platform::AfterPicture::Hold replies(platform::AfterPicture::Lane::replies);
        program.touch(view);
        return painted(program.turn(), start);
    }
    // A later turn: the host holds the sends over each of its turns.
    bool heldTurn(RunningProgram& program, std::optional<Clock::time_point> start = {}) {
        const platform::AfterPicture::Hold sends(platform::AfterPicture::Lane::sends);
        return painted(program.turn(), start);
    }
    bool painted(bool painted, std::optional<Clock::time_point> start) {
        if (painted && start) paths_.push_back(std::chrono::duration<double>(Clock::now() - *start).count());
        return painted;
    }

    // Processor seconds of the whole process and of this thread. What the
    // other threads spend within a path (the program's network thread, the
    // exchange running in this process) is part of its time on one pinned
    // core, though a phone's exchange runs elsewhere.
    struct CpuTimes {
        double process = 0, thread = 0;
    };
    static CpuTimes cpuTimes() {
        const auto seconds = [](clockid_t clock) {
            timespec t{};
            clock_gettime(clock, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        };
        return {seconds(CLOCK_PROCESS_CPUTIME_ID), seconds(CLOCK_THREAD_CPUTIME_ID)};
    }

    static double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }
    // The value below which the share `q` of the rounds lie (the nearest rank).
    static double quantile(std::vector<double> values, double q) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        const auto rank = static_cast<std::size_t>(q * static_cast<double>(values.size()));
        return values[std::min(rank, values.size() - 1)];
    }

    std::vector<double> paths_, floors_, firsts_, replies_, otherThreads_;
};

}  // namespace benchprogram
