/*
 * Turns a colour name into a theme colour for one scope and one mode. A lookup settles the mode
 * first, taking the one passed in or the one the current EXTheme gives the scope, then finds the
 * name in that mode's configuration map and reads a colour or a gradient list from its descriptor.
 * A missing colour becomes opaque white, while a missing list is reported as nothing. The graded
 * up and down colours take another path, through RiseFallColor, which is handed the scope.
 */
#include "keelbase/foundation/UIColorEx.hpp"

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorConfiguration.hpp"

namespace Keelbase {

namespace {

// Static because `named` returns a reference, so the fallback has to outlive the call.
const ThemeColor& fallbackColor() {
    static const ThemeColor white = platform::UIColor::colorWithRed(1, 1, 1, 1);
    return white;
}

std::vector<UIColorEx::Color>& modeCases() {
    static std::vector<UIColorEx::Color> cases{UIColorEx::Color::light, UIColorEx::Color::dark};
    return cases;
}

// The pointer is borrowed from the map entry, so callers read it at once and don't store it. Null
// means the mode has no such name.
const UIColorExDescriptor* descriptorOf(std::string_view name, UIColorEx::Color mode) {
    const auto& map = configuartion(mode);
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

std::optional<UIColorEx::Color> UIColorEx::Color::fromRawValue(int raw) {
    // The range check must come before the cast: 2 becomes dark, while 3 or -1 gives nothing.
    if (raw < unspecified || raw > dark) return std::nullopt;
    return Color(static_cast<Case>(raw));
}

UIColorEx::Color UIColorEx::Color::device() {
    return platform::UITraitCollection::current().userInterfaceStyle == platform::UIUserInterfaceStyle::dark ? dark
                                                                                                             : light;
}

UIColorEx::Color UIColorEx::Color::resolved() const {
    return value_ == unspecified ? device() : *this;
}

std::string UIColorEx::Color::description() const {
    // Compares after resolving, so an unspecified mode prints what the device shows and there is
    // no third word.
    return resolved() == dark ? "Dark" : "Light";
}

std::string UIColorEx::Color::resourceSuffix() const {
    return resolved() == dark ? "_night" : "_daytime";
}

std::vector<UIColorEx::Color>& UIColorEx::Color::allCases() {
    return modeCases();
}

UIColorEx::Color UIColorEx::Color::global() {
    return EXTheme::current().global();
}

UIColorEx::Color UIColorEx::Color::kLine() {
    return EXTheme::current().kLine();
}

std::optional<UIColorEx> UIColorEx::fromRawValue(int raw) {
    if (raw != global && raw != kLine) return std::nullopt;
    return UIColorEx(static_cast<Case>(raw));
}

const std::array<UIColorEx, 2>& UIColorEx::allCases() {
    static const std::array<UIColorEx, 2> cases{UIColorEx(global), UIColorEx(kLine)};
    return cases;
}

UIColorEx::Color UIColorEx::color() const {
    return EXTheme::current().color(*this);
}

bool UIColorEx::isDarkMode() const {
    return color() == Color::dark;
}

const ThemeColor& UIColorEx::named(std::string_view name, std::optional<Color> mode) const {
    auto descriptor = descriptorOf(name, mode ? mode->resolved() : color());
    // A name can miss in two ways, with no descriptor or with one whose colour is empty. Both end
    // in white, which keeps the returned pointer non-null.
    if (descriptor && descriptor->color()) return descriptor->color();
    return fallbackColor();
}

std::optional<ThemeColorList> UIColorEx::namedColorList(std::string_view name, std::optional<Color> mode) const {
    // An explicit mode wins over the scope: kLine asked with light reads the light map even while
    // the theme shows charts dark.
    auto descriptor = descriptorOf(name, mode ? mode->resolved() : color());
    if (!descriptor) return std::nullopt;
    return descriptor->colors();
}

std::optional<ThemeColorList> UIColorEx::defaultColors() const {
    return namedColorList(_Gradient::defaultName);
}

std::optional<ThemeColorList> UIColorEx::_Gradient::colors(std::string_view name) const {
    return UIColorEx(module).namedColorList(name);
}

bool UIColorEx::kLineTrendReversed() {
    return EXTheme::KLineTrend::isReversed();
}

const ThemeColor& UIColorEx::up1() const {
    // The flag is the direction, true for up, and the number is the grade from 1 to 3. Reversal of
    // the trend is not handled here.
    return RiseFallColor::graded(true, 1, *this);
}
const ThemeColor& UIColorEx::up2() const {
    return RiseFallColor::graded(true, 2, *this);
}
const ThemeColor& UIColorEx::up3() const {
    return RiseFallColor::graded(true, 3, *this);
}
const ThemeColor& UIColorEx::down1() const {
    return RiseFallColor::graded(false, 1, *this);
}
const ThemeColor& UIColorEx::down2() const {
    return RiseFallColor::graded(false, 2, *this);
}
const ThemeColor& UIColorEx::down3() const {
    return RiseFallColor::graded(false, 3, *this);
}

}  // namespace Keelbase
