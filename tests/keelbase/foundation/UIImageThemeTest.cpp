/*
 * Checks which image file a name leads to under the active theme, and which results are kept.
 * Tests write tiny images whose red value marks the file, activate a theme, look a name up and
 * read the red value back. The look-up tries the variant of the mode first and then the bare name.
 * Images come from the main bundle or from the kit's image bundle, and found images may be cached,
 * so the order of writing, activating and removing files matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "keelbase/foundation/EXBundle.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace {

using namespace Keelbase;
using namespace themetest;
using platform::UIColor;
using platform::UIImage;

// Images are 1x1 PNGs whose red channel tells which file was read.
constexpr int kBare = 10, kDay = 20, kNight = 30;

class UIImageThemeTest : public ThemeFixture {
protected:
    void SetUp() override { start(kLightColors, kDarkColors); }
    void TearDown() override { ThemeFixture::TearDown(); }

    // The red value survives the trip through the file: 20 is written as 20 / 255 and read back by
    // source() as 20.
    static void writeImage(const std::filesystem::path& dir, const std::string& name, int red) {
        std::filesystem::create_directories(dir);
        auto png = UIImage::imageWithColor(UIColor::colorWithRed(red / 255.0, 0, 0))->pngData();
        std::ofstream(dir / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Which file an image came from; -1 for an empty image.
    static int source(const std::shared_ptr<UIImage>& image) {
        // Null and empty images both give -1, so tests that care about the difference check the
        // pointer as well.
        if (!image || image->isEmpty()) return -1;
        return image->pixelAt(0, 0).r;
    }
    std::filesystem::path podImages() const { return kitBundle() / "KeelbaseResource.bundle"; }
};

TEST_F(UIImageThemeTest, ThemeImageFallsBackToTheBareNameThenToAnEmptyImage) {
    writeImage(mainBundle(), "both", kBare);
    writeImage(mainBundle(), "both_night", kNight);
    writeImage(mainBundle(), "both_daytime", kDay);
    writeImage(mainBundle(), "bareOnly", kBare);

    struct Row {
        const char* name;
        bool dark;
        int expected;
    };
    // The name both has three files, and the mode's own variant wins over the bare one. A name
    // without variants gives its bare image in both modes, while a missing or empty name gives an
    // empty image.
    const std::vector<Row> rows = {
        {"both", false, kDay},      {"both", true, kNight}, {"bareOnly", true, kBare},
        {"bareOnly", false, kBare}, {"missing", true, -1},  {"", false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.dark ? " dark" : " light"));
        (row.dark ? EXTheme::dark() : EXTheme::light()).active();
        auto image = UIImageTheme::themeImageNamed(row.name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(source(image), row.expected);
        // The second look-up must choose the same file as the first in all rows.
        EXPECT_EQ(source(UIImageTheme::yythemeImageNamed(row.name)), row.expected);
    }
}

TEST_F(UIImageThemeTest, OnlyANameThatFindsNoVariantAtAllIsNotedMissing) {
    writeImage(mainBundle(), "bareOnly", kBare);
    writeImage(podImages(), "podOnly", kBare);
    // The list of missing names is shared, so it is cleared before the look-ups and again at the
    // end.
    UIImage::resetMissingImageNames();
    // No variant exists for this name, but the bare file does, so the failed first try must not be
    // noted.
    UIImageTheme::themeImageNamed("bareOnly");
    UIImageTheme::themeImageNamed("bareOnly", true);
    UIImageTheme::themeImageNamedFromPod("podOnly");
    UIImageTheme::themeImageNamed("gone");
    UIImageTheme::themeImageNamedFromPod("goneFromPod");
    // Names appear in the order they were missed and as the caller gave them, without a mode
    // suffix.
    EXPECT_EQ(UIImage::missingImageNames(), (std::vector<std::string>{"gone", "goneFromPod"}));
    UIImage::resetMissingImageNames();
}

TEST_F(UIImageThemeTest, AFoundImageIsKeptPerModeAndAMissOnlyUntilTheFileAppears) {
    // The kit's data source asks for the same names on every tab switch;
    // most have no themed variant, and looking for one each time went to disk.
    writeImage(mainBundle(), "bareOnly", kBare);
    EXTheme::light().active();
    auto first = UIImageTheme::themeImageNamed("bareOnly");
    EXPECT_EQ(source(first), kBare);
    // With the file gone, the next look-up can succeed only from the kept image.
    std::filesystem::remove(mainBundle() / "bareOnly.png");
    EXPECT_EQ(UIImageTheme::themeImageNamed("bareOnly"), first) << "kept, not read again";

    // The bare image was kept under light just before. If the mode were not part of the key, dark
    // would return that image and miss the new variant.
    writeImage(mainBundle(), "bareOnly_night", kNight);
    EXTheme::dark().active();
    EXPECT_EQ(source(UIImageTheme::themeImageNamed("bareOnly")), kNight) << "another mode is another lookup";

    // The first call finds nothing. Keeping that empty result would hide the file written next.
    EXPECT_TRUE(UIImageTheme::themeImageNamed("later")->isEmpty());
    writeImage(mainBundle(), "later", kBare);
    EXPECT_EQ(source(UIImageTheme::themeImageNamed("later")), kBare) << "a miss is not kept";
}

TEST_F(UIImageThemeTest, KlineVariantIsNightOnlyUnderNightOrForChartsUnderDayWithNightChart) {
    writeImage(mainBundle(), "icon_night", kNight);
    writeImage(mainBundle(), "icon_daytime", kDay);
    struct Row {
        const EXTheme& theme;
        bool kline;
        int expected;
    };
    // The flag matters just for the theme with a day page and night chart: true gives the night
    // icon and false the day one. Light and dark give their own variant.
    const std::vector<Row> rows = {
        {EXTheme::light(), true, kDay},
        {EXTheme::dark(), false, kNight},
        {EXTheme::dayKLineNight(), true, kNight},
        {EXTheme::dayKLineNight(), false, kDay},
    };
    for (const auto& row : rows) {
        row.theme.active();
        SCOPED_TRACE(row.theme.rawValue() + (row.kline ? " kline" : ""));
        EXPECT_EQ(source(UIImageTheme::themeImageNamed("icon", row.kline)), row.expected);
        // With the flag given, the pod form finds these icons even though they lie in the main
        // bundle; without it, as tested further down, a main bundle file is not used.
        EXPECT_EQ(source(UIImageTheme::themeImageNamedFromPod("icon", row.kline)), row.expected);
    }
}

TEST_F(UIImageThemeTest, AThemeThatIsNoBuiltInOneCountsAsDayForTheKlineVariant) {
    writeImage(mainBundle(), "icon_night", kNight);
    writeImage(mainBundle(), "icon_daytime", kDay);
    // Night screens with a day chart: dark, but none of the three built-in themes.
    EXTheme({{UIColorEx::global, UIColorEx::Color::dark}, {UIColorEx::kLine, UIColorEx::Color::light}}).active();
    // Passing false is not the same as leaving the flag out. With a flag, a theme that is not
    // built in gives the day icon for both values; without one, the dark global scope decides and
    // gives the night icon.
    EXPECT_EQ(source(UIImageTheme::themeImageNamed("icon", true)), kDay);
    EXPECT_EQ(source(UIImageTheme::themeImageNamed("icon", false)), kDay);
    EXPECT_EQ(source(UIImageTheme::themeImageNamed("icon")), kNight);
}

TEST_F(UIImageThemeTest, PodLookupReadsTheKitImageBundleAndIsEmptyWithoutIt) {
    writeImage(podImages(), "remind_night", kNight);
    // The same name in the main bundle carries another red value, so reading the wrong bundle
    // would give 10 instead of 30.
    writeImage(mainBundle(), "remind_night", kBare);
    EXTheme::dark().active();
    EXPECT_EQ(source(UIImageTheme::themeImageNamedFromPod("remind")), kNight);

    std::filesystem::remove_all(podImages());
    // The same name was found a moment ago under the same mode, yet the image is not served once
    // the bundle is gone. The result is an empty image, not null, and the file in the main bundle
    // is not used.
    auto image = UIImageTheme::themeImageNamedFromPod("remind");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isEmpty());
}

// Bundle object for the kit's images; its name matches the folder that podImages() writes to.
struct ResourceBundle : EXBundle {
    ResourceBundle() : EXBundle("KeelbaseResource") {}
};

TEST_F(UIImageThemeTest, BundleImagesAreCachedPerNameAndModeAndEmptyNamesTouchNoCache) {
    writeImage(podImages(), "enter_daytime", kDay);
    writeImage(podImages(), "enter", kBare);
    ResourceBundle bundle;

    // Bundle look-ups answer null for an empty name, where the theme look-ups above give an empty
    // image.
    EXPECT_EQ(bundle.image("", UIColorEx::Color::light), nullptr);
    EXPECT_EQ(themedImageCacheCount(), 0u);

    auto first = bundle.image("enter", UIColorEx::Color::light);
    EXPECT_EQ(source(first), kDay);
    std::filesystem::remove(podImages() / "enter_daytime.png");
    // The day file has been removed, so a fresh look-up would fall back to the bare image; the
    // same pointer shows that the cache answered.
    EXPECT_EQ(bundle.image("enter", UIColorEx::Color::light), first);  // from the cache
    EXPECT_EQ(themedImageCacheCount(), 1u);

    // There is no night file, so dark gets the bare image, stored under its own mode; the count
    // goes from 1 to 2.
    auto dark = bundle.image("enter", UIColorEx::Color::dark);
    EXPECT_EQ(source(dark), kBare);
    EXPECT_EQ(themedImageCacheCount(), 2u);

    EXPECT_EQ(bundle.image("absent", UIColorEx::Color::dark), nullptr);
    EXPECT_EQ(themedImageCacheCount(), 2u);  // misses are not cached
}

TEST_F(UIImageThemeTest, UnspecifiedModeFollowsTheDeviceAppearance) {
    writeImage(podImages(), "enter_daytime", kDay);
    writeImage(podImages(), "enter_night", kNight);
    ResourceBundle bundle;
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::dark);
    // Unspecified has to be resolved before the cache is asked. If the image were kept under
    // unspecified itself, the second look-up below would still return the night icon.
    EXPECT_EQ(source(bundle.image("enter", UIColorEx::Color::unspecified)), kNight);
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
    EXPECT_EQ(source(bundle.image("enter", UIColorEx::Color::unspecified)), kDay);
}

}  // namespace
