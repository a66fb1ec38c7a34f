#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

using platform::CGFloat;

// The one JPEG encoder for uploads: quality 1.0 while the data stays under
// 512,000 bytes or the shorter side is at most 1080 points; otherwise the
// image is redrawn with a shorter side of 1080 and the quality lowered in
// steps of 0.1 (down to 0.5) until the data holds at most 513,023 bytes.
std::vector<std::uint8_t> compressImage(const platform::UIImage& image);
// The same with the encoder given: tests hold it to its thresholds. The
// encoder may stop once its data passes `limit` bytes (see UIImage::jpegData).
using JpegEncoder =
    std::function<std::vector<std::uint8_t>(const platform::UIImage&, CGFloat quality, std::size_t limit)>;
std::vector<std::uint8_t> compressImage(const platform::UIImage& image, const JpegEncoder& encode);

// The image inside the ellipse inscribed in `rect`; the image itself when no
// surface can be made.
std::shared_ptr<platform::UIImage> cornerRadius(const std::shared_ptr<platform::UIImage>& image,
                                                const platform::CGRect& rect);
// The image's shape in one colour.
std::shared_ptr<platform::UIImage> imageWithTintColor(const std::shared_ptr<platform::UIImage>& image,
                                                      const std::shared_ptr<platform::UIColor>& color);
// Redrawn at a size (screen scale), by a factor (screen scale), or to a width
// keeping its aspect ratio (scale 1).
std::shared_ptr<platform::UIImage> reSizeImage(const platform::UIImage& image, platform::CGSize reSize);
std::shared_ptr<platform::UIImage> scaleImage(const platform::UIImage& image, CGFloat scaleSize);
std::shared_ptr<platform::UIImage> scaleImageToWidth(const platform::UIImage& image, CGFloat width);
// A plain colour tile at the device scale; an empty image when none can be made.
std::shared_ptr<platform::UIImage> getImageWithColor(const std::shared_ptr<platform::UIColor>& color,
                                                     platform::CGSize size);
// A colour tile with the text centred on it in white.
std::shared_ptr<platform::UIImage> getTextImage(const std::string& drawText, platform::CGSize size,
                                                const std::shared_ptr<platform::UIColor>& color,
                                                const std::shared_ptr<platform::UIFont>& textFont);

}  // namespace Keelbase
