#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/UIColor.hpp"

namespace Keelbase {

using ThemeColor = platform::UIColorPtr;
using ThemeColorList = std::vector<ThemeColor>;

// A colour scope (UIColor.Ex): the colours of all screens, or those of the
// chart screens and of every colour key that begins with "kline.".
// Default-constructed it is the global scope, which is what the type-level
// forms of the named colours act for: `UIColorEx().bBg1()`.
class UIColorEx {
public:
    enum Case : int { global = 0, kLine = 1 };

    // A colour mode (UIColor.Ex.Color). `unspecified` follows the device's
    // appearance each time it is resolved.
    class Color {
    public:
        enum Case : int { unspecified = 0, light = 1, dark = 2 };

        constexpr Color(Case value = unspecified) : value_(value) {}
        static std::optional<Color> fromRawValue(int raw);
        constexpr int rawValue() const { return value_; }
        constexpr operator Case() const { return value_; }

        // Light or dark: the mode itself, or for `unspecified` the device's.
        Color resolved() const;
        std::string description() const;     // "Light" or "Dark"
        std::string resourceSuffix() const;  // "_daytime" or "_night"

        // The modes that have resources; the host may replace the list.
        static std::vector<Color>& allCases();
        // The modes the current theme gives the two scopes.
        static Color global();
        static Color kLine();
        // The device's appearance: dark when the main screen shows the dark style.
        static Color device();

    private:
        Case value_;
    };

    constexpr UIColorEx(Case value = global) : value_(value) {}
    static std::optional<UIColorEx> fromRawValue(int raw);
    constexpr int rawValue() const { return value_; }
    constexpr operator Case() const { return value_; }
    static const std::array<UIColorEx, 2>& allCases();

    // The concrete mode the current theme gives this scope.
    Color color() const;
    bool isDarkMode() const;

    // The colour of a name in the given mode (by default this scope's); opaque
    // white when the configuration lacks it. Never empty.
    const ThemeColor& named(std::string_view name, std::optional<Color> mode = std::nullopt) const;
    std::optional<ThemeColorList> namedColorList(std::string_view name, std::optional<Color> mode = std::nullopt) const;
    // The gradient list "gradient.default".
    std::optional<ThemeColorList> defaultColors() const;

    // A handle that reads gradient lists in the mode of its scope.
    struct _Gradient {
        Case module;
        static constexpr const char* defaultName = "gradient.default";
        std::optional<ThemeColorList> colors(std::string_view name) const;
    };
    _Gradient gradient() const { return {value_}; }

    static bool kLineTrendReversed();

    // Named accessors, each reading the entry of its own name.
    // clang-format off
#define KEELBASE_THEME_NAMED_ACCESSORS(X)                                                                    \
    X(bBg1) X(bBg2) X(bTabbar) X(bCard) X(bSeperator) X(bMask) X(bButton) X(bButtonDisabled)                 \
    X(bText1) X(bText2) X(bText4) X(bText5) X(bMain) X(bRise) X(bFall) X(bPrompt) X(bBorder) X(bTabBarShadow) \
    X(fill1) X(fill2) X(fill3) X(fill4) X(fill5) X(fill6) X(fill7) X(fill8) X(fill9)                          \
    X(text1) X(text2) X(text3) X(text4) X(special1) X(special2) X(special3)                                   \
    X(main) X(main1) X(main2) X(main3) X(main4)                                                               \
    X(rise1) X(rise2) X(rise3) X(fall1) X(fall2) X(fall3)                                                     \
    X(warning1) X(warning2) X(error1) X(line1) X(line2) X(line3) X(line4)
#define KEELBASE_DECLARE_ACCESSOR(name) const ThemeColor& name() const { return named(#name); }
    KEELBASE_THEME_NAMED_ACCESSORS(KEELBASE_DECLARE_ACCESSOR)
#undef KEELBASE_DECLARE_ACCESSOR
    // clang-format on

    // Rise and fall that follow the trend convention: while it is reversed,
    // "up" reads the fall colours and "down" the rise colours.
    const ThemeColor& up1() const;
    const ThemeColor& up2() const;
    const ThemeColor& up3() const;
    const ThemeColor& down1() const;
    const ThemeColor& down2() const;
    const ThemeColor& down3() const;

private:
    Case value_;
};

}  // namespace Keelbase
