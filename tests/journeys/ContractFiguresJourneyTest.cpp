#include <cstdlib>
#include <string>

#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/ContractJourney.hpp"

namespace journey {

// Right after the contract account opens, with its balance shown, the order
// form says how much can be opened each way, before anything is typed.
TEST_F(ContractJourney, MaxLongAndShortFollowTheAccountBeforeAnythingIsTyped) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    auto form = onScreen<Swap::EXContractMakeOrderView>();
    ASSERT_TRUE(form) << screen();
    const auto amount = [](const std::shared_ptr<Swap::SLSwapHorDetailView>& row) {
        return std::strtod(row->rightLabel()->text().c_str(), nullptr);
    };
    EXPECT_TRUE(waitUntil([&] { return amount(form->canOpenMoreLabel) > 0 && amount(form->canOpenShortLabel) > 0; }, 5))
        << "max long \"" << form->canOpenMoreLabel->rightLabel()->text() << "\", max short \""
        << form->canOpenShortLabel->rightLabel()->text() << "\"\n"
        << screen();
}

}  // namespace journey
