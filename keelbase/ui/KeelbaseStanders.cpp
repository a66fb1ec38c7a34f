/*
 * Answers questions about the screen, the topmost view controller and the installed build. Kept
 * metrics go through `once`, which fills a slot in a shared struct on the first read; the `get...`
 * functions behind some of them measure the first window each time. The build facts come from the
 * bundle's Info dictionary, constants and the user defaults, where the device identifier is also
 * stored. The metrics and the channel each have their own mutex.
 */
#include "keelbase/ui/KeelbaseStanders.hpp"

#include <sys/utsname.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

namespace {

constexpr const char* kUUIDKey = "XUUID";
constexpr const char* kAppVersion = "5405";

// A desktop has no vendor identifier, so one random version-4 UUID stands in
// for it; it is stored at once and never made again.
std::string makeVendorIdentifier() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    // The high half of this byte becomes the version, 4: 0xAB turns into 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the UUID variant: 0x12 turns into 0x92.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    // Two digits and the terminating zero.
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 group the 32 digits as 8-4-4-4-12, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
    }
    return text;
}

// Windows fill the screen, so a window's safe area is the screen's.
platform::UIEdgeInsets windowInsets(const std::shared_ptr<platform::UIWindow>& window) {
    return window ? platform::UIScreen::mainScreen().safeAreaInsets() : platform::UIEdgeInsets{};
}

// The metrics, computed once per run.
struct KeelbaseScreenMetrics {
    std::mutex mutex;
    // An empty slot means not computed yet; zero is a real value and is kept like any other.
    std::optional<CGFloat> deviceW, deviceH, navH, tabbarH, safeTop, safeBottom, navBar, tabBar, status;
};

KeelbaseScreenMetrics& metrics() {
    return platform::AppContext::current().get<KeelbaseScreenMetrics>();
}

// The channel, worked out again only when the bundle changes.
struct KeelbaseChannelCache {
    std::mutex mutex;
    std::filesystem::path checkedBundle;
    std::string channel;
};

// Returns the slot's value, computing it when the slot is empty. `std::mutex` is not recursive, so
// a `compute` that called `once` again under the lock would deadlock.
CGFloat once(std::optional<CGFloat> KeelbaseScreenMetrics::*slot, CGFloat (*compute)()) {
    auto& m = metrics();
    {
        std::lock_guard lock(m.mutex);
        if (auto value = m.*slot) return *value;
    }
    // Computed outside the lock: a metric may read another one.
    const CGFloat value = compute();
    std::lock_guard lock(m.mutex);
    // Two threads may both have computed; the first to store wins and both return its value, so
    // callers never see two answers.
    if (!(m.*slot)) m.*slot = value;
    return *(m.*slot);
}

}  // namespace

CGFloat Device_W() {
    return once(&KeelbaseScreenMetrics::deviceW, [] { return platform::UIScreen::mainScreen().bounds().size.width; });
}
CGFloat Device_H() {
    return once(&KeelbaseScreenMetrics::deviceH, [] { return platform::UIScreen::mainScreen().bounds().size.height; });
}
CGFloat NAV_H() {
    return once(&KeelbaseScreenMetrics::navH, [] { return isiPhonexType() ? CGFloat(88) : CGFloat(64); });
}
CGFloat TABBAR_H() {
    return once(&KeelbaseScreenMetrics::tabbarH, [] { return isiPhonexType() ? CGFloat(83) : CGFloat(49); });
}
// On a screen 844 high with a bottom inset this gives 844 - 88 = 756, and `CONTENT_H_RM_TAB` gives
// 756 - 83 = 673.
CGFloat CONTENT_H() {
    return Device_H() - NAV_H();
}
CGFloat CONTENT_H_RM_TAB() {
    return CONTENT_H() - TABBAR_H();
}
CGFloat Margin_L() {
    return 16;
}
CGFloat Margin_LL() {
    return 32;
}
CGFloat EXSafeAreaTop() {
    return once(&KeelbaseScreenMetrics::safeTop, getSafeAreaTop);
}
CGFloat getSafeAreaTop() {
    return windowInsets(keywindow()).top;
}
CGFloat EXSafeAreaBottom() {
    return once(&KeelbaseScreenMetrics::safeBottom, getSafeAreaBottom);
}
CGFloat getSafeAreaBottom() {
    return windowInsets(keywindow()).bottom;
}
CGFloat EXNavBarHeight() {
    return once(&KeelbaseScreenMetrics::navBar, getNavBarHeight);
}
// A top inset of 47 gives 91; without one the status bar counts as 20 and the result is 64.
CGFloat getNavBarHeight() {
    return getStatusHeight2() + 44;
}
CGFloat EXTabBarHeight() {
    return once(&KeelbaseScreenMetrics::tabBar, getTabBarHeight);
}
// Adds the measured inset, so 34 gives 83 and 20 gives 69, whereas `TABBAR_H` knows only 83 and
// 49.
CGFloat getTabBarHeight() {
    return getSafeAreaBottom() + 49;
}
CGFloat EXSafeStatusHeight() {
    return once(&KeelbaseScreenMetrics::status, getStatusHeight2);
}
CGFloat getStatusHeight() {
    return getStatusHeight2();
}

CGFloat getStatusHeight2() {
    const auto windows = platform::UIApplication::shared().windows();
    if (windows.empty()) return 20;
    const CGFloat top = windowInsets(windows.front()).top;
    return top > 0 ? top : 20;
}

