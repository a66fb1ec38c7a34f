#pragma once

#include <memory>
#include <string>

#include "tests/journeys/Journey.hpp"

namespace Swap {
class EXContractMenuItemView;
}  // namespace Swap

namespace journey {

// A journey on the contracts tab, with the steps every such journey takes.
class ContractJourney : public Journey {
protected:
    // Taps the contracts tab in the bar.
    void openContractsTab();
    // From a contract screen asking for one: the agreement, then the
    // success card closed. Fails the test when the screen does not ask.
    void openContractAccount();
    // Logs in as the demo account from the assets tab, then on the
    // contracts tab opens the contract account: its balance shows, its
    // opening card closed.
    void logInOnTheContractsTab();
    // Taps the row of a contract menu or sheet whose title is `title`: the
    // row's button lies over its title.
    void tapMenuRow(const std::string& title);
    // Whether what shows is the login prompt.
    bool showsLogin() const;
    // The token the program keeps for its login; "" when logged out.
    std::string savedToken() const;
    // From the contracts tab: the charge menu's futures guide, its account
    // page, then that page's profile link tapped.
    void openProfileThroughTheGuide();
    // Logged in on the contracts tab: the charge menu's futures guide, its
    // account page, then that page's link `link` tapped. False, with the
    // test failed, when a step does not show.
    bool openAccountPageLink(const std::string& link);
    // Whether the web page in front finished loading with `title`.
    bool webPageShowing(const std::string& title);
    // The function menu's futures guide item, in the language shown; none while the menu is closed.
    std::shared_ptr<Swap::EXContractMenuItemView> futuresGuideItem() const;
};

}  // namespace journey
