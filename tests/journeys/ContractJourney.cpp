/*
 * Gives contract tests their shared steps, mostly by handing the running journey to free functions
 * in the steps headers. Login state is read in two separate ways, from the prompt on screen and
 * from the saved token. Only the walk to the profile link is written out here, and it needs the
 * contracts tab already selected.
 */
#include "tests/journeys/ContractJourney.hpp"

#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

void ContractJourney::openContractsTab() {
    contract::openContractsTab(*this);
}

void ContractJourney::logInOnTheContractsTab() {
    contract::logInOnTheContractsTab(*this);
}

void ContractJourney::openContractAccount() {
    contract::openContractAccount(*this);
}

void ContractJourney::tapMenuRow(const std::string& title) {
    contract::tapMenuRow(*this, title);
}

bool ContractJourney::showsLogin() const {
    return shows("Welcome back👋");
}

// No saved token and an empty one both come back as "".
std::string ContractJourney::savedToken() const {
    return Tradehall::savedLoginToken().value_or("");
}

bool ContractJourney::webPageShowing(const std::string& title) {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return journey::webPageShowing(*this, title);
}

std::shared_ptr<Swap::EXContractMenuItemView> ContractJourney::futuresGuideItem() const {
    return journey::futuresGuideItem(*this);
}

// A failed assertion leaves only this method, so callers check HasFatalFailure() before going on.
// The final tap is not waited on; the caller checks what it opens.
void ContractJourney::openProfileThroughTheGuide() {
    auto nav = rootNavigation();
    ASSERT_TRUE(nav && !nav->viewControllers().empty()) << screen();
    auto bar = std::dynamic_pointer_cast<Tradehall::TabbarController>(nav->viewControllers().front());
    ASSERT_TRUE(bar) << screen();
    auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController());
    ASSERT_TRUE(contracts) << screen();
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    // The predicate stores each lookup in guide, so once the wait succeeds guide is non-null for
    // the tap below.
    ASSERT_TRUE(waitUntil([&] { return (guide = futuresGuideItem()) != nullptr; })) << screen();
    settle(1);
    tap(*guide);
    ASSERT_TRUE(webPageShowing("Contract guide")) << screen();
    tapOnPage("My account");
    ASSERT_TRUE(webPageShowing("My account")) << screen();
    tapOnPage("Profile");
}

bool ContractJourney::openAccountPageLink(const std::string& link) {
    return journey::openAccountPageLink(*this, link);
}

bool ContractJourney::followAccountPageLink(const std::string& link, const std::function<void()>& beforeLink) {
    return journey::followAccountPageLink(*this, link, beforeLink);
}

}  // namespace journey
