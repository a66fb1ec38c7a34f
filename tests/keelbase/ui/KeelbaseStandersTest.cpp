/*
 * Exercises the device identifier, build facts, key-value storage, Info dictionary lookups, bar
 * heights and the search for the topmost screen. The cases run against process-wide state: the
 * standard user defaults, the main bundle path, the language handler's bundle, the main screen's
 * insets and the key window. Each test therefore sets its inputs first and reads the functions
 * afterwards. The two fixtures put the bundle path and the insets back when a test ends. Among the
 * screen metrics, some values are stored at their first read while others are worked out at each
 * call, so the order of reads and window creation decides what is expected.
 */
#include "keelbase/ui/KeelbaseStanders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;
using Keelbase::KeelbaseStanders;
namespace kb = Keelbase;

TEST(KeelbaseStanders, DeviceIdentifierIsMadeOnceAndKept) {
    const auto first = KeelbaseStanders::getUUID();
    // A hard assertion, because the index 8 read below needs a string that long. The length is 32
    // hexadecimal digits plus 4 hyphens, the first hyphen after 8 digits.
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    EXPECT_EQ(first[8], '-');
    EXPECT_EQ(KeelbaseStanders::getUUID(), first);
    EXPECT_EQ(platform::UserDefaults::standard().string("XUUID"), first);
}

TEST(KeelbaseStanders, StoredIdentifierWinsAndEmptyOneIsReplaced) {
    platform::UserDefaults::standard().setString("XUUID", "STORED-ID");
    // The stored text does not have the shape of an identifier and still comes back unchanged, so
    // its format is not checked on reading.
    EXPECT_EQ(KeelbaseStanders::getUUID(), "STORED-ID");
    platform::UserDefaults::standard().setString("XUUID", "");
    EXPECT_EQ(KeelbaseStanders::getUUID().size(), 36u);
    // A number under the key does not count as an identifier either: the result has the full 36
    // characters, not the text of 12.
    platform::UserDefaults::standard().setInteger("XUUID", 12);
    EXPECT_EQ(KeelbaseStanders::getUUID().size(), 36u);
}

TEST(KeelbaseStanders, BuildWithoutProvisioningProfileIsTestFlight) {
    EXPECT_EQ(KeelbaseStanders::getChannel(), "TestFlight");
    EXPECT_FALSE(KeelbaseStanders::getDeviceVersion().empty());
    EXPECT_EQ(KeelbaseStanders::getAppVersion(), "5405");
}

TEST(KeelbaseStanders, StoringNothingLeavesTheKeyAlone) {
    KeelbaseStanders::setValueForKey(Value("kept"), "note");
    // Both an absent optional and an empty Value are ignored rather than treated as a removal, so
    // the text stored first must survive both calls.
    KeelbaseStanders::setValueForKey(std::nullopt, "note");
    KeelbaseStanders::setValueForKey(Value(), "note");
    ASSERT_NE(KeelbaseStanders::getVauleForKey("note").string(), nullptr);
    EXPECT_EQ(*KeelbaseStanders::getVauleForKey("note").string(), "kept");
    // A key that was never set yields a value holding an empty string, not a null pointer, which
    // is why the result can be dereferenced directly.
    EXPECT_EQ(*KeelbaseStanders::getVauleForKey("missing").string(), "");
}

namespace {

// A main bundle whose Info dictionary the test writes.
class InfoBundle : public testing::Test {
protected:
    // The main path is shared by the whole process, so it is reset here; otherwise the next test
    // would read the directory of the last case.
    void TearDown() override { Bundle::setMainPath({}); }
    // Empty info text means a bundle directory with no Info.json at all, which differs from a file
    // with missing entries. The temporary stream closes at the end of its statement, so the file
    // is complete before the path is returned.
    std::filesystem::path bundleWith(const std::string& info, const std::string& name) {
        auto dir = testsupport::makeTempDir("info-" + name);
        if (!info.empty()) std::ofstream(dir / "Info.json") << info;
        return dir;
    }
};

}  // namespace

