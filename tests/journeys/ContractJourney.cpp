#include "tests/journeys/ContractJourney.hpp"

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

namespace {
// The contracts tab's slot in the bar: home, markets, the hub, contracts, assets.
constexpr std::size_t kContractsSlot = 3;
}  // namespace

void ContractJourney::openContractsTab() {
    auto bar = tabs();
    ASSERT_TRUE(bar) << "no tab bar";
    ASSERT_GT(bar->itemButtons().size(), kContractsSlot);
    tap(*bar->itemButtons()[kContractsSlot]);
    settle(1);
}

void ContractJourney::logInOnTheContractsTab() {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    openContractAccount();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("10000.0000USDT")) << screen();
}

void ContractJourney::openContractAccount() {
    ASSERT_TRUE(showsSoon("Open contract account")) << screen();
    tap("Open contract account");
    // The agreement's own button, over the screen's.
    ASSERT_TRUE(showsSoon("Open a contract account")) << screen();
    tap("Open contract account");
    ASSERT_TRUE(showsSoon("Contract account opened")) << screen();
    tap("Cancel");
    settle(1);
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
