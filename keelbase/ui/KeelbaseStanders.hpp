#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIWindow;
class UIViewController;
}  // namespace platform

namespace Keelbase {

using platform::CGFloat;

// --- Screen metrics, in points ---
// The upper-case ones are computed on their first read and kept for the run:
// read before there is a window, they keep the values for no window. The
// get... functions compute afresh.
CGFloat Device_W();
CGFloat Device_H();
CGFloat NAV_H();             // 88 on a phone with a bottom inset, else 64
CGFloat TABBAR_H();          // 83 on a phone with a bottom inset, else 49
CGFloat CONTENT_H();         // Device_H - NAV_H
CGFloat CONTENT_H_RM_TAB();  // CONTENT_H - TABBAR_H
CGFloat Margin_L();          // 16
CGFloat Margin_LL();         // 32
CGFloat EXSafeAreaTop();
CGFloat getSafeAreaTop();
CGFloat EXSafeAreaBottom();
CGFloat getSafeAreaBottom();
CGFloat EXNavBarHeight();  // status bar + 44
CGFloat getNavBarHeight();
CGFloat EXTabBarHeight();  // bottom inset + 49
CGFloat getTabBarHeight();
CGFloat EXSafeStatusHeight();
CGFloat getStatusHeight();
// The first window's top inset when positive, else 20 (also without windows).
CGFloat getStatusHeight2();
// The key window's safe-area insets; all zero without a window.
platform::UIEdgeInsets EXSafeAreaInsets();
// The key window has a bottom safe-area inset.
bool isiPhonexType();

// The window of the foreground scene: the program's first window; nothing
// when it has none. Which window is key does not matter.
std::shared_ptr<platform::UIWindow> keywindow();
// The screen on top of the key window: through navigation stacks (their
// visible screen), tab bars (their selected tab) and presented screens.
std::shared_ptr<platform::UIViewController> TopVC();
std::shared_ptr<platform::UIViewController> _topVC(const std::shared_ptr<platform::UIViewController>& controller);

// Facts about the device and the installed build that requests and reports carry.
class KeelbaseStanders {
public:
    // Stores a value in the settings and writes them out at once; nothing
    // (or a null value) leaves the key as it is.
    static void setValueForKey(const std::optional<platform::Value>& value, const std::string& key);
    // The stored value; the empty text when nothing is stored.
    static platform::Value getVauleForKey(const std::string& key);

    static std::string getAppVersion();  // always "5405"
    // "5405" when the Info dictionary has a non-empty "exTrovaneBundleVersion"
    // or any "CFBundleVersion" text; the empty text otherwise.
    static std::string getRealAppVersion();
    // "TestFlight" unless the bundle carries the resource "embedded.mobileprovision".
    static std::string getChannel();
    // The Info text "appoverseas" is "1".
    static bool isOverSeasVersion();
    // The operating-system version text.
    static std::string getDeviceVersion();
    // The generic model of the device (its class, not the marketing name).
    static std::string getPhoneModel();
    // The operating-system name.
    static std::string getPhoneOS();
    // The main bundle's identifier; the empty text when it has none.
    static std::string getBundleId();
    static std::string getBundleIdentifier() { return getBundleId(); }
    // The display name in the interface language; the empty text when there is none.
    static std::string getAppName();
    // The device identifier kept under "XUUID" in the settings; made on first
    // use as an upper-case 36-character UUID text and stored.
    static std::string getUUID();
};

}  // namespace Keelbase
