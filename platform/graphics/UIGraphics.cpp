#include "platform/graphics/UIGraphics.hpp"

#include <atomic>
#include <cmath>
#include <vector>

#include "platform/graphics/UIImage.hpp"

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
            s.erase(std::next(it).base());
            return;
        }
    }
}

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(const std::function<void(CGContext&)>& actions) const {
    const CGFloat scale = format_.scale == 0 ? UIGraphicsDefaultScale() : format_.scale;
    auto ctx = CGContext::createBitmap(size_, scale, format_.opaque);
    if (!ctx) return UIImage::create();
    stack().push_back({ctx, false});
    const std::size_t depth = stack().size();
    if (actions) actions(*ctx);
    // Whatever the actions left pushed above ours goes with it.
    auto& s = stack();
    if (s.size() >= depth) s.resize(depth - 1);
    return ctx->makeImage();
}

}  // namespace platform
