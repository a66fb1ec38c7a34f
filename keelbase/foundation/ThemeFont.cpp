/*
 * Turns a size and a weight into a font by working out a face name for the chosen family and then
 * trying to load it, with the system font as fallback. A family's fontName() checks the weight
 * against its weights() list and returns an empty optional when it has no name to offer; load()
 * accepts that result as it is. Harmony differs from the other families: its faces are registered
 * from bundled files, and the names obtained are kept in a mutex-guarded cache held by the
 * application context.
 */
#include "keelbase/foundation/ThemeFont.hpp"

#include <algorithm>
#include <map>
#include <mutex>

#include "keelbase/foundation/EXBundle.hpp"
#include "platform/core/AppContext.hpp"

namespace Keelbase {

namespace {

using platform::UIFont;
using W = UIFontWeight;

bool has(const std::vector<W>& weights, W weight) {
    return std::find(weights.begin(), weights.end(), weight) != weights.end();
}

// The face of the family's name, else the system font of that size and weight.
FontPtr load(const std::optional<std::string>& name, CGFloat size, W weight) {
    // An empty name skips the lookup, and a name that yields no font falls through to the same
    // fallback. The weight matters only there, since a named face already carries its weight in
    // its name.
    if (name) {
        if (auto font = UIFont::fontWithName(*name, size)) return font;
    }
    return UIFont::systemFontOfSize(size, weight);
}

// Maps a weight to the face name that registration returned. Hold the mutex for any access to the
// map.
struct ThemeFontHarmonyCache {
    std::mutex mutex;
    std::map<W, std::string> names;
};

ThemeFontHarmonyCache& harmonyCache() {
    return platform::AppContext::current().get<ThemeFontHarmonyCache>();
}

// The default branch would also answer "bold" for weights such as thin, but fontName() rejects
// those against weights() before it calls this.
std::string harmonySuffix(W weight) {
    switch (weight) {
        case W::regular:
            return "regular";
        case W::medium:
            return "medium";
        default:
            return "bold";  // semibold and bold share the bold file
    }
}

// Ultralight ... Semibold: the suffixes PingFang and Helvetica share, "" when none.
std::string commonSuffix(W weight) {
    // Regular, semibold and bold end in the empty default. Callers name semibold and bold
    // themselves, and Helvetica relies on the empty result for its plain regular face.
    switch (weight) {
        case W::ultraLight:
            return "Ultralight";
        case W::thin:
            return "Thin";
        case W::light:
            return "Light";
        case W::medium:
            return "Medium";
        case W::black:
            return "Black";
        default:
            return {};
    }
}

// Trait flags are single bits tested with &, so a caller may combine them with |.
constexpr unsigned kItalic = platform::UIFontDescriptorTraitItalic;
constexpr unsigned kCondensed = platform::UIFontDescriptorTraitCondensed;

}  // namespace

// --- Harmony ---

std::string UIFontEx::Family::Harmony::rawValue(Case) {
    // This is the stem of the font files, not a face name. The face name is known only after
    // registration.
    return "manrope";
}

const std::vector<W>& UIFontEx::Family::Harmony::weights() {
    static const std::vector<W> list{W::regular, W::medium, W::semibold, W::bold};
    return list;
}

std::optional<std::string> UIFontEx::Family::Harmony::fontName(Case c, W weight, unsigned) {
    // An unlisted weight leaves before the cache is touched, so fontWith(12, thin) ends in the
    // thin system font.
    if (!has(weights(), weight)) return std::nullopt;
    auto& cache = harmonyCache();
    // Registering under the lock keeps one weight's file from being registered twice.
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.names.find(weight); it != cache.names.end()) return it->second;
    // For medium this asks for "manrope-medium" with extension "ttf" in the "Font" folder.
    auto file = EXThemeBundle().path(rawValue(c) + "-" + harmonySuffix(weight), "ttf", "Font");
    if (!file) return std::nullopt;
    auto name = UIFont::registerFont(*file);
    // Failures are not cached, so a later call tries the file again.
    if (!name || name->empty()) return std::nullopt;
    cache.names.emplace(weight, *name);
    return name;
}

// --- PingFang ---

std::string UIFontEx::Family::PingFangs::rawValue(Case c) {
    switch (c) {
        case HK:
            return "PingFangHK";
        case TC:
            return "PingFangTC";
        default:
            return "PingFangSC";
    }
}

const std::vector<W>& UIFontEx::Family::PingFangs::weights() {
    static const std::vector<W> list{W::ultraLight, W::thin, W::light, W::regular, W::medium, W::semibold, W::bold};
    return list;
}

std::optional<std::string> UIFontEx::Family::PingFangs::fontName(Case c, W weight, unsigned) {
    if (!has(weights(), weight)) return std::nullopt;
    std::string suffix;
    // Bold has no suffix of its own and shares "Semibold": SC with bold gives
    // "PingFangSC-Semibold". The default branch is reached with ultraLight, thin, light and
    // medium, which all have a common suffix.
    switch (weight) {
        case W::regular:
            suffix = "Regular";
            break;
        case W::semibold:
        case W::bold:
            suffix = "Semibold";
            break;
        default:
            suffix = commonSuffix(weight);
    }
    return rawValue(c) + "-" + suffix;
}

// --- Arial ---

std::string UIFontEx::Family::Arials::rawValue(Case) {
    return "Arial";
}

