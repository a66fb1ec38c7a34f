#include "platform/host/ApplicationHost.hpp"

#include "platform/animation/AnimationSet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/PictureHold.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {

void ApplicationHost::paint(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale) {
    auto ctx = CGContext::createWithData(pixels, pixelWidth, pixelHeight, stride, scale);
    if (ctx) ScreenRenderer::renderScreen(*ctx);
    // What drawing itself touched (layout, animated values) is on screen now.
    ScreenDamage::take();
}

void ApplicationHost::paintRect(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale,
                                const CGRect& rect) {
    auto ctx = CGContext::createWithData(pixels, pixelWidth, pixelHeight, stride, scale);
    if (!ctx) return;
    ctx->clipToRect(rect);
    ScreenRenderer::renderScreen(*ctx);
    ScreenDamage::take();
}

HostDamage ApplicationHost::takeDamage() {
    // A held picture waits whole, its layout too: what is coming would redo it.
    if (PictureHold::held()) return {};
    for (const auto& window : UIApplication::shared().windows()) window->layoutIfNeeded();
    const auto area = ScreenDamage::take();
    return {area.full, area.rect};
}

CGSize ApplicationHost::screenSize() const {
    return UIScreen::mainScreen().bounds().size;
}

namespace {

// The topmost visible window whose views take a touch at `point` (screen
// coordinates). Windows that are not key (alerts, sheets, drop messages)
// must get their taps too; a window that lets a touch through hands it on
// to the windows below.
CGPoint inWindow(const UIWindow& window, CGPoint screenPoint) {
    // Windows are drawn at their frames, so the screen maps to a window
    // through the inverse of that placement.
    return window.layer()->transformToSuperlayer().inverted().apply(screenPoint);
}

std::shared_ptr<UIWindow> windowForTouch(CGPoint point) {
    const auto windows = UIApplication::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const auto& window = *it;
        if (window->hitTest(inWindow(*window, point))) return window;
    }
    return UIApplication::shared().keyWindow();
}

}  // namespace

void ApplicationHost::touch(const HostTouch& touch) {
    std::shared_ptr<UIWindow> window;
    if (touch.phase == HostTouch::Phase::Began) {
        window = windowForTouch(touch.point);
        touchWindow_ = window;
    } else {
        window = touchWindow_.lock();
    }
    if (!window) return;
    UITouch::Phase phase = UITouch::Phase::began;
    switch (touch.phase) {
        case HostTouch::Phase::Began: phase = UITouch::Phase::began; break;
        case HostTouch::Phase::Moved: phase = UITouch::Phase::moved; break;
        case HostTouch::Phase::Ended: phase = UITouch::Phase::ended; break;
        case HostTouch::Phase::Cancelled: phase = UITouch::Phase::cancelled; break;
    }
    window->sendTouch(phase, inWindow(*window, touch.point));
    if (touch.phase == HostTouch::Phase::Ended || touch.phase == HostTouch::Phase::Cancelled) touchWindow_.reset();
}

void ApplicationHost::scroll(CGPoint at, CGFloat dx, CGFloat dy) {
    // A wheel turn is a quick drag of the content under the pointer.
    auto window = windowForTouch(at);
    if (!window) return;
    const CGPoint local = inWindow(*window, at);
    window->sendTouch(UITouch::Phase::began, local, 99);
    window->sendTouch(UITouch::Phase::moved, {local.x - dx / 2, local.y - dy / 2}, 99);
    window->sendTouch(UITouch::Phase::moved, {local.x - dx, local.y - dy}, 99);
    window->sendTouch(UITouch::Phase::ended, {local.x - dx, local.y - dy}, 99);
}

void ApplicationHost::key(const HostKey& key) {
    switch (key.kind) {
        case HostKey::Kind::Text: UIWindow::sendText(key.text); break;
        case HostKey::Kind::Composition:
            UIWindow::sendMarkedText(key.text, key.cursor);
            break;
        case HostKey::Kind::Press:
            UIWindow::sendKey(key.key);
            break;
    }
}

bool ApplicationHost::runWindowed(double scale, std::string* error) {
    ApplicationHost delegate;
    WindowHostOptions options;
    options.pointSize = UIScreen::mainScreen().bounds().size;
    options.scale = scale;
    auto host = WindowHost::open(options, delegate, error);
    if (!host) return false;
    AnimationDriver::shared().setFrameHandler([raw = host.get()] { raw->setNeedsDisplay(); });
    host->run();
    AnimationDriver::shared().setFrameHandler({});
    return true;
}

bool ApplicationHost::renderHeadless(const std::filesystem::path& file, double scale, double seconds) {
    RunLoop::runUntil([] { return false; }, seconds);
    return ScreenRenderer::writeScreenPNG(file, scale);
}

}  // namespace platform
