#include "platform/graphics/UIFont.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/DefaultResources.hpp"
#include "platform/graphics/detail/TextBackend.hpp"

namespace platform {
namespace {

constexpr const char* kSystemFamily = "Manrope";
// Families tried, in order, for characters the system family lacks.
constexpr const char* kSystemFamilies = "Manrope,Noto Sans,Noto Sans CJK SC,Noto Color Emoji";

// Chinese, Japanese, Korean and emoji faces are too large to ship beside the
// program; they come from the set-up's font packages, at the paths those
// packages install them. Only these exact files join the private set, so a
// machine's other fonts still never change a render.
constexpr const char* kFallbackFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

// The colour emoji face holds bitmaps of one size; without this rule (the
// one fontconfig ships for bitmap faces) it would draw at that size whatever
// the text's size.
constexpr const char* kBitmapScalingRule = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix><name>pixelsizefixupfactor</name><double>0</double><double>0</double><name>pixelsizefixupfactor</name></matrix>
      </times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
</fontconfig>
)";

struct FaceInfo {
    std::string postScriptName;
    std::string fullName;
    std::string family;
    std::string file;
    int openTypeWeight = 400;
    bool italic = false;
};

struct Backend {
    std::filesystem::path fontsDir;
    FcConfig* config = nullptr;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
    std::vector<FaceInfo> faces;                         // every face of the private set
    std::map<std::string, std::string> registeredFiles;  // canonical path -> PostScript name
};

std::filesystem::path& configuredFontsDir() {
    static std::filesystem::path dir;
    return dir;
}

// The font files of a folder, in name order (a directory scan by fontconfig
// would want a cache folder).
std::vector<std::filesystem::path> fontFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto ext = entry.path().extension().string();
        if (ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The font set is built once for the process, from whatever the main bundle
// is when text is first used. A main bundle without fonts (a bare app folder,
// a relative path read from another working directory) must not leave the
// process with no faces at all: Pango then measures with garbage extents that
// change from run to run. So the first candidate that holds fonts wins.
std::vector<std::filesystem::path> bundledFontFiles(std::filesystem::path& chosenDir) {
    std::vector<std::filesystem::path> candidates;
    if (!configuredFontsDir().empty()) candidates.push_back(configuredFontsDir());
    if (auto main = Bundle::main()) candidates.push_back(main->resourcePath() / "fonts");
    candidates.push_back(std::filesystem::path(defaultResourcesFolder()) / "fonts");
    for (const auto& dir : candidates) {
        auto files = fontFilesIn(dir);
        if (files.empty()) continue;
        chosenDir = dir;
        return files;
    }
    chosenDir = candidates.front();
    return {};
}

std::string patternString(FcPattern* p, const char* key) {
    FcChar8* v = nullptr;
    if (FcPatternGetString(p, key, 0, &v) == FcResultMatch && v) return reinterpret_cast<const char*>(v);
    return {};
}

void reloadFaces(Backend& b) {
    b.faces.clear();
    FcFontSet* set = FcConfigGetFonts(b.config, FcSetApplication);
    if (!set) return;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        FaceInfo f;
        f.postScriptName = patternString(p, FC_POSTSCRIPT_NAME);
        f.fullName = patternString(p, FC_FULLNAME);
        f.family = patternString(p, FC_FAMILY);
        f.file = patternString(p, FC_FILE);
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        f.openTypeWeight = FcWeightToOpenType(weight);
        f.italic = slant != FC_SLANT_ROMAN;
        b.faces.push_back(std::move(f));
    }
}

// Adds a fallback file's faces from the system's cache of its folder, as
// fontconfig's own set-up wrote it and `lookup` finds it; false when that
// cache is missing or out of date. Scanning the two CJK collections costs
// every process a thirtieth of a second; the cache gives the same faces at once.
bool addCachedFaces(FcConfig* config, FcConfig* lookup, const char* file) {
    FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
    if (!faces) return false;
    const std::string folder = std::filesystem::path(file).parent_path().string();
    FcCache* cache = FcDirCacheLoad(reinterpret_cast<const FcChar8*>(folder.c_str()), lookup, nullptr);
    std::vector<std::pair<int, FcPattern*>> found;
    if (cache) {
        FcFontSet* all = FcCacheCopySet(cache);
        for (int i = 0; all && i < all->nfont; ++i) {
            FcPattern* face = all->fonts[i];
            int index = 0;
            if (patternString(face, FC_FILE) != file) continue;
            FcPatternGetInteger(face, FC_INDEX, 0, &index);
            found.emplace_back(index, FcPatternDuplicate(face));
        }
        if (all) FcFontSetDestroy(all);
        FcDirCacheUnload(cache);
    }
    // In the order a scan of the file adds them.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, face] : found) FcFontSetAdd(faces, face);
    return !found.empty();
}

Backend& backend() {
    static Backend* b = [] {
        auto* be = new Backend;  // lives for the process: Pango objects are never torn down mid-run
        // Only our own fonts: no system configuration, no cache directories.
        be->config = FcConfigCreate();
        FcConfigParseAndLoadFromMemory(be->config, reinterpret_cast<const FcChar8*>(kBitmapScalingRule), FcFalse);
        for (const auto& f : bundledFontFiles(be->fontsDir))
            FcConfigAppFontAddFile(be->config, reinterpret_cast<const FcChar8*>(f.c_str()));
        std::error_code ec;
        // Only to find the system's caches; the private set stays without cache directories.
        FcConfig* lookup = FcConfigCreate();
        FcConfigParseAndLoadFromMemory(
            lookup,
            reinterpret_cast<const FcChar8*>("<fontconfig><cachedir>/var/cache/fontconfig</cachedir></fontconfig>"),
            FcFalse);
        for (const char* f : kFallbackFontFiles)
            if (std::filesystem::is_regular_file(f, ec) && !addCachedFaces(be->config, lookup, f))
                FcConfigAppFontAddFile(be->config, reinterpret_cast<const FcChar8*>(f));
        FcConfigDestroy(lookup);
        be->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(be->map), be->config);
        be->context = pango_font_map_create_context(be->map);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(be->context, opts);
        cairo_font_options_destroy(opts);
        pango_context_set_round_glyph_positions(be->context, FALSE);
        reloadFaces(*be);
        return be;
    }();
    return *b;
}

