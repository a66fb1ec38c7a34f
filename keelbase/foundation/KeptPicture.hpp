#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

// A picture a cache hands out again. An icon stays for the run: it is small
// and asked for on every row. A large picture (an illustration, a banner)
// stays only while something holds it: kept for the run, each one a screen
// showed once stayed resident long after the screen had gone.
class KeptPicture {
public:
    // Past this many bytes of pixels (128 x 128), a picture is large.
    static constexpr std::int64_t kLargeBytes = 64 * 1024;

    KeptPicture() = default;
    explicit KeptPicture(const std::shared_ptr<platform::UIImage>& image) : weak_(image) {
        if (image && !isLarge(*image)) strong_ = image;
    }

    // Null once a large picture is held by nothing else.
    std::shared_ptr<platform::UIImage> get() const { return strong_ ? strong_ : weak_.lock(); }

    static bool isLarge(const platform::UIImage& image) {
        if (image.isEmpty()) return false;
        return static_cast<std::int64_t>(image.pixelWidth()) * image.pixelHeight() * 4 > kLargeBytes;
    }

private:
    std::shared_ptr<platform::UIImage> strong_;
    std::weak_ptr<platform::UIImage> weak_;
};

}  // namespace Keelbase
