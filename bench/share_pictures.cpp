// The share pictures' two costs. The invitation QR code of a 60-character
// link at correction level H, tinted in the card's colours and scaled to the
// card's 50 points at 3x (6 pixels a point), beside the floor of the bare
// encode of the same text by the same library. And capturing the position
// share card in its 375 x 667 layout into a PNG at 1x and 3x, beside the
// floor of a Cairo surface of the same pixels filled and written as PNG.
// Peak heap (every malloc, Cairo's and Pango's included) is counted by the
// allocator wrappers of bench/support/HeapHooks.cpp.
#include <benchmark/benchmark.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/PeakHeap.hpp"
#include "bench/support/PlainPng.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/share/EXShareView.hpp"

namespace {

using benchheap::PeakScope;

constexpr std::string_view kLinkText = "https://invite.trovane.example/register?code=A1B2C3D&lang=en";
static_assert(kLinkText.size() == 60);
const std::string kInviteLink(kLinkText);

void FloorBareQrEncode(benchmark::State& state) {
    for (auto _ : state) {
        auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                          .setEncoding(ZXing::CharacterSet::UTF8)
                          .setEccLevel(7)
                          .setMargin(1)
                          .encode(kInviteLink, 0, 0);
        benchmark::DoNotOptimize(matrix);
    }
}
BENCHMARK(FloorBareQrEncode)->Unit(benchmark::kMicrosecond);

void InvitationQrTintedAndScaled(benchmark::State& state) {
    Keelbase::QRCodeCreate creator;
    const auto ink = Keelbase::ThemeLabel::colorLite();
    const auto paper = Keelbase::ThemeView::bg();
    int pixels = 0;
    for (auto _ : state) {
        auto image = creator.colouredScancode(kInviteLink, 50, "H", ink, paper, 6);
        pixels = image->pixelWidth();
        benchmark::DoNotOptimize(image);
    }
    state.counters["pixels"] = pixels;
}
BENCHMARK(InvitationQrTintedAndScaled)->Unit(benchmark::kMicrosecond);

void FloorCairoFillAndPng(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    double peak = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        PeakScope scope;
        bytes = benchpng::whitePng(375 * scale, 667 * scale).size();
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(FloorCairoFillAndPng)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The card as the sheet leaves it for the picture: filled, in the capture
// layout, laid out; each round renders it and encodes the PNG a share or a
// save takes.
void CaptureShareCardToPng(benchmark::State& state) {
    const auto scale = static_cast<double>(state.range(0));
    platform::UIScreen::mainScreen().setScale(scale);
    Tradehall::UserInfoEntity::sharedInstance()->inviteUrl = kInviteLink;
    auto sheet = Tradehall::EXShareSheet::create({0, 0, 375, 812});
    sheet->configureContract(*Tradehall::makeRecordFromJson<Tradehall::JSShareDialogModel>(
        R"({"rate":"-3.5","side":"2","symbol":"ETH-USDT","avg_cost_px":"3120.45","kol_name":"Ann"})"));
    // The first capture moves the card into the capture view and lays it out.
    benchmark::DoNotOptimize(sheet->captureShareImage());
    double peak = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        PeakScope scope;
        auto image = Swap::asImage(*sheet->shareV);
        bytes = image->pngData().size();
        image.reset();
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
    platform::UIScreen::mainScreen().setScale(3);
}
BENCHMARK(CaptureShareCardToPng)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
