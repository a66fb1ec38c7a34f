#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/ScreenAudit.hpp"

namespace platform {
class UIView;
class UIViewController;
}  // namespace platform

namespace journey {

// The dynamic type of a screen, demangled ("Tradehall::EXMEVC").
std::string controllerTypeName(const platform::UIViewController& controller);
// The same for a screen of the platform's own kind, with the first view of
// the program it holds: "platform::UIViewController (Swap::EXContractMenuSheet)".
std::string screenTypeName(const platform::UIViewController& controller);
// The view's opacity as drawn: its own alpha times every ancestor's, 0 when any is hidden.
double shownAlpha(const platform::UIView& view);
// Where a view shows on the screen, in screen points, cut to what clips it.
platform::CGRect shownFrame(const platform::UIView& view);
// One view is the other or holds it.
bool related(const platform::UIView* a, const platform::UIView* b);
// A strip of the whole program laid on a window over whichever screen is in
// front (the banner of a network down): it passes over the screen as a toast
// does, and what it lies over is read once it has gone.
bool passingStrip(const platform::UIView& view);
// What a finger at a screen point touches, topmost window first.
std::shared_ptr<platform::UIView> viewTouchedAt(platform::CGPoint screenPoint);
// The screen a person is on: the screen in front of the topmost window that
// has one, then each sheet, alert or pop-up laid over it ("A + B").
std::string frontScreenName();
// The folder of the language the program shows ("en", "zh-Hans").
std::string chosenLanguage();
// Every view a person sees now, in drawing order: shown, inside what clips
// it, and not wholly under later views, another's dimming, a sheet or a pop-up.
ShownScreen gatherScreen();
// The same over views drawn one after another as windows are, each its own
// screen's box; a screen of no name.
// Views drawn before one of `overTheScreen` (a pop-up on a window) lie under it.
ShownScreen gatherViews(const std::vector<std::shared_ptr<platform::UIView>>& roots,
                        const std::vector<const platform::UIView*>& overTheScreen = {});

}  // namespace journey
