#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {

class UIImage;

// The scale that a scale of 0 stands for (the main screen's); 2 until a host sets it.
CGFloat UIGraphicsDefaultScale();
void UIGraphicsSetDefaultScale(CGFloat scale);

// The context stack of the calling thread: drawing calls without a context
// argument (UIBezierPath::fill, UIImage::drawInRect, text drawing) draw into its top.
std::shared_ptr<CGContext> UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(std::shared_ptr<CGContext> context);
void UIGraphicsPopContext();

// Opens an image context of `size` points and pushes it; a scale of 0 means
// the default scale. An empty or absurd size pushes nothing.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
void UIGraphicsBeginImageContext(CGSize size);
// The image of the topmost image context; nullptr when none is open.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Closes the topmost image context (nothing when none is open).
void UIGraphicsEndImageContext();

struct UIGraphicsImageRendererFormat {
    CGFloat scale = 0;  // 0: the default scale
    bool opaque = false;
};

// Draws into a fresh context per call and returns its image.
class UIGraphicsImageRenderer {
public:
    explicit UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format = {})
        : size_(size), format_(format) {}
    // The image of what `actions` draws (pushed as the current context while
    // it runs); an empty image when the size is empty.
    std::shared_ptr<UIImage> image(const std::function<void(CGContext&)>& actions) const;

private:
    CGSize size_;
    UIGraphicsImageRendererFormat format_;
};

}  // namespace platform
