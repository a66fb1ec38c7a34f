#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "platform/host/FreedMemory.hpp"
#include "platform/ui/UIKey.hpp"

namespace platform {

// A pointer press, drag or release in window points, delivered as a touch.
struct HostTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    CGPoint point;
};

// Keyboard input: text typed (already composed, UTF-8), text an input method
// is still composing (empty when the composition ends), or a key press.
struct HostKey {
    enum class Kind { Text, Composition, Press };
    Kind kind = Kind::Text;
    std::string text;
    std::size_t cursor = 0;  // Composition: the caret, in UTF-8 bytes of `text`
    UIKey key;               // Press
};

// What changed on screen since the last paint.
struct HostDamage {
    bool full = false;  // everything, or
    CGRect rect;        // this part, in points (empty: nothing)
};

// What the window shows and where its input goes.
class HostDelegate {
public:
    virtual ~HostDelegate() = default;
    // Paints the whole screen into a premultiplied 32-bit ARGB buffer (the
    // layout of a Cairo ARGB32 image surface) of the window's pixel size.
    virtual void paint(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale) = 0;
    // Repaints `rect` (points) of a buffer that still holds the last picture.
    virtual void paintRect(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale,
                           const CGRect& /*rect*/) {
        paint(pixels, pixelWidth, pixelHeight, stride, scale);
    }
    // What needs repainting since the last paint; asked once a turn.
    virtual HostDamage takeDamage() { return {}; }
    // The size the screen has now, in points; the window follows it (a
    // screen that turns to landscape). Zero keeps the window's size.
    virtual CGSize screenSize() const { return {}; }
    virtual void touch(const HostTouch&) {}
    // The wheel, in points; positive dy scrolls the content up.
    virtual void scroll(CGPoint, CGFloat /*dx*/, CGFloat /*dy*/) {}
    virtual void key(const HostKey&) {}
};

struct WindowHostOptions {
    CGSize pointSize{375, 812};  // the design size of the screens
    double scale = 1.0;
    std::string title;  // the program name's title when empty
};

// A desktop window that shows the key window of the program: mouse presses
// become touches, the wheel scrolls and the keyboard types. It drives the
// main queue while it runs, and sleeps while there is neither input nor due
// work: work posted from other threads wakes it. It repaints only what the
// delegate reports as changed.
class WindowHost {
public:
    // Nothing, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<WindowHost> open(const WindowHostOptions& options, HostDelegate& delegate,
                                            std::string* error = nullptr);
    ~WindowHost();

    // Asks for a repaint of everything on the next turn.
    void setNeedsDisplay() { dirty_ = true; }
    // Runs the main queue and the window until it is closed or RunLoop::stop is called.
    void run();
    // One turn: waits at most `maxWait` seconds for an event or due work,
    // handles what arrived, runs due work and repaints when needed. Returns
    // false once the window has been closed.
    bool pump(double maxWait);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // True while a host sleeps waiting for input or work.
    static bool isSleeping();
    // Pictures put on screen so far (whole or partial).
    std::uint64_t repaintCount() const { return repaints_; }

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

private:
    struct Impl;
    WindowHost(std::unique_ptr<Impl> impl, HostDelegate& delegate, const WindowHostOptions& options);
    // True when the event was an input the program was handed.
    bool handle(const void* sdlEvent);
    void followScreenSize();
    void repaint(const HostDamage& damage);

    std::unique_ptr<Impl> impl_;
    HostDelegate& delegate_;
    WindowHostOptions options_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool dirty_ = true;
    bool closed_ = false;
    bool pressed_ = false;
    std::uint64_t repaints_ = 0;
    FreedMemoryReturn freed_;
};

}  // namespace platform
