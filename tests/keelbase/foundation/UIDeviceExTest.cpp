/*
 * Checks how hardware identifiers become model names and how native screen heights become screen
 * types. Most cases pass the identifier or height directly, so they do not depend on the machine
 * running them. The test of the main screen changes its shared scale and has to restore it.
 */
#include "keelbase/foundation/UIDeviceEx.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIScreen.hpp"

namespace Keelbase {
namespace {

using Type = UIDeviceEx::ScreenType;

TEST(UIDeviceExTest, MapsHardwareIdentifiersAndPassesUnknownOnesThrough) {
    struct Case {
        std::string identifier;
        const char* simulator;
        std::string name;
    };
    // The match is exact and case-sensitive, so iphone10,3 passes through unchanged. For x86_64
    // and i386 the second argument is looked up instead and prefixed with Simulator; null there
    // gives Simulator iOS.
    const std::vector<Case> cases = {
        {"iPhone10,3", nullptr, "iPhone X"},
        {"iPhone10,6", nullptr, "iPhone X"},
        {"iPhone8,4", nullptr, "iPhone SE"},
        {"iPad6,11", nullptr, "iPad 5"},
        {"iPad8,8", nullptr, "iPad Pro (12.9-inch) (3rd generation)"},
        {"AudioAccessory1,1", nullptr, "HomePod"},
        {"iPhone12,1", nullptr, "iPhone12,1"},
        {"iphone10,3", nullptr, "iphone10,3"},
        {"x86_64", "iPhone10,3", "Simulator iPhone X"},
        {"i386", nullptr, "Simulator iOS"},
        {"x86_64", "iPhone99,9", "Simulator iPhone99,9"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIDeviceEx::modelName(c.identifier, c.simulator), c.name) << c.identifier;
}

TEST(UIDeviceExTest, ModelNameIsComputedOnceAndNeverEmpty) {
    const std::string& first = UIDeviceEx::modelName();
    EXPECT_FALSE(first.empty());
    // Equal addresses show that both calls return the same stored string.
    EXPECT_EQ(&first, &UIDeviceEx::modelName());
}

TEST(UIDeviceExTest, ClassifiesScreensByNativeHeight) {
    // Heights 1920 and 2208 share one type, while 2426 and 2436 differ by ten pixels and must not
    // be merged. A height outside the table gives unknown.
    const std::vector<std::pair<double, Type>> cases = {
        {1136, Type::iPhones_5_5s_5c_SE},
        {1334, Type::iPhones_6_6s_7_8},
        {1792, Type::iPhone_XR_11},
        {1920, Type::iPhones_6Plus_6sPlus_7Plus_8Plus},
        {2208, Type::iPhones_6Plus_6sPlus_7Plus_8Plus},
        {2426, Type::iPhone_11Pro},
        {2436, Type::iPhones_X_XS},
        {2688, Type::iPhone_XSMax_ProMax},
        {960, Type::unknown},
        {0, Type::unknown},
    };
    for (const auto& [height, type] : cases) EXPECT_EQ(UIDeviceEx::screenType(height), type) << height;
    EXPECT_TRUE(UIDeviceEx::iPhoneX(2436));
    EXPECT_FALSE(UIDeviceEx::iPhoneX(2426));
}

TEST(UIDeviceExTest, TheMainScreenAtThreeTimesTheDesignSizeIsTheNotchedPhone) {
    auto& screen = platform::UIScreen::mainScreen();
    const double scale = screen.scale();
    // A height of 2436 is 3 x 812; at scale 2 the same screen has 1624, so the type has to follow
    // the current scale.
    screen.setScale(3);
    EXPECT_EQ(UIDeviceEx::screenType(), Type::iPhones_X_XS);
    EXPECT_TRUE(UIDeviceEx::iPhoneX());
    screen.setScale(2);
    EXPECT_EQ(UIDeviceEx::screenType(), Type::unknown);
    EXPECT_FALSE(UIDeviceEx::iPhoneX());
    // Failed EXPECT checks do not leave the test, so the scale is restored for later tests even
    // then.
    screen.setScale(scale);
    EXPECT_TRUE(UIDeviceEx::iPhone());
}

TEST(UIDeviceExTest, ScreenTypesRoundTripThroughTheirRawValues) {
    // The loop relies on the enumerators running from 0 without gaps, with unknown as the last
    // one.
    for (int i = 0; i <= static_cast<int>(Type::unknown); ++i) {
        const auto type = static_cast<Type>(i);
        EXPECT_EQ(UIDeviceEx::screenTypeFromRawValue(UIDeviceEx::rawValue(type)), type);
    }
    EXPECT_EQ(UIDeviceEx::rawValue(Type::iPhones_X_XS), "iPhone X or iPhone XS");
    EXPECT_EQ(UIDeviceEx::screenTypeFromRawValue("unknown"), Type::unknown);
    // The whole raw text must match; this is just the first part of the one above.
    EXPECT_FALSE(UIDeviceEx::screenTypeFromRawValue("iPhone X"));
    EXPECT_FALSE(UIDeviceEx::screenTypeFromRawValue(""));
}

}  // namespace
}  // namespace Keelbase
