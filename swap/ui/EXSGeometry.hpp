#pragma once

#include <memory>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIWindow;
}  // namespace platform

namespace Swap {

// The window the framework takes as the current one: the key window of a
// program in the foreground, else its first window; none in the background.
std::shared_ptr<platform::UIWindow> newKeyWindow();

// Screen geometry of the contract screens, each computed on its first read
// and kept for the run. A phone "with a notch" is one whose current window
// has a bottom safe-area inset.
platform::CGFloat EXSCREEN_WIDTH();
platform::CGFloat EXS_SCREEN_HEIGHT();
bool EXISIPhoneX();
platform::CGFloat EXNAV_TOP();         // 24 with a notch, else 0
platform::CGFloat EXTABBAR_HEIGHT();   // 83 with a notch, else 49
platform::CGFloat EX_TABBAR_BOTTOM();  // 34 with a notch, else 0
platform::CGFloat EX_NAV_STATUS_HEIGHT();
platform::CGFloat EX_NAV_SCREEN_HEIGHT();
// The width of the contract drawers: 280/375 of the screen.
platform::CGFloat exs_dr_Width();
// A length of the 375-point-wide design at this screen's width.
platform::CGFloat exs_fitted(platform::CGFloat designValue);

}  // namespace Swap
