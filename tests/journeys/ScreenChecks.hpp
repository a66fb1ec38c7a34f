#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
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
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The grey levels of a rectangle of points, a byte a pixel (for a QR reader).
    std::vector<std::uint8_t> grey(const platform::CGRect& points, int* width, int* height) const;
};

// What a person must never meet on a screen: a layout the engine could not
// satisfy, a text that is its own lookup key, a title that is a class name,
// a text in another language than the one chosen, a text too faint to read
// against what it is drawn on.
class ScreenChecks {
public:
    ScreenChecks();
    ~ScreenChecks();
    ScreenChecks(const ScreenChecks&) = delete;
    ScreenChecks& operator=(const ScreenChecks&) = delete;

    // Takes the layout warnings of the log from now on.
    void listen();
    void stopListening();

    // Looks at every text of the shown views in the picture; what it finds
    // is kept (once each) for `problems`.
    void look(const std::vector<std::shared_ptr<platform::UIView>>& texts, const ScreenPicture& picture);

    // Everything found so far, layout warnings first.
    std::vector<std::string> problems() const;

    // The contrast ratio of two colours (0xRRGGBB), 1 to 21.
    static double contrast(std::uint32_t rgb1, std::uint32_t rgb2);
    // True for a text that reads as a type's name ("EXOTCHomeContainerVc").
    static bool looksLikeClassName(const std::string& text);
    bool isLookupKey(const std::string& text) const;

private:
    void note(std::string problem);
    // The folder of the language the program shows ("en", "zh-Hans").
    static std::string chosenLanguage();
    // The language rule for the language chosen now; none in English.
    const LanguageCheck* languageCheck();
    std::string languageFolder_;
    std::unique_ptr<LanguageCheck> language_;
    std::set<std::string> keys_;
    std::set<std::string> values_;
    mutable std::mutex mutex_;
    std::vector<std::string> layout_;
    std::vector<std::string> found_;
    std::set<std::string> seen_;
    platform::LogSink previous_;
    bool listening_ = false;
};

}  // namespace journey
