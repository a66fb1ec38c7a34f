#include "tests/journeys/ContractJourney.hpp"

#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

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

}  // namespace journey
