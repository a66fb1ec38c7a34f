/*
 * Encodes text as a QR symbol with ZXing and enlarges it by picking the nearest module for each
 * pixel, and separately draws an icon over a background picture. The grey route first makes an
 * image of one pixel per module and hands it to the public scaler, while the coloured route writes
 * its pixels straight from the module matrix. Both take their output size from the same scaling
 * helper, so equal pixel requests give equal dimensions. Inputs rejected on the way end in a fresh
 * image from UIImage::create() instead of a null pointer. No state passes from one call to the
 * next.
 */
#include "keelbase/ui/misc/QRCodeCreate.hpp"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"

namespace Keelbase {

using platform::CGFloat;

namespace {

// The writer's correction settings for the QR standard's letters.
std::optional<int> eccSetting(const std::string& level) {
    // The match is exact and case-sensitive: "M" gives 3, while "m" or "medium" gives none, and
    // the callers then return before any encoding is done.
    static const std::map<std::string, int> levels = {{"L", 1}, {"M", 3}, {"Q", 5}, {"H", 7}};
    const auto it = levels.find(level);
    if (it == levels.end()) return std::nullopt;
    return it->second;
}

// The symbol with a one-module quiet zone; none when the text fits no version.
std::optional<ZXing::BitMatrix> symbolMatrix(const std::string& text, int ecc) {
    try {
        // Asking for 0 x 0 lets the writer use its natural size of one cell per module, which the
        // scaling code depends on. The smallest symbol, 21 modules wide, comes back as 23 x 23
        // with the margin on both sides.
        auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                          .setEncoding(ZXing::CharacterSet::UTF8)
                          .setEccLevel(ecc)
                          .setMargin(1)
                          .encode(text, 0, 0);
        if (matrix.width() <= 0 || matrix.height() <= 0) return std::nullopt;
        return matrix;
    } catch (const std::exception&) {
        // Too much text for any symbol version.
        return std::nullopt;
    }
}

// Black modules on white, one pixel each.
std::shared_ptr<platform::UIImage> symbolImage(const std::string& text, int ecc) {
    const auto matrix = symbolMatrix(text, ecc);
    if (!matrix) return nullptr;
    platform::CGBitmap bitmap;
    bitmap.width = matrix->width();
    bitmap.height = matrix->height();
    bitmap.stride = bitmap.width;
    bitmap.format = platform::CGBitmapFormat::gray8;
    bitmap.data.resize(static_cast<std::size_t>(bitmap.stride * bitmap.height));
    // A set cell in the matrix is a dark module, so it becomes 0 and a clear one 255. Rows are
    // packed without padding because the stride equals the width.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.data[static_cast<std::size_t>(y * bitmap.stride + x)] = matrix->get(x, y) ? 0 : 255;
    return platform::UIImage::imageWithBitmap(std::move(bitmap));
}

// How a symbol of sw x sh modules scales to `size` pixels: the factor and the
// whole pixels it covers, as `createNonInterpolatedUIImageFormCIImage` scales.
struct Scaling {
    CGFloat factor = 0;
    int width = 0;
    int height = 0;
};

// The smaller of the two ratios is used so that the whole symbol fits and keeps its proportions.
// For 20 x 40 modules at size 100 the ratios are 5 and 2.5, so the factor is 2.5 and the result 50
// x 100. Fractions of a pixel are cut off.
std::optional<Scaling> scalingFor(int sw, int sh, CGFloat size) {
    if (sw <= 0 || sh <= 0 || !std::isfinite(size) || size <= 0) return std::nullopt;
    const CGFloat factor = std::min(size / sh, size / sw);
    const CGFloat fw = std::trunc(sw * factor), fh = std::trunc(sh * factor);
    // These bounds are checked before the casts, so both values fit an int. They also keep the
    // callers' int products in range: 16384 x 16384 is 268435456. A result under one pixel in
    // either direction is refused.
    if (!std::isfinite(fw) || !std::isfinite(fh) || fw < 1 || fh < 1 || fw > 16384 || fh > 16384) return std::nullopt;
    return Scaling{factor, static_cast<int>(fw), static_cast<int>(fh)};
}

}  // namespace

std::shared_ptr<platform::UIImage> QRCodeCreate::creteScancode(const std::string& text, CGFloat size,
                                                               const std::string& level) {
    const auto ecc = eccSetting(level);
    if (!ecc) return platform::UIImage::create();
    const auto symbol = symbolImage(text, *ecc);
    if (!symbol) return platform::UIImage::create();
    // The scaler is virtual, so an override in a subclass also changes what this method returns.
    // It works in pixels, which makes `size` a pixel count here.
    return createNonInterpolatedUIImageFormCIImage(symbol, size);
}

std::shared_ptr<platform::UIImage> QRCodeCreate::colouredScancode(const std::string& text, CGFloat points,
                                                                  const std::string& level,
                                                                  const std::shared_ptr<platform::UIColor>& dark,
                                                                  const std::shared_ptr<platform::UIColor>& light,
                                                                  CGFloat scale) {
    // Only the scale is checked here; `points` is covered by scalingFor, which refuses a product
    // that is zero, negative or not finite. At scale 3, 100 points ask for 300 pixels.
    if (!dark || !light || !std::isfinite(scale) || scale <= 0) return platform::UIImage::create();
    const auto ecc = eccSetting(level);
    if (!ecc) return platform::UIImage::create();
    const auto matrix = symbolMatrix(text, *ecc);
    if (!matrix) return platform::UIImage::create();
    const int sw = matrix->width(), sh = matrix->height();
    const auto scaling = scalingFor(sw, sh, points * scale);
    if (!scaling) return platform::UIImage::create();
    // Turns a colour into the four bytes of one pixel in memory order. Components are clamped
    // before rounding, so 0.5 becomes 128 and 1.2 becomes 255. The colour's own alpha is read but
    // dropped, which keeps the image opaque.
    const auto channels = [](const platform::UIColor& colour) {
        CGFloat r = 0, g = 0, b = 0, a = 1;
        colour.getRed(&r, &g, &b, &a);
        const auto byte = [](CGFloat v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp<CGFloat>(v, 0, 1) * 255));
        };
        return std::array<std::uint8_t, 4>{byte(b), byte(g), byte(r), 255};
    };
    const auto ink = channels(*dark), paper = channels(*light);
    platform::CGBitmap bitmap;
    bitmap.width = scaling->width;
    bitmap.height = scaling->height;
    // Opaque pixels of four bytes each, blue first, the fourth unused.
    bitmap.stride = bitmap.width * 4;
    bitmap.format = platform::CGBitmapFormat::rgb24;
    bitmap.data.resize(static_cast<std::size_t>(bitmap.stride) * bitmap.height);
    // Straight from the modules, the nearest one for each pixel as the grey
    // code scales; a pixel row whose module row repeats is a copy of the last.
    std::vector<int> column(static_cast<std::size_t>(bitmap.width));
    // The module column for each pixel column is worked out once, as it is the same in every row.
    // With 25 modules and factor 8, pixel 7 maps to module 0, pixel 8 to 1 and pixel 199 to 24.
    // The min keeps a rounding error at the right edge from giving column 25.
    for (int x = 0; x < bitmap.width; ++x) column[x] = std::min(sw - 1, static_cast<int>(x / scaling->factor));
    int previous = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = bitmap.data.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride;
        const int sy = std::min(sh - 1, static_cast<int>(y / scaling->factor));
        // `previous` starts at -1, which no module row equals, so the first pixel row is always
        // drawn and the copy never reads before the buffer. At factor 8, row 0 is drawn and rows 1
        // to 7 are copied from the row above.
        if (sy == previous) {
            std::memcpy(row, row - bitmap.stride, static_cast<std::size_t>(bitmap.stride));
            continue;
        }
        previous = sy;
        for (int x = 0; x < bitmap.width; ++x)
            std::memcpy(row + x * 4, (matrix->get(column[x], sy) ? ink : paper).data(), 4);
    }
    return platform::UIImage::imageWithBitmap(std::move(bitmap), scale);
}

