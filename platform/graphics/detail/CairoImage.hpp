#pragma once

// Private to the graphics sources: moving pixels between CGBitmap and Cairo.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIImage.hpp"

namespace platform::detail {

// A surface that reads the bitmap's pixels (grey bitmaps are converted into
// a new buffer). The bitmap must outlive the surface. nullptr on failure.
cairo_surface_t* newSourceSurface(const CGBitmap& bitmap);

// A copy of an image surface's pixels in the given format.
CGBitmap bitmapFromSurface(cairo_surface_t* surface, CGBitmapFormat format);

// PNG bytes of pixels in a bitmap's layout (alpha divided out of argb32;
// rgb24 and gray8 as opaque RGB); empty on failure.
std::vector<std::uint8_t> pngOfPixels(const std::uint8_t* pixels, int width, int height, int stride,
                                      CGBitmapFormat format);

// A transparent context drawing into pixels it shares with the caller, who
// may take them as an image once the context is gone. Empty for an empty or
// absurd size.
struct ImageContext {
    std::shared_ptr<CGContext> context;
    std::shared_ptr<CGBitmap> pixels;
};
ImageContext createImageContext(CGSize size, CGFloat scale);

// A cleared bitmap of the size in a Cairo-compatible stride.
CGBitmap makeBitmap(int width, int height, CGBitmapFormat format);

// The Cairo operator for a blend mode.
cairo_operator_t cairoOperator(CGBlendMode mode);

// Largest side and area a bitmap may have; bigger asks fail cleanly.
constexpr int kMaxBitmapSide = 16384;
constexpr long long kMaxBitmapPixels = 64LL * 1024 * 1024;
bool bitmapSizeAllowed(long long width, long long height);

}  // namespace platform::detail
