/*
 * Follows a theme colour from text to use: hex and alpha texts become colours, a JSON file becomes
 * a map of named entries, and each mode's map is loaded from disk and read by name. It also covers
 * how bundle classes find their data, files and images, with the main bundle able to replace kit
 * images. Fixture tests work on files they write themselves, and must write a colour file before
 * its first successful load, since that result is kept. The tests on shipped resources point the
 * main bundle path at the real resources and reset it at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "keelbase/foundation/EXBundle.hpp"
#include "keelbase/foundation/ThemeColorConfiguration.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using themetest::rgba;
using Mode = UIColorEx::Color;

namespace {

// Gives each test sample colours for both modes. A test that needs other content overwrites a file
// before anything reads that mode.
class ThemeColorConfigurationTest : public themetest::ThemeFixture {
protected:
    void SetUp() override { start(themetest::kLightColors, themetest::kDarkColors); }
};

}  // namespace

// Six digits are red, green and blue; eight digits put alpha first, so "#80FF0000" is red at
// 128/255. A "#", a "0X" or both may come before the digits, and whitespace is dropped even
// between them. Other lengths, such as 5, 7 or 9 digits, and non-hex characters give no colour.
TEST(ThemeColorText, ReadsRgbAndAlphaForms) {
    struct Case {
        std::string text;
        std::optional<std::array<double, 4>> expected;
    };
    // 0x80 is 128 of 255, about 0.502 and not exactly one half, so the tests can tell it apart
    // from an alpha text of "0.5".
    const double a128 = 128 / 255.0;
    const std::vector<Case> cases = {
        {"#1A2B3C", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0)},
        {"1A2B3C", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0)},
        {"0X801A2B3C", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0, a128)},
        {"#0x801A2B3C", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0, a128)},
        {"# 1a 2b 3c", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0)},
        {" #1A2B\n3C\t", rgba(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0)},
        {"#80FF0000", rgba(1, 0, 0, a128)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"#1234567", std::nullopt},
        {"#123456789", std::nullopt},
    };
    for (const auto& c : cases) {
        auto color = colorFromText(c.text);
        if (!c.expected) {
            EXPECT_EQ(color, nullptr) << c.text;
        } else {
            // Ends the test on a null colour, before its channels are read below.
            ASSERT_NE(color, nullptr) << c.text;
            auto got = rgba(color);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], (*c.expected)[i], 1e-9) << c.text << " channel " << i;
        }
    }
}

// The whole text has to be the number, so a space on either side is refused. A single leading "+"
// is allowed, but "+-1" is not. Values out of range are refused and not clamped: "1.5" gives no
// alpha instead of 1.
TEST(ThemeColorText, AlphaCountsOnlyExactNumbersFromZeroToOne) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {"0.5", 0.5},
        {"0", 0.0},
        {"1", 1.0},
        {"+0.25", 0.25},
        {"1.5", std::nullopt},
        {"-0.1", std::nullopt},
        {" 0.5", std::nullopt},
        {"0.5 ", std::nullopt},
        {"half", std::nullopt},
        {"", std::nullopt},
        {"nan", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(alphaFromText(c.text), c.expected) << "'" << c.text << "'";
}

// A valid alpha replaces the one in the hex text and is not multiplied with it: "half" ends at
// 0.5, not at 0.5 × 128/255. An alpha out of range is ignored, so "ignored" keeps 128/255. In a
// gradient an unreadable colour such as "nope" is skipped, and the remaining colours stay opaque
// in their order.
TEST(ThemeColorFile, AppliesAlphaToTheColourButNotToGradients) {
    auto config = parseColorConfiguration(R"([
      {"name": "half", "color": "#80FF0000", "alpha": "0.5"},
      {"name": "ignored", "color": "#80FF0000", "alpha": "1.5"},
      {"name": "list", "colors": ["#FF0000", "nope", "#0000FF"], "alpha": "0.5"},
      {"name": "empty", "colors": []},
      {"name": "text1", "color": "#111111"},
      {"name": "text1", "color": "#222222", "category": null}
    ])");
    ASSERT_TRUE(config);
    EXPECT_EQ(rgba(config->at("half")->color()), rgba(1, 0, 0, 0.5));
    EXPECT_NEAR(rgba(config->at("ignored")->color())[3], 128 / 255.0, 1e-9);
    const auto& list = config->at("list")->colors();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(rgba((*list)[0]), rgba(1, 0, 0));
    EXPECT_EQ(rgba((*list)[1]), rgba(0, 0, 1));
    EXPECT_EQ(config->at("list")->color(), nullptr);
    // An empty list is still a list: "empty" has colours with no items, while "text1" below has no
    // list at all.
    EXPECT_TRUE(config->at("empty")->colors() && config->at("empty")->colors()->empty());
    EXPECT_FALSE(config->at("text1")->colors());
    EXPECT_EQ(rgba(config->at("text1")->color()), rgba(0x22 / 255.0, 0x22 / 255.0, 0x22 / 255.0));  // later wins
}

// What counts here is the JSON shape, not whether a colour can be read. A bad colour text only
// loses that colour, but a value of the wrong type, or a missing name, discards the good entries
// too. Null is accepted for an optional text, as other tests show with "category" and "desc".
TEST(ThemeColorFile, OneMalformedEntryRejectsTheWholeFile) {
    for (const char* text : {
             R"([{"color": "#FFFFFF"}])",                  // no name
             R"([{"name": 5}])",                           // name of another type
             R"([{"name": "a", "alpha": 0.5}])",           // a number where text belongs
             R"([{"name": "a", "colors": "#FFFFFF"}])",    // not a list
             R"([{"name": "a", "colors": ["#FFF", 1]}])",  // a list item of another type
             R"({"name": "a"})",                           // not an array
             R"([{"name": "a"}, 3])",                      // an entry that is no object
             "not json",
         }) {
        EXPECT_FALSE(parseColorConfiguration(text)) << text;
    }
}

// A null text counts as absent and is left out of the output. The comparison is on the exact
// string, so key order and the lack of spaces matter too.
TEST(ThemeColorFile, DescriptorEncodesItsTextsLeavingOutAbsentOnes) {
    auto config = parseColorConfiguration(R"([{"name": "a", "color": "#FFFFFF", "desc": null, "alpha": "0.5"}])");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->at("a")->encode(), R"({"name":"a","color":"#FFFFFF","alpha":"0.5"})");
}

// The second entry has no name, so the file is refused even though its "bBg1" is well formed.
// Reads by name then answer white, and a gradient answers no list.
TEST_F(ThemeColorConfigurationTest, MissingOrBrokenFileAnswersWhiteAndIsRetried) {
    writeColorFile("Light", R"([{"name": "bBg1", "color": "#101010"}, {"color": "#000000"}])");
    EXPECT_TRUE(configuartion(Mode::light).empty());
    EXPECT_EQ(rgba(UIColorEx().named("bBg1")), rgba(1, 1, 1));
    EXPECT_FALSE(UIColorEx().namedColorList("gradient.default"));

    // A failed load is not remembered, so the corrected file is picked up by the next read without
    // any reset.
    writeColorFile("Light", R"([{"name": "bBg1", "color": "#101010"}])");
    EXPECT_EQ(configuartion(Mode::light).size(), 1u);
    EXPECT_EQ(rgba(UIColorEx().named("bBg1")), rgba(0x10 / 255.0, 0x10 / 255.0, 0x10 / 255.0));

    // Once loaded, later changes on disk are not read.
    writeColorFile("Light", "[]");
    EXPECT_EQ(configuartion(Mode::light).size(), 1u);

    // This works because nothing earlier in the test has loaded the dark file; a loaded map would
    // outlive its file.
    std::filesystem::remove(colorDirectory() / "EXThemeColorDark.json");
    EXPECT_TRUE(configuartion(Mode::dark).empty());
}

// Each colour is listed twice: under a flat key made of mode and label, and under the label alone
// in a nested map for the mode. An entry with a description gets a starred label with the
// description in brackets, as "a" does with "Alert"; "b" has none and keeps its plain name.
TEST_F(ThemeColorConfigurationTest, AliasTableListsEveryColourPerMode) {
    writeColorFile("Light", R"([{"name": "a", "color": "#FF0000", "desc": "Alert"},
                                {"name": "b", "color": "#00FF00"}, {"name": "g", "colors": ["#000000"]}])");
    // The light file has to be written before this call, which loads the colours of both modes.
    const auto& table = LookinColorAlias();
    const std::string starred = "\xE2\x98\x85 a [Alert]";
    ASSERT_TRUE(table.count("Light " + starred));
    EXPECT_EQ(rgba(std::get<ThemeColor>(table.at("Light " + starred))), rgba(1, 0, 0));
    ASSERT_TRUE(table.count("Light"));
    // The table's values are variants: a flat key holds a colour and the bare mode name holds the
    // nested map. std::get throws if the kind is not the expected one.
    const auto& inner = std::get<std::map<std::string, ThemeColor>>(table.at("Light"));
    EXPECT_EQ(inner.size(), 2u);  // the gradient entry has no colour
    EXPECT_TRUE(inner.count(starred));
    EXPECT_TRUE(inner.count("b"));
    EXPECT_TRUE(table.count("Light b"));
    EXPECT_TRUE(table.count("Dark bBg1"));
}

// Dark looks for the name with "_night" and light for the name with "_daytime"; if that file is
// absent, the plain name is used. An empty or unknown name gives no data.
TEST_F(ThemeColorConfigurationTest, DataAssetsPreferTheModeVariant) {
    auto assets = kitBundle() / "EXTheme.bundle" / "Assets";
    std::filesystem::create_directories(assets);
    // Each temporary stream closes at the end of its statement, so the file is complete on disk
    // before it is read.
    std::ofstream(assets / "logo") << "plain";
    std::ofstream(assets / "logo_night") << "night";
    // Turns missing data into a marker text, so that it cannot be mistaken for an empty file.
    auto text = [](const std::optional<std::vector<std::uint8_t>>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    };
    EXThemeBundle bundle;
    EXPECT_EQ(text(bundle.data("logo", Mode::dark)), "night");
    EXPECT_EQ(text(bundle.data("logo", Mode::light)), "plain");  // no "_daytime" variant
    EXPECT_EQ(text(bundle.data("", Mode::dark)), "<none>");
    EXPECT_EQ(text(bundle.data("missing", Mode::dark)), "<none>");
    // An unspecified mode follows the current interface style, so the style is set to dark before
    // asking for the night variant.
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::dark);
    EXPECT_EQ(text(bundle.data("logo", Mode::unspecified)), "night");

    // A bundle class without its own resource bundle reads the main bundle's assets.
    std::filesystem::create_directories(mainBundle() / "Assets");
    std::ofstream(mainBundle() / "Assets" / "logo_daytime") << "main day";
    EXPECT_EQ(text(EXBundle().data("logo", Mode::light)), "main day");
}

// A bundle class finds its resources in a directory called after its name plus ".bundle". The name
// is not always the class name: EXThemeBundle answers "EXTheme". No "MyBundle.bundle" is created
// here, so that class has no resource bundle.
TEST_F(ThemeColorConfigurationTest, BundleClassesFindTheirResourceBundleByName) {
    std::filesystem::create_directories(kitBundle() / "EXBundle.bundle");
    std::filesystem::create_directories(kitBundle() / "KeelbaseResource.bundle");
    std::ofstream(kitBundle() / "EXBundle.bundle" / "x.txt") << "x";

    struct MyBundle : EXBundle {
        MyBundle() : EXBundle("MyBundle") {}
    };
    EXPECT_EQ(EXThemeBundle().name(), "EXTheme");
    EXPECT_EQ(EXBundle().name(), "EXBundle");
    EXPECT_EQ(MyBundle().name(), "MyBundle");  // named after itself when not overridden
    EXPECT_EQ(MyBundle().resource(), nullptr);
    ASSERT_NE(EXBundle().resource(), nullptr);
    EXPECT_TRUE(EXBundle().path("x", "txt"));
    EXPECT_FALSE(EXBundle().path("y", "txt"));
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(EXBundle().url("x", "txt")->rfind("file://", 0), 0u);
    std::ofstream(kitBundle() / "EXBundle.bundle" / "a b#.txt") << "x";
    auto spaced = EXBundle().url("a b#", "txt");
    ASSERT_TRUE(spaced);
    // A space and a "#" must be percent-encoded, since a bare "#" in a URL would start the
    // fragment and cut off the file name.
    EXPECT_NE(spaced->find("a%20b%23.txt"), std::string::npos) << *spaced;
    // The third argument names a directory inside the bundle, here the one with the colour files.
    EXPECT_TRUE(EXThemeBundle().path("EXThemeColorLight", "json", "Color"));

    ASSERT_NE(getPodImageBunlde("Keelbase"), nullptr);
    EXPECT_EQ(getPodImageBunlde("Keelbase")->bundlePath().filename(), "KeelbaseResource.bundle");
    EXPECT_EQ(getPodImageBunlde("Other"), nullptr);  // no such framework
    // Creating the framework after the lookup above failed also shows that a miss is not
    // remembered.
    std::filesystem::create_directories(mainBundle() / "Frameworks" / "Other.framework" / "KeelbaseResource.bundle");
    ASSERT_NE(getPodImageBunlde("Other"), nullptr);  // the same resource name whatever the framework
    // A name with a parent step is answered with null and never leads out of the frameworks
    // directory.
    EXPECT_EQ(getPodFrameWorkBundle("../x"), nullptr);
}

// The shipped colour files hold every name that the accessors and tables read.
TEST(ShippedThemeColors, BothModesHoldEveryKeyAndAccessorName) {
    platform::Bundle::setMainPath(testsupport::resourcesDir());
    std::vector<std::string_view> names = {"gradient.default"};
// Turns each accessor's own name into the key to look for, so an accessor added to the macro list
// is checked without touching this test. The semicolon belongs to the macro because the list puts
// none between its items.
#define KEELBASE_ADD_NAME(n) names.push_back(#n);
    KEELBASE_THEME_NAMED_ACCESSORS(KEELBASE_ADD_NAME)
#undef KEELBASE_ADD_NAME
    for (auto key : {view_yellow_key,
                     view_alertbg_key,
                     view_markbg_key,
                     view_midBg_key,
                     view_card1_key,
                     view_card2_key,
                     view_mask_key,
                     view_toast_key,
                     view_highlight_key,
                     view_highlight50_key,
                     view_highlight25_key,
                     view_highlight15_key,
                     view_bg_key,
                     view_newbg_key,
                     view_bgIcon_key,
                     view_bgIcon50_key,
                     view_bgIcon25_key,
                     view_bgIconh_key,
                     view_bgIconh50_key,
                     view_bggap_key,
                     view_bgtab_key,
                     view_seperator_key,
                     view_border_key,
                     view_bgcard_key,
                     view_mySign_key,
                     view_alertImage_key,
                     view_badge5_key,
                     view_badge10_key,
                     btn_normal_key,
                     btn_touch_key,
                     btn_touch2_key,
                     btn_disable_key,
                     btn_highlight_key,
                     btn_title_key,
                     label_litecolor_key,
                     label_medidumcolor_key,
                     label_darkcolor_key,
                     label_highlight_key,
                     label_white_key,
                     label_share_key,
                     kline_up_key,
                     kline_down_key,
                     kline_up15_key,
                     kline_down15_key,
                     kline_yellow_key,
                     kline_green_key,
                     kline_purple_key,
                     kline_pink_key,
                     kline_tagbg_key,
                     kline_seperator_key,
                     kline_label_litecolor_key,
                     kline_label_medidumcolor_key,
                     kline_label_darkcolor_key,
                     kline_label_white_key,
                     kline_label_highlight_key,
                     kline_view_seperator_key,
                     kline_view_highlight_key,
                     kline_view_bg_key,
                     kline_view_bgtab_key,
                     kline_view_bggap_key,
                     kline_view_highlight50_key,
                     kline_view_bgIcon_key,
                     kline_view_bgIcon25_key,
                     kline_view_border_key,
                     kline_nav_bg_key,
                     kline_btn_highlight_key,
                     state_normal_key,
                     state_normal80_key,
                     state_success_key,
                     state_success80_key,
                     state_fail_key,
                     state_fail80_key,
                     state_warning_key,
                     state_warning80_key,
                     nav_bg_key,
                     tab_bg_key,
                     tab_icon_key,
                     pagecontrol_select_key,
                     pagecontrol_unselect_key,
                     pagecontrol_bannerSelect_key,
                     pagecontrol_bannerUnselect_key,
                     redpacket_normalRed_key,
                     redpakcet_text_key,
                     textfield_seperator_key,
                     searchpage_searchbarbg_key,
                     searchpage_bg_key,
                     shareview_bottomViewBg_key,
                     shareview_appname_key,
                     shareview_tip_key,
                     label_blackColor_key,
                     btn_disableP_key,
                     btn_cancelbg_key,
                     btn_cancelTitle_key,
                     view_bgMenu_key}) {
        names.push_back(key);
    }
    // One gradient, 52 accessors and 94 table keys make 147 names. A new accessor changes the
    // middle number; a new table key has to be added to the list above by hand as well as to the
    // last number.
    ASSERT_EQ(names.size(), 1u + 52u + 94u);
    for (Mode mode : {Mode::light, Mode::dark}) {
        const auto& config = configuartion(mode);
        // The files may hold more entries than these names, so this is only a lower bound; the
        // loop below checks the names one by one and reports each missing one.
        EXPECT_GE(config.size(), 147u) << mode.description();
        for (auto name : names) EXPECT_TRUE(config.count(std::string(name))) << mode.description() << " " << name;
    }
    // The main path is static and shared by the whole process, so it is put back for the tests
    // that run afterwards.
    platform::Bundle::setMainPath({});
}

// The same image name is written in red to the kit and later in blue to the main bundle, so the
// pixel colour tells which copy was loaded.
TEST_F(ThemeColorConfigurationTest, BundleImagesPreferTheMainBundleCopyAtScaleOne) {
    auto writePng = [](const std::filesystem::path& file, platform::UIColorPtr color) {
        std::filesystem::create_directories(file.parent_path());
        auto png = platform::UIImage::imageWithColor(color, {2, 2}, 1)->pngData();
        // Binary mode keeps the PNG bytes as they are on platforms that would otherwise translate
        // line ends.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    auto red = platform::UIColor::colorWithRed(1, 0, 0, 1);
    auto blue = platform::UIColor::colorWithRed(0, 0, 1, 1);
    writePng(kitBundle() / "EXBundle.bundle" / "remind.png", red);
    writePng(kitBundle() / "KeelbaseResource.bundle" / "enterwhite.png", red);

    auto own = imageNamed("remind", EXBundle());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->pixelAt(0, 0), (platform::RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(imageNamed("missing", EXBundle()), nullptr);

    // The third argument names the resource bundle where it differs from the framework's name;
    // without it the lookup expects a bundle called after the framework. The framework must exist
    // too, which is why "Other" finds nothing below.
    auto pod = imageNamed("enterwhite", "Keelbase", "KeelbaseResource");
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(imageNamed("enterwhite", "Keelbase"), nullptr);  // "Keelbase.bundle" holds nothing
    EXPECT_EQ(imageNamed("enterwhite", "Other", "KeelbaseResource"), nullptr);

    // The application can replace a kit image by shipping it in its own bundle.
    writePng(mainBundle() / "EXBundle.bundle" / "remind@2x.png", blue);
    // The request is the same as the first one in this test but now gives blue, so the earlier red
    // image is not reused. The "@2x" file is found for the bare name, yet the image reports scale
    // 1.
    auto replaced = imageNamed("remind", EXBundle());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->pixelAt(0, 0), (platform::RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(replaced->scale(), 1);
    // A name with a parent step loads nothing.
    EXPECT_EQ(imageNamed("../remind", EXBundle()), nullptr);
}

// Uses the same three-argument lookup on the real resources and expects both images to be 16 wide,
// so a missing, renamed or resized image fails with its name in the message.
TEST(ShippedKitImages, NetworkBannerImagesLoadFromTheKitImageBundle) {
    platform::Bundle::setMainPath(testsupport::resourcesDir());
    for (const char* name : {"remind", "enterwhite"}) {
        auto image = imageNamed(name, "Keelbase", "KeelbaseResource");
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->size().width, 16) << name;
    }
    platform::Bundle::setMainPath({});
}
