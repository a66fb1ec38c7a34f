#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

// One QR code found in an image.
struct QRCodeFeature {
    // The code's text, when it carries one.
    std::optional<std::string> messageString;
    // Where it lies, in the image's pixels.
    platform::CGRect bounds;
};

// Finds QR codes in still images, the most accurate way there is.
class QRCodeDetector {
public:
    // Every code found, in the order the search meets them; empty for none.
    static std::vector<QRCodeFeature> featuresInImage(const platform::UIImage& image);
};

}  // namespace Keelbase
