#include "platform/host/ApplicationHost.hpp"

#include "platform/animation/AnimationSet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {

void ApplicationHost::paint(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale) {
    auto ctx = CGContext::createWithData(pixels, pixelWidth, pixelHeight, stride, scale);
    if (ctx) ScreenRenderer::renderScreen(*ctx);
}

void ApplicationHost::touch(const HostTouch& touch) {
    auto window = UIApplication::shared().keyWindow();
    if (!window) return;
    UITouch::Phase phase = UITouch::Phase::began;
    switch (touch.phase) {
        case HostTouch::Phase::Began: phase = UITouch::Phase::began; break;
        case HostTouch::Phase::Moved: phase = UITouch::Phase::moved; break;
        case HostTouch::Phase::Ended: phase = UITouch::Phase::ended; break;
        case HostTouch::Phase::Cancelled: phase = UITouch::Phase::cancelled; break;
    }
    window->sendTouch(phase, window->convertPointFromView(touch.point, nullptr));
}

void ApplicationHost::scroll(CGPoint at, CGFloat dx, CGFloat dy) {
    // A wheel turn is a quick drag of the content under the pointer.
    auto window = UIApplication::shared().keyWindow();
    if (!window) return;
    window->sendTouch(UITouch::Phase::began, at, 99);
    window->sendTouch(UITouch::Phase::moved, {at.x - dx / 2, at.y - dy / 2}, 99);
    window->sendTouch(UITouch::Phase::moved, {at.x - dx, at.y - dy}, 99);
    window->sendTouch(UITouch::Phase::ended, {at.x - dx, at.y - dy}, 99);
}

void ApplicationHost::key(const HostKey& key) {
    switch (key.kind) {
        case HostKey::Kind::Text: UIWindow::sendText(key.text); break;
        case HostKey::Kind::Backspace: UIWindow::sendBackspace(); break;
        case HostKey::Kind::Return: UIWindow::sendText("\n"); break;
        default: break;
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
