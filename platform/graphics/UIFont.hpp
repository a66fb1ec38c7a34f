#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/graphics/Geometry.hpp"

namespace platform {

// The platform's standard weights, lightest first.
enum class UIFontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The platform's numeric weight (-0.8 for ultraLight ... 0.62 for black).
CGFloat UIFontWeightValue(UIFontWeight weight);

// Symbolic traits as the platform numbers them (italic bit 0, bold bit 1, condensed bit 6).
enum UIFontDescriptorSymbolicTraits : unsigned {
    UIFontDescriptorTraitItalic = 1u << 0,
    UIFontDescriptorTraitBold = 1u << 1,
    UIFontDescriptorTraitCondensed = 1u << 6,
};

// An immutable font: a face at a point size.
//
// Text is set only in fonts that ship in the project's resources
// ("resources/fonts") or that the program registers at run time, so text
// measures and renders the same on every machine. The system font is the
// Manrope family (ExtraLight for ultraLight and thin, ExtraBold for heavy and
// black), with Noto Sans (and Noto Sans Thai) behind it for characters
// Manrope lacks.
class UIFont {
public:
    static std::shared_ptr<UIFont> systemFontOfSize(CGFloat size, UIFontWeight weight = UIFontWeight::regular);
    static std::shared_ptr<UIFont> boldSystemFontOfSize(CGFloat size);
    static std::shared_ptr<UIFont> italicSystemFontOfSize(CGFloat size);
    // A face by its PostScript name ("Manrope-Medium") or its full name
    // ("Manrope Medium"); nullptr when no loaded font has that name.
    static std::shared_ptr<UIFont> fontWithName(const std::string& name, CGFloat size);

    // Adds a TTF/OTF file to this process's fonts. Returns the face's
    // PostScript name, or nothing when the file cannot be read as a font.
    // Registering the same file again answers the same name.
    static std::optional<std::string> registerFont(const std::filesystem::path& file);

    // Where bundled fonts are read from: "fonts" in the main bundle, else the
    // build's resources folder. Call before the first font is used to change it.
    static void setBundledFontsDirectory(const std::filesystem::path& dir);

    std::shared_ptr<UIFont> fontWithSize(CGFloat size) const;

    CGFloat pointSize() const { return pointSize_; }
    // The PostScript name of the face ("Manrope-SemiBold").
    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    UIFontWeight weight() const { return weight_; }
    bool isItalic() const { return italic_; }
    bool isSystemFont() const { return system_; }

    // Metrics in points; descender is negative, as on the platform.
    CGFloat ascender() const;
    CGFloat descender() const;
    CGFloat leading() const;
    CGFloat lineHeight() const;
    CGFloat capHeight() const;
    CGFloat xHeight() const;

    bool isEqual(const UIFont& other) const {
        return fontName_ == other.fontName_ && pointSize_ == other.pointSize_ && system_ == other.system_ &&
               weight_ == other.weight_ && italic_ == other.italic_;
    }

    // Pango font description text ("Manrope, Noto Sans Semi-Bold 14px") for
    // the drawing and text code; not for callers.
    std::string descriptionString() const;

    struct Private {};
    UIFont(Private, std::string fontName, std::string familyName, UIFontWeight weight, bool italic, bool system,
           CGFloat size);

private:
    struct Metrics {
        CGFloat ascender = 0, descender = 0, leading = 0, capHeight = 0, xHeight = 0;
    };
    const Metrics& metrics() const;
    void loadMetrics() const;

    std::string fontName_;
    std::string familyName_;
    UIFontWeight weight_;
    bool italic_;
    bool system_;
    CGFloat pointSize_;
    mutable std::once_flag metricsOnce_;
    mutable Metrics metrics_;
};

using UIFontPtr = std::shared_ptr<UIFont>;

inline bool operator==(const UIFont& a, const UIFont& b) {
    return a.isEqual(b);
}

}  // namespace platform
