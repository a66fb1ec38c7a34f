#include "keelbase/foundation/ReadableColor.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"

namespace Keelbase {

namespace {

using Rgb = std::array<double, 3>;

Rgb rgbOf(const platform::UIColor& colour, double* alpha = nullptr) {
    platform::CGFloat r = 0, g = 0, b = 0, a = 1;
    if (!colour.getRed(&r, &g, &b, &a)) return {0, 0, 0};
    if (alpha) *alpha = a;
    return {r, g, b};
}

double luminance(const Rgb& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2]);
}

double ratio(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb mix(const Rgb& from, const Rgb& to, double t) {
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t};
}

}  // namespace

double contrastRatio(const platform::UIColor& text, const platform::UIColor& surface) {
    double alpha = 1;
    const Rgb fg = rgbOf(text, &alpha);
    const Rgb bg = rgbOf(surface);
    // A palette has few colours, asked for again and again (a list's change
    // badges as rows flip), and the answer is theirs alone: the last few are
    // kept by their components, sparing the powers a luminance takes.
    struct Known {
        Rgb fg, bg;
        double alpha = -1, ratio = 0;
    };
    thread_local std::array<Known, 8> known;
    thread_local std::size_t next = 0;
    for (const auto& k : known)
        if (k.alpha == alpha && k.fg == fg && k.bg == bg) return k.ratio;
    const double answer = ratio(mix(bg, fg, alpha), bg);
    known[next] = {fg, bg, alpha, answer};
    next = (next + 1) % known.size();
    return answer;
}

double neededContrast(platform::CGFloat pointSize) {
    return pointSize >= 18 ? 3.0 : 4.5;
}

ThemeColor titleColorOn(const ThemeColor& face, platform::CGFloat pointSize) {
    const auto white = platform::UIColor::whiteColor();
    if (!face) return white;
    const double needed = neededContrast(pointSize);
    const double onWhite = contrastRatio(*white, *face);
    if (onWhite >= needed) return white;
    const auto& dark = themeColor("text4");
    return contrastRatio(*dark, *face) > onWhite ? dark : white;
}

ThemeColor readableShade(const ThemeColor& color, const ThemeColor& surface, platform::CGFloat pointSize) {
    if (!color || !surface) return color;
    // A see-through surface shows what lies under it, which is not known here.
    double surfaceAlpha = 1;
    const Rgb bg = rgbOf(*surface, &surfaceAlpha);
    if (surfaceAlpha < 1) return color;
    const double needed = neededContrast(pointSize);
    const Rgb own = rgbOf(*color);
    if (ratio(own, bg) >= needed) return color;
    const Rgb black{0, 0, 0}, white{1, 1, 1};
    const Rgb& toward = ratio(black, bg) >= ratio(white, bg) ? black : white;
    // The least step toward the far end that reads, to a 1/1024 of the way.
    double low = 0, high = 1;
    for (int i = 0; i < 10; ++i) {
        const double mid = (low + high) / 2;
        (ratio(mix(own, toward, mid), bg) >= needed ? high : low) = mid;
    }
    // Rounded to whole 8-bit channels away from the surface, so what is drawn
    // still reads.
    Rgb shade = mix(own, toward, high);
    for (auto& channel : shade)
        channel = (&toward == &black ? std::floor(channel * 255) : std::ceil(channel * 255)) / 255;
    return platform::UIColor::colorWithRed(shade[0], shade[1], shade[2], 1);
}

}  // namespace Keelbase
