// Constraint layout of a grid of 125 views held by 500 constraints: an
// incremental re-layout after one constant changes, and a first layout that
// solves everything from scratch, beside the floor of plain arithmetic
// placing the same frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIView.hpp"

namespace {

using namespace platform;

constexpr int kColumns = 5;
constexpr int kViews = 125;  // 4 constraints each: 500
constexpr CGFloat kGap = 4;

struct Grid {
    UIViewPtr root = UIView::create({0, 0, 375, 4000});
    std::vector<UIViewPtr> views;
    NSLayoutConstraintPtr firstWidth;

    explicit Grid(bool laidOut = true) {
        for (int i = 0; i < kViews; ++i) {
            auto v = UIView::create();
            v->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addSubview(v);
            views.push_back(v);
        }
        for (int i = 0; i < kViews; ++i) {
            const auto& v = views[i];
            const int col = i % kColumns;
            std::vector<NSLayoutConstraintPtr> cs;
            // Each row follows the row above; each column its left neighbour.
            cs.push_back(col == 0 ? v->leftAnchor().constraintEqualToAnchor(root->leftAnchor(), kGap)
                                  : v->leftAnchor().constraintEqualToAnchor(views[i - 1]->rightAnchor(), kGap));
            cs.push_back(i < kColumns
                             ? v->topAnchor().constraintEqualToAnchor(root->topAnchor(), kGap)
                             : v->topAnchor().constraintEqualToAnchor(views[i - kColumns]->bottomAnchor(), kGap));
            cs.push_back(i == 0 ? v->widthAnchor().constraintEqualToConstant(60)
                                : v->widthAnchor().constraintEqualToAnchor(views[0]->widthAnchor()));
            cs.push_back(v->heightAnchor().constraintEqualToAnchor(v->widthAnchor(), 0.5));
            if (i == 0) firstWidth = cs[2];
            NSLayoutConstraint::activateConstraints(cs);
        }
        if (laidOut) root->layoutIfNeeded();
    }
};

void IncrementalConstantChange(benchmark::State& state) {
    Grid grid;
    CGFloat w = 60;
    for (auto _ : state) {
        w = w == 60 ? 61 : 60;
        grid.firstWidth->setConstant(w);
        grid.root->layoutIfNeeded();
        benchmark::DoNotOptimize(grid.views.back()->frame());
    }
    state.SetItemsProcessed(state.iterations() * kViews * 4);
}
BENCHMARK(IncrementalConstantChange)->Unit(benchmark::kMicrosecond);

void FromScratchSolve(benchmark::State& state) {
    for (auto _ : state) {
        // Building the views and activating constraints solves nothing; the
        // first layout adds all 500 constraints to a new solver.
        state.PauseTiming();
        auto grid = std::make_unique<Grid>(false);
        state.ResumeTiming();
        grid->root->layoutIfNeeded();
        benchmark::DoNotOptimize(grid->views.back()->frame());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kViews * 4);
}
BENCHMARK(FromScratchSolve)->Unit(benchmark::kMicrosecond);

void FloorPlainArithmetic(benchmark::State& state) {
    Grid grid;
    CGFloat w = 60;
    for (auto _ : state) {
        w = w == 60 ? 61 : 60;
        for (int i = 0; i < kViews; ++i) {
            const int col = i % kColumns, row = i / kColumns;
            const CGFloat h = w * 0.5;
            grid.views[i]->setFrame({kGap + col * (w + kGap), kGap + row * (h + kGap), w, h});
        }
        benchmark::DoNotOptimize(grid.views.back()->frame());
    }
    state.SetItemsProcessed(state.iterations() * kViews * 4);
}
BENCHMARK(FloorPlainArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
