/*
 * Shared support for the theme tests: it turns colours into comparable arrays, computes text
 * contrast, and sets up a theme run in a temporary folder. A test calls start(), which resets the
 * settings, writes the colour files or picks the shipped ones, and sets a light device. The path
 * helpers build on the folder that start() creates, so they are meant for use after it. The device
 * style and main bundle path are process-wide and are put back in TearDown().
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorConfiguration.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tests/support/TestSupport.hpp"

namespace themetest {

inline std::array<double, 4> rgba(const platform::UIColorPtr& color) {
    // Channels start at -1, which no expected colour uses, so a null colour fails a comparison
    // instead of passing as black.
    std::array<double, 4> out{-1, -1, -1, -1};
    if (color) color->getRed(&out[0], &out[1], &out[2], &out[3]);
    return out;
}

inline std::array<double, 4> rgba(double r, double g, double b, double a = 1) {
    return {r, g, b, a};
}

// The contrast ratio (1 to 21) of a text colour over a background colour,
// each laid over the opaque `page` by its own alpha as the screen shows them.
inline double contrast(const platform::UIColorPtr& text, const platform::UIColorPtr& background,
                       const platform::UIColorPtr& page) {
    // The page is taken as opaque: its alpha plays no part in the blending below.
    const auto p = rgba(page);
    // Lays one colour over another by the alpha of the upper one. Black at alpha 0.5 over white
    // gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel, and the result is opaque.
    const auto over = [](const std::array<double, 4>& c, const std::array<double, 4>& under) {
        return std::array<double, 4>{c[0] * c[3] + under[0] * (1 - c[3]), c[1] * c[3] + under[1] * (1 - c[3]),
                                     c[2] * c[3] + under[2] * (1 - c[3]), 1};
    };
    const auto bg = over(rgba(background), p);
    // The text goes over the blended background, not over the page, so the background has to be
    // computed first.
    const auto fg = over(rgba(text), bg);
    // Relative luminance as WCAG defines it: channels are made linear, then weighted. White gives
    // 1 and black gives 0.
    const auto luminance = [](const std::array<double, 4>& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2]);
    };
    const double a = luminance(fg), b = luminance(bg);
    // Taking the larger value on top makes the order of the colours irrelevant. White against
    // black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A fresh process for the theme: empty settings, a light device, nothing
// computed, and a kit bundle holding the given colour files (or the shipped
// resources when none are given).
class ThemeFixture : public testing::Test {
protected:
    void SetUp() override { start(); }

    // May be called again within one test to begin another run. If just one text is given, the
    // other file is still written, but empty.
    void start(const std::string& light = {}, const std::string& dark = {}) {
        static int counter = 0;
        // The counter gives each start its own folder name, so files of an earlier run are not
        // picked up.
        root_ = testsupport::makeTempDir("theme" + std::to_string(++counter));
        platform::Folders::setDataDirectory(root_ / "data");
        platform::UserDefaults::resetStandard();
        if (light.empty() && dark.empty()) {
            platform::Bundle::setMainPath(testsupport::resourcesDir());
        } else {
            writeColorFile("Light", light);
            writeColorFile("Dark", dark);
            platform::Bundle::setMainPath(root_ / "res");
        }
        platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
        // A later start is a new run: the theme reads its files and settings afresh.
        if (started_) {
            // googletest builds a new fixture object per test, so the first start makes no
            // context; a further start in the same test drops the previous context and builds the
            // next one.
            laterRun_.reset();
            laterRun_.emplace();
        }
        started_ = true;
    }

    void writeColorFile(const std::string& mode, const std::string& content) {
        auto dir = colorDirectory();
        std::filesystem::create_directories(dir);
        // Replaces an earlier file of the same mode. The temporary stream closes at the end of the
        // statement, so the content is on disk before the theme reads it.
        std::ofstream(dir / ("EXThemeColor" + mode + ".json")) << content;
    }

    std::filesystem::path colorDirectory() const {
        return root_ / "res" / "Frameworks" / "Keelbase.framework" / "EXTheme.bundle" / "Color";
    }
    std::filesystem::path kitBundle() const { return root_ / "res" / "Frameworks" / "Keelbase.framework"; }
    std::filesystem::path mainBundle() const { return root_ / "res"; }

    void TearDown() override {
        platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
        platform::Bundle::setMainPath({});
    }

    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    static std::string storedTheme() {
        auto bytes = defaults().data("EXTheme");
        // The marker keeps a missing setting apart from one stored as empty text.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }

    std::filesystem::path root_;
    bool started_ = false;
    // Holds the context of a second or later start and stays empty in a test that starts once. It
    // lives until the fixture is destroyed, after TearDown().
    std::optional<platform::AppContext> laterRun_;
};

// Two small colour files: every name has a distinct grey per mode.
inline const char* kLightColors = R"([
  {"name": "bBg1", "color": "#101010"},
  {"name": "rise1", "color": "#00FF00"}, {"name": "fall1", "color": "#FF0000"},
  {"name": "label.colorLite", "color": "#202020"},
  {"name": "kline.labelcolorLite", "color": "#303030"},
  {"name": "pagecontrol.select", "color": "#404040"},
  {"name": "kline.up", "color": "#00AA00"}, {"name": "kline.down", "color": "#AA0000"},
  {"name": "kline.up15", "color": "#00BB00", "alpha": "0.15"},
  {"name": "kline.down15", "color": "#BB0000", "alpha": "0.15"},
  {"name": "view.mask", "color": "#000000"},
  {"name": "gradient.default", "colors": ["#FF0000", "#0000FF"]}
])";
// Differs from the light file in more than shades: view.mask carries its alpha as the first of
// four pairs, the two 15 entries have no alpha, and there is no gradient.default.
inline const char* kDarkColors = R"([
  {"name": "bBg1", "color": "#E0E0E0"},
  {"name": "rise1", "color": "#00FF00"}, {"name": "fall1", "color": "#FF0000"},
  {"name": "label.colorLite", "color": "#D0D0D0"},
  {"name": "kline.labelcolorLite", "color": "#C0C0C0"},
  {"name": "pagecontrol.select", "color": "#B0B0B0"},
  {"name": "kline.up", "color": "#00CC00"}, {"name": "kline.down", "color": "#CC0000"},
  {"name": "kline.up15", "color": "#00DD00"}, {"name": "kline.down15", "color": "#DD0000"},
  {"name": "view.mask", "color": "#80FFFFFF"}
])";

// One channel of a grey colour text: grey(0x20) is 32 / 255, the value of each pair in #202020.
inline double grey(int value) {
    return value / 255.0;
}

}  // namespace themetest
