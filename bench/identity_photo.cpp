// A certificate photo as the camera hands it over, 4032 x 3024, compressed
// for the identity upload (the uploader's target: at most 513,023 bytes, a
// shorter side of 1080 once it is larger), beside the floor of one direct
// libjpeg encode of the same pixels at quality 90.
#include <benchmark/benchmark.h>

#include <jpeglib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <cstdint>
#include <vector>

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

// The floor: the same pixels, one libjpeg encode.
void BM_IdentityPhotoFloorOneJpegEncode(benchmark::State& state) {
    const auto& b = photoBitmap();
    std::vector<unsigned char> row(static_cast<std::size_t>(kWidth) * 3);
    std::size_t bytes = 0;
    for (auto _ : state) {
        jpeg_compress_struct cinfo{};
        jpeg_error_mgr jerr{};
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_compress(&cinfo);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&cinfo, &out, &size);
        cinfo.image_width = kWidth;
        cinfo.image_height = kHeight;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            const auto* src = &b.data[static_cast<std::size_t>(cinfo.next_scanline) * b.stride];
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t p;
                std::memcpy(&p, src + x * 4, 4);
                row[x * 3] = (p >> 16) & 0xFF;
                row[x * 3 + 1] = (p >> 8) & 0xFF;
                row[x * 3 + 2] = p & 0xFF;
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_compress(&cinfo);
        bytes = size;
        jpeg_destroy_compress(&cinfo);
        free(out);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IdentityPhotoFloorOneJpegEncode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
