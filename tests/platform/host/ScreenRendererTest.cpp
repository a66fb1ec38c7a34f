/*
 * Paints windows and views into plain memory and feeds touches to a host, then reads back pixels,
 * sizes and touch counts. The host is handed no window: the tests make their windows visible and
 * it finds them itself, both to paint them and to pass touches on. Where windows overlap, level
 * decides which one is seen and position decides which one a press reaches. A touch that has begun
 * keeps its window until it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

// Premultiplied ARGB32 as Cairo stores it on a little-endian machine: B, G, R, A.
struct Pixel {
    std::uint8_t b, g, r, a;
};

// Coordinates are in pixels and the stride in bytes, with no bounds check, so the point must lie
// in the buffer. With a stride of 1500, (50, 50) starts at byte 50 * 1500 + 50 * 4 = 75200.
Pixel at(const std::vector<std::uint8_t>& pixels, int stride, int x, int y) {
    const std::uint8_t* p = pixels.data() + y * stride + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(ScreenRenderer, HostPaintShowsWindowsInLevelOrder) {
    auto low = UIWindow::create({0, 0, 375, 812});
    low->setBackgroundColor(UIColor::redColor());
    low->makeKeyAndVisible();
    auto high = UIWindow::create({0, 0, 100, 100});
    high->setWindowLevel(UIWindowLevelAlert);
    high->setBackgroundColor(UIColor::blueColor());
    high->makeKeyAndVisible();

    const int w = 375, h = 812, stride = w * 4;
    // The buffer starts as zeros, so a window that was not painted fails the checks for 255.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * h);
    ApplicationHost host;
    // At scale 1.0 a point is one pixel, so the places sampled below are window coordinates too.
    // (50, 50) lies in both windows and must show the higher one; (200, 400) lies only in the
    // lower.
    host.paint(pixels.data(), w, h, stride, 1.0);
    const Pixel inHigh = at(pixels, stride, 50, 50);
    const Pixel inLow = at(pixels, stride, 200, 400);
    EXPECT_EQ(inHigh.b, 255);
    EXPECT_EQ(inHigh.r, 0);
    EXPECT_EQ(inLow.r, 255);
    EXPECT_EQ(inLow.b, 0);
}

TEST(ScreenRenderer, SnapshotOfAViewIsItsSizeAtTheScale) {
    auto view = UIView::create({10, 10, 40, 20});
    view->setBackgroundColor(UIColor::greenColor());
    // The view's 40 by 20 points become 120 by 60 pixels at scale 3. Decoding with the same scale
    // divides them back to 40 by 20, and the view's origin of (10, 10) adds nothing to the size.
    const auto png = ScreenRenderer::snapshotPNG(*view, 3.0);
    ASSERT_FALSE(png.empty());
    auto image = UIImage::imageWithData(png, 3.0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{40, 20}));
}

TEST(ScreenRenderer, HostTouchesReachTheKeyWindow) {
    struct Counter : UIView {
        using UIView::UIView;
        int began = 0;
        void touchesBegan(const UITouchSet&, const UIEvent*) override { ++began; }
    };
    auto window = UIWindow::create({0, 0, 375, 812});
    auto counter = std::make_shared<Counter>(CGRect{0, 0, 100, 100});
    window->addSubview(counter);
    window->makeKeyAndVisible();
    ApplicationHost host;
    host.touch({HostTouch::Phase::Began, {50, 50}});
    host.touch({HostTouch::Phase::Ended, {50, 50}});
    // This press is inside the window but outside the 100 by 100 view, so the count must stay at
    // 1.
    host.touch({HostTouch::Phase::Began, {200, 200}});
    host.touch({HostTouch::Phase::Ended, {200, 200}});
    EXPECT_EQ(counter->began, 1);
}

TEST(ScreenRenderer, HostTouchesReachTheTopmostWindowThatTakesThem) {
    struct Counter : UIView {
        using UIView::UIView;
        int began = 0, ended = 0;
        void touchesBegan(const UITouchSet&, const UIEvent*) override { ++began; }
        void touchesEnded(const UITouchSet&, const UIEvent*) override { ++ended; }
    };
    auto app = UIWindow::create({0, 0, 375, 812});
    auto below = std::make_shared<Counter>(CGRect{0, 0, 375, 812});
    app->addSubview(below);
    app->makeKeyAndVisible();
    // An alert window above that is not key and covers only part of the screen.
    auto alert = UIWindow::create({0, 500, 375, 312});
    alert->setWindowLevel(UIWindowLevelAlert);
    // The card's frame is in the alert's own coordinates and fills it: the screen point (100, 600)
    // is (100, 100) here.
    auto card = std::make_shared<Counter>(CGRect{0, 0, 375, 312});
    alert->addSubview(card);
    alert->makeKeyAndVisible();
    // Showing the alert made it key, so the app window takes that back. Now the key window and the
    // topmost one differ, and passing touches by key window would send the first press to the
    // wrong view.
    app->makeKeyWindow();
    ASSERT_TRUE(app->isKeyWindow());

    ApplicationHost host;
    host.touch({HostTouch::Phase::Began, {100, 600}});
    // A drag that leaves the alert stays with the window it began in.
    host.touch({HostTouch::Phase::Moved, {100, 300}});
    host.touch({HostTouch::Phase::Ended, {100, 300}});
    EXPECT_EQ(card->began, 1);
    EXPECT_EQ(card->ended, 1);
    EXPECT_EQ(below->began, 0);

    // The alert starts at y = 500, so this press misses it and falls through to the lower window.
    host.touch({HostTouch::Phase::Began, {100, 100}});
    host.touch({HostTouch::Phase::Ended, {100, 100}});
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(card->began, 1);
}
