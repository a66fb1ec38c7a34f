#include "keelbase/ui/extensions/UIImageEx.hpp"

#include <cmath>
#include <limits>

#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

using platform::CGRect;
using platform::CGSize;
using platform::UIImage;

namespace {

constexpr std::size_t kSmallEnough = 512000;        // before redrawing
constexpr std::size_t kSmallEnoughInLoop = 513023;  // while lowering the quality
constexpr CGFloat kShortSide = 1080;

// What `draw` paints on a fresh surface of `size` at `scale`; null when no surface.
std::shared_ptr<UIImage> render(CGSize size, CGFloat scale, bool opaque,
                                const std::function<void(platform::CGContext&)>& draw) {
    auto context = platform::CGContext::createBitmap(size, scale, opaque);
    if (!context) return nullptr;
    platform::UIGraphicsPushContext(context);
    draw(*context);
    platform::UIGraphicsPopContext();
    return context->makeImage();
}

}  // namespace

std::vector<std::uint8_t> compressImage(const UIImage& image) {
    return compressImage(image, [](const UIImage& i, CGFloat quality, std::size_t limit) {
        return i.jpegData(quality, limit);
    });
}

std::vector<std::uint8_t> compressImage(const UIImage& image, const JpegEncoder& encode) {
    constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();
    const CGSize s = image.size();
    const CGFloat shorter = s.height < s.width ? s.height : s.width;
    // Up to 1080 the full-quality encoding is the result, whatever its size.
    if (shorter <= kShortSide) return encode(image, 1.0, whole);
    // Beyond, it only decides whether to redraw: stop it once it is too large.
    auto data = encode(image, 1.0, kSmallEnough - 1);
    if (data.size() < kSmallEnough) return data;
    const CGSize size = s.height < s.width ? CGSize{s.width * kShortSide / s.height, kShortSide}
                                           : CGSize{kShortSide, s.height * kShortSide / s.width};
    // Averaging the covered area shrinks a camera photo several times faster
    // than a general redraw; images it cannot take are redrawn.
    auto redrawn = image.shrunkToPixelSize(static_cast<int>(std::ceil(size.width - 1e-9)),
                                           static_cast<int>(std::ceil(size.height - 1e-9)));
    if (!redrawn)
        redrawn = render(size, 1, false, [&](platform::CGContext&) {
            image.drawInRect({0, 0, size.width, size.height});
        });
    // An image that cannot be redrawn keeps its full-quality encoding.
    if (!redrawn) return encode(image, 1.0, whole);
    data = encode(*redrawn, 1.0, whole);
    if (data.size() < kSmallEnough) return data;
    for (const CGFloat quality : {0.9, 0.8, 0.7, 0.6, 0.5}) {
        data = encode(*redrawn, quality, whole);
        if (data.size() <= kSmallEnoughInLoop) break;
    }
    return data;
}

std::shared_ptr<UIImage> cornerRadius(const std::shared_ptr<UIImage>& image, const CGRect& rect) {
    auto result = render(rect.size, platform::UIScreen::mainScreen().scale(), false, [&](platform::CGContext& context) {
        context.addEllipseInRect(rect);
        context.clip(platform::CGPathFillRule::winding);
        if (image) image->drawInRect(rect);
    });
    return result ? result : image;
}

std::shared_ptr<UIImage> imageWithTintColor(const std::shared_ptr<UIImage>& image,
                                            const std::shared_ptr<platform::UIColor>& color) {
    if (!image) return image;
    const CGSize size = image->size();
    auto result = render(size, image->scale(), false, [&](platform::CGContext& context) {
        context.setFillColor(color);
        context.fill({0, 0, size.width, size.height});
        image->drawInRect({0, 0, size.width, size.height}, platform::CGBlendMode::destinationIn, 1);
    });
    return result ? result : image;
}

std::shared_ptr<UIImage> reSizeImage(const UIImage& image, CGSize reSize) {
    return render(reSize, platform::UIScreen::mainScreen().scale(), false, [&](platform::CGContext&) {
        image.drawInRect({0, 0, reSize.width, reSize.height});
    });
}

std::shared_ptr<UIImage> scaleImage(const UIImage& image, CGFloat scaleSize) {
    const CGSize size{image.size().width * scaleSize, image.size().height * scaleSize};
    return render(size, platform::UIScreen::mainScreen().scale(), false, [&](platform::CGContext&) {
        image.drawInRect({0, 0, size.width, size.height});
    });
}

std::shared_ptr<UIImage> scaleImageToWidth(const UIImage& image, CGFloat width) {
    const CGSize own = image.size();
    if (!(own.width > 0)) return nullptr;
    const CGSize size{width, own.height * width / own.width};
    return render(size, 1, false, [&](platform::CGContext&) { image.drawInRect({0, 0, size.width, size.height}); });
}

std::shared_ptr<UIImage> getImageWithColor(const std::shared_ptr<platform::UIColor>& color, CGSize size) {
    auto image = render(size, platform::UIScreen::mainScreen().scale(), false, [&](platform::CGContext& context) {
        context.setFillColor(color);
        context.fill({0, 0, size.width, size.height});
    });
    return image ? image : UIImage::create();
}

std::shared_ptr<UIImage> getTextImage(const std::string& drawText, CGSize size,
                                      const std::shared_ptr<platform::UIColor>& color,
                                      const std::shared_ptr<platform::UIFont>& textFont) {
    auto tile = getImageWithColor(color, size);
    const CGSize b = tile->size();
    auto image = render(b, platform::UIScreen::mainScreen().scale(), false, [&](platform::CGContext&) {
        tile->drawAtPoint({0, 0});
        const CGSize t = textSizeWithFont(drawText, textFont, b.width, platform::NSStringDrawingUsesLineFragmentOrigin);
        platform::NSTextAttributes attributes;
        attributes.font = textFont;
        attributes.foregroundColor = platform::UIColor::whiteColor();
        platform::drawInRect(drawText, {(b.width - t.width) / 2, (b.height - t.height) / 2, b.width, b.height},
                             attributes);
    });
    return image ? image : UIImage::create();
}

}  // namespace Keelbase
