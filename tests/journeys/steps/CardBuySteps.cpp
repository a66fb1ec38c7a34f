/*
 * Walks from the contracts tab to the card purchase's payment list in two steps, the second
 * working on the screen the first returns. Both record a missed screen with EXPECT and return
 * null, since ASSERT's bare return does not compile in a function that returns a value.
 */
#include "tests/journeys/steps/CardBuySteps.hpp"

#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"

namespace journey {

std::shared_ptr<Tradehall::EXQuickBuyCoinViewController> openQuickBuy(Journey& j) {
    if (!openAccountPageLink(j, "Buy with card")) return nullptr;
    auto quick = j.frontSoon<Tradehall::EXQuickBuyCoinViewController>();
    EXPECT_TRUE(quick) << j.screen();
    if (!quick) return nullptr;
    // The rate can come later than the screen. A timeout here fails the test but still returns the
    // screen, so a non-null result does not prove a rate.
    EXPECT_TRUE(j.waitUntil([&] { return quick->vm->rateModel.has_value(); })) << j.screen();
    j.settle(1);
    return quick;
}

std::shared_ptr<Tradehall::EXPayListViewController> toPaymentChannels(Journey& j,
                                                                      Tradehall::EXQuickBuyCoinViewController& quick,
                                                                      const char* amount) {
    const auto& form = quick.mainView();
    j.tap(*form->send->input);
    j.type(amount);
    j.tap(*form->buyBtn);
    auto list = j.frontSoon<Tradehall::EXPayListViewController>();
    EXPECT_TRUE(list) << j.screen();
    if (!list) return nullptr;
    EXPECT_TRUE(j.showsSoon("Bankly")) << j.screen();
    return list;
}

}  // namespace journey
