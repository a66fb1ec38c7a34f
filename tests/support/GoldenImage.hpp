#pragma once

// Golden-image comparison for tests of anything that draws. Header-only: it
// uses the platform's image type, which each test program gets from the
// platform or the kit it links.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

namespace testsupport {

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Compares `actual` with `dir`/`name`.png: every channel within `tolerance`,
// except a few edge pixels (antialiasing may differ between Cairo builds). On
// a mismatch the actual image is written beside the golden one;
// TRADEHALL_UPDATE_GOLDEN=1 rewrites the golden image instead.
// Compilers behind ccache see sources by paths relative to the build folder,
// so a folder taken from __FILE__ may be relative; it is found again from the
// source tree that holds the resources, wherever the program runs.
inline std::filesystem::path sourceRelative(const std::filesystem::path& dir) {
    if (dir.is_absolute()) return dir;
    const auto resources = resourcesDir();
    std::filesystem::path rest;
    bool leading = true;
    for (const auto& part : dir) {
        if (leading && part == "..") continue;
        leading = false;
        rest /= part;
    }
    return resources.parent_path() / rest;
}

inline void expectMatchesGolden(const std::shared_ptr<platform::UIImage>& actual, const std::filesystem::path& given,
                                const std::string& name) {
    ASSERT_TRUE(actual && !actual->isEmpty());
    const auto dir = sourceRelative(given);
    const auto golden = dir / (name + ".png");
    const auto actualPath = dir / (name + ".actual.png");
    if (const char* update = std::getenv("TRADEHALL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(dir);
        writeBytes(golden, actual->pngData());
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto expected = platform::UIImage::imageWithData(bytes);
    if (!expected || expected->pixelWidth() != actual->pixelWidth() ||
        expected->pixelHeight() != actual->pixelHeight()) {
        writeBytes(actualPath, actual->pngData());
        FAIL() << "missing or different size: " << golden << " (actual written to " << actualPath << ")";
    }
    constexpr int tolerance = 24;
    int bad = 0;
    for (int y = 0; y < actual->pixelHeight(); ++y) {
        for (int x = 0; x < actual->pixelWidth(); ++x) {
            const platform::RGBA8 a = actual->pixelAt(x, y), e = expected->pixelAt(x, y);
            if (std::abs(a.r - e.r) > tolerance || std::abs(a.g - e.g) > tolerance || std::abs(a.b - e.b) > tolerance ||
                std::abs(a.a - e.a) > tolerance)
                ++bad;
        }
    }
    const int allowed = actual->pixelWidth() * actual->pixelHeight() / 1000;
    if (bad > allowed) {
        writeBytes(actualPath, actual->pngData());
        FAIL() << bad << " pixels differ from " << golden << " (actual written to " << actualPath << ")";
    }
    std::error_code ec;
    std::filesystem::remove(actualPath, ec);
}

}  // namespace testsupport
