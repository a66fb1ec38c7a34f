#include "platform/host/ScreenRenderer.hpp"

#include <fstream>

#include "platform/graphics/CGContext.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
namespace {

std::shared_ptr<CGContext> screenContext(double scale) {
    const CGRect screen = UIScreen::mainScreen().bounds();
    return CGContext::createBitmap(screen.size, scale, true);
}

}  // namespace

void ScreenRenderer::renderWindow(UIWindow& window, CGContext& context) {
    window.layoutIfNeeded();
    context.saveGState();
    // Animations show their current values while drawing.
    CALayer::PresentationScope presentation(*window.layer());
    context.concatCTM(window.layer()->transformToSuperlayer());
    // Render takes shared ownership of the context for the layer tree walk.
    std::shared_ptr<CGContext> borrowed(&context, [](CGContext*) {});
    window.layer()->renderInContext(borrowed);
    context.restoreGState();
}

void ScreenRenderer::renderScreen(CGContext& context) {
    // The screen itself is black where no window draws.
    context.setFillColor(0, 0, 0, 1);
    context.fill(UIScreen::mainScreen().bounds());
    for (const auto& window : UIApplication::shared().windows()) renderWindow(*window, context);
}

std::vector<std::uint8_t> ScreenRenderer::screenPNG(double scale) {
    auto ctx = screenContext(scale);
    if (!ctx) return {};
    renderScreen(*ctx);
    return ctx->pngData();
}

std::vector<std::uint8_t> ScreenRenderer::snapshotPNG(UIView& view, double scale) {
    view.layoutIfNeeded();
    CALayer::PresentationScope presentation(*view.layer());
    auto ctx = CGContext::createBitmap(view.bounds().size, scale, false);
    if (!ctx) return {};
    const CGRect b = view.bounds();
    ctx->concatCTM(CGAffineTransform::translation(-b.origin.x, -b.origin.y));
    view.layer()->renderInContext(ctx);
    return ctx->pngData();
}

bool ScreenRenderer::writeScreenPNG(const std::filesystem::path& file, double scale) {
    const auto png = screenPNG(scale);
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace platform
