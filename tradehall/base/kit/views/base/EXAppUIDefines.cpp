/*
 * Measures the screen, its safe area and the main window, and derives the layout sizes from them.
 * The upper-case functions go through `keep`, directly or by way of one another, so a size is
 * computed once and then read from a slot; the `EXAppUIDefines` measures and the two lower-case
 * height functions read the screen afresh. Sizes that rest on the safe area are kept only once a
 * window exists. The slots and the main-window provider share one state object and one mutex,
 * which is released before a compute function or the provider runs.
 */
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

#include <array>
#include <cmath>
#include <mutex>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Tradehall {

using platform::CGFloat;

namespace {

// Each entry is an index into `UIDefinesKept::values`. `slotCount` gives the array its length, so
// it has to stay last and a new slot goes before it.
enum class Slot : std::size_t {
    screenWidth,
    screenHeight,
    notched,
    statusBar,
    safeBottom,
    bannerHeight,
    subBannerHeight,
    offlineHeight,
    ruvoHeight,
    sudokuInset,
    sudokuSpacing,
    sudokuWidth,
    slotCount
};

// The mutex guards both the slots and the provider. An empty slot means "not kept yet", which
// differs from a kept 0, such as the bottom inset of a screen without one.
struct UIDefinesKept {
    std::mutex mutex;
    std::array<std::optional<CGFloat>, static_cast<std::size_t>(Slot::slotCount)> values;
    std::function<std::shared_ptr<platform::UIWindow>()> windowProvider;
};

UIDefinesKept& kept() {
    return platform::AppContext::current().get<UIDefinesKept>();
}

// Asks the application's window list and not `mainWindow`, so a provider alone does not make the
// safe-area measures count as final.
bool hasWindow() {
    return !platform::UIApplication::shared().windows().empty();
}

// Computed outside the lock: a constant may read others while it computes.
// A measure of the safe area taken before any window shows is only a guess,
// so it is answered but not kept: the first screen would otherwise lay out
// for a screen without its notch for the rest of the run.
template <typename Compute>
CGFloat keep(Slot slot, Compute compute, bool needsWindow = false) {
    auto& k = kept();
    {
        std::lock_guard lock(k.mutex);
        if (k.values[static_cast<std::size_t>(slot)]) return *k.values[static_cast<std::size_t>(slot)];
    }
    const CGFloat value = compute();
    if (needsWindow && !hasWindow()) return value;
    std::lock_guard lock(k.mutex);
    // Another thread may have filled the slot while this one computed. The first stored value wins
    // and is what both return, so callers never hold two different values of a kept constant.
    if (!k.values[static_cast<std::size_t>(slot)]) k.values[static_cast<std::size_t>(slot)] = value;
    return *k.values[static_cast<std::size_t>(slot)];
}

// For values that rest on the safe-area insets. A value read through plain `keep` is kept from its
// very first read, window or not.
template <typename Compute>
CGFloat keepOnWindow(Slot slot, Compute compute) {
    return keep(slot, compute, true);
}

}  // namespace

CGFloat EXAppUIDefines::bottomSafeAreaInset() {
    return hasWindow() ? platform::UIScreen::mainScreen().safeAreaInsets().bottom : 0;
}

CGFloat EXAppUIDefines::topSafeAreaInset() {
    return hasWindow() ? platform::UIScreen::mainScreen().safeAreaInsets().top : 0;
}

void EXAppUIDefines::setMainWindowProvider(std::function<std::shared_ptr<platform::UIWindow>()> provider) {
    auto& k = kept();
    std::lock_guard lock(k.mutex);
    k.windowProvider = std::move(provider);
}

