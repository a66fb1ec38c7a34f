/*
 * Drives a window host through SDL's event queue on the offscreen video driver and checks what
 * reaches its delegate. A test pushes events or sets damage on the delegate, then calls pump,
 * which handles the input, runs main queue work and paints what the delegate reports as damaged.
 * Many tests pump once at the start to get the first full picture out of the way, so later counts
 * start from a known state. The last ones rest on the order within one turn: the touch, its
 * picture, the work held for that picture, then the picture of that work.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/AfterPicture.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/host/WindowHost.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/LocalTransport.hpp"

using namespace platform;

namespace {

// Whole pictures raise the paint count and partial ones add a rectangle, so a test can tell which
// way the host painted. The host's own repaint count covers both.
struct RecordingDelegate : HostDelegate {
    int paints = 0;
    int lastWidth = 0, lastHeight = 0;
    std::vector<CGRect> rects;
    HostDamage damage;
    // While this is left empty the window keeps the size it was opened with.
    CGSize size;
    void paintRect(std::uint8_t*, int, int, int, double, const CGRect& rect) override { rects.push_back(rect); }
    // Hands the damage over once and leaves none behind; otherwise every later pump would paint
    // again.
    HostDamage takeDamage() override { return std::exchange(damage, HostDamage{}); }
    CGSize screenSize() const override { return size; }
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
    // Runs within the touch call, after the touch is recorded, so a test can set damage or hold
    // work back while the input is still being handled.
    std::function<void(const HostTouch&)> onTouch;
    void touch(const HostTouch& t) override {
        touches.push_back(t);
        if (onTouch) onTouch(t);
    }
    void key(const HostKey& k) override { keys.push_back(k); }
    void scroll(CGPoint, CGFloat, CGFloat dy) override { scrolls.push_back(dy); }
};

class WindowHostTest : public testing::Test {
protected:
    // The driver has to be chosen before the host opens its window. Where opening fails the test
    // is skipped, so the test bodies can use the host without a null check.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        host = WindowHost::open({{375, 812}, 2.0, "test"}, delegate, &error);
        if (!host) GTEST_SKIP() << "no offscreen video driver: " << error;
    }
    // SDL copies the event into its queue, so the local one may go out of scope at once.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // A press or a release of the left button.
    void pushButton(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        push(e);
    }
    // Declared before the host, which refers to it, so that it is destroyed after the host.
    RecordingDelegate delegate;
    std::unique_ptr<WindowHost> host;
};

}  // namespace

TEST_F(WindowHostTest, WindowHasTheDesignSizeAtItsScaleAndPaintsOnlyWhenAsked) {
    EXPECT_EQ(host->pixelWidth(), 750);
    EXPECT_EQ(host->pixelHeight(), 1624);
    // The first pump paints without reported damage; the second finds nothing to do until a
    // display is asked for.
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
    // Four events went in but three touches come out, as the motion before the press is dropped.
    // Event positions are halved by the scale of 2: (100, 200) becomes (50, 100).
    ASSERT_EQ(delegate.touches.size(), 3u);
    EXPECT_EQ(delegate.touches[0].phase, HostTouch::Phase::Began);
    EXPECT_EQ(delegate.touches[0].point, (CGPoint{50, 100}));
    EXPECT_EQ(delegate.touches[1].phase, HostTouch::Phase::Moved);
    EXPECT_EQ(delegate.touches[1].point, (CGPoint{60, 130}));
    EXPECT_EQ(delegate.touches[2].phase, HostTouch::Phase::Ended);
    EXPECT_EQ(delegate.touches[2].point, (CGPoint{65, 150}));
}

TEST_F(WindowHostTest, TextCompositionAndEveryKeyPressReachTheDelegate) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "1.5");
    push(e);
    e = {};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "中文");
    e.edit.start = 1;  // characters, not bytes
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    e.key.keysym.sym = SDLK_BACKSPACE;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    push(e);
    host->pump(0);
    ASSERT_EQ(delegate.keys.size(), 4u);
    EXPECT_EQ(delegate.keys[0].kind, HostKey::Kind::Text);
    EXPECT_EQ(delegate.keys[0].text, "1.5");
    EXPECT_EQ(delegate.keys[1].kind, HostKey::Kind::Composition);
    EXPECT_EQ(delegate.keys[1].text, "中文");
    // The cursor is handed on as a byte offset: the one character before it takes three bytes in
    // UTF-8, so 1 becomes 3.
    EXPECT_EQ(delegate.keys[1].cursor, 3u);
    EXPECT_EQ(delegate.keys[2].kind, HostKey::Kind::Press);
    EXPECT_EQ(delegate.keys[2].key.keyCode, UIKeyboardHIDUsage::keyboardDeleteOrBackspace);
    EXPECT_EQ(delegate.keys[3].key.keyCode, UIKeyboardHIDUsage::keyboardA);
    // The key's plain character stays lower case although shift is held; shift shows only in the
    // flags, which do not tell left from right.
    EXPECT_EQ(delegate.keys[3].key.charactersIgnoringModifiers, "a");
    EXPECT_EQ(delegate.keys[3].key.modifierFlags, UIKeyModifierControl | UIKeyModifierShift);
}

TEST_F(WindowHostTest, RepaintsOnlyTheReportedDamage) {
    host->pump(0);  // the first picture
    ASSERT_EQ(delegate.paints, 1);
    host->pump(0);
    EXPECT_EQ(delegate.paints, 1);
    EXPECT_EQ(host->repaintCount(), 1u);
    delegate.damage = {false, {10, 20, 30, 40}};
    host->pump(0);
    EXPECT_EQ(delegate.paints, 1);
    ASSERT_EQ(delegate.rects.size(), 1u);
    // The rectangle arrives in points, just as it was reported, although the window's scale is 2.
    EXPECT_EQ(delegate.rects[0], (CGRect{10, 20, 30, 40}));
    delegate.damage = {true, {}};
    host->pump(0);
    EXPECT_EQ(delegate.paints, 2);
    // One first picture, one partial and one full repaint make three.
    EXPECT_EQ(host->repaintCount(), 3u);
}

TEST_F(WindowHostTest, WindowFollowsTheScreenSize) {
    host->pump(0);
    delegate.size = {812, 375};
    // The new size alone brings a repaint, with no damage reported: 812 by 375 points at scale 2
    // are 1624 by 750 pixels.
    host->pump(0);
    EXPECT_EQ(host->pixelWidth(), 1624);
    EXPECT_EQ(host->pixelHeight(), 750);
    EXPECT_EQ(delegate.lastWidth, 1624);
}

TEST_F(WindowHostTest, WorkPostedFromAnotherThreadWakesASleepingHost) {
    host->pump(0);  // the window's own start-up events
    std::atomic<bool> ran{false};
    std::thread poster([&] {
        // Waiting until the host sleeps makes the posted work test the wake-up and not a look at
        // the queue before the sleep. The time limit lets the thread end, and the join return,
        // even if the host never sleeps.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!WindowHost::isSleeping() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        DispatchQueue::main().async([&] { ran = true; });
    });
    const auto start = std::chrono::steady_clock::now();
    host->pump(60);  // without the wake-up this sleeps for a minute
    poster.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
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
    // Once closed the host stays closed, with no second quit event needed.
    EXPECT_FALSE(host->pump(0));
}

// Work held back for the picture a touch brings runs once that picture is
// out, and its own picture follows in the same turn: nothing it changes
// waits for the next input or timer to be painted.
TEST_F(WindowHostTest, WorkHeldForATouchsPictureRunsAfterItAndIsPaintedBeforeTheHostSleeps) {
    host->pump(0);  // the first picture
    std::vector<std::string> order;
    delegate.onTouch = [&](const HostTouch& t) {
        if (t.phase != HostTouch::Phase::Ended) return;
        order.push_back("touch");
        delegate.damage = {true, {}};
        afterPicture([&] {
            // The first picture was paint 1, so the touch's own is paint 2. A count of 1 here
            // would mean the work ran before the touch was shown.
            order.push_back(delegate.paints == 2 ? "held, after the touch's picture" : "held, too early");
            delegate.damage = {false, {10, 20, 30, 40}};
        });
    };
    pushButton(SDL_MOUSEBUTTONDOWN);
    pushButton(SDL_MOUSEBUTTONUP);
    const auto before = host->repaintCount();
    host->pump(0);
    EXPECT_EQ(order, (std::vector<std::string>{"touch", "held, after the touch's picture"}));
    // One repaint is the touch's full picture, the other the rectangle the held work damaged, both
    // within a single pump.
    EXPECT_EQ(host->repaintCount(), before + 2);
    ASSERT_EQ(delegate.rects.size(), 1u);
    EXPECT_EQ(delegate.rects[0], (CGRect{10, 20, 30, 40}));
    // Without an input nothing is held.
    afterPicture([&] { order.push_back("at once"); });
    host->pump(0);
    EXPECT_EQ(order.back(), "at once");
}

// A finger's press and release come in turns of their own. What the release
// hands on for after its picture (a screen it opens asking for its lists)
// waits for that picture although nothing was held when the release came.
TEST_F(WindowHostTest, WorkAReleaseInATurnOfItsOwnHoldsWaitsForItsPicture) {
    host->pump(0);  // the first picture
    std::vector<std::string> order;
    delegate.onTouch = [&](const HostTouch& t) {
        if (t.phase != HostTouch::Phase::Ended) return;
        delegate.damage = {true, {}};
        // Copied into the held work, because this local is gone by the time the work runs.
        const int paints = delegate.paints;
        afterPicture([&, paints] {
            order.push_back(delegate.paints == paints + 1 ? "after the release's picture" : "before it");
        });
    };
    pushButton(SDL_MOUSEBUTTONDOWN);
    // Pumping here puts the press in an earlier turn, so nothing is held over when the release
    // arrives.
    host->pump(0);
    pushButton(SDL_MOUSEBUTTONUP);
    host->pump(0);
    EXPECT_EQ(order, (std::vector<std::string>{"after the release's picture"}));
}

// A peer in this process that answers when the test says.
struct AnsweringPeer : LocalPeer {
    // Answers are kept in the order the requests arrive and sent only when a test calls them.
    std::vector<LocalAnswer> waiting;
    void request(LocalRequest, LocalAnswer answer) override { waiting.push_back(std::move(answer)); }
    std::shared_ptr<LocalStream> openStream(LocalRequest, std::shared_ptr<LocalStreamClient>) override {
        return nullptr;
    }
};

// Replies to requests sent before a touch that come while the touch is
// handled wait for its picture, as live frames do: each runs once, in the
// order they came, right after that picture and painted before the host
// sleeps; one cancelled meanwhile never runs.
TEST_F(WindowHostTest, RepliesThatComeWhileATouchIsHandledRunInTheirOrderRightAfterItsPicture) {
    auto peer = std::make_shared<AnsweringPeer>();
    // Requests to this host and port now go to the peer in the process. The same pair must be
    // detached at the end, or the peer would stay attached for later tests.
    attachLocalPeer("127.0.0.1", "47613", peer);
    host->pump(0);  // the first picture
    auto client = HTTPClient::create();
    std::vector<std::string> order;
    std::vector<std::shared_ptr<HTTPTask>> tasks;
    // Until the touch sets it, the comparison in the replies looks for paint 0. The first picture
    // has already made the count 1, so a reply that runs too early is marked as such.
    int touchPaints = -1;
    for (const std::string name : {"first", "second", "cancelled", "third"}) {
        tasks.push_back(client->get("http://127.0.0.1:47613/" + name, {}, {}, [&, name](HTTPResult& result) {
            const bool after = delegate.paints == touchPaints + 1;
            // A failed or early reply adds to its name, so the one comparison of the order below
            // also checks success and timing.
            order.push_back(name + (result.response ? "" : " failed") + (after ? "" : ", before the touch's picture"));
            delegate.damage = {false, {0, 0, 10, 10}};
        }));
    }
    host->pump(0);  // the requests reach the peer
    ASSERT_EQ(peer->waiting.size(), 4u);
    delegate.onTouch = [&](const HostTouch& t) {
        if (t.phase != HostTouch::Phase::Ended) return;
        touchPaints = delegate.paints;
        delegate.damage = {true, {}};
        // All four are answered before the third is cancelled, so the cancel has to stop a reply
        // that has already come and is waiting for the picture.
        for (auto& answer : peer->waiting) answer(LocalReply{});
        tasks[2]->cancel();
    };
    pushButton(SDL_MOUSEBUTTONDOWN);
    host->pump(0);
    pushButton(SDL_MOUSEBUTTONUP);
    const auto before = host->repaintCount();
    host->pump(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    // The three replies run before the damage is taken again, so they share one repaint; the
    // touch's picture is the other.
    EXPECT_EQ(host->repaintCount(), before + 2) << "what the replies changed is painted in the same turn";
    detachLocalPeer("127.0.0.1", "47613");
}

