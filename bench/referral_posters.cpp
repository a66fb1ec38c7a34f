// The referral pages' two costs. Saving an invitation poster: the 495 x 897
// card with its QR code captured as the sheet captures it and encoded as the
// PNG the album takes, at 1x and 3x, beside the floor of a Cairo surface of
// the same pixels filled and written as PNG; peak heap (Cairo's included) is
// counted by the allocator wrappers of bench/support/HeapHooks.cpp. And the
// rebate range over 100 agent levels beside the floor of finding the lowest
// and highest of the same ratios already parsed as decimals, and beside the
// floor of the same work from the texts the reply holds: each read as a
// double, the extremes found and written as percents by moving the point.
// Aim: each path within 2x of its floor (the range against the floor that
// reads the texts, as the path must).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/PeakHeap.hpp"
#include "bench/support/PlainPng.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"
#include "tradehall/rewards/referral/EXInvitationPosterView.hpp"

namespace {

using benchheap::PeakScope;

constexpr int kPosterWidth = 495;
constexpr int kPosterHeight = 897;

void FloorPosterCairoFillAndPng(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    double peak = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        PeakScope scope;
        bytes = benchpng::whitePng(kPosterWidth * scale, kPosterHeight * scale).size();
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(FloorPosterCairoFillAndPng)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The saved card as the sheet makes it: picture, QR code of the link, account
// and tip, laid out at the poster's size; each round captures it through the
// sheet's own snapshot (its delay passed on the virtual clock) and encodes it.
void SaveInvitationPosterToPng(benchmark::State& state) {
    const auto scale = static_cast<double>(state.range(0));
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useVirtualClock(0);
    platform::UIScreen::mainScreen().setScale(scale);
    auto user = Tradehall::UserInfoEntity::sharedInstance();
    user->inviteUrl = "https://www.trovane.example/register?inviteCode=TV10001";
    user->userAccount = "de***@trovane.example";
    auto card = Tradehall::EXInvitationPosterDetailView::create({0, 0, kPosterWidth, kPosterHeight});
    card->posterImageView->setImage(platform::UIImage::imageNamed("invitation_poster_first_english"));
    card->shouldSetCorner = false;
    card->setNeedsLayout();
    card->layoutIfNeeded();
    double peak = 0;
    std::size_t bytes = 0;
    const platform::CGRect area{0, 0, kPosterWidth, kPosterHeight};
    for (auto _ : state) {
        PeakScope scope;
        std::shared_ptr<platform::UIImage> image;
        Keelbase::snapShotArea(*card, area,
                               [&image](std::shared_ptr<platform::UIImage> shot) { image = std::move(shot); });
        platform::RunLoop::advance(0.3);
        if (!image) {
            state.SkipWithError("the snapshot gave no image");
            break;
        }
        bytes = image->pngData().size();
        image.reset();
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
    platform::UIScreen::mainScreen().setScale(3);
    platform::RunLoop::reset();
    platform::RunLoop::useRealClock();
}
BENCHMARK(SaveInvitationPosterToPng)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// 100 levels of ratios between 0.001 and 0.999, in no order.
std::vector<std::string> levelRatios() {
    std::vector<std::string> ratios;
    for (int i = 0; i < 100; ++i) ratios.push_back("0." + std::to_string(100 + (i * 37) % 899).substr(0, 3));
    return ratios;
}

// The range needs only the extremes, as the program finds them: a sort would
// order the 98 ratios between for nothing.
void FloorLowestAndHighestParsedRatios(benchmark::State& state) {
    std::vector<Keelbase::Decimal> parsed;
    for (const auto& r : levelRatios()) parsed.push_back(Keelbase::Decimal::parse(r));
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsed.data());
        const auto [low, high] = std::minmax_element(parsed.begin(), parsed.end());
        benchmark::DoNotOptimize(*low);
        benchmark::DoNotOptimize(*high);
    }
}
BENCHMARK(FloorLowestAndHighestParsedRatios)->Unit(benchmark::kMicrosecond);

// The floor as first set: a sort of the same parsed ratios.
void FloorSortParsedRatios(benchmark::State& state) {
    std::vector<Keelbase::Decimal> parsed;
    for (const auto& r : levelRatios()) parsed.push_back(Keelbase::Decimal::parse(r));
    std::vector<Keelbase::Decimal> sorted;
    for (auto _ : state) {
        sorted = parsed;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(FloorSortParsedRatios)->Unit(benchmark::kMicrosecond);

// A ratio as a percent, by moving its point two places: "0.992" -> "99.2".
std::string percentByShift(std::string_view ratio) {
    const auto dot = ratio.find('.');
    std::string digits(ratio.substr(0, dot));
    if (dot != std::string_view::npos) digits.append(ratio.substr(dot + 1));
    const std::size_t whole = (dot == std::string_view::npos ? ratio.size() : dot) + 2;
    if (digits.size() < whole) digits.resize(whole, '0');
    std::size_t lead = 0;
    while (lead + 1 < whole && digits[lead] == '0') ++lead;
    std::string out = digits.substr(lead, whole - lead);
    auto fraction = std::string_view(digits).substr(whole);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (!fraction.empty()) out.append(".").append(fraction);
    return out;
}

// What the range needs from the reply's texts: each read once as a double,
// the lowest and highest kept, the two written as percents.
void FloorRangeOfRatioTexts(benchmark::State& state) {
    const auto ratios = levelRatios();
    std::vector<double> read(ratios.size());
    std::string text;
    for (auto _ : state) {
        for (std::size_t i = 0; i < ratios.size(); ++i)
            std::from_chars(ratios[i].data(), ratios[i].data() + ratios[i].size(), read[i]);
        const auto [low, high] = std::minmax_element(read.begin(), read.end());
        text = percentByShift(ratios[static_cast<std::size_t>(low - read.begin())]) + "%\uFF5E" +
               percentByShift(ratios[static_cast<std::size_t>(high - read.begin())]) + "%";
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(text);
}
BENCHMARK(FloorRangeOfRatioTexts)->Unit(benchmark::kMicrosecond);

void ScaleRangeTextOfHundredLevels(benchmark::State& state) {
    Tradehall::EXAgentContractModel model;
    int level = 1;
    for (const auto& r : levelRatios()) model.scaleInfo.push_back({{}, std::to_string(level++), r});
    std::string text;
    for (auto _ : state) {
        text = model.scaleRangeText();
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(text);
}
BENCHMARK(ScaleRangeTextOfHundredLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
