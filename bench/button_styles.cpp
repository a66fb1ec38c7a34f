// Restyling a button: the standard button takes its four state backgrounds
// from the image cache, beside the floor of a plain button given four
// ready-made images. A background drawn afresh (a colour never seen before)
// shows what the cache saves on every restyle.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/views/buttons/EXButton.hpp"

namespace {

using namespace platform;

void RestyleStandardButton(benchmark::State& state) {
    auto button = Tradehall::EXButton::create({0, 0, 160, 44});
    bool up = false;
    for (auto _ : state) {
        button->setSelectStyle(up ? Tradehall::EXButtonStyles::up : Tradehall::EXButtonStyles::down);
        up = !up;
        benchmark::DoNotOptimize(button->backgroundImageForState(UIControlStateNormal));
    }
}

void DrawFreshBackgroundImage(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        // A new colour each time misses the cache.
        auto color = UIColor::colorWithRed((n % 256) / 255.0, ((n / 256) % 256) / 255.0, 0.5);
        ++n;
        benchmark::DoNotOptimize(Tradehall::EXButton::makeBackgroundImage(color, UIColor::clearColor(), 0, 4, 0));
    }
}

void CachedBackgroundImage(benchmark::State& state) {
    auto color = UIColor::colorWithRed(0.2, 0.4, 0.6);
    for (auto _ : state)
        benchmark::DoNotOptimize(Tradehall::EXButton::makeBackgroundImage(color, UIColor::clearColor(), 0, 4, 0));
}

void PlainButtonFourImagesFloor(benchmark::State& state) {
    auto button = UIButton::buttonWithType(UIButtonType::custom);
    button->setFrame({0, 0, 160, 44});
    auto a = UIImage::imageWithColor(UIColor::redColor());
    auto b = UIImage::imageWithColor(UIColor::greenColor());
    bool flip = false;
    for (auto _ : state) {
        const auto& image = flip ? a : b;
        flip = !flip;
        for (unsigned s : {unsigned(UIControlStateNormal), unsigned(UIControlStateHighlighted),
                           unsigned(UIControlStateSelected), unsigned(UIControlStateDisabled)})
            button->setBackgroundImage(image, s);
        benchmark::DoNotOptimize(button->backgroundImageForState(UIControlStateNormal));
    }
}

}  // namespace

BENCHMARK(RestyleStandardButton);
BENCHMARK(DrawFreshBackgroundImage);
BENCHMARK(CachedBackgroundImage);
BENCHMARK(PlainButtonFourImagesFloor);
BENCHMARK_MAIN();