const std::vector<W>& UIFontEx::Family::Arials::weights() {
    static const std::vector<W> list{W::regular, W::semibold, W::bold};
    return list;
}

std::optional<std::string> UIFontEx::Family::Arials::fontName(Case c, W weight, unsigned traits) {
    if (!has(weights(), weight)) return std::nullopt;
    // The hyphen appears only when there is a style, while "MT" always ends the name. Regular
    // gives "ArialMT", regular with italic "Arial-ItalicMT", and bold or semibold "Arial-BoldMT".
    std::string style = weight == W::regular ? "" : "Bold";
    if (traits & kItalic) style += "Italic";
    return rawValue(c) + (style.empty() ? "" : "-") + style + "MT";
}

std::optional<CGFloat> UIFontEx::Family::Arials::lineSpacing(CGFloat, W) {
    return std::nullopt;
}

std::optional<CGFloat> UIFontEx::Family::Arials::lineHeight(CGFloat, W) {
    return std::nullopt;
}

// --- Helvetica ---

std::string UIFontEx::Family::Helveticas::rawValue(Case c) {
    return c == normal ? "Helvetica" : "HelveticaNeue";
}

// The weights depend on the case: neue adds ultraLight, thin, medium and black, so medium with
// normal has no name and gets the system font.
const std::vector<W>& UIFontEx::Family::Helveticas::weights(Case c) {
    static const std::vector<W> normalList{W::light, W::regular, W::semibold, W::bold};
    static const std::vector<W> neueList{W::ultraLight, W::thin,     W::light, W::regular,
                                         W::medium,     W::semibold, W::bold,  W::black};
    return c == normal ? normalList : neueList;
}

std::optional<std::string> UIFontEx::Family::Helveticas::fontName(Case c, W weight, unsigned traits) {
    if (!has(weights(c), weight)) return std::nullopt;
    std::string style;
    bool heavy = weight == W::black || weight == W::bold || weight == W::semibold;
    // The order of the parts matters, because the name is matched as a whole: width, then weight,
    // then slant. Neue with black and the condensed trait gives "HelveticaNeue-CondensedBlack".
    // Light weights and the normal case ignore the condensed trait.
    if (c == neue && heavy && (traits & kCondensed)) style += "Condensed";
    style += (weight == W::semibold || weight == W::bold) ? std::string("Bold") : commonSuffix(weight);
    if (traits & kItalic) style += "Italic";
    return rawValue(c) + (style.empty() ? "" : "-" + style);
}

std::optional<CGFloat> UIFontEx::Family::Helveticas::lineSpacing(CGFloat, W) {
    return std::nullopt;
}

std::optional<CGFloat> UIFontEx::Family::Helveticas::lineHeight(CGFloat, W) {
    return std::nullopt;
}

// --- Loading ---

FontPtr UIFontEx::fontWith(CGFloat size, W weight) {
    return load(Family::Harmony::fontName(Family::Harmony::defaultFace, weight), size, weight);
}

FontPtr UIFontEx::fontWith(const std::optional<std::string>& name, CGFloat size, W weight) {
    return load(name, size, weight);
}

// The case is ignored, as Harmony has just one.
FontPtr UIFontEx::Harmony(Family::Harmony::Case, CGFloat size, W weight) {
    return fontWith(size, weight);
}

FontPtr UIFontEx::PingFang(Family::PingFangs::Case type, CGFloat size, W weight) {
    return load(Family::PingFangs::fontName(type, weight), size, weight);
}

FontPtr UIFontEx::Arial(Family::Arials::Case type, CGFloat size, W weight, unsigned traits) {
    return load(Family::Arials::fontName(type, weight, traits), size, weight);
}

FontPtr UIFontEx::Helvetica(Family::Helveticas::Case type, CGFloat size, W weight, unsigned traits) {
    return load(Family::Helveticas::fontName(type, weight, traits), size, weight);
}

FontPtr UIFontEx::medium(CGFloat size) {
    return fontWith(size, W::medium);
}

FontPtr UIFontEx::bold(CGFloat size) {
    return fontWith(size, W::bold);
}

FontPtr UIFontEx::regular(CGFloat size) {
    return fontWith(size, W::medium);
}

// The literal is the name Arials::fontName() builds for bold with italic. Calling UIFont directly
// allows a bold system fallback without going through load().
FontPtr ThemeFont::BodyBoldTalic() {
    if (auto font = UIFont::fontWithName("Arial-BoldItalicMT", 14)) return font;
    return UIFont::boldSystemFontOfSize(14);
}

FontPtr fontWithName(const std::string& name, CGFloat size) {
    if (auto font = UIFont::fontWithName(name, size)) return font;
    return UIFont::systemFontOfSize(size);
}

FontPtr themeHNFont(CGFloat size) {
    return UIFontEx::fontWith(size, W::regular);
}

FontPtr themeHNMediumFont(CGFloat size) {
    return UIFontEx::fontWith(size, W::medium);
}

FontPtr themeHNBoldFont(CGFloat size) {
    return UIFontEx::fontWith(size, W::medium);
}

// The fallback takes no weight or trait, so without this face the text is neither bold nor italic.
FontPtr themeHNBoldItalicFont(CGFloat size) {
    if (auto font = UIFont::fontWithName("HelveticaNeue-BoldItalic", size)) return font;
    return UIFont::systemFontOfSize(size);
}

}  // namespace Keelbase