std::shared_ptr<platform::UIWindow> EXAppUIDefines::mainWindow() {
    std::function<std::shared_ptr<platform::UIWindow>()> provider;
    {
        auto& k = kept();
        std::lock_guard lock(k.mutex);
        // Copied under the lock and called after it is released, because a provider that came back
        // into these helpers would otherwise lock the same mutex twice.
        provider = k.windowProvider;
    }
    // Once a provider is set its answer is final: a null from it is returned and the window list
    // is not tried.
    if (provider) return provider();
    auto windows = platform::UIApplication::shared().windows();
    return windows.empty() ? nullptr : windows.front();
}

// Null when there is no main window, no root, or, for "push", no child controller, so callers have
// to check the result.
std::shared_ptr<platform::UIViewController> EXAppUIDefines::hostController(std::string_view mode) {
    auto window = mainWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return nullptr;
    if (mode == "push") {
        const auto& children = root->childViewControllers();
        return children.empty() ? nullptr : children.back();
    }
    return root->presentedViewController();
}

void dismissPresentedFromRoot() {
    auto window = EXAppUIDefines::mainWindow();
    auto root = window ? window->rootViewController() : nullptr;
    auto presented = root ? root->presentedViewController() : nullptr;
    if (!presented) return;
    auto navigation = presented->navigationController();
    if (navigation && navigation->viewControllers().size() > 1)
        navigation->popViewControllerAnimated(true);
    else
        presented->dismissViewControllerAnimated(true);
}

CGFloat getStatusHeight2() {
    // A top inset of 47 gives 47; an inset of 0 gives 20.
    const CGFloat top = EXAppUIDefines::topSafeAreaInset();
    return top > 0 ? top : 20;
}

CGFloat navigationTopBarHeight() {
    return getStatusHeight2() + platform::UINavigationController::kNavigationBarHeight;
}

CGFloat SCREEN_WIDTH() {
    return keep(Slot::screenWidth, [] { return platform::UIScreen::mainScreen().bounds().size.width; });
}
CGFloat SCREEN_HEIGHT() {
    return keep(Slot::screenHeight, [] { return platform::UIScreen::mainScreen().bounds().size.height; });
}
bool IS_NOTCHED_SCREEN() {
    // Slots hold numbers, so the flag is stored as 1 or 0 and turned back into a bool by the
    // comparison.
    return keepOnWindow(Slot::notched, [] { return EXAppUIDefines::bottomSafeAreaInset() > 0 ? 1.0 : 0.0; }) > 0;
}
CGFloat NOTCH_TOP_EXTRA() {
    return IS_NOTCHED_SCREEN() ? 24 : 0;
}
CGFloat NOTCH_TOP_HEIGHT() {
    return IS_NOTCHED_SCREEN() ? 44 : 0;
}
CGFloat STATUS_BAR_HEIGHT() {
    return keepOnWindow(Slot::statusBar, [] { return getStatusHeight2(); });
}
// Has no slot of its own: it follows the status-bar height, so a value read before the first
// window corrects itself later. A top inset of 47 gives 91; before any window it is 20 + 44 = 64.
CGFloat NAV_BAR_HEIGHT() {
    return STATUS_BAR_HEIGHT() + 44;
}
CGFloat SAFE_AREA_BOTTOM() {
    return keepOnWindow(Slot::safeBottom, [] { return EXAppUIDefines::bottomSafeAreaInset(); });
}
CGFloat TAB_BAR_HEIGHT() {
    return SAFE_AREA_BOTTOM() + 49;
}
// On an 844-point-high screen with insets of 47 and 34 this is 844 - 91 = 753, and without the tab
// bar 753 - (34 + 49) = 670.
CGFloat CONTENT_HEIGHT() {
    return SCREEN_HEIGHT() - NAV_BAR_HEIGHT();
}
CGFloat CONTENT_HEIGHT_NO_TAB() {
    return CONTENT_HEIGHT() - TAB_BAR_HEIGHT();
}
CGFloat SMALL_ICON_SIZE() {
    return SCREEN_WIDTH() * 0.075;
}
CGFloat ICON_SIZE() {
    return SCREEN_WIDTH() * 0.08;
}

