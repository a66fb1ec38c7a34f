#pragma once

#include <functional>
#include <string>

namespace Tradehall {

class AppDelegate;

// The pictures a headless run takes: the launch screen, then each tab as a
// person opens it, by tapping its button, so a tab that asks for a login
// shows the login prompt there as it does in the window; against the local
// exchange also its guide page in the web page screen.
struct HeadlessPictures {
    // Lets the main loop run for this long.
    std::function<void(double seconds)> wait;
    // Takes the screen as it is now under a name ("launch", "tab-home", ...);
    // false stops the run.
    std::function<bool(const std::string& name)> take;

    // After a started-up delegate; false with the reason when a picture or the root fails.
    bool run(AppDelegate& delegate, std::string* error) const;

    // From the markets tab: the detail screen of its first pair ("detail"),
    // opened by a tap on its row; nothing without a row.
    bool takeDetail(AppDelegate& delegate) const;

    // From the markets tab: its contract page with live prices
    // ("contract-markets"); nothing while contracts are off.
    bool takeContractMarkets(AppDelegate& delegate) const;

    // From the home tab: the web page screen with the local exchange's guide
    // page ("web"); nothing when the program talks to any other exchange.
    bool takeWebPage(AppDelegate& delegate) const;
    // The settings screen, pushed over the home tab.
    bool takeSettings(AppDelegate& delegate) const;

    // After the web page: the staking home on its "Fixed term" category page
    // ("staking"), against the local exchange only.
    bool takeStaking(AppDelegate& delegate) const;
    // Against the simulator: the OTC home's buy page with its adverts.
    bool takeOtcHome(AppDelegate& delegate) const;

    // The names of the tab pictures, in tab order.
    static const char* const kTabNames[5];
};

}  // namespace Tradehall
