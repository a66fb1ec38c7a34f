#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/URL.hpp"
#include "platform/graphics/Geometry.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace platform {
class UIImage;
class UIViewController;
class UIWindow;
}  // namespace platform

namespace Tradehall {

// Window helpers shared by the screens and the web bridge.
class EXAppUIDefines {
public:
    // Insets of the first window; 0 while the application has no window.
    static platform::CGFloat bottomSafeAreaInset();
    static platform::CGFloat topSafeAreaInset();
    // The controller a web page's bridge acts on: for "push" the last child of
    // the main window's root, for any other mode the root's presented one.
    static std::shared_ptr<platform::UIViewController> hostController(std::string_view mode);

    // The application's main window. By default the lowest-level window; the
    // start-up points it at the window it makes.
    static void setMainWindowProvider(std::function<std::shared_ptr<platform::UIWindow>()> provider);
    static std::shared_ptr<platform::UIWindow> mainWindow();

    // Read from the main screen at each call.
    static platform::CGFloat screenWidth();
    static platform::CGFloat screenHeight();
    // The screen width over the 375-point design width, for sizes drawn to scale.
    static platform::CGFloat layoutScaleFactor();
    // Status bar height + 44.
    static platform::CGFloat navigationHeight();
    // The screen has a bottom safe-area inset.
    static bool hasBottomInset();
    static platform::CGFloat contentHeight();
    // The bottom safe-area inset + 49.
    static platform::CGFloat bottomBarHeight();
};

// When the main window's root presents a controller, that one goes back one
// step: it pops inside a navigation stack of more than one, else it is dismissed.
void dismissPresentedFromRoot();

// The status-bar height: the first window's top inset, 20 without a window or inset.
platform::CGFloat getStatusHeight2();

// The status bar and a navigation bar, read now (not kept): where a screen's content starts.
platform::CGFloat navigationTopBarHeight();

// Screen and layout constants, each computed on first read and then kept for
// the run (a later change of the screen leaves them as they are).
platform::CGFloat SCREEN_WIDTH();
platform::CGFloat SCREEN_HEIGHT();
bool IS_NOTCHED_SCREEN();
platform::CGFloat NOTCH_TOP_EXTRA();
platform::CGFloat NOTCH_TOP_HEIGHT();
platform::CGFloat STATUS_BAR_HEIGHT();
platform::CGFloat NAV_BAR_HEIGHT();
platform::CGFloat SAFE_AREA_BOTTOM();
platform::CGFloat TAB_BAR_HEIGHT();
platform::CGFloat CONTENT_HEIGHT();
platform::CGFloat CONTENT_HEIGHT_NO_TAB();
inline constexpr platform::CGFloat SIDE_MARGIN = 20;
inline constexpr platform::CGFloat SIDE_MARGIN_WIDE = 32;
platform::CGFloat SMALL_ICON_SIZE();
platform::CGFloat ICON_SIZE();

platform::CGFloat HOME_BANNER_HEIGHT();
platform::CGFloat HOME_SUB_BANNER_HEIGHT();
platform::CGFloat HOME_OFFLINE_HEIGHT();
platform::CGFloat HOME_RUVO_HEIGHT();
inline constexpr platform::CGFloat SEGMENT_BAR_HEIGHT = 44;
inline constexpr platform::CGFloat SEGMENT_BAR_TOP_OFFSET = 0;
inline constexpr platform::CGFloat HOME_SUDOKU_ITEM_HEIGHT = 77;
platform::CGFloat HOME_SUDOKU_SIDE_INSET();
platform::CGFloat HOME_SUDOKU_ITEM_SPACING();
inline constexpr platform::CGFloat HOME_SUDOKU_TOP = 20;
// Four items and part of a fifth across the home function grid.
platform::CGFloat HOME_SUDOKU_ITEM_WIDTH();

// Interface-file names of the controllers kept in interface files.
namespace StoryboardName {
inline constexpr const char* otc = "EXOTC";
inline constexpr const char* assets = "EXAssets";
inline constexpr const char* market = "Market";
inline constexpr const char* grid = "EXGrid";
}  // namespace StoryboardName

// The market hub's page kinds.
enum class EXMarketSegmentType : int { customZone = 0, exchange = 1, coExchange = 2 };
std::optional<EXMarketSegmentType> marketSegmentType(int rawValue);

// The file of a themed vector icon of "ImageBundle.bundle": the night or day
// file of the icon set, falling back to the day file; none when both are
// missing. `svgIconImage` (included above) draws it.
std::optional<platform::URL> svgImageURL(std::string_view name, bool newSet);

}  // namespace Tradehall
