// A certificate photo as the camera hands it over, 4032 x 3024, compressed
// for the identity upload (the uploader's target: at most 513,023 bytes, a
// shorter side of 1080 once it is larger), beside the floor of the same
// steps the plain way: the full picture encoded at quality 100 by libjpeg
// into a buffer of the target's size, stopped once it is full (it only
// decides whether to shrink), a plain area average down to 1440 x 1080 over
// whole source pixels, and TurboJPEG encodes of that at the same qualities.
#include <benchmark/benchmark.h>

#include <cstdio>  // before jpeglib.h, which uses FILE

#include <jpeglib.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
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

// Each new pixel the mean of the block of whole source pixels it covers
// (2 or 3 a side here), rows summed first.
std::vector<std::uint8_t> plainShrink(const platform::CGBitmap& b, int width, int height) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    std::vector<std::uint16_t> sum(static_cast<std::size_t>(b.width) * 4);
    std::vector<int> columns(static_cast<std::size_t>(width) + 1);
    for (int x = 0; x <= width; ++x) columns[static_cast<std::size_t>(x)] = x * b.width / width;
    // 2^16 / n for the block sizes met, rounded up.
    std::uint32_t inverse[17] = {};
    for (std::uint32_t n = 1; n <= 16; ++n) inverse[n] = ((1u << 16) + n - 1) / n;
    for (int y = 0; y < height; ++y) {
        const int y0 = y * b.height / height, y1 = (y + 1) * b.height / height;
        std::fill(sum.begin(), sum.end(), std::uint16_t{0});
        for (int sy = y0; sy < y1; ++sy) {
            const std::uint8_t* line = &b.data[static_cast<std::size_t>(sy) * b.stride];
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = static_cast<std::uint16_t>(sum[i] + line[i]);
        }
        std::uint8_t* dst = &out[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const int x0 = columns[static_cast<std::size_t>(x)], x1 = columns[static_cast<std::size_t>(x) + 1];
            const std::uint32_t scale = inverse[(x1 - x0) * (y1 - y0)];
            std::uint32_t c[4] = {0, 0, 0, 0};
            for (const std::uint16_t* p = &sum[static_cast<std::size_t>(x0) * 4];
                 p < &sum[static_cast<std::size_t>(x1) * 4]; p += 4)
                for (int ch = 0; ch < 4; ++ch) c[ch] += p[ch];
            for (int ch = 0; ch < 4; ++ch) dst[x * 4 + ch] = static_cast<std::uint8_t>((c[ch] * scale) >> 16);
        }
    }
    return out;
}

// Whether the full picture at quality 100 stays under `limit` bytes: libjpeg
// into a fixed buffer, stopped as soon as the buffer is full.
bool fitsAtFullQuality(const platform::CGBitmap& b, std::vector<unsigned char>& buffer) {
    struct Stop {
        jpeg_error_mgr err;
        std::jmp_buf jump;
    } stop{};
    jpeg_compress_struct cinfo{};
    cinfo.err = jpeg_std_error(&stop.err);
    stop.err.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Stop*>(c->err)->jump, 1); };
    jpeg_destination_mgr dest{};
    dest.init_destination = [](j_compress_ptr) {};
    dest.empty_output_buffer = [](j_compress_ptr c) -> boolean {
        std::longjmp(reinterpret_cast<Stop*>(c->err)->jump, 1);
    };
    dest.term_destination = [](j_compress_ptr) {};
    if (setjmp(stop.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    dest.next_output_byte = buffer.data();
    dest.free_in_buffer = buffer.size();
    cinfo.dest = &dest;
    cinfo.image_width = static_cast<JDIMENSION>(b.width);
    cinfo.image_height = static_cast<JDIMENSION>(b.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(&b.data[static_cast<std::size_t>(cinfo.next_scanline) * b.stride]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// The floor: the same steps through libjpeg, TurboJPEG and the plain average.
void BM_IdentityPhotoFloorPlainSteps(benchmark::State& state) {
    constexpr unsigned long kSmallEnough = 512000, kSmallEnoughInLoop = 513023;
    constexpr int kShortWidth = 1440, kShortHeight = 1080;
    const auto& b = photoBitmap();
    tjhandle tj = tjInitCompress();
    std::vector<unsigned char> trial(kSmallEnough - 1);
    std::size_t bytes = 0;
    int quality = 0;
    for (auto _ : state) {
        // Too large at full size once it fills what the target leaves.
        if (fitsAtFullQuality(b, trial)) {
            state.SkipWithError("the photo is small enough at full size");
            break;
        }
        unsigned long size = 0;
        const auto shrunk = plainShrink(b, kShortWidth, kShortHeight);
        for (const int q : {100, 90, 80, 70, 60, 50}) {
            unsigned char* out = nullptr;
            size = 0;
            if (tjCompress2(tj, shrunk.data(), kShortWidth, kShortWidth * 4, kShortHeight, TJPF_BGRX, &out, &size,
                            TJSAMP_420, q, 0) != 0)
                state.SkipWithError(tjGetErrorStr2(tj));
            benchmark::DoNotOptimize(out);
            tjFree(out);
            bytes = size;
            quality = q;
            if (q == 100 ? size < kSmallEnough : size <= kSmallEnoughInLoop) break;
        }
    }
    tjDestroy(tj);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["quality"] = quality;
}
BENCHMARK(BM_IdentityPhotoFloorPlainSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
