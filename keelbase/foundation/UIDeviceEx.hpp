#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Keelbase {

// What the program runs on: a readable model name that requests carry, and
// the class of the phone's screen by its native height.
class UIDeviceEx {
public:
    enum class ScreenType {
        iPhones_4_4S,
        iPhones_5_5s_5c_SE,
        iPhones_6_6s_7_8,
        iPhones_6Plus_6sPlus_7Plus_8Plus,
        iPhones_X_XS,
        iPhone_XR_11,
        iPhone_XSMax_ProMax,
        iPhone_11Pro,
        unknown,
    };

    static std::string rawValue(ScreenType type);
    // Nothing for a text that is none of the nine raw values.
    static std::optional<ScreenType> screenTypeFromRawValue(std::string_view raw);

    // The model name, computed once per process from the hardware
    // identifier of `uname`; identifiers the table lacks come back as they are.
    static const std::string& modelName();
    // The mapping behind it. A simulator identifier ("i386", "x86_64") names
    // the simulated model, or "iOS" when none is given.
    static std::string modelName(std::string_view identifier, const char* simulatorModelIdentifier);

    // The class of the main screen by its native height in pixels.
    static ScreenType screenType();
    static ScreenType screenType(double nativeHeight);
    // Whether the main screen (or a screen of that native height) is the
    // notched 2436-pixel one.
    static bool iPhoneX();
    static bool iPhoneX(double nativeHeight);
    // Whether the device is a phone: the program only ever runs as one.
    static bool iPhone() { return true; }
};

}  // namespace Keelbase
