#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/text/TextDrawRecorder.hpp"
#include "tests/journeys/LanguageCheck.hpp"

namespace platform {
class UIImage;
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

// A view a person sees (some of it is left when what lies over it is taken
// away): where it shows, in screen points, cut to what clips it, and its
// place in drawing order.
struct ShownView {
    std::shared_ptr<platform::UIView> view;
    platform::CGRect frame;
    std::size_t order = 0;
    // Where its subtree ends in drawing order: what lies inside it is drawn from `order` up to there.
    std::size_t end = 0;
};

// Where a view walked stands in drawing order, and whether something modal
// (a sheet or its dimming, an alert, a pop-up, a screen presented over the
// others) was drawn over it: what lies under a modal is read, not held to
// being seen whole.
struct ViewPlace {
    std::size_t order = 0;
    bool underModal = false;
    std::size_t end = 0;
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
    // Every view walked, by its place; the boxes of the toasts passing over
    // the screen; and every text the picture's paint drew, in drawing order,
    // with the ink it lays down alone.
    std::unordered_map<const platform::UIView*, ViewPlace> places;
    // The views with an opaque face (a fill, a picture), drawn over what lies under them.
    std::vector<ShownView> faces;
    std::vector<platform::CGRect> toasts;
    std::vector<platform::DrawnText> drawn;
};

// Of the texts a look drew: those with a part the picture shows, and of
// them those every rule read (all of them: one the audit skipped would be a
// fault of its own).
struct TextsRead {
    int shown = 0;
    int read = 0;
};

// How much of each look the second reader (SecondReader.hpp) reads: each
// distinct picture whole, the first picture of each screen whole, the web
// pages alone, or nothing.
enum class ReaderReach { every, screens, pages, off };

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
// a text cut short in its label, or a row's title a long value beside it
// would squeeze; two texts on top of each other or glued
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

    std::vector<ScreenFault> run(const ShownScreen& screen, const ScreenPicture& picture,
                                 TextsRead* read = nullptr) const;

    // The contrast ratio of two colours (0xRRGGBB), 1 to 21.
    static double contrast(std::uint32_t rgb1, std::uint32_t rgb2);
    // True for a text that reads as a type's name ("EXOTCHomeContainerVc").
    static bool looksLikeClassName(const std::string& text);
    // True for a figure run into a word: "USDT1000", "0.00000000BTC", "Value$24.5", "most:500",
    // "1Tether", "amount10-1000".
    static bool gluesFigureToWord(std::string_view text);
    // True for a figure run into another: a date into its time ("2026-12-3012:30:05").
    static bool gluesFigures(std::string_view text);
    // True for a figure that is no number as a person reads one: "NaN", "inf", "1e+06".
    static bool showsNoNumber(const std::string& text);
    bool isLookupKey(const std::string& text) const;
    // The English of the tables left in a text on a screen in `folder`'s language; "" for none.
    std::string foreignRun(const std::string& folder, std::string_view text) const;

    // How long a picture may take to come from its address before its placeholder counts.
    static constexpr double kPictureWait = 5;

    // How much of each look the second reader reads (all of it unless told).
    void setReaderReach(ReaderReach reach) { readerReach_ = reach; }

private:
    // What the second reader, which knows nothing of the views, finds in the picture.
    void readAgain(const ShownScreen& screen, const ScreenPicture& picture, std::vector<ScreenFault>& out) const;
    ReaderReach readerReach_ = ReaderReach::every;
    mutable std::set<std::string> screensRead_;
    // The hashes of the pictures read whole.
    mutable std::unordered_set<std::uint64_t> picturesRead_;
    // The one colour an image draws its shape in, if it is a glyph; kept per image.
    std::optional<std::uint32_t> glyphColour(const std::shared_ptr<platform::UIImage>& image) const;
    std::uint64_t shapeOf(const std::shared_ptr<platform::UIImage>& image) const;
    // Whether an image lays down no pixel (empty, or clear throughout); kept per image.
    bool drawsNothing(const std::shared_ptr<platform::UIImage>& image) const;
    // The program's glyphs of a control that shows or hides a secret field's text.
    bool isRevealGlyph(const std::shared_ptr<platform::UIImage>& image) const;

    std::set<std::string> keys_;
    std::unordered_set<std::string> values_;
    // The language rule of each language met, read once.
    mutable std::mutex languagesMutex_;
    mutable std::map<std::string, std::unique_ptr<LanguageCheck>> languages_;
    // What images are, and the fields seen hiding their text, kept between looks.
    mutable std::mutex imagesMutex_;
    mutable std::map<const platform::UIImage*,
                     std::pair<std::shared_ptr<platform::UIImage>, std::optional<std::uint32_t>>>
        glyphs_;
    mutable std::map<const platform::UIImage*, std::pair<std::shared_ptr<platform::UIImage>, std::uint64_t>> shapes_;
    mutable std::map<const platform::UIImage*, std::pair<std::shared_ptr<platform::UIImage>, bool>> blank_;
    mutable bool revealLoaded_ = false;
    mutable std::vector<std::shared_ptr<platform::UIImage>> revealGlyphs_;
    mutable std::map<const platform::UIView*, std::weak_ptr<platform::UIView>> secretFields_;
    // Screen and placeholder of each field seen hiding its text.
    mutable std::set<std::string> secretPlaces_;
};

}  // namespace journey
