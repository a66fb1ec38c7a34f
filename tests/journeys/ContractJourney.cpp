#include "tests/journeys/ContractJourney.hpp"

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tradehall/screens/NavCustomView.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/web/WebVC.hpp"

namespace journey {

void ContractJourney::openContractsTab() {
    journey::openContractsTab(*this);
}

void ContractJourney::logInOnTheContractsTab() {
    journey::logInOnTheContractsTab(*this);
}

void ContractJourney::openContractAccount() {
    journey::openContractAccount(*this);
}

void ContractJourney::tapMenuRow(const std::string& title) {
    auto row = onScreen<Swap::EXSBouncedDetailView>(
        [&](const Swap::EXSBouncedDetailView& candidate) { return candidate.label->text() == title; });
    ASSERT_TRUE(row) << "no menu row \"" << title << "\": " << screen();
    tap(*row);
}

bool ContractJourney::showsLogin() const {
    return shows("Welcome back👋");
}

std::string ContractJourney::savedToken() const {
    return Tradehall::savedLoginToken().value_or("");
}

namespace {
std::shared_ptr<platform::UINavigationController> guideRootNavigation() {
    auto window = platform::UIApplication::shared().keyWindow();
    return window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController()) : nullptr;
}
}  // namespace

bool ContractJourney::webPageShowing(const std::string& title) {
    std::shared_ptr<Tradehall::WebVC> page;
    const auto front = [&] {
        auto nav = guideRootNavigation();
        page = nav && !nav->viewControllers().empty()
                   ? std::dynamic_pointer_cast<Tradehall::WebVC>(nav->viewControllers().back())
                   : nullptr;
        return page;
    };
    waitUntil([&] {
        return front() && !page->webView()->isLoading() && page->navCustomView()->middleTitle()->text() == title;
    });
    settle(1);
    return front() && page->navCustomView()->middleTitle()->text() == title;
}

void ContractJourney::openProfileThroughTheGuide() {
    auto nav = guideRootNavigation();
    ASSERT_TRUE(nav && !nav->viewControllers().empty()) << screen();
    auto bar = std::dynamic_pointer_cast<Tradehall::TabbarController>(nav->viewControllers().front());
    ASSERT_TRUE(bar) << screen();
    auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController());
    ASSERT_TRUE(contracts) << screen();
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    ASSERT_TRUE(waitUntil([&] {
        guide = onScreen<Swap::EXContractMenuItemView>(
            [](const Swap::EXContractMenuItemView& v) { return v.nameLabel()->text() == "Futures guide"; });
        return guide != nullptr;
    })) << screen();
    settle(1);
    tap(*guide);
    ASSERT_TRUE(webPageShowing("Contract guide")) << screen();
    tap("My account");
    ASSERT_TRUE(webPageShowing("My account")) << screen();
    tap("Profile");
}

bool ContractJourney::openAccountPageLink(const std::string& link) {
    return journey::openAccountPageLink(*this, link);
}

}  // namespace journey
