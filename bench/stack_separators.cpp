// A layout pass of a 20-row list stack: the separator stack view, which
// throws its 19 separators away and builds them again on every pass, beside
// the floor of the plain stack view arranging the same rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "keelbase/ui/base/EXStackView.hpp"
#include "platform/ui/UIStackView.hpp"

namespace {

using namespace platform;

constexpr int kRows = 20;

template <typename Stack>
std::shared_ptr<Stack> makeList() {
    auto stack = std::make_shared<Stack>(CGRect{0, 0, 375, 1000});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(8);
    for (int i = 0; i < kRows; ++i) stack->addArrangedSubview(UIView::create({0, 0, 375, 40}));
    return stack;
}

template <typename Stack>
void LayoutPass(benchmark::State& state) {
    auto parent = UIView::create({0, 0, 375, 1000});
    auto stack = makeList<Stack>();
    parent->addSubview(stack);
    for (auto _ : state) {
        stack->setNeedsLayout();
        stack->layoutIfNeeded();
        benchmark::DoNotOptimize(stack->subviews().size());
    }
}

void SeparatorStackLayout(benchmark::State& state) {
    LayoutPass<Keelbase::EXStackView>(state);
}
void PlainStackLayoutFloor(benchmark::State& state) {
    LayoutPass<UIStackView>(state);
}

}  // namespace

BENCHMARK(SeparatorStackLayout);
BENCHMARK(PlainStackLayoutFloor);
BENCHMARK_MAIN();