platform::UIEdgeInsets EXSafeAreaInsets() {
    return windowInsets(keywindow());
}

// The test is the bottom inset alone, not a device model; without a window it is false, and
// `NAV_H` and `TABBAR_H` then keep their smaller values.
bool isiPhonexType() {
    auto window = keywindow();
    return window && windowInsets(window).bottom > 0;
}

std::shared_ptr<platform::UIWindow> keywindow() {
    const auto windows = platform::UIApplication::shared().windows();
    return windows.empty() ? nullptr : windows.front();
}

// Recurses because containers nest: a tab bar controller whose selected tab is a navigation
// controller leads to that stack's visible screen. A container with nothing to show gives null.
std::shared_ptr<platform::UIViewController> _topVC(const std::shared_ptr<platform::UIViewController>& controller) {
    if (!controller) return nullptr;
    if (auto navigation = std::dynamic_pointer_cast<platform::UINavigationController>(controller)) {
        return _topVC(navigation->visibleViewController());
    }
    if (auto tabs = std::dynamic_pointer_cast<platform::UITabBarController>(controller)) {
        return _topVC(tabs->selectedViewController());
    }
    return controller;
}

std::shared_ptr<platform::UIViewController> TopVC() {
    // Asks the application for its key window, whereas `keywindow` takes the first one.
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return nullptr;
    // Containers are opened before presented screens are followed, and each presented screen is
    // opened in turn, so the loop ends at a screen that presents nothing, or at null.
    auto top = _topVC(window->rootViewController());
    while (top && top->presentedViewController()) top = _topVC(top->presentedViewController());
    return top;
}

void KeelbaseStanders::setValueForKey(const std::optional<platform::Value>& value, const std::string& key) {
    if (!value || value->isNull()) return;
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(key, *value);
    defaults.synchronize();
}

// A stored value comes back with whatever type it has, so callers that need text still check
// `string()`.
platform::Value KeelbaseStanders::getVauleForKey(const std::string& key) {
    auto stored = platform::UserDefaults::standard().object(key);
    return stored ? *stored : platform::Value(std::string());
}

std::string KeelbaseStanders::getAppVersion() {
    return kAppVersion;
}

std::string KeelbaseStanders::getRealAppVersion() {
    auto bundle = platform::Bundle::main();
    auto info = bundle ? bundle->infoDictionary() : std::nullopt;
    if (!info) return {};
    // The dictionary only decides whether the constant is reported; its own version texts are not
    // returned. This key must be non-empty, while an empty "CFBundleVersion" still counts.
    if (const auto* v = info->find("exTrovaneBundleVersion"); v && v->string() && !v->string()->empty()) {
        return kAppVersion;
    }
    if (const auto* v = info->find("CFBundleVersion"); v && v->string()) return kAppVersion;
    return {};
}

bool KeelbaseStanders::isOverSeasVersion() {
    auto bundle = platform::Bundle::main();
    auto info = bundle ? bundle->infoDictionary() : std::nullopt;
    if (!info) return false;
    const auto* v = info->find("appoverseas");
    return v && v->string() && *v->string() == "1";
}

std::string KeelbaseStanders::getBundleId() {
    auto bundle = platform::Bundle::main();
    auto identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
    return identifier.value_or(std::string());
}

std::string KeelbaseStanders::getAppName() {
    // Reads the language handler's bundle rather than the main one, so the name follows the chosen
    // language.
    auto bundle = LanguageHandler::shareInstance().bundle;
    if (!bundle) return {};
    auto info = bundle->localizedInfoDictionary();
    if (!info) return {};
    const auto* name = info->find("CFBundleDisplayName");
    return name && name->string() ? *name->string() : std::string();
}

std::string KeelbaseStanders::getUUID() {
    const auto stored = getVauleForKey(kUUIDKey);
    // A stored value that is empty or not text counts as missing and is replaced by a new
    // identifier.
    if (stored.string() && !stored.string()->empty()) return *stored.string();
    std::string identifier = makeVendorIdentifier();
    setValueForKey(platform::Value(identifier), kUUIDKey);
    return identifier;
}

std::string KeelbaseStanders::getDeviceVersion() {
    utsname info{};
    if (uname(&info) != 0) return {};
    // The release field that `uname` reports for the kernel.
    return info.release;
}

std::string KeelbaseStanders::getPhoneOS() {
    return "iOS";
}

std::string KeelbaseStanders::getPhoneModel() {
    return "iPhone";
}

std::string KeelbaseStanders::getChannel() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return "TestFlight";
    // Every request asks; the answer changes only with the bundle.
    auto& cache = platform::AppContext::current().get<KeelbaseChannelCache>();
    // Held through check and refill, so no thread can see the new channel paired with the old
    // bundle path.
    std::lock_guard lock(cache.mutex);
    // Both possible answers are non-empty, so an empty channel can only mean that the cache was
    // never filled.
    if (cache.channel.empty() || cache.checkedBundle != bundle->bundlePath()) {
        auto path = bundle->path("embedded", "mobileprovision");
        cache.channel = path && !path->empty() ? "Enterprise" : "TestFlight";
        cache.checkedBundle = bundle->bundlePath();
    }
    return cache.channel;
}

}  // namespace Keelbase
