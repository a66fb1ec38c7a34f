/*
 * Names the hardware model and sorts the main screen into a class. The model goes from the machine
 * field of `uname` through a table of identifiers, with a separate branch for simulators, and the
 * result is kept for the process. The screen class is worked out anew on each call by comparing
 * the native height with fixed values. In both cases the overload with parameters holds the logic
 * and the one without feeds it the values of the running device.
 */
#include "keelbase/foundation/UIDeviceEx.hpp"

#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

namespace {

using Type = UIDeviceEx::ScreenType;

// Both conversions scan this table, so the texts must stay distinct for a round trip to work. The
// size is written out: raise it together with a new entry, since a size larger than the list would
// leave null texts for `screenTypeFromRawValue` to compare with.
constexpr std::array<std::pair<Type, const char*>, 9> kRawValues = {{
    {Type::iPhones_4_4S, "iPhone 4 or iPhone 4S"},
    {Type::iPhones_5_5s_5c_SE, "iPhone 5, iPhone 5s, iPhone 5c or iPhone SE"},
    {Type::iPhones_6_6s_7_8, "iPhone 6, iPhone 6S, iPhone 7 or iPhone 8"},
    {Type::iPhones_6Plus_6sPlus_7Plus_8Plus, "iPhone 6 Plus, iPhone 6S Plus, iPhone 7 Plus or iPhone 8 Plus"},
    {Type::iPhones_X_XS, "iPhone X or iPhone XS"},
    {Type::iPhone_XR_11, "iPhone XR or iPhone 11"},
    {Type::iPhone_XSMax_ProMax, "iPhone XS Max or iPhone Pro Max"},
    {Type::iPhone_11Pro, "iPhone 11 Pro"},
    {Type::unknown, "unknown"},
}};

struct Model {
    const char* identifier;
    const char* name;
};

// Scanned from the top for an exact, case-sensitive match. Several identifiers share one name
// ("iPhone10,1" and "iPhone10,4" are both "iPhone 8"), so a name cannot be mapped back to its
// identifier.
constexpr Model kModels[] = {
    {"iPod5,1", "iPod Touch 5"},
    {"iPod7,1", "iPod Touch 6"},
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},
    {"iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4s"},
    {"iPhone5,1", "iPhone 5"},
    {"iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone 5c"},
    {"iPhone5,4", "iPhone 5c"},
    {"iPhone6,1", "iPhone 5s"},
    {"iPhone6,2", "iPhone 5s"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone9,1", "iPhone 7"},
    {"iPhone9,3", "iPhone 7"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,8", "iPhone XR"},
    {"iPad2,1", "iPad 2"},
    {"iPad2,2", "iPad 2"},
    {"iPad2,3", "iPad 2"},
    {"iPad2,4", "iPad 2"},
    {"iPad3,1", "iPad 3"},
    {"iPad3,2", "iPad 3"},
    {"iPad3,3", "iPad 3"},
    {"iPad3,4", "iPad 4"},
    {"iPad3,5", "iPad 4"},
    {"iPad3,6", "iPad 4"},
    {"iPad4,1", "iPad Air"},
    {"iPad4,2", "iPad Air"},
    {"iPad4,3", "iPad Air"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad6,11", "iPad 5"},
    {"iPad6,12", "iPad 5"},
    {"iPad7,5", "iPad 6"},
    {"iPad7,6", "iPad 6"},
    {"iPad2,5", "iPad Mini"},
    {"iPad2,6", "iPad Mini"},
    {"iPad2,7", "iPad Mini"},
    {"iPad4,4", "iPad Mini 2"},
    {"iPad4,5", "iPad Mini 2"},
    {"iPad4,6", "iPad Mini 2"},
    {"iPad4,7", "iPad Mini 3"},
    {"iPad4,8", "iPad Mini 3"},
    {"iPad4,9", "iPad Mini 3"},
    {"iPad5,1", "iPad Mini 4"},
    {"iPad5,2", "iPad Mini 4"},
    {"iPad6,3", "iPad Pro (9.7-inch)"},
    {"iPad6,4", "iPad Pro (9.7-inch)"},
    {"iPad6,7", "iPad Pro (12.9-inch)"},
    {"iPad6,8", "iPad Pro (12.9-inch)"},
    {"iPad7,1", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad7,2", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad7,3", "iPad Pro (10.5-inch)"},
    {"iPad7,4", "iPad Pro (10.5-inch)"},
    {"iPad8,1", "iPad Pro (11-inch)"},
    {"iPad8,2", "iPad Pro (11-inch)"},
    {"iPad8,3", "iPad Pro (11-inch)"},
    {"iPad8,4", "iPad Pro (11-inch)"},
    {"iPad8,5", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,6", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,7", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
    {"AppleTV5,3", "Apple TV"},
    {"AppleTV6,2", "Apple TV 4K"},
    {"AudioAccessory1,1", "HomePod"},
};

std::string mapIdentifier(std::string_view identifier) {
    for (const auto& m : kModels)
        if (identifier == m.identifier) return m.name;
    // An identifier without an entry is still useful as a name: "iPhone12,1" comes back as
    // "iPhone12,1", and an empty one stays empty.
    return std::string(identifier);
}

std::string hardwareIdentifier() {
    utsname info{};
    // A failed call gives an empty identifier, and through the mapping an empty model name.
    if (uname(&info) != 0) return {};
    std::string id;
    for (const char c : info.machine) {
        if (c == '\0') continue;  // every non-zero byte of the field counts
        // Keeps the low seven bits, so the result is plain ASCII whether `char` is signed or not.
        id += static_cast<char>(c & 0x7F);
    }
    return id;
}

}  // namespace

std::string UIDeviceEx::rawValue(ScreenType type) {
    for (const auto& [t, raw] : kRawValues)
        if (t == type) return raw;
    return "unknown";
}

std::optional<UIDeviceEx::ScreenType> UIDeviceEx::screenTypeFromRawValue(std::string_view raw) {
    // The whole text has to match: "iPhone X or iPhone XS" is found, "iPhone X" alone is not.
    for (const auto& [t, text] : kRawValues)
        if (raw == text) return t;
    return std::nullopt;
}

std::string UIDeviceEx::modelName(std::string_view identifier, const char* simulatorModelIdentifier) {
    // These identifiers are the host's processor, so the model comes from the second argument:
    // "iPhone10,3" gives "Simulator iPhone X". Null must be replaced before the call, because a
    // string_view cannot be built from it; "iOS" has no entry and passes through as "Simulator
    // iOS".
    if (identifier == "i386" || identifier == "x86_64")
        return "Simulator " + mapIdentifier(simulatorModelIdentifier ? simulatorModelIdentifier : "iOS");
    return mapIdentifier(identifier);
}

// The reference stays good until the process ends. The environment variable is read only on the
// first call, so a later change to it has no effect.
const std::string& UIDeviceEx::modelName() {
    // A function-local static: computed once, also under concurrent first reads.
    static const std::string name = modelName(hardwareIdentifier(), std::getenv("SIMULATOR_MODEL_IDENTIFIER"));
    return name;
}

UIDeviceEx::ScreenType UIDeviceEx::screenType(double nativeHeight) {
    // Comparing doubles with == works because whole numbers of this size are held exactly. There
    // is no tolerance: 1335 is unknown, not the nearest class.
    if (nativeHeight == 1136) return Type::iPhones_5_5s_5c_SE;
    if (nativeHeight == 1334) return Type::iPhones_6_6s_7_8;
    if (nativeHeight == 1792) return Type::iPhone_XR_11;
    if (nativeHeight == 1920 || nativeHeight == 2208) return Type::iPhones_6Plus_6sPlus_7Plus_8Plus;
    if (nativeHeight == 2426) return Type::iPhone_11Pro;
    if (nativeHeight == 2436) return Type::iPhones_X_XS;
    if (nativeHeight == 2688) return Type::iPhone_XSMax_ProMax;
    return Type::unknown;
}

bool UIDeviceEx::iPhoneX(double nativeHeight) {
    // The same height as the iPhones_X_XS class above, so the two have to change together. Screens
    // of 2688 or 1792 give false.
    return nativeHeight == 2436;
}

UIDeviceEx::ScreenType UIDeviceEx::screenType() {
    // Native bounds are in pixels, the unit of the fixed heights; bounds in points would not match
    // them.
    return screenType(platform::UIScreen::mainScreen().nativeBounds().size.height);
}

bool UIDeviceEx::iPhoneX() {
    return iPhoneX(platform::UIScreen::mainScreen().nativeBounds().size.height);
}

}  // namespace Keelbase
