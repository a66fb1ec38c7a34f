// A 2-second pan at 120 Hz through the gesture lock's grid. Per event, what
// the grid's pan handler does (the hit test of its nine nodes, then the
// selected node's line or the line to the finger) and the redraw of the
// pattern's line layer, beside the floor of a bare point-in-circle test of
// the nine circles and one line stroke. Aim: within 2x the floor. The
// "frameShare" counter is one event's time as a share of an 8.3 ms frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "keelbase/ui/misc/GHGPasswordView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"

namespace {

using platform::CGPoint;
using platform::CGRect;

constexpr int kEvents = 240;  // 2 s at 120 Hz
constexpr double kFrameSeconds = 1.0 / 120;
const CGRect kGrid{0, 0, 255, 255};

void setUpRun() {
    static bool done = [] {
        platform::RunLoop::adoptCurrentThread();
        if (const char* resources = std::getenv("TRADEHALL_RESOURCES")) platform::Bundle::setMainPath(resources);
        return true;
    }();
    (void)done;
}

// The nodes' centres, as the grid places them: fifths of its side.
std::vector<CGPoint> nodeCentres() {
    const double s = kGrid.size.width / 5;
    std::vector<CGPoint> centres;
    for (int i = 0; i < 9; ++i) centres.push_back({2 * s * (i % 3) + s / 2, 2 * s * (i / 3) + s / 2});
    return centres;
}

// The finger's positions: through every node in a snake, evenly over the pan.
std::vector<CGPoint> panPath() {
    const auto c = nodeCentres();
    const std::vector<CGPoint> stops{c[0], c[1], c[2], c[5], c[4], c[3], c[6], c[7], c[8]};
    std::vector<CGPoint> path;
    for (int e = 0; e < kEvents; ++e) {
        const double t = static_cast<double>(e) / (kEvents - 1) * (stops.size() - 1);
        const auto leg = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
        const double f = t - leg;
        path.push_back({stops[leg].x + (stops[leg + 1].x - stops[leg].x) * f,
                        stops[leg].y + (stops[leg + 1].y - stops[leg].y) * f});
    }
    return path;
}

void reportShare(benchmark::State& state) {
    state.counters["frameShare"] = benchmark::Counter(static_cast<double>(state.iterations()) * kEvents * kFrameSeconds,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void GridPanHitTestAndLine(benchmark::State& state) {
    setUpRun();
    auto grid = Keelbase::GHGPasswordView::create(kGrid);
    grid->layoutIfNeeded();
    auto context = platform::CGContext::createBitmap(kGrid.size, 2, false);
    const auto path = panPath();
    for (auto _ : state) {
        for (const CGPoint& point : path) {
            std::shared_ptr<Keelbase::GHGuesturesNodeView> hit;
            for (const auto& node : grid->nodeArray()) {
                if (node->bounds().contains(node->convertPointFromView(point, grid.get()))) {
                    hit = node;
                    break;
                }
            }
            if (!hit || !grid->addSelectedNode(hit)) grid->moveLineWithFingerPosition(point);
            context->clear(kGrid);
            grid->pointLineSLayer()->renderInContext(context);
        }
        grid->clearNodes();
    }
    reportShare(state);
}
BENCHMARK(GridPanHitTestAndLine)->Unit(benchmark::kMicrosecond);

void FloorPointInCircleAndOneStroke(benchmark::State& state) {
    setUpRun();
    auto context = platform::CGContext::createBitmap(kGrid.size, 2, false);
    const auto centres = nodeCentres();
    const double radius = kGrid.size.width / 10;
    const auto path = panPath();
    int hits = 0;
    for (auto _ : state) {
        CGPoint last = path.front();
        for (const CGPoint& point : path) {
            for (const CGPoint& c : centres) {
                const double dx = point.x - c.x, dy = point.y - c.y;
                if (dx * dx + dy * dy <= radius * radius) {
                    ++hits;
                    break;
                }
            }
            context->clear(kGrid);
            context->beginPath();
            context->moveTo(last);
            context->addLineTo(point);
            context->setStrokeColor(platform::UIColor::blackColor());
            context->setLineWidth(1);
            context->strokePath();
            last = point;
        }
    }
    benchmark::DoNotOptimize(hits);
    reportShare(state);
}
BENCHMARK(FloorPointInCircleAndOneStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
