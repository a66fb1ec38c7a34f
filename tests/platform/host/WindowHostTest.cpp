#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/host/WindowHost.hpp"

using namespace platform;

namespace {

struct RecordingDelegate : HostDelegate {
    int paints = 0;
    int lastWidth = 0, lastHeight = 0;
    std::vector<HostTouch> touches;
    std::vector<HostKey> keys;
    std::vector<CGFloat> scrolls;
    void paint(std::uint8_t* pixels, int w, int h, int stride, double) override {
        ++paints;
        lastWidth = w;
        lastHeight = h;
        pixels[0] = 0xFF;
        (void)stride;
    }
    void touch(const HostTouch& t) override { touches.push_back(t); }
    void key(const HostKey& k) override { keys.push_back(k); }
    void scroll(CGPoint, CGFloat, CGFloat dy) override { scrolls.push_back(dy); }
};

class WindowHostTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        host = WindowHost::open({{375, 812}, 2.0, "test"}, delegate, &error);
        if (!host) GTEST_SKIP() << "no offscreen video driver: " << error;
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    RecordingDelegate delegate;
    std::unique_ptr<WindowHost> host;
};

}  // namespace

TEST_F(WindowHostTest, WindowHasTheDesignSizeAtItsScaleAndPaintsOnlyWhenAsked) {
    EXPECT_EQ(host->pixelWidth(), 750);
    EXPECT_EQ(host->pixelHeight(), 1624);
    host->pump(0);
    EXPECT_EQ(delegate.paints, 1);
    EXPECT_EQ(delegate.lastWidth, 750);
    host->pump(0);
    EXPECT_EQ(delegate.paints, 1);
    host->setNeedsDisplay();
    host->pump(0);
    EXPECT_EQ(delegate.paints, 2);
}

TEST_F(WindowHostTest, MousePressDragAndReleaseBecomeOneTouchInPoints) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;  // moving without a press is no touch
    e.motion.x = 10;
    e.motion.y = 10;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    push(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 120;
    e.motion.y = 260;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 130;
    e.button.y = 300;
    push(e);
    host->pump(0);
    ASSERT_EQ(delegate.touches.size(), 3u);
    EXPECT_EQ(delegate.touches[0].phase, HostTouch::Phase::Began);
    EXPECT_EQ(delegate.touches[0].point, (CGPoint{50, 100}));
    EXPECT_EQ(delegate.touches[1].phase, HostTouch::Phase::Moved);
    EXPECT_EQ(delegate.touches[1].point, (CGPoint{60, 130}));
    EXPECT_EQ(delegate.touches[2].phase, HostTouch::Phase::Ended);
    EXPECT_EQ(delegate.touches[2].point, (CGPoint{65, 150}));
}

TEST_F(WindowHostTest, TypingAndEditingKeysReachTheDelegate) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "1.5");
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;  // letters arrive as text, not as keys
    push(e);
    host->pump(0);
    ASSERT_EQ(delegate.keys.size(), 2u);
    EXPECT_EQ(delegate.keys[0].kind, HostKey::Kind::Text);
    EXPECT_EQ(delegate.keys[0].text, "1.5");
    EXPECT_EQ(delegate.keys[1].kind, HostKey::Kind::Backspace);
}

TEST_F(WindowHostTest, MainQueueWorkRunsWhileTheHostPumps) {
    int runs = 0;
    DispatchQueue::main().async([&] { ++runs; });
    host->pump(0);
    EXPECT_EQ(runs, 1);
}

TEST_F(WindowHostTest, QuitClosesTheHost) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    EXPECT_FALSE(host->pump(0));
    EXPECT_FALSE(host->pump(0));
}
