/*
 * Keeps a stack of drawing contexts for each thread and turns what is drawn into images. A flag
 * tells image contexts from plain pushes: a pop removes only a plain entry on top, while fetching
 * or ending an image looks down past plain entries to the nearest image context. The renderer
 * pushes its context as a plain entry, runs the actions, then cuts the stack back.
 */
#include "platform/graphics/UIGraphics.hpp"

#include <atomic>
#include <cmath>
#include <vector>

#include "platform/graphics/UIImage.hpp"
#include "platform/graphics/detail/CairoImage.hpp"

namespace platform {
namespace {

std::atomic<CGFloat> gDefaultScale{2};

struct Entry {
    std::shared_ptr<CGContext> context;
    bool imageContext = false;
};

// Each thread draws into its own stack, as on the platform.
std::vector<Entry>& stack() {
    thread_local std::vector<Entry> s;
    return s;
}

}  // namespace

CGFloat UIGraphicsDefaultScale() {
    return gDefaultScale.load();
}

void UIGraphicsSetDefaultScale(CGFloat scale) {
    // NaN, infinite, zero and negative values leave the old scale in place.
    if (std::isfinite(scale) && scale > 0) gDefaultScale = scale;
}

std::shared_ptr<CGContext> UIGraphicsGetCurrentContext() {
    auto& s = stack();
    return s.empty() ? nullptr : s.back().context;
}

void UIGraphicsPushContext(std::shared_ptr<CGContext> context) {
    if (context) stack().push_back({std::move(context), false});
}

void UIGraphicsPopContext() {
    auto& s = stack();
    if (!s.empty() && !s.back().imageContext) s.pop_back();
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    if (scale == 0) scale = UIGraphicsDefaultScale();
    if (auto ctx = CGContext::createBitmap(size, scale, opaque)) stack().push_back({std::move(ctx), true});
}

void UIGraphicsBeginImageContext(CGSize size) {
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    auto& s = stack();
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (it->imageContext) return it->context->makeImage();
    return nullptr;
}

void UIGraphicsEndImageContext() {
    auto& s = stack();
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (it->imageContext) {
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // element itself. Entries pushed above it stay.
            s.erase(std::next(it).base());
            return;
        }
    }
}

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(const std::function<void(CGContext&)>& actions) const {
    const CGFloat scale = format_.scale == 0 ? UIGraphicsDefaultScale() : format_.scale;
    // A transparent render draws straight into the image's pixels.
    std::shared_ptr<CGBitmap> pixels;
    std::shared_ptr<CGContext> ctx;
    if (format_.opaque) {
        ctx = CGContext::createBitmap(size_, scale, true);
    } else {
        auto made = detail::createImageContext(size_, scale);
        ctx = std::move(made.context);
        pixels = std::move(made.pixels);
    }
    // When no context could be made, the actions never run.
    if (!ctx) return UIImage::create();
    stack().push_back({ctx, false});
    const std::size_t depth = stack().size();
    if (actions) actions(*ctx);
    // Whatever the actions left pushed above ours goes with it.
    auto& s = stack();
    // The depth counts our own entry: with 2 entries before, it is 3 and the stack returns to 2.
    // If the actions popped ours, the stack is already shorter and is left alone.
    if (s.size() >= depth) s.resize(depth - 1);
    if (!pixels) return ctx->makeImage();
    // Our reference must go before the use count is read, so that only holders outside this call
    // force a copy.
    ctx.reset();
    // A context kept beyond the actions may draw on: the image is then a copy.
    if (pixels.use_count() > 1) return UIImage::imageWithBitmap(*pixels, scale);
    return UIImage::imageWithBitmap(std::move(*pixels), scale);
}

}  // namespace platform
