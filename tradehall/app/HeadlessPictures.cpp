#include "tradehall/app/HeadlessPictures.hpp"

#include <string_view>

#include "tradehall/screens/NavController.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {

const char* const HeadlessPictures::kTabNames[5] = {"home", "markets", "trade", "contract", "assets"};

namespace {

// Long enough for a screen's appearance and a presented screen's slide.
constexpr double kSettleSeconds = 1.0;
constexpr double kStep = 0.1;
// The market lists subscribe 0.3 seconds after they show and apply tickers
// every 3 seconds, so their picture waits for the first live flush.
constexpr double kMarketSettleSeconds = 4.0;

}  // namespace

bool HeadlessPictures::run(AppDelegate& delegate, std::string* error) const {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    wait(kStep);
    if (!take("launch")) return fail("could not take the launch picture");
    for (double waited = 0; !delegate.navController && waited < MLLaunchActivityViewController::kShowSeconds + 5;
         waited += kStep)
        wait(kStep);
    auto tabs = delegate.navController
                    ? std::dynamic_pointer_cast<TabbarController>(delegate.navController->viewControllers().front())
                    : nullptr;
    if (!tabs) return fail("the root did not come up");
    for (std::size_t i = 0; i < tabs->viewControllers().size() && i < std::size(kTabNames); ++i) {
        tabs->tapTab(i);
        wait(std::string_view(kTabNames[i]) == "markets" ? kMarketSettleSeconds : kSettleSeconds);
        if (!take(std::string("tab-") + kTabNames[i])) return fail(std::string("could not take ") + kTabNames[i]);
    }
    return true;
}

}  // namespace Tradehall
