/*
 * Reduces an image to a packed buffer of brightness values, lets ZXing search it for QR codes, and
 * turns each valid result into a text and an upright box. The public method filters the pixel
 * formats first, because the conversion tells only grey from four-byte pixels. It keeps nothing
 * between calls.
 */
#include "keelbase/ui/misc/QRCodeDetector.hpp"

// Results hand out their text as UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Keelbase {

namespace {

// One luminance byte per pixel; transparent pixels count as white paper.
std::vector<std::uint8_t> luminance(const platform::UIImage& image) {
    // Rows are read by the bitmap's stride but written packed by width, so any padding at the row
    // ends is left out.
    const auto& bitmap = image.bitmap();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row =
            bitmap.data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.stride);
        for (int x = 0; x < bitmap.width; ++x) {
            int value = 255;
            if (bitmap.format == platform::CGBitmapFormat::gray8) {
                value = row[x];
            } else {
                // Copying the four bytes into an integer avoids a misaligned read; the shifts then
                // take alpha from the top byte and blue from the lowest.
                std::uint32_t pixel;
                std::memcpy(&pixel, row + 4 * x, sizeof pixel);
                // Only argb32 carries a real alpha. Black at alpha 128 gives 0 + 127 = 127, and a
                // fully transparent pixel gives 0 + 255 = 255.
                const int a = bitmap.format == platform::CGBitmapFormat::argb32 ? int(pixel >> 24) : 255;
                const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                // Premultiplied colour over white.
                value = (r * 299 + g * 587 + b * 114) / 1000 + (255 - a);
            }
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
    }
    return out;
}

}  // namespace

std::vector<QRCodeFeature> QRCodeDetector::featuresInImage(const platform::UIImage& image) {
    std::vector<QRCodeFeature> features;
    if (image.isEmpty()) return features;
    const auto& bitmap = image.bitmap();
    if (bitmap.format != platform::CGBitmapFormat::gray8 && bitmap.format != platform::CGBitmapFormat::argb32 &&
        bitmap.format != platform::CGBitmapFormat::rgb24)
        return features;
    // The ZXing view points into this buffer without copying it, so the buffer must live until the
    // search returns.
    const auto lum = luminance(image);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const auto results =
        ZXing::ReadBarcodes(ZXing::ImageView(lum.data(), bitmap.width, bitmap.height, ZXing::ImageFormat::Lum), hints);
    for (const auto& result : results) {
        if (!result.isValid()) continue;
        QRCodeFeature feature;
        const auto text = result.text();
        // A code with empty text is still reported, with its message left unset.
        if (!text.empty()) feature.messageString = text;
        const auto& p = result.position();
        // The four corners can be tilted, so the box spans their extremes. Corners (10, 5), (50,
        // 15), (40, 55) and (0, 45) give origin (0, 5) and size 50 x 50.
        int minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, p[i].x);
            maxX = std::max(maxX, p[i].x);
            minY = std::min(minY, p[i].y);
            maxY = std::max(maxY, p[i].y);
        }
        feature.bounds = {double(minX), double(minY), double(maxX - minX), double(maxY - minY)};
        features.push_back(std::move(feature));
    }
    return features;
}

}  // namespace Keelbase