std::shared_ptr<platform::UIImage> QRCodeCreate::createNonInterpolatedUIImageFormCIImage(
    const std::shared_ptr<platform::UIImage>& image, CGFloat size) {
    // A null or empty source is caught before its pixel size is used for scaling.
    if (!image || image->isEmpty()) return platform::UIImage::create();
    const int sw = image->pixelWidth(), sh = image->pixelHeight();
    const auto scaling = scalingFor(sw, sh, size);
    if (!scaling) return platform::UIImage::create();
    const CGFloat scale = scaling->factor;
    platform::CGBitmap bitmap;
    bitmap.width = scaling->width;
    bitmap.height = scaling->height;
    bitmap.stride = bitmap.width;
    bitmap.format = platform::CGBitmapFormat::gray8;
    bitmap.data.resize(static_cast<std::size_t>(bitmap.stride * bitmap.height));
    // Nearest module for each pixel: hard edges at any size.
    for (int y = 0; y < bitmap.height; ++y) {
        const int sy = std::min(sh - 1, static_cast<int>(y / scale));
        for (int x = 0; x < bitmap.width; ++x) {
            const int sx = std::min(sw - 1, static_cast<int>(x / scale));
            // The source may be any image, not just a symbol, so its colour is reduced to grey.
            // The weights add up to 1000, which leaves black at 0 and white at 255. Alpha plays no
            // part.
            const auto p = image->pixelAt(sx, sy);
            bitmap.data[static_cast<std::size_t>(y * bitmap.stride + x)] =
                static_cast<std::uint8_t>((p.r * 299 + p.g * 587 + p.b * 114) / 1000);
        }
    }
    return platform::UIImage::imageWithBitmap(std::move(bitmap), 1);
}

std::shared_ptr<platform::UIImage> QRCodeCreate::creatImage(const std::shared_ptr<platform::UIImage>& bgImage,
                                                            const std::shared_ptr<platform::UIImage>& iconImage) {
    if (!bgImage || bgImage->isEmpty()) return platform::UIImage::create();
    const auto size = bgImage->size();
    // The context is not opaque and has scale 1, so one point of the background is one pixel of
    // the result.
    platform::UIGraphicsBeginImageContextWithOptions(size, false, 1);
    if (!platform::UIGraphicsGetCurrentContext()) return platform::UIImage::create();
    bgImage->drawInRect({0, 0, size.width, size.height});
    // The icon goes on after the background so that it lies on top. On a 200 x 200 background its
    // origin is (75, 75); on one 30 wide x is -10, so it reaches past both sides. A null icon
    // leaves just the background.
    if (iconImage) iconImage->drawInRect({(size.width - 50) / 2, (size.height - 50) / 2, 50, 50});
    // The image has to be taken while the context is still current, so this comes before the
    // context is ended.
    auto image = platform::UIGraphicsGetImageFromCurrentImageContext();
    platform::UIGraphicsEndImageContext();
    return image ? image : platform::UIImage::create();
}

}  // namespace Keelbase