int pangoWeight(UIFontWeight w) {
    switch (w) {
        case UIFontWeight::ultraLight:
            return 100;
        case UIFontWeight::thin:
            return 200;
        case UIFontWeight::light:
            return 300;
        case UIFontWeight::regular:
            return 400;
        case UIFontWeight::medium:
            return 500;
        case UIFontWeight::semibold:
            return 600;
        case UIFontWeight::bold:
            return 700;
        case UIFontWeight::heavy:
            return 800;
        case UIFontWeight::black:
            return 900;
    }
    return 400;
}

UIFontWeight weightFromOpenType(int w) {
    if (w < 150) return UIFontWeight::ultraLight;
    if (w < 250) return UIFontWeight::thin;
    if (w < 350) return UIFontWeight::light;
    if (w < 450) return UIFontWeight::regular;
    if (w < 550) return UIFontWeight::medium;
    if (w < 650) return UIFontWeight::semibold;
    if (w < 750) return UIFontWeight::bold;
    if (w < 850) return UIFontWeight::heavy;
    return UIFontWeight::black;
}

// The face of the system family that a weight renders with.
std::string systemFaceName(UIFontWeight w, bool italic) {
    const char* style = "Regular";
    switch (w) {
        case UIFontWeight::ultraLight:
        case UIFontWeight::thin:
            style = "ExtraLight";
            break;
        case UIFontWeight::light:
            style = "Light";
            break;
        case UIFontWeight::regular:
            style = "Regular";
            break;
        case UIFontWeight::medium:
            style = "Medium";
            break;
        case UIFontWeight::semibold:
            style = "SemiBold";
            break;
        case UIFontWeight::bold:
            style = "Bold";
            break;
        case UIFontWeight::heavy:
        case UIFontWeight::black:
            style = "ExtraBold";
            break;
    }
    // The family has no italic faces; italics are slanted from the upright face.
    return std::string(kSystemFamily) + "-" + style + (italic ? "Italic" : "");
}

