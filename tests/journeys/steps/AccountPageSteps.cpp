/*
 * Goes from the contracts tab's menu to the guide web page, then to the account page and a link on
 * it. openAccountPageLink logs in and hands over to followAccountPageLink, which needs the
 * contracts tab already selected. Both pages are waited for by title through webPageShowing.
 */
#include "tests/journeys/steps/AccountPageSteps.hpp"

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

// The wait's own outcome is dropped: after settling, the top screen is looked up again, so the
// answer is about the page in front at the end.
bool webPageShowing(Journey& j, const std::string& title) {
    std::shared_ptr<Tradehall::WebVC> page;
    const auto front = [&] {
        auto nav = j.rootNavigation();
        page = nav && !nav->viewControllers().empty()
                   ? std::dynamic_pointer_cast<Tradehall::WebVC>(nav->viewControllers().back())
                   : nullptr;
        return page;
    };
    // The engine loads and draws in real time.
    j.waitInRealTime([&] {
        // After a touch on a link the old page may still be in front, loaded and drawn; the title
        // tells the two apart.
        return front() && !page->webView()->isLoading() && page->navCustomView()->middleTitle()->text() == title &&
               page->webView()->hasDrawnPage();
    });
    j.settle(1);
    return front() && page->navCustomView()->middleTitle()->text() == title;
}

std::shared_ptr<Swap::EXContractMenuItemView> futuresGuideItem(const Journey& j) {
    return j.onScreen<Swap::EXContractMenuItemView>([](const Swap::EXContractMenuItemView& item) {
        return item.nameLabel()->text() == Swap::EXLanguageTools::getString("cp_extra_text144");
    });
}

bool openAccountPageLink(Journey& j, const std::string& link) {
    contract::logInOnTheContractsTab(j);
    // A fatal failure only leaves the function it happens in, so it has to be asked for here.
    if (::testing::Test::HasFatalFailure()) return false;
    return followAccountPageLink(j, link);
}

bool followAccountPageLink(Journey& j, const std::string& link, const std::function<void()>& beforeLink) {
    auto bar = j.tabs();
    auto contracts = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    EXPECT_TRUE(contracts) << j.screen();
    if (!contracts) return false;
    j.tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    j.waitUntil([&] { return (guide = futuresGuideItem(j)) != nullptr; }, 3);
    EXPECT_TRUE(guide) << j.screen();
    if (!guide) return false;
    j.settle(1);
    j.tap(*guide);
    EXPECT_TRUE(webPageShowing(j, "Contract guide")) << j.screen();
    j.tapOnPage("My account");
    const bool shown = webPageShowing(j, "My account");
    EXPECT_TRUE(shown) << j.screen();
    if (!shown) return false;
    // Runs with the account page in front, just before the touch; skipped when empty.
    if (beforeLink) beforeLink();
    j.tapOnPage(link);
    // Where the link led is left to the caller to check.
    return !::testing::Test::HasFatalFailure();
}

}  // namespace journey
