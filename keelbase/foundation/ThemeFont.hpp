#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIFont.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::UIFontWeight;
using FontPtr = std::shared_ptr<platform::UIFont>;

// Font families by face name (UIFont.Ex and UIFont.Ex.Family). Each family
// names its cases, its default case, the weights it has and the face name
// for a weight and symbolic traits; a weight the family lacks has no name.
class UIFontEx {
public:
    struct Family {
        // The theme typeface, registered from the theme bundle's "Font" folder
        // on first use of each weight. Traits are ignored.
        struct Harmony {
            enum Case { SC };
            static std::string rawValue(Case c);
            static constexpr Case defaultFace = SC;
            static std::vector<Case> allCases() { return {SC}; }
            static const std::vector<UIFontWeight>& weights();
            static std::optional<std::string> fontName(Case c, UIFontWeight weight, unsigned traits = 0);
        };
        struct PingFangs {
            enum Case { HK, SC, TC };
            static std::string rawValue(Case c);
            static constexpr Case defaultFace = SC;
            static std::vector<Case> allCases() { return {HK, SC, TC}; }
            static const std::vector<UIFontWeight>& weights();
            static std::optional<std::string> fontName(Case c, UIFontWeight weight, unsigned traits = 0);
        };
        struct Arials {
            enum Case { arial };
            static std::string rawValue(Case c);
            static constexpr Case defaultFace = arial;
            static std::vector<Case> allCases() { return {arial}; }
            static const std::vector<UIFontWeight>& weights();
            static std::optional<std::string> fontName(Case c, UIFontWeight weight, unsigned traits = 0);
            // Callers keep the platform's line metrics: never a value.
            static std::optional<CGFloat> lineSpacing(CGFloat value, UIFontWeight weight);
            static std::optional<CGFloat> lineHeight(CGFloat value, UIFontWeight weight);
        };
        struct Helveticas {
            enum Case { normal, neue };
            static std::string rawValue(Case c);
            static constexpr Case defaultFace = neue;
            static std::vector<Case> allCases() { return {normal, neue}; }
            static const std::vector<UIFontWeight>& weights(Case c = defaultFace);
            static std::optional<std::string> fontName(Case c, UIFontWeight weight, unsigned traits = 0);
            static std::optional<CGFloat> lineSpacing(CGFloat value, UIFontWeight weight);
            static std::optional<CGFloat> lineHeight(CGFloat value, UIFontWeight weight);
        };
    };

    // The theme face of the weight, else the system font of that size and weight.
    static FontPtr fontWith(CGFloat size, UIFontWeight weight);
    // The named face when given and loadable, else the system font.
    static FontPtr fontWith(const std::optional<std::string>& name, CGFloat size, UIFontWeight weight);
    static FontPtr Harmony(Family::Harmony::Case type, CGFloat size, UIFontWeight weight);
    static FontPtr PingFang(Family::PingFangs::Case type, CGFloat size, UIFontWeight weight);
    static FontPtr Arial(Family::Arials::Case type, CGFloat size, UIFontWeight weight, unsigned traits = 0);
    static FontPtr Helvetica(Family::Helveticas::Case type, CGFloat size, UIFontWeight weight, unsigned traits = 0);
    static FontPtr medium(CGFloat size);
    static FontPtr bold(CGFloat size);
    // Medium weight, as every caller has always received.
    static FontPtr regular(CGFloat size);
};

// The named styles of the interface (UIFont.ThemeFont), built on every read.
// Every "Bold" style, `Semibold` and `TagRegular` are medium weight.
class ThemeFont {
public:
    static FontPtr BodyMedium() { return get(14, UIFontWeight::medium); }
    static FontPtr BodyRegular() { return get(14, UIFontWeight::regular); }
    static FontPtr BodyBold() { return get(14, UIFontWeight::medium); }
    static FontPtr Semibold() { return get(14, UIFontWeight::medium); }
    static FontPtr SecondaryRegular() { return get(12, UIFontWeight::regular); }
    static FontPtr SecondaryBold() { return get(12, UIFontWeight::medium); }
    static FontPtr SecondaryMedium() { return get(12, UIFontWeight::medium); }
    static FontPtr HeadRegular() { return get(16, UIFontWeight::regular); }
    static FontPtr HeadMedium() { return get(16, UIFontWeight::medium); }
    static FontPtr HeadBold() { return get(16, UIFontWeight::medium); }
    static FontPtr H1Bold() { return get(28, UIFontWeight::medium); }
    static FontPtr H1Medium() { return get(28, UIFontWeight::medium); }
    static FontPtr H2Bold() { return get(24, UIFontWeight::medium); }
    static FontPtr H2Medium() { return get(24, UIFontWeight::medium); }
    static FontPtr H3Bold() { return get(18, UIFontWeight::medium); }
    static FontPtr H3Medium() { return get(18, UIFontWeight::medium); }
    static FontPtr H3Regular() { return get(18, UIFontWeight::regular); }
    static FontPtr RMedium() { return get(32, UIFontWeight::medium); }
    static FontPtr MinimumRegular() { return get(10, UIFontWeight::regular); }
    static FontPtr MinimumBold() { return get(10, UIFontWeight::medium); }
    static FontPtr TagRegular() { return get(10, UIFontWeight::medium); }
    // "Arial-BoldItalicMT" at 14, else the bold system font at 14.
    static FontPtr BodyBoldTalic();

    static FontPtr getFont(CGFloat size, UIFontWeight aweight) { return UIFontEx::fontWith(size, aweight); }
    static FontPtr getPFSCFont(CGFloat size, UIFontWeight aweight) { return UIFontEx::fontWith(size, aweight); }

private:
    static FontPtr get(CGFloat size, UIFontWeight weight) { return UIFontEx::fontWith(size, weight); }
};

// The named face, else the plain system font of the size; never null.
FontPtr fontWithName(const std::string& name, CGFloat size);

// Font helpers any object may ask for.
FontPtr themeHNFont(CGFloat size);            // regular
FontPtr themeHNMediumFont(CGFloat size);      // medium
FontPtr themeHNBoldFont(CGFloat size);        // medium, not bold
FontPtr themeHNBoldItalicFont(CGFloat size);  // "HelveticaNeue-BoldItalic", else the plain system font

}  // namespace Keelbase