CGFloat sanitizeSize(CGFloat size) {
    return std::isfinite(size) && size > 0 ? size : 0;
}

}  // namespace

namespace detail {

std::recursive_mutex& textMutex() {
    static std::recursive_mutex m;
    return m;
}

PangoFontMap* fontMap() {
    return backend().map;
}
PangoContext* layoutContext() {
    return backend().context;
}

PangoFontDescription* newFontDescription(const UIFont& font) {
    PangoFontDescription* d = pango_font_description_new();
    if (font.isSystemFont()) {
        pango_font_description_set_family(d, kSystemFamilies);
    } else {
        // The named face first, the system families behind it for coverage.
        pango_font_description_set_family(d, (font.familyName() + "," + kSystemFamilies).c_str());
    }
    pango_font_description_set_weight(d, static_cast<PangoWeight>(pangoWeight(font.weight())));
    pango_font_description_set_style(d, font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, font.pointSize() * PANGO_SCALE);
    return d;
}

void applyTextRenderOptions(cairo_t* cr) {
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}

}  // namespace detail

CGFloat UIFontWeightValue(UIFontWeight weight) {
    switch (weight) {
        case UIFontWeight::ultraLight:
            return -0.8;
        case UIFontWeight::thin:
            return -0.6;
        case UIFontWeight::light:
            return -0.4;
        case UIFontWeight::regular:
            return 0;
        case UIFontWeight::medium:
            return 0.23;
        case UIFontWeight::semibold:
            return 0.3;
        case UIFontWeight::bold:
            return 0.4;
        case UIFontWeight::heavy:
            return 0.56;
        case UIFontWeight::black:
            return 0.62;
    }
    return 0;
}

UIFont::UIFont(Private, std::string fontName, std::string familyName, UIFontWeight weight, bool italic, bool system,
               CGFloat size)
    : fontName_(std::move(fontName)),
      familyName_(std::move(familyName)),
      weight_(weight),
      italic_(italic),
      system_(system),
      pointSize_(sanitizeSize(size)) {}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat size, UIFontWeight weight) {
    return std::make_shared<UIFont>(Private{}, systemFaceName(weight, false), kSystemFamily, weight, false, true, size);
}

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) {
    return systemFontOfSize(size, UIFontWeight::bold);
}

std::shared_ptr<UIFont> UIFont::italicSystemFontOfSize(CGFloat size) {
    return std::make_shared<UIFont>(Private{}, systemFaceName(UIFontWeight::regular, true), kSystemFamily,
                                    UIFontWeight::regular, true, true, size);
}

std::shared_ptr<UIFont> UIFont::fontWithName(const std::string& name, CGFloat size) {
    if (name.empty()) return nullptr;
    std::lock_guard lock(detail::textMutex());
    for (const FaceInfo& f : backend().faces) {
        if (f.postScriptName == name || f.fullName == name) {
            return std::make_shared<UIFont>(Private{}, f.postScriptName, f.family, weightFromOpenType(f.openTypeWeight),
                                            f.italic, false, size);
        }
    }
    return nullptr;
}

namespace {
std::atomic<unsigned> fontGeneration{0};
}  // namespace

unsigned detail::fontSetGeneration() {
    return fontGeneration.load(std::memory_order_relaxed);
}

