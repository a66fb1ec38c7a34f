/*
 * Checks how a style, weight or family becomes a font: the bundled face when it loads, otherwise
 * the system font. The tests steer this through the main bundle path, which points either at the
 * shipped resources or at an empty folder. The path has to be set before a font is asked for,
 * because the lookup happens in that call. Face names of the platform families are checked as
 * plain strings, without loading a font.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Keelbase;
using W = platform::UIFontWeight;
using F = UIFontEx::Family;
constexpr unsigned kItalic = platform::UIFontDescriptorTraitItalic;
constexpr unsigned kCondensed = platform::UIFontDescriptorTraitCondensed;

// The main bundle path is process-wide, so it is cleared after each test; otherwise the next test
// would look for fonts in this one's folder.
class ThemeFontTest : public testing::Test {
protected:
    void TearDown() override { platform::Bundle::setMainPath({}); }
    // A new temporary folder holds no theme bundle, so the lookup of a bundled face fails.
    static void withoutThemeBundle() { platform::Bundle::setMainPath(testsupport::makeTempDir("nofonts")); }
    static void withShippedResources() { platform::Bundle::setMainPath(testsupport::resourcesDir()); }
};

TEST_F(ThemeFontTest, NamedStylesUseTheBundledFacesWithMediumForEveryBoldStyle) {
    withShippedResources();
    struct Row {
        const char* style;
        FontPtr font;
        const char* face;
        double size;
    };
    // The fonts are built while this table is filled, so the resources must be in place by now.
    // Names and faces differ in places: TagRegular and UIFontEx::regular give the Medium face, and
    // the Bold face comes from UIFontEx::bold or an explicit semibold weight.
    const std::vector<Row> rows = {
        {"BodyRegular", ThemeFont::BodyRegular(), "Manrope-Regular", 14},
        {"BodyBold", ThemeFont::BodyBold(), "Manrope-Medium", 14},
        {"Semibold", ThemeFont::Semibold(), "Manrope-Medium", 14},
        {"HeadBold", ThemeFont::HeadBold(), "Manrope-Medium", 16},
        {"H1Bold", ThemeFont::H1Bold(), "Manrope-Medium", 28},
        {"H3Regular", ThemeFont::H3Regular(), "Manrope-Regular", 18},
        {"RMedium", ThemeFont::RMedium(), "Manrope-Medium", 32},
        {"TagRegular", ThemeFont::TagRegular(), "Manrope-Medium", 10},
        {"Ex.regular", UIFontEx::regular(13), "Manrope-Medium", 13},
        {"Ex.bold", UIFontEx::bold(13), "Manrope-Bold", 13},
        {"semibold", ThemeFont::getFont(13, W::semibold), "Manrope-Bold", 13},
        {"themeHNBoldFont", themeHNBoldFont(15), "Manrope-Medium", 15},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        // Stops the test on a null font, which the checks below would dereference.
        ASSERT_NE(row.font, nullptr);
        EXPECT_FALSE(row.font->isSystemFont());
        EXPECT_EQ(row.font->fontName(), row.face);
        EXPECT_EQ(row.font->pointSize(), row.size);
    }
}

TEST_F(ThemeFontTest, WithoutTheThemeBundleEveryStyleIsTheSystemFontOfItsWeightAndSize) {
    withoutThemeBundle();
    struct Row {
        const char* style;
        FontPtr font;
        W weight;
        double size;
    };
    // The fallback keeps the weight of the style, not of its name: H1Bold asks for medium at 28
    // points, so the system font is medium too, while UIFontEx::bold stays bold.
    const std::vector<Row> rows = {
        {"H1Bold", ThemeFont::H1Bold(), W::medium, 28},
        {"SecondaryRegular", ThemeFont::SecondaryRegular(), W::regular, 12},
        {"MinimumBold", ThemeFont::MinimumBold(), W::medium, 10},
        {"Ex.bold", UIFontEx::bold(20), W::bold, 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        EXPECT_TRUE(row.font->isSystemFont());
        EXPECT_EQ(row.font->weight(), row.weight);
        EXPECT_EQ(row.font->pointSize(), row.size);
    }
}

TEST_F(ThemeFontTest, AMissingFaceIsRetriedOnceTheBundleAppears) {
    withoutThemeBundle();
    // This first request fails to find the face. If the failure were remembered, the second
    // request below would still give the system font after the bundle appears.
    EXPECT_TRUE(ThemeFont::BodyMedium()->isSystemFont());
    withShippedResources();
    EXPECT_EQ(ThemeFont::BodyMedium()->fontName(), "Manrope-Medium");
}

TEST_F(ThemeFontTest, WeightsTheThemeFamilyLacksFallBackToTheSystemFont) {
    withShippedResources();
    // The family has no light face. The requested weight must survive the fallback, so the text
    // stays light in the system font.
    auto light = ThemeFont::getFont(14, W::light);
    EXPECT_TRUE(light->isSystemFont());
    EXPECT_EQ(light->weight(), W::light);
    // A weight without a face gives an empty name rather than the nearest face.
    EXPECT_FALSE(F::Harmony::fontName(F::Harmony::SC, W::black));
}

TEST_F(ThemeFontTest, PlatformFamiliesNameTheirFacesByWeightAndTraits) {
    struct Row {
        std::optional<std::string> name;
        std::optional<std::string> expected;
    };
    // Bold and semibold share one face in PingFang and Arial. Traits change the name where the
    // family has such a face: Helvetica Neue bold with the condensed trait is
    // HelveticaNeue-CondensedBold, but medium with the same trait stays HelveticaNeue-Medium, and
    // plain Helvetica ignores condensed. A weight the family lacks gives nullopt, as with Arial
    // light.
    const std::vector<Row> rows = {
        {F::PingFangs::fontName(F::PingFangs::TC, W::bold), "PingFangTC-Semibold"},
        {F::PingFangs::fontName(F::PingFangs::SC, W::semibold), "PingFangSC-Semibold"},
        {F::PingFangs::fontName(F::PingFangs::TC, W::ultraLight), "PingFangTC-Ultralight"},
        {F::PingFangs::fontName(F::PingFangs::HK, W::black), std::nullopt},
        {F::Arials::fontName(F::Arials::arial, W::regular), "ArialMT"},
        {F::Arials::fontName(F::Arials::arial, W::regular, kItalic), "Arial-ItalicMT"},
        {F::Arials::fontName(F::Arials::arial, W::bold), "Arial-BoldMT"},
        {F::Arials::fontName(F::Arials::arial, W::semibold, kItalic), "Arial-BoldItalicMT"},
        {F::Arials::fontName(F::Arials::arial, W::light), std::nullopt},
        {F::Helveticas::fontName(F::Helveticas::neue, W::regular), "HelveticaNeue"},
        {F::Helveticas::fontName(F::Helveticas::neue, W::medium), "HelveticaNeue-Medium"},
        {F::Helveticas::fontName(F::Helveticas::neue, W::bold, kCondensed), "HelveticaNeue-CondensedBold"},
        {F::Helveticas::fontName(F::Helveticas::neue, W::medium, kCondensed), "HelveticaNeue-Medium"},
        {F::Helveticas::fontName(F::Helveticas::normal, W::bold, kCondensed), "Helvetica-Bold"},
        {F::Helveticas::fontName(F::Helveticas::normal, W::light), "Helvetica-Light"},
        {F::Helveticas::fontName(F::Helveticas::neue, W::bold, kItalic), "HelveticaNeue-BoldItalic"},
        {F::Helveticas::fontName(F::Helveticas::normal, W::medium), std::nullopt},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows carry no label, so the index tells which one failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, rows[i].expected);
    }
}

TEST_F(ThemeFontTest, PlatformFacesThatDoNotLoadGiveTheSystemFontOfTheWeight) {
    // The name for this weight exists, but the face does not load here, so the result depends on
    // the fallback keeping the weight.
    auto font = UIFontEx::PingFang(F::PingFangs::TC, 15, W::bold);
    EXPECT_TRUE(font->isSystemFont());
    EXPECT_EQ(font->weight(), W::bold);
    EXPECT_EQ(ThemeFont::BodyBoldTalic()->pointSize(), 14);
    // The bold italic helper falls back to a regular system font, unlike the PingFang request
    // above, which keeps bold.
    EXPECT_EQ(themeHNBoldItalicFont(11)->weight(), W::regular);
    // An unknown face name still gives a font of the requested size, so callers get no null here.
    EXPECT_EQ(fontWithName("NoSuchFace", 9)->pointSize(), 9);
    EXPECT_EQ(UIFontEx::fontWith(std::string("NoSuchFace"), 9, W::semibold)->weight(), W::semibold);
}

TEST_F(ThemeFontTest, LineMetricsOfArialAndHelveticaAnswerNothing) {
    // The values cover zero, a normal size and a negative one, and the weights include black,
    // which has no Arial face; none of them may produce a metric.
    for (auto weight : {W::regular, W::bold, W::black}) {
        for (double value : {0.0, 14.0, -1.0}) {
            EXPECT_FALSE(F::Arials::lineSpacing(value, weight));
            EXPECT_FALSE(F::Arials::lineHeight(value, weight));
            EXPECT_FALSE(F::Helveticas::lineSpacing(value, weight));
            EXPECT_FALSE(F::Helveticas::lineHeight(value, weight));
        }
    }
}

}  // namespace
