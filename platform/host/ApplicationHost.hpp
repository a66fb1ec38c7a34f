#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/host/WindowHost.hpp"

namespace platform {

class UIWindow;

// Connects the program's windows to a host: the window host paints the
// screen and feeds it touches and keys; headless runs render it to PNG.
class ApplicationHost : public HostDelegate {
public:
    void paint(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale) override;
    void paintRect(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride, double scale,
                   const CGRect& rect) override;
    // Lays out the windows first: layout is where most changes show.
    HostDamage takeDamage() override;
    CGSize screenSize() const override;
    void touch(const HostTouch& touch) override;
    void scroll(CGPoint at, CGFloat dx, CGFloat dy) override;
    void key(const HostKey& key) override;

    // Opens a window and runs until it closes. False, with the reason, when
    // no window can be opened.
    static bool runWindowed(double scale, std::string* error = nullptr);
    // Runs due work for `seconds` of the main clock (in real time), then
    // writes the screen to `file`.
    static bool renderHeadless(const std::filesystem::path& file, double scale, double seconds);

private:
    // The window a touch sequence began in keeps it until it ends.
    std::weak_ptr<UIWindow> touchWindow_;
};

}  // namespace platform