std::optional<std::string> UIFont::registerFont(const std::filesystem::path& file) {
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(canonical, ec)) return std::nullopt;
    std::lock_guard lock(detail::textMutex());
    Backend& b = backend();
    if (auto it = b.registeredFiles.find(canonical.string()); it != b.registeredFiles.end()) return it->second;
    const auto findFace = [&]() -> const FaceInfo* {
        for (const FaceInfo& f : b.faces) {
            std::error_code e;
            if (std::filesystem::weakly_canonical(f.file, e) == canonical) return &f;
        }
        return nullptr;
    };
    // A bundled file is already in the set; registering it again is harmless.
    if (const FaceInfo* existing = findFace(); existing && !existing->postScriptName.empty()) {
        b.registeredFiles[canonical.string()] = existing->postScriptName;
        return existing->postScriptName;
    }
    if (!FcConfigAppFontAddFile(b.config, reinterpret_cast<const FcChar8*>(canonical.c_str()))) return std::nullopt;
    reloadFaces(b);
    // Layouts cached by Pango must see the new face.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(b.map));
    ++fontGeneration;
    const FaceInfo* face = findFace();
    if (!face || face->postScriptName.empty()) return std::nullopt;
    b.registeredFiles[canonical.string()] = face->postScriptName;
    return face->postScriptName;
}

void UIFont::setBundledFontsDirectory(const std::filesystem::path& dir) {
    configuredFontsDir() = dir;
}

std::shared_ptr<UIFont> UIFont::fontWithSize(CGFloat size) const {
    return std::make_shared<UIFont>(Private{}, fontName_, familyName_, weight_, italic_, system_, size);
}

std::string UIFont::descriptionString() const {
    std::lock_guard lock(detail::textMutex());
    PangoFontDescription* d = detail::newFontDescription(*this);
    char* s = pango_font_description_to_string(d);
    std::string out = s;
    g_free(s);
    pango_font_description_free(d);
    return out;
}

void UIFont::loadMetrics() const {
    std::lock_guard lock(detail::textMutex());
    PangoFontDescription* d = detail::newFontDescription(*this);
    // Screens make their fonts afresh, each asking Pango for the same few
    // faces and sizes: read once per face, size and set of fonts registered.
    static std::map<std::pair<std::string, unsigned>, Metrics> known;
    char* name = pango_font_description_to_string(d);
    std::pair<std::string, unsigned> key{name, fontGeneration.load(std::memory_order_relaxed)};
    g_free(name);
    if (const auto it = known.find(key); it != known.end()) {
        metrics_ = it->second;
        pango_font_description_free(d);
        return;
    }
    PangoContext* ctx = detail::layoutContext();
    PangoFontMetrics* m = pango_context_get_metrics(ctx, d, pango_language_from_string("en"));
    if (m) {
        const CGFloat ascent = pango_font_metrics_get_ascent(m) / double(PANGO_SCALE);
        const CGFloat descent = pango_font_metrics_get_descent(m) / double(PANGO_SCALE);
        const CGFloat height = pango_font_metrics_get_height(m) / double(PANGO_SCALE);
        metrics_.ascender = ascent;
        metrics_.descender = -descent;
        metrics_.leading = std::max<CGFloat>(0, height - ascent - descent);
        pango_font_metrics_unref(m);
    }
    // Cap and x heights come from the glyph extents of "H" and "x".
    PangoLayout* layout = pango_layout_new(ctx);
    pango_layout_set_font_description(layout, d);
    for (const char* probe : {"H", "x"}) {
        pango_layout_set_text(layout, probe, -1);
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        const CGFloat baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        const CGFloat top = ink.y / double(PANGO_SCALE);
        (probe[0] == 'H' ? metrics_.capHeight : metrics_.xHeight) = std::max<CGFloat>(0, baseline - top);
    }
    g_object_unref(layout);
    pango_font_description_free(d);
    // A few dozen faces and sizes in use; a registration makes the old ones stale.
    if (known.size() >= 256) known.clear();
    known.emplace(std::move(key), metrics_);
}

const UIFont::Metrics& UIFont::metrics() const {
    std::call_once(metricsOnce_, [this] { loadMetrics(); });
    return metrics_;
}

CGFloat UIFont::ascender() const {
    return metrics().ascender;
}
CGFloat UIFont::descender() const {
    return metrics().descender;
}
CGFloat UIFont::leading() const {
    return metrics().leading;
}
CGFloat UIFont::lineHeight() const {
    return metrics().ascender - metrics().descender;
}
CGFloat UIFont::capHeight() const {
    return metrics().capHeight;
}
CGFloat UIFont::xHeight() const {
    return metrics().xHeight;
}

}  // namespace platform
