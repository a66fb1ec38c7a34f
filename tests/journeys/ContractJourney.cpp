#include "tests/journeys/ContractJourney.hpp"

#include "tests/journeys/steps/ContractSteps.hpp"

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tradehall/screens/NavCustomView.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/web/WebVC.hpp"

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

std::string ContractJourney::savedToken() const {
    return Tradehall::savedLoginToken().value_or("");
}

bool ContractJourney::webPageShowing(const std::string& title) {
    std::shared_ptr<Tradehall::WebVC> page;
    const auto front = [&] {
        auto nav = rootNavigation();
        page = nav && !nav->viewControllers().empty()
                   ? std::dynamic_pointer_cast<Tradehall::WebVC>(nav->viewControllers().back())
                   : nullptr;
        return page;
    };
    // The engine loads and draws in real time.
    waitInRealTime([&] {
        return front() && !page->webView()->isLoading() && page->navCustomView()->middleTitle()->text() == title &&
               page->webView()->hasDrawnPage();
    });
    settle(1);
    return front() && page->navCustomView()->middleTitle()->text() == title;
}

std::shared_ptr<Swap::EXContractMenuItemView> ContractJourney::futuresGuideItem() const {
    return onScreen<Swap::EXContractMenuItemView>([](const Swap::EXContractMenuItemView& item) {
        return item.nameLabel()->text() == Swap::EXLanguageTools::getString("cp_extra_text144");
    });
}

void ContractJourney::openProfileThroughTheGuide() {
    auto nav = rootNavigation();
    ASSERT_TRUE(nav && !nav->viewControllers().empty()) << screen();
    auto bar = std::dynamic_pointer_cast<Tradehall::TabbarController>(nav->viewControllers().front());
    ASSERT_TRUE(bar) << screen();
    auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController());
    ASSERT_TRUE(contracts) << screen();
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    ASSERT_TRUE(waitUntil([&] { return (guide = futuresGuideItem()) != nullptr; })) << screen();
    settle(1);
    tap(*guide);
    ASSERT_TRUE(webPageShowing("Contract guide")) << screen();
    tapOnPage("My account");
    ASSERT_TRUE(webPageShowing("My account")) << screen();
    tapOnPage("Profile");
}

bool ContractJourney::openAccountPageLink(const std::string& link) {
    logInOnTheContractsTab();
    if (HasFatalFailure()) return false;
    auto bar = tabs();
    auto contracts = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    EXPECT_TRUE(contracts) << screen();
    if (!contracts) return false;
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    waitUntil([&] { return (guide = futuresGuideItem()) != nullptr; }, 3);
    EXPECT_TRUE(guide) << screen();
    if (!guide) return false;
    settle(1);
    tap(*guide);
    EXPECT_TRUE(webPageShowing("Contract guide")) << screen();
    tapOnPage("My account");
    const bool shown = webPageShowing("My account");
    EXPECT_TRUE(shown) << screen();
    if (!shown) return false;
    tapOnPage(link);
    return !HasFatalFailure();
}

}  // namespace journey
