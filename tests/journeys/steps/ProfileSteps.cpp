#include "tests/journeys/steps/ProfileSteps.hpp"

#include "platform/ui/UIButton.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"

namespace journey {

void logOutFromHome(Journey& j) {
    for (int i = 0; i < 6 && !j.shows("Home"); ++i) {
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
