#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

class CGContext;
class UIView;
class UIWindow;

// Draws what the screen shows: every visible window, lowest level first,
// after laying out what needs it.
class ScreenRenderer {
public:
    // Into a context already scaled to points.
    static void renderScreen(CGContext& context);
    static void renderWindow(UIWindow& window, CGContext& context);

    // PNG bytes of the whole screen at `scale`; empty on failure.
    static std::vector<std::uint8_t> screenPNG(double scale);
    // PNG bytes of one view and its subviews at `scale`, for tests.
    static std::vector<std::uint8_t> snapshotPNG(UIView& view, double scale);
    // Writes the screen as a PNG file; false on failure.
    static bool writeScreenPNG(const std::filesystem::path& file, double scale);
};

}  // namespace platform