TEST_F(InfoBundle, VersionRegionAndIdentifierComeFromTheInfoDictionary) {
    struct Case {
        std::string info;
        std::string realVersion;
        bool overseas;
        std::string bundleId;
    };
    // A non-empty version string gives "5405", not the string itself, while a missing, empty or
    // numeric one gives "". The overseas flag needs the string "1": the number 1 and the string
    // "0" both count as false.
    const std::vector<Case> cases = {
        {"", "", false, ""},
        {R"({"CFBundleVersion": "1.2.3", "appoverseas": "1", "CFBundleIdentifier": "com.x.app"})", "5405", true,
         "com.x.app"},
        {R"({"exTrovaneBundleVersion": "77", "appoverseas": 1})", "5405", false, ""},
        {R"({"exTrovaneBundleVersion": "", "appoverseas": "0"})", "", false, ""},
        {R"({"CFBundleVersion": 3})", "", false, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives each case a directory name of its own, info-1 to info-5, so no case
        // sees an Info.json written by an earlier one.
        Bundle::setMainPath(bundleWith(c.info, std::to_string(++n)));
        EXPECT_EQ(KeelbaseStanders::getRealAppVersion(), c.realVersion) << c.info;
        EXPECT_EQ(KeelbaseStanders::isOverSeasVersion(), c.overseas) << c.info;
        EXPECT_EQ(KeelbaseStanders::getBundleIdentifier(), c.bundleId) << c.info;
    }
}

TEST_F(InfoBundle, AppNameIsTheLanguageBundlesDisplayName) {
    auto& handler = Keelbase::LanguageHandler::shareInstance();
    // Without a language bundle the name is empty; there is no fallback to another bundle.
    handler.bundle = nullptr;
    EXPECT_EQ(KeelbaseStanders::getAppName(), "");
    auto dir = bundleWith(R"({"CFBundleName": "x"})", "lang");
    // The name comes from the localized InfoPlist.json, not from the "x" in Info.json. Both files
    // are written before the bundle is opened.
    std::ofstream(dir / "InfoPlist.json") << R"({"CFBundleDisplayName": "Tradehall"})";
    handler.bundle = Bundle::withPath(dir);
    EXPECT_EQ(KeelbaseStanders::getAppName(), "Tradehall");
}

namespace {

// Screen metrics computed afresh for each test, with the screen restored after.
class ScreenMetrics : public testing::Test {
protected:
    void SetUp() override { saved_ = UIScreen::mainScreen().safeAreaInsets(); }
    void TearDown() override { UIScreen::mainScreen().setSafeAreaInsets(saved_); }
    // The window is handed back so that the caller's local variable holds it while the metrics are
    // read.
    std::shared_ptr<UIWindow> showWindow() {
        auto window = UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        return window;
    }

private:
    UIEdgeInsets saved_;
};

}  // namespace

TEST_F(ScreenMetrics, FirstReadWithoutAWindowFreezesTheClassicValues) {
    // The insets describe a notched phone, yet without a window they are not used: 20 for the
    // status bar plus 44 gives 64, and the bottom inset counts as 0.
    UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
    EXPECT_EQ(kb::NAV_H(), 64);
    EXPECT_EQ(kb::TABBAR_H(), 49);
    EXPECT_EQ(kb::CONTENT_H(), kb::Device_H() - 64);
    // 113 is the 64 of the navigation bar plus the 49 of the tab bar.
    EXPECT_EQ(kb::CONTENT_H_RM_TAB(), kb::Device_H() - 113);
    EXPECT_EQ(kb::EXSafeAreaBottom(), 0);
    auto window = showWindow();
    // The stored values stay; the functions see the window.
    EXPECT_EQ(kb::NAV_H(), 64);
    EXPECT_EQ(kb::EXSafeAreaBottom(), 0);
    EXPECT_EQ(kb::getSafeAreaBottom(), 34);
    EXPECT_TRUE(kb::isiPhonexType());
}

TEST_F(ScreenMetrics, NotchedPhoneWithAWindowGetsTheTallBars) {
    UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
    auto window = showWindow();
    // The window must exist before this first read, because the result is stored: 44 + 44 = 88,
    // and 34 + 49 = 83 for the tab bar. The previous test expects 64 from the same function, so
    // the two need separate first reads.
    EXPECT_EQ(kb::NAV_H(), 88);
    EXPECT_EQ(kb::TABBAR_H(), 83);
    EXPECT_EQ(kb::EXTabBarHeight(), 34 + 49);
    EXPECT_EQ(kb::EXNavBarHeight(), 44 + 44);
    EXPECT_EQ(kb::Device_W(), 375);
    EXPECT_EQ(kb::EXSafeAreaInsets(), (UIEdgeInsets{44, 0, 34, 0}));
}

TEST_F(ScreenMetrics, StatusBarFallsBackToTwenty) {
    EXPECT_EQ(kb::getStatusHeight2(), 20);  // no window
    UIScreen::mainScreen().setSafeAreaInsets({0, 0, 0, 0});
    auto window = showWindow();
    EXPECT_EQ(kb::getStatusHeight2(), 20);
    EXPECT_FALSE(kb::isiPhonexType());
    // The insets change while the window is already showing, and the next reads follow them, so
    // these functions keep no stored value. The navigation bar becomes 47 + 44 = 91.
    UIScreen::mainScreen().setSafeAreaInsets({47, 0, 34, 0});
    EXPECT_EQ(kb::getStatusHeight2(), 47);
    EXPECT_EQ(kb::getNavBarHeight(), 91);
}

TEST(TopScreen, DescendsThroughTabsStacksAndPresentedScreens) {
    // No window has been made key yet, so there is no root to start from.
    EXPECT_EQ(kb::TopVC(), nullptr);
    auto window = UIWindow::create({0, 0, 375, 812});
    auto tabs = UITabBarController::create();
    auto home = std::make_shared<UIViewController>();
    auto listRoot = std::make_shared<UIViewController>();
    auto list = UINavigationController::create(listRoot);
    tabs->setViewControllers({home, list});
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    // The search goes from the tab controller to its selected tab, index 1, and from that
    // navigation stack to its top screen.
    EXPECT_EQ(kb::TopVC(), listRoot);

    auto modalRoot = std::make_shared<UIViewController>();
    auto modal = UINavigationController::create(modalRoot);
    listRoot->presentViewController(modal, false);
    auto sheet = std::make_shared<UIViewController>();
    modalRoot->presentViewController(sheet, false);
    // A presented screen takes precedence over its presenter, and the search goes on inside it:
    // listRoot, modal, modalRoot, sheet.
    EXPECT_EQ(kb::TopVC(), sheet);
    EXPECT_EQ(kb::_topVC(nullptr), nullptr);
}
