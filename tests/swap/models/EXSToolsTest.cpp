/*
 * Exercises resource lookup, attributed-string building and the rotation holder through their
 * public calls. The string tests read attributes back by character index, so their indexes depend
 * on the exact sample texts. The rotation holder is one shared object, and its test puts portrait
 * back at the end.
 */
#include "swap/models/EXSTools.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIViewController.hpp"

namespace {

TEST(FrameworkResources, TheResourceBundleIsFoundAndAMissingImageIsEmptyNotNull) {
    ASSERT_TRUE(Swap::EXSTools::SwapFrameworkBundle());
    const auto path = Swap::EXSTools::getLocalBundlePath("ignored");
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with("RERorezezuVAZ.bundle"));
    EXPECT_NE(Swap::exs_themeImageNamed("no_such_image_anywhere"), nullptr);
    EXPECT_NE(Swap::exs_themeImageNamed("no_such_image_anywhere", true), nullptr);
}

TEST(FrameworkResources, SpecialPartsAreStyledOnlyWhereTheyOccur) {
    platform::NSTextAttributes common;
    common.kern = 1;
    platform::NSTextAttributes bold;
    bold.kern = 3;
    platform::NSTextAttributes wide;
    wide.kern = 5;
    // "USDT" fills indexes 7 to 10, so index 7 carries the bold kern of 3 while 0 and 12 keep the
    // common one. "BTC" does not occur and the empty part must match nothing, although both have
    // attributes here.
    const auto text = Swap::exs_attributedString("pay 10 USDT now", common, {"USDT", "BTC", ""}, {bold, wide, wide});
    EXPECT_EQ(text->string(), "pay 10 USDT now");
    EXPECT_EQ(text->attributesAtIndex(0).kern, 1);
    EXPECT_EQ(text->attributesAtIndex(7).kern, 3);
    EXPECT_EQ(text->attributesAtIndex(12).kern, 1);
    // Fewer attributes than parts: the extra parts are passed over.
    EXPECT_EQ(Swap::exs_attributedString("a b", common, {"a", "b"}, {bold})->attributesAtIndex(2).kern, 1);

    const auto plain = Swap::exs_specailShow("12.5");
    EXPECT_FALSE(plain->attributesAtIndex(0).foregroundColor);
    const auto pair = Swap::exs_specailShow("12/20");
    const platform::UIColorPtr lite = Keelbase::ThemeLabel::colorLite();
    const platform::UIColorPtr medium = Keelbase::ThemeLabel::colorMedium();
    // Dereferences the colour, so it may only be asked about text that has one; a text without a
    // slash, such as "12.5", has none.
    const auto colourAt = [](const auto& text, std::size_t index) {
        return *text->attributesAtIndex(index).foregroundColor;
    };
    EXPECT_TRUE(colourAt(pair, 0) == *lite);
    EXPECT_TRUE(colourAt(pair, 3) == *medium);
    // With nothing before the slash, index 0 is the slash itself, which shows that it takes the
    // colour of the second half.
    EXPECT_TRUE(colourAt(Swap::exs_specailShow("/20"), 0) == *medium);
}

TEST(FrameworkResources, TheRotationHolderStartsInPortraitAndTurnsWithItsMask) {
    auto& manager = Swap::UIDeviceManger::shared();
    EXPECT_EQ(manager.blockRotation(), platform::UIInterfaceOrientationMaskPortrait);
    manager.setBlockRotation(platform::UIInterfaceOrientationMaskLandscapeRight);
    EXPECT_EQ(manager.deviceOrientation(), 4);
    manager.setBlockRotation(platform::UIInterfaceOrientationMaskPortrait);
    EXPECT_EQ(manager.deviceOrientation(), 1);
}

}  // namespace
