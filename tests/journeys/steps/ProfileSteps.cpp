/*
 * Logs out by touch from wherever the app stands: steps back until the tab bar can be reached,
 * goes through profile and settings to the logout, then steps back until the tabs show. Both loops
 * are capped at six steps, so a screen that will not close cannot hang the test.
 */
#include "tests/journeys/steps/ProfileSteps.hpp"

#include <algorithm>

#include "platform/ui/UIButton.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"

namespace journey {

namespace {

// The tab bar's word where a finger can touch it: no screen, sheet or the
// cover behind one lies over it.
bool homeTouchable(const Journey& j) {
    const auto found = j.find("Home");
    return std::any_of(found.begin(), found.end(), [](const Shown& s) {
        // Hit-tests the middle of the label. A view unrelated to it there means that something
        // covers the tab, even though its text is still found.
        const auto hit = viewTouchedAt({s.frame.midX(), s.frame.midY()});
        return hit && related(hit.get(), s.view.get());
    });
}

}  // namespace

void logOutFromHome(Journey& j) {
    for (int i = 0; i < 6 && !homeTouchable(j); ++i) {
        j.back();
        j.settle(1);
    }
    j.tap("Home");
    auto bar = j.onScreen<Tradehall::EXHomeNavBar>();
    ASSERT_TRUE(bar) << j.screen();
    j.tap(*bar->userBtn);
    ASSERT_TRUE(j.showsSoon("Settings")) << j.screen();
    j.tap("Settings");
    ASSERT_TRUE(j.showsSoon("Log out")) << j.screen();
    j.tap("Log out");
    ASSERT_TRUE(j.showsSoon("Log out of this account?")) << j.screen();
    j.tap("Confirm");
    ASSERT_TRUE(j.showsSoon("Logged out")) << j.screen();
    j.settle(3);
    for (int i = 0; i < 6 && !j.shows("Assets"); ++i) {
        j.back();
        j.settle(1);
    }
}

}  // namespace journey
