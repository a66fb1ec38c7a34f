// Restyling a button: the standard button takes its four state backgrounds
// from the image cache, beside the floor of a plain button given four
// ready-made images. A background drawn afresh (a colour never seen before,
// in every repetition) beside the floor of its one rounded square drawn by
// the image renderer; the cached one shows what the cache saves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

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

// Colours drawn so far, over every run and repetition of a fresh case: a
// count that started again would meet its own colours in the cache.
std::uint32_t freshColours = 0;

std::shared_ptr<UIColor> colourNeverSeen() {
    const std::uint32_t n = freshColours++;
    return UIColor::colorWithRed((n % 256) / 255.0, ((n / 256) % 256) / 255.0, ((n / 65536) % 256) / 255.0);
}

void DrawFreshBackgroundImage(benchmark::State& state) {
    for (auto _ : state) {
        // A colour never seen before misses the cache.
        auto color = colourNeverSeen();
        benchmark::DoNotOptimize(Tradehall::EXButton::makeBackgroundImage(color, UIColor::clearColor(), 0, 4, 0));
    }
}

// The least a new background can cost: its rounded square (radius 4) filled
// once by the image renderer at the screen's scale.
void FreshRoundedSquareFloor(benchmark::State& state) {
    constexpr CGFloat radius = 4, side = 2 * radius + 1;
    UIGraphicsImageRendererFormat format;
    format.scale = UIScreen::mainScreen().scale();
    const UIGraphicsImageRenderer renderer({side, side}, format);
    for (auto _ : state) {
        auto color = colourNeverSeen();
        benchmark::DoNotOptimize(renderer.image([&](CGContext&) {
            color->setFill();
            UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->fill();
        }));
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
BENCHMARK(FreshRoundedSquareFloor);
BENCHMARK(CachedBackgroundImage);
BENCHMARK(PlainButtonFourImagesFloor);
BENCHMARK_MAIN();
