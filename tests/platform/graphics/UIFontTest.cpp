/*
 * Checks that fonts are found by weight, by name and from files, and that their metrics hold
 * together. Names are looked up among the bundled faces, the fallback collections and files
 * registered while running; an unknown name gives nothing, not a substitute. The fonts found are
 * shared by the whole process, so the last test, which needs them not yet loaded, does its work in
 * child processes.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

TEST(UIFont, SystemFontHasEveryWeightAndDistinctFacesForTheMainOnes) {
    // Five different names prove that no weight borrowed another's face.
    std::set<std::string> names;
    for (auto w : {UIFontWeight::light, UIFontWeight::regular, UIFontWeight::medium, UIFontWeight::semibold,
                   UIFontWeight::bold}) {
        const auto f = UIFont::systemFontOfSize(14, w);
        EXPECT_TRUE(f->isSystemFont());
        EXPECT_EQ(f->weight(), w);
        EXPECT_EQ(f->pointSize(), 14);
        names.insert(f->fontName());
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(UIFont::systemFontOfSize(10, UIFontWeight::semibold)->fontName(), "Manrope-SemiBold");
    // Neither weight is among the five checked above, yet the two fonts must still differ.
    EXPECT_FALSE(*UIFont::systemFontOfSize(10, UIFontWeight::ultraLight) ==
                 *UIFont::systemFontOfSize(10, UIFontWeight::thin));
}

TEST(UIFont, MetricsScaleWithSizeAndHaveThePlatformSigns) {
    const auto f = UIFont::systemFontOfSize(20);
    EXPECT_GT(f->ascender(), 0);
    EXPECT_LT(f->descender(), 0);
    // The descender is negative, so subtracting it adds the depth below the baseline to the height
    // above it.
    EXPECT_NEAR(f->lineHeight(), f->ascender() - f->descender(), 1e-9);
    EXPECT_GT(f->lineHeight(), 20);
    EXPECT_GT(f->capHeight(), f->xHeight());
    EXPECT_GT(f->xHeight(), 0);
    const auto big = f->fontWithSize(40);
    EXPECT_NEAR(big->lineHeight(), 2 * f->lineHeight(), 0.05);
}

TEST(UIFont, FontByNameFindsBundledFacesAndRefusesUnknownNames) {
    const auto bold = UIFont::fontWithName("Manrope-Bold", 12);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->fontName(), "Manrope-Bold");
    EXPECT_EQ(bold->familyName(), "Manrope");
    EXPECT_EQ(bold->weight(), UIFontWeight::bold);
    // The system font uses Manrope faces too, but a font asked for by name does not count as the
    // system font.
    EXPECT_FALSE(bold->isSystemFont());
    ASSERT_TRUE(UIFont::fontWithName("NotoSans-Regular", 12));
    EXPECT_FALSE(UIFont::fontWithName("PingFangSC-Medium", 12));
    EXPECT_FALSE(UIFont::fontWithName("", 12));
}

// The Chinese, Japanese and Korean collections join from the system's font
// cache when it is current: every face a scan of the files finds is there.
TEST(UIFont, FallbackCollectionsHoldEveryFaceAScanFinds) {
    int faces = 0;
    for (const char* file :
         {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}) {
        // A collection that is not installed is skipped; the count after the loop fails if neither
        // was there.
        if (!std::filesystem::is_regular_file(file)) continue;
        // A configuration of its own keeps this scan apart from the fonts under test.
        FcConfig* scan = FcConfigCreate();
        ASSERT_TRUE(FcConfigAppFontAddFile(scan, reinterpret_cast<const FcChar8*>(file)));
        const FcFontSet* set = FcConfigGetFonts(scan, FcSetApplication);
        for (int i = 0; set && i < set->nfont; ++i, ++faces) {
            // The name belongs to the pattern inside `scan`, so it must be used before the
            // configuration is destroyed.
            FcChar8* name = nullptr;
            ASSERT_EQ(FcPatternGetString(set->fonts[i], FC_POSTSCRIPT_NAME, 0, &name), FcResultMatch);
            EXPECT_TRUE(UIFont::fontWithName(reinterpret_cast<const char*>(name), 12)) << name << " of " << file;
        }
        FcConfigDestroy(scan);
    }
    EXPECT_GT(faces, 0) << "the set-up installs the CJK collections";
}

TEST(UIFont, RegisteringAFileAnswersItsPostScriptName) {
    const auto dir = testsupport::makeTempDir("fonts");
    // The copy has a file name unlike the PostScript name, so the answer must come from the font's
    // contents.
    const auto copy = dir / "manrope-medium.ttf";
    std::filesystem::copy_file(testsupport::resourcesDir() / "fonts" / "Manrope-Medium.ttf", copy);
    const auto name = UIFont::registerFont(copy);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Manrope-Medium");
    EXPECT_EQ(UIFont::registerFont(copy), name);  // again: same answer
    EXPECT_TRUE(UIFont::fontWithName(*name, 14));
}

TEST(UIFont, RegisteringAMissingOrBrokenFileGivesNothing) {
    const auto dir = testsupport::makeTempDir("fonts-bad");
    EXPECT_FALSE(UIFont::registerFont(dir / "missing.ttf"));
    const auto junk = dir / "junk.ttf";
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before it is registered.
    std::ofstream(junk) << "not a font";
    EXPECT_FALSE(UIFont::registerFont(junk));
    EXPECT_FALSE(UIFont::registerFont(dir));
}

// The font set is built once per process from the main bundle of the moment,
// so each case runs in a fresh process whose first text use happens while the
// main bundle has no fonts. Without faces, measuring gave garbage heights.
TEST(UIFontDeathTest, TextUsedFirstUnderABundleWithoutFontsStillGetsTheBundledFaces) {
    // The threadsafe style runs the test binary anew for each child. A plain fork would inherit
    // whatever fonts earlier tests had loaded, and the first use could not be tested.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::filesystem::path mainPath;
    };
    const std::vector<Case> cases{
        {"bare app folder", testsupport::makeTempDir("bare-bundle")},
        {"missing folder", testsupport::makeTempDir("gone") / "nothing-here"},
        {"relative path from elsewhere", "no/such/relative/resources"},
    };
    for (const auto& c : cases) {
        // The child can report only through its exit code, 0 when all is sound. The line height
        // must lie between 14 and 28 for a 14-point font, and the text must be over 10 high but
        // under two lines. The path is set before the first font call, because that call builds
        // the font set.
        EXPECT_EXIT(
            {
                Bundle::setMainPath(c.mainPath);
                NSTextAttributes attributes;
                attributes.font = UIFont::systemFontOfSize(14);
                NSParagraphStyle style;
                style.lineSpacing = 2;
                attributes.paragraphStyle = style;
                const auto r = boundingRectWithSize("Access is limited here", {265, 9999},
                                                    NSStringDrawingUsesLineFragmentOrigin, attributes);
                const double lineHeight = attributes.font->lineHeight();
                const bool sound = UIFont::fontWithName("Manrope-Regular", 14) && lineHeight > 14 && lineHeight < 28 &&
                                   r.size.height > 10 && r.size.height < 2 * lineHeight;
                std::_Exit(sound ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.name;
    }
}
