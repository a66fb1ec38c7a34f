#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/LanguageCheck.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace journey {

// The screen as painted: premultiplied ARGB32 pixels at `scale` pixels a point.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    double scale = 1;
    std::vector<std::uint32_t> pixels;
    // A clear picture of the size, made without a fill: a debug build's
    // unoptimised one would cost every look a fair part of its time.
    static ScreenPicture blank(int width, int height, double scale);
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The grey levels of a rectangle of points, a byte a pixel (for a QR reader).
    std::vector<std::uint8_t> grey(const platform::CGRect& points, int* width, int* height) const;
};

// A view a person sees (nothing painted over it hides it): where it shows,
// in screen points, cut to what clips it.
struct ShownView {
    std::shared_ptr<platform::UIView> view;
    platform::CGRect frame;
};

// A web page on screen as its engine laid it out: its address, whether it
// finished loading, and, when its text could be read (a page without
// scripts cannot be), each text it shows in view and how many pictures.
struct ShownPage {
    std::shared_ptr<platform::UIView> view;
    std::string url;
    bool loaded = false;
    bool read = false;
    std::vector<std::string> texts;
    int pictures = 0;
};

// What the audit looks at: the screen's name (the screen in front, and the
// sheet or alert over it), the folder of the language chosen ("en",
// "zh-Hans"), every view seen
// in drawing order, the web pages among them, the main clock, and the
// picture names asked for since the last look that no picture answered.
struct ShownScreen {
    std::string name;
    std::string language = "en";
    std::vector<ShownView> views;
    std::vector<ShownPage> pages;
    double now = 0;
    std::vector<std::string> missingImages;
    // The type of a focused text input that no shown window holds (taken off
    // the screen, it keeps the keyboard up for nobody), empty for none.
    std::string focusOffScreen;
};

// One thing wrong with a screen: which rule, the screen, the view (its type
// and the nearest type of the program around it) and its text.
struct ScreenFault {
    std::string rule;
    std::string screen;
    std::string view;
    std::string text;
    std::string detail;
    // Where the view shows, in screen points (empty for a fault of no view).
    platform::CGRect frame;
    // "rule on screen: view \"text\" (detail)", for a failure message.
    std::string line() const;
};

// The rules a screen is held to, judged from the view tree and the pixels:
// a text cut short in its label; two texts on top of each other or glued
// together, a text over a control it does not belong to, a figure glued to
// its unit; a text too faint in its colours; a picture of an address or a
// name left out; a web page that never loaded or shows nothing; a lookup key
// or a type's name shown, on a view or a page; a figure that is no number; a
// text of another language than the one chosen, save what a person typed; the
// keyboard held up by a field that is not on screen.
class ScreenAudit {
public:
    // Reads the shipped language tables.
    ScreenAudit();

    std::vector<ScreenFault> run(const ShownScreen& screen, const ScreenPicture& picture) const;

    // The contrast ratio of two colours (0xRRGGBB), 1 to 21.
    static double contrast(std::uint32_t rgb1, std::uint32_t rgb2);
    // True for a text that reads as a type's name ("EXOTCHomeContainerVc").
    static bool looksLikeClassName(const std::string& text);
    // True for a figure run into a word: "USDT1000", "0.00000000BTC", "Value$24.5", "most:500".
    static bool gluesFigureToWord(std::string_view text);
    // True for a figure that is no number as a person reads one: "NaN", "inf", "1e+06".
    static bool showsNoNumber(const std::string& text);
    bool isLookupKey(const std::string& text) const;
    // The English of the tables left in a text on a screen in `folder`'s language; "" for none.
    std::string foreignRun(const std::string& folder, std::string_view text) const;

    // How long a picture may take to come from its address before its placeholder counts.
    static constexpr double kPictureWait = 5;

private:
    std::set<std::string> keys_;
    std::unordered_set<std::string> values_;
    // The language rule of each language met, read once.
    mutable std::mutex languagesMutex_;
    mutable std::map<std::string, std::unique_ptr<LanguageCheck>> languages_;
};

}  // namespace journey
