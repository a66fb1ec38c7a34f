/*
 * Checks how Bundle finds files, nested bundles, images and properties in a folder of resources.
 * The fixture writes a small tree for each test, with one file outside the bundle root to show
 * that lookups do not leave it. One test redirects the process-wide main bundle and undoes this at
 * its end; the last test reads the program's real main bundle and so depends on that.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::Bundle;
using platform::Value;

// Creates the folders on the way first, as ofstream does not. The stream closes at the end of its
// statement, so the file is complete on return. The default contents serve the lookups that care
// only about the path.
void put(const std::filesystem::path& file, const std::string& contents = "x") {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << contents;
}

class BundleTest : public testing::Test {
protected:
    void SetUp() override {
        put(root / "Info.json", R"({"CFBundleIdentifier":"org.example.app","CFBundleDisplayName":"App","n":1})");
        put(root / "Theme.bundle" / "Color" / "light.json");
        put(root / "en.lproj" / "Localizable.json");
        put(root / "en.lproj" / "InfoPlist.json", R"({"CFBundleDisplayName":"App EN"})");
        put(root / "images" / "icon.png");
        put(root / "images" / "icon@2x.png");
        put(root / "images" / "icon@3x.png");
        put(root / "images" / "only1x.png");
        put(root / "images" / "only3x@3x.png");
        put(root / "images" / "photo.jpg");
        put(root / "images" / "logo.svg");
        put(root / "Frameworks" / "Kit.framework" / "KitResource.bundle" / "icon.png");
        // Written in reverse order, so a sorted listing cannot come from the order of creation
        // alone.
        put(root / "b.txt");
        put(root / "a.txt");
        // Lies next to the root, so a lookup that followed ".." would really find it.
        put(dir / "outside.txt");
    }
    // Must be declared before root, whose initialiser uses it. GoogleTest builds a new fixture for
    // each test, so each asks for its own folder.
    std::filesystem::path dir = testsupport::makeTempDir("bundle");
    std::filesystem::path root = dir / "resources";
};

TEST_F(BundleTest, FindsResourcesByNameTypeAndFolder) {
    auto bundle = Bundle::withPath(root);
    ASSERT_TRUE(bundle);
    struct Case {
        const char* name;
        const char* type;
        const char* folder;
        std::optional<std::filesystem::path> expected;
    };
    // A type works with or without its dot, a folder may be given apart or as part of the name,
    // and a full file name needs no type. Only the folder asked for is searched, not those below
    // it. Parent steps and absolute paths give nothing, and neither does a wholly empty request,
    // which must not return the root itself.
    const std::vector<Case> cases = {
        {"en", "lproj", "", root / "en.lproj"},
        {"Theme", ".bundle", "", root / "Theme.bundle"},
        {"light", "json", "Theme.bundle/Color", root / "Theme.bundle/Color/light.json"},
        {"Theme.bundle/Color/light", "json", "", root / "Theme.bundle/Color/light.json"},
        {"Info.json", "", "", root / "Info.json"},
        {"", "txt", "", root / "a.txt"},  // no name: the first of the type
        {"fr", "lproj", "", std::nullopt},
        {"icon", "png", "", std::nullopt},  // not at the top
        {"../outside", "txt", "", std::nullopt},
        {"outside", "txt", "..", std::nullopt},
        {"/etc/passwd", "", "", std::nullopt},
        {"", "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "." + c.type + " in " + c.folder);
        EXPECT_EQ(bundle->path(c.name, c.type, c.folder), c.expected);
    }
    // The listing comes sorted by name, which also makes a.txt the answer to the nameless lookup
    // above.
    EXPECT_EQ(bundle->paths("txt"), (std::vector<std::filesystem::path>{root / "a.txt", root / "b.txt"}));
    EXPECT_TRUE(bundle->paths("txt", "../").empty());
}

TEST_F(BundleTest, OpensNestedAndLocalisationBundles) {
    auto bundle = Bundle::withPath(root);
    auto theme = bundle->bundle("Theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->bundlePath(), root / "Theme.bundle");
    // The extension may be given or left out, with the same result.
    EXPECT_EQ(bundle->bundle("Theme.bundle")->bundlePath(), root / "Theme.bundle");
    EXPECT_TRUE(theme->path("light", "json", "Color"));
    EXPECT_FALSE(bundle->bundle("Missing"));
    EXPECT_FALSE(Bundle::withPath(root / "a.txt")) << "a file is no bundle";
    EXPECT_FALSE(Bundle::withPath(root / "nothing"));

    auto en = bundle->localization("en");
    ASSERT_TRUE(en);
    // A localisation is opened as a bundle of its own, so its files are found at the top without
    // naming en.lproj.
    EXPECT_TRUE(en->path("Localizable", "json"));
    EXPECT_FALSE(bundle->localization("de"));
}

TEST_F(BundleTest, ImagesPreferTheScreenScaleThenThePlainFile) {
    auto bundle = Bundle::withPath(root);
    struct Case {
        const char* name;
        double scale;
        const char* file;  // null: not found
        double fileScale;
    };
    const std::vector<Case> cases = {
        {"icon", 2, "icon@2x.png", 2},
        {"icon", 3, "icon@3x.png", 3},
        {"icon", 1, "icon.png", 1},
        {"icon.png", 2, "icon@2x.png", 2},
        {"only1x", 2, "only1x.png", 1},
        {"only3x", 2, "only3x@3x.png", 3},
        {"photo", 2, "photo.jpg", 1},
        {"logo.svg", 2, "logo.svg", 1},
        {"logo", 2, nullptr, 0},
        {"missing", 2, nullptr, 0},
        {"", 2, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.scale));
        auto found = bundle->imagePath(c.name, c.scale, "images");
        if (!c.file) {
            EXPECT_FALSE(found);
            // Leaves before c.file is used, as a path cannot be built from a null pointer.
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, root / "images" / c.file);
        // This is the scale of the file found, not the one asked for: only3x asked at 2 reports 3.
        EXPECT_EQ(found->scale, c.fileScale);
    }
}

TEST_F(BundleTest, InfoDictionaryAndItsLocalisedForm) {
    auto bundle = Bundle::withPath(root);
    ASSERT_TRUE(bundle->infoDictionary());
    EXPECT_EQ(bundle->bundleIdentifier(), "org.example.app");
    EXPECT_EQ(bundle->object("n"), Value(1));
    EXPECT_FALSE(bundle->object("missing"));

    // The en bundle takes its texts from InfoPlist.json. The root has no such file at its top, and
    // there the same call falls back to Info.json and gives "App".
    auto localized = bundle->localization("en")->localizedInfoDictionary();
    ASSERT_TRUE(localized);
    EXPECT_EQ(*localized->find("CFBundleDisplayName")->string(), "App EN");
    EXPECT_EQ(*bundle->localizedInfoDictionary()->find("CFBundleDisplayName")->string(), "App");

    // No Info file, or a broken one: no dictionary, no failure.
    EXPECT_FALSE(bundle->bundle("Theme")->infoDictionary());
    put(root / "Theme.bundle" / "Info.json", "{broken");
    // An empty sink keeps any message about the broken file out of the test output. Only EXPECT
    // checks stand before the sink is restored, and they do not return early.
    auto previous = platform::setLogSink([](platform::LogLevel, std::string_view) {});
    // Opened anew after the write, so the answer cannot come from an object that looked before the
    // file existed.
    EXPECT_FALSE(Bundle::withPath(root / "Theme.bundle")->infoDictionary());
    EXPECT_FALSE(Bundle::withPath(root / "Theme.bundle")->bundleIdentifier());
    platform::setLogSink(previous);
}

TEST_F(BundleTest, MainCanBeRedirectedAndRestored) {
    Bundle::setMainPath(root);
    EXPECT_EQ(Bundle::main()->bundlePath(), root);
    EXPECT_EQ(Bundle::main()->bundleIdentifier(), "org.example.app");
    // Frameworks are looked up under the main bundle, so Kit exists only while the redirect is in
    // force.
    auto kit = Bundle::framework("Kit");
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->bundlePath(), root / "Frameworks" / "Kit.framework");
    // Called without scale and folder: the plain icon at the top of the nested bundle is enough.
    EXPECT_TRUE(kit->bundle("KitResource")->imagePath("icon"));
    EXPECT_FALSE(Bundle::framework("Other"));
    EXPECT_FALSE(Bundle::framework("../resources"));
    // An empty path ends the redirect.
    Bundle::setMainPath({});
    EXPECT_NE(Bundle::main()->bundlePath(), root);
}

// The application properties other code reads, with the types it reads them as.
TEST(MainBundle, ShipsTheApplicationProperties) {
    auto info = Bundle::main()->infoDictionary();
    ASSERT_TRUE(info) << Bundle::main()->bundlePath();
    for (const char* key :
         {"CFBundleDisplayName", "CFBundleIdentifier", "CFBundleVersion", "CFBundleShortVersionString",
          "exTrovaneBundleVersion", "appCompanyID", "appDarkTheme", "appoverseas", "HomeViewStatus"}) {
        // A missing key gives null, so the pointer is tested before the type, and the message
        // names the key at fault.
        const Value* v = info->find(key);
        ASSERT_TRUE(v && v->isString()) << key << " must be text";
    }
    EXPECT_EQ(*info->find("CFBundleDisplayName")->string(), "Tradehall");
    // The flag is the text "0", not a number or a boolean, so readers must compare it as text.
    EXPECT_EQ(*info->find("appDarkTheme")->string(), "0");
    const Value* icons = info->find("CFBundleIcons");
    ASSERT_TRUE(icons && icons->find("CFBundlePrimaryIcon"));
    // The step to the primary icon was asserted just above, so following it here cannot meet a
    // null.
    const Value* files = icons->find("CFBundlePrimaryIcon")->find("CFBundleIconFiles");
    ASSERT_TRUE(files && files->isArray() && !files->array()->empty());
}

}  // namespace