CGFloat HOME_BANNER_HEIGHT() {
    // Rounded up, not to the nearest: a 382-point banner is 148 high.
    return keep(Slot::bannerHeight, [] { return std::ceil((SCREEN_WIDTH() - 32) * 0.384839); });
}
CGFloat HOME_SUB_BANNER_HEIGHT() {
    return keep(Slot::subBannerHeight, [] { return (SCREEN_WIDTH() - 40) * 0.175; });
}
CGFloat HOME_OFFLINE_HEIGHT() {
    return keep(Slot::offlineHeight, [] { return SCREEN_WIDTH() * 0.8453; });
}
CGFloat HOME_RUVO_HEIGHT() {
    return keep(Slot::ruvoHeight, [] { return SCREEN_WIDTH() * 0.634; });
}
CGFloat HOME_SUDOKU_SIDE_INSET() {
    return keep(Slot::sudokuInset, [] { return SCREEN_WIDTH() * 0.04; });
}
CGFloat HOME_SUDOKU_ITEM_SPACING() {
    return keep(Slot::sudokuSpacing, [] { return SCREEN_WIDTH() * 0.001; });
}
// Rounded down to whole points, so the row never outgrows the width. At 375 points the insets are
// 15 and the spacing 0.375: (375 - 30 - 1.125) / 4.35 = 79.05, which gives 79.
CGFloat HOME_SUDOKU_ITEM_WIDTH() {
    return keep(Slot::sudokuWidth, [] {
        return std::floor((SCREEN_WIDTH() - 2 * HOME_SUDOKU_SIDE_INSET() - 3 * HOME_SUDOKU_ITEM_SPACING()) / 4.35);
    });
}

std::optional<EXMarketSegmentType> marketSegmentType(int rawValue) {
    // Checked before the cast, so a number without an enumerator never becomes a segment. The
    // upper bound has to grow with the enum.
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<EXMarketSegmentType>(rawValue);
}

std::optional<platform::URL> svgImageURL(std::string_view name, bool newSet) {
    auto bundle = platform::Bundle::main()->bundle("ImageBundle");
    if (!bundle) return std::nullopt;
    const std::string set = newSet ? "6.0" : "5.0";
    const bool night = Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx());
    auto file = bundle->path(name, "svg", "images/svg/" + set + (night ? "/night" : "/day"));
    // Only a night lookup gets a second try; by day the first path already was the day file.
    if (!file && night) file = bundle->path(name, "svg", "images/svg/" + set + "/day");
    if (!file) return std::nullopt;
    // The path is percent-encoded because a bundle path may hold characters a URL can't, such as a
    // space, which becomes %20.
    return platform::URL::parse("file://" +
                                platform::percentEncode(file->string(), platform::PercentEncodeSet::PathAllowed));
}

CGFloat EXAppUIDefines::screenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
}

CGFloat EXAppUIDefines::screenHeight() {
    return platform::UIScreen::mainScreen().bounds().size.height;
}

// A 414-point-wide screen gives 1.104, so a 100-point design size is drawn at 110.4.
CGFloat EXAppUIDefines::layoutScaleFactor() {
    return screenWidth() / 375;
}

// Uses the raw top inset without the 20-point fallback of `getStatusHeight2`: an inset of 0 gives
// 44 here and 64 from `navigationTopBarHeight` with a 44-point bar.
CGFloat EXAppUIDefines::navigationHeight() {
    return platform::UIScreen::mainScreen().safeAreaInsets().top + 44;
}

bool EXAppUIDefines::hasBottomInset() {
    return platform::UIScreen::mainScreen().safeAreaInsets().bottom > 0;
}

CGFloat EXAppUIDefines::contentHeight() {
    return screenHeight() - navigationHeight();
}

CGFloat EXAppUIDefines::bottomBarHeight() {
    return platform::UIScreen::mainScreen().safeAreaInsets().bottom + 49;
}

}  // namespace Tradehall
