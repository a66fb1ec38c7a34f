#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"

namespace platform {

// A pointer press, drag or release in window points, delivered as a touch.
struct HostTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    CGPoint point;
};

// A key that edits text, or text typed (already composed, UTF-8).
struct HostKey {
    enum class Kind { Text, Backspace, Delete, Return, Tab, Escape, Left, Right, Up, Down };
    Kind kind = Kind::Text;
    std::string text;
};

// What the window shows and where its input goes.
class HostDelegate {
public:
    virtual ~HostDelegate() = default;
    // Paints the whole screen into a premultiplied 32-bit ARGB buffer (the
    // layout of a Cairo ARGB32 image surface) of the window's pixel size.
    virtual void paint(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale) = 0;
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
// main queue while it runs.
class WindowHost {
public:
    // Nothing, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<WindowHost> open(const WindowHostOptions& options, HostDelegate& delegate,
                                            std::string* error = nullptr);
    ~WindowHost();

    // Asks for a repaint on the next turn.
    void setNeedsDisplay() { dirty_ = true; }
    // Runs the main queue and the window until it is closed or RunLoop::stop is called.
    void run();
    // One turn: waits at most `maxWait` seconds for an event or due work,
    // handles what arrived, runs due work and repaints when needed. Returns
    // false once the window has been closed.
    bool pump(double maxWait);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

private:
    struct Impl;
    WindowHost(std::unique_ptr<Impl> impl, HostDelegate& delegate, const WindowHostOptions& options);
    void repaint();

    std::unique_ptr<Impl> impl_;
    HostDelegate& delegate_;
    WindowHostOptions options_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool dirty_ = true;
    bool closed_ = false;
    bool pressed_ = false;
};

}  // namespace platform
