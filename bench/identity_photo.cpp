// A certificate photo as the camera hands it over, 4032 x 3024, compressed
// for the identity upload (the uploader's target: at most 513,023 bytes, a
// shorter side of 1080 once it is larger), beside the floor of one direct
// TurboJPEG encode of the same pixels at quality 90.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/graphics/UIImage.hpp"

namespace {

constexpr int kWidth = 4032;
constexpr int kHeight = 3024;

// Smooth shapes with a little grain, as a photo of a card on a desk is.
std::uint32_t photoPixel(int x, int y) {
    const std::uint32_t grain =
        (static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u) >> 28;
    const bool card = x > 800 && x < 3200 && y > 700 && y < 2300;
    const std::uint32_t r = (card ? 230 : 120 + x / 64) & 0xFF;
    const std::uint32_t g = (card ? 225 - (y - 700) / 40 : 90 + y / 48) & 0xFF;
    const std::uint32_t b = (card ? 210 : 60 + (x + y) / 96) & 0xFF;
    return 0xFF000000u | (std::min(255u, r + grain) << 16) | (std::min(255u, g + grain) << 8) |
           std::min(255u, b + grain);
}

const platform::CGBitmap& photoBitmap() {
    static const platform::CGBitmap bitmap = [] {
        platform::CGBitmap b;
        b.width = kWidth;
        b.height = kHeight;
        b.stride = kWidth * 4;
        b.data.resize(static_cast<std::size_t>(b.stride) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = photoPixel(x, y);
                std::memcpy(&b.data[static_cast<std::size_t>(y) * b.stride + x * 4], &p, 4);
            }
        return b;
    }();
    return bitmap;
}

void BM_IdentityPhotoCompress(benchmark::State& state) {
    auto image = platform::UIImage::imageWithBitmap(photoBitmap(), 1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto data = Keelbase::compressImage(*image);
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IdentityPhotoCompress)->Unit(benchmark::kMillisecond);

// The floor: the same pixels, one TurboJPEG call.
void BM_IdentityPhotoFloorOneJpegEncode(benchmark::State& state) {
    const auto& b = photoBitmap();
    tjhandle tj = tjInitCompress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        unsigned char* out = nullptr;
        unsigned long size = 0;
        if (tjCompress2(tj, b.data.data(), kWidth, b.stride, kHeight, TJPF_BGRX, &out, &size, TJSAMP_420, 90, 0) != 0)
            state.SkipWithError(tjGetErrorStr2(tj));
        bytes = size;
        benchmark::DoNotOptimize(out);
        tjFree(out);
    }
    tjDestroy(tj);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IdentityPhotoFloorOneJpegEncode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
