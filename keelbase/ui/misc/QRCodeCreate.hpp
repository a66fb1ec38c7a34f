#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

// Turns a text into a sharp, square QR image, and lays an icon over an
// image's centre. Every failure gives an empty image.
class QRCodeCreate {
public:
    virtual ~QRCodeCreate() = default;

    // `level` is one of the error-correction letters "L", "M", "Q" and "H".
    virtual std::shared_ptr<platform::UIImage> creteScancode(const std::string& text, platform::CGFloat size,
                                                             const std::string& level);
    // The same symbol with `dark` modules on `light`, opaque, `points` square
    // at `scale` pixels a point: for codes drawn in a theme's colours.
    std::shared_ptr<platform::UIImage> colouredScancode(const std::string& text, platform::CGFloat points,
                                                        const std::string& level,
                                                        const std::shared_ptr<platform::UIColor>& dark,
                                                        const std::shared_ptr<platform::UIColor>& light,
                                                        platform::CGFloat scale = 3);
    // Scales a symbol image (one pixel per module) to `size` without smoothing,
    // into one grey channel without alpha.
    virtual std::shared_ptr<platform::UIImage> createNonInterpolatedUIImageFormCIImage(
        const std::shared_ptr<platform::UIImage>& image, platform::CGFloat size);
    // The background with the icon drawn over its centre at 50 x 50 points.
    virtual std::shared_ptr<platform::UIImage> creatImage(const std::shared_ptr<platform::UIImage>& bgImage,
                                                          const std::shared_ptr<platform::UIImage>& iconImage);
};

}  // namespace Keelbase
