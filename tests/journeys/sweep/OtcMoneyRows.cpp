// P2P orders, payments, appeals and adverts, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCManagerVC.hpp"
#include "tradehall/otc/EXOTCManagerView.hpp"
#include "tradehall/otc/EXOTCOrderAppealVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"
#include "tradehall/otc/EXReconfirmAlertView.hpp"

namespace journey {

namespace {

using namespace Tradehall;

using otc::kBank;

// An order of the demo account against an advert of the payee's, as the
// exchange holds it: bought for 100 CNY at 6.90, or sold for 100 CNY at 7.50.
std::string demoOrder(SweepJourney& j, bool sell) {
    // The advert stands on the side opposite the demo account's: a "buy" advert is what the demo
    // account can sell into. The advert's id comes back as text, and std::stoll throws if that
    // text does not start with a number.
    const auto advert = sell ? otc::payeeAdvert(j, "buy", "7.50", kBank) : otc::payeeAdvert(j, "sell");
    // The coin amount is the 100 CNY over the price, cut to four places and not rounded: 100 /
    // 7.50 gives 13.3333, and 100 / 6.90 = 14.49275 gives 14.4927. Amount, price and advert have
    // to change together.
    const auto placed = j.exchange().otcOrders().place(otc::demoUid(j), std::stoll(advert), sell ? "sell" : "buy",
                                                       "100", sell ? "13.3333" : "14.4927", sell ? "7.50" : "6.90");
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value. A
    // refused order is reported here, but the caller still gets the sequence and goes on.
    EXPECT_EQ(placed.code, "") << placed.msg;
    return placed.sequence;
}

// The buyer's order, paid long enough ago to be appealed.
std::string paidOrderToAppeal(SweepJourney& j) {
    const auto sequence = demoOrder(j, false);
    // The payment is marked at the exchange directly, before any screen opens, so the order detail
    // first loads with the order already paid.
    EXPECT_TRUE(j.exchange().otcOrders().markPaid(otc::demoUid(j), sequence, "otc.payment.alipay").ok());
    // The added second carries the wait past the limit even where the division drops part of a
    // second: 1500 ms, for instance, would give 1 + 1 = 2 seconds.
    j.settle(ExchangeSim::OtcOrders::kAppealAfterMs / 1000 + 1);
    return sequence;
}

// Logged in as the demo account, the order opened from "My orders".
std::shared_ptr<EXOTCOrderDetailVC> openOrder(SweepJourney& j, const std::string& sequence) {
    auto home = otc::openP2P(j);
    // A null home is passed on as a null order, so the caller's assertion is the one that stops
    // the row.
    if (!home) return nullptr;
    return otc::openFromMyOrders(j, *home, sequence);
}

// The order opened, and its footer ready for a touch once `ready` shows.
void openOrderShowing(SweepJourney& j, const std::string& sequence, const char* ready) {
    // A failed ASSERT leaves only this helper. A caller with more steps to run has to look at
    // HasFatalFailure itself, as the appeal row does.
    ASSERT_TRUE(openOrder(j, sequence));
    ASSERT_TRUE(j.showsSoon(ready)) << j.screen();
    // The footer takes one tap a second.
    j.settle(1.1);
}

using otc::p2pHome;

// From the tab bar: the order from "My orders", once that list answers.
std::function<void(SweepJourney&)> orderAnew(std::shared_ptr<std::string> sequence) {
    // The pointer is captured, not the text: the string is still empty when the row is built, and
    // is read only when this step runs, after `reach` has filled it.
    return [sequence](SweepJourney& j) {
        // Faults are lifted first, because the order can be picked only from a list that has
        // loaded.
        j.exchange().resetFaults();
        auto home = p2pHome(j);
        ASSERT_TRUE(home);
        ASSERT_TRUE(otc::openFromMyOrders(j, *home, *sequence));
        j.settle(1.1);
    };
}

// Back to "My orders" and the order again, its loads failing still.
std::function<void(SweepJourney&)> orderAgain(std::shared_ptr<std::string> sequence) {
    // Here too the sequence is read through the pointer at the time of the step, not when the row
    // is built.
    return backAndIn([sequence](SweepJourney& j) { ASSERT_TRUE(otc::openFromTheList(j, *sequence, false)); });
}

// A touch of the text and, once it asks, the confirmation. A screen opened
// again while its loads fail may not offer the button yet: nothing to touch.
std::function<void(SweepJourney&)> tapAndConfirm(const char* button, const char* prompt) {
    // Only the two pointers are captured, so the texts must outlive the row. String literals do;
    // the c_str() of a local string would not.
    return [button, prompt](SweepJourney& j) {
        if (!j.shows(button)) return;
        j.tap(button);
        // If the prompt does not come, the step ends without a failure of its own, and it is left
        // to the row's outcome check to notice that nothing was confirmed.
        if (j.showsSoon(prompt, 3)) j.tap("Confirm");
    };
}

// Looks once, without waiting, and gives null when no order detail is in front. Callers either
// test the result or poll this function until it is set.
std::shared_ptr<EXOTCOrderDetailVC> detailOf(SweepJourney& j) {
    return j.front<EXOTCOrderDetailVC>();
}

// The order in front is in `status`, its title reading `title`.
void orderShows(SweepJourney& j, const char* status, const char* title) {
    // The screen is taken once and the status is then polled on that same object. The order must
    // therefore be in front already when this is called; a row that still has to come back to it
    // waits first.
    auto detail = detailOf(j);
    ASSERT_TRUE(detail) << j.screen();
    // The rows below use these status values: "1" unpaid, "2" paid, "3" completed, "4" cancelled,
    // "5" under appeal. A withdrawn appeal reads "2" again.
    EXPECT_TRUE(j.waitUntil([&] { return otc::statusOf(*detail) == status; })) << j.screen();
    EXPECT_TRUE(j.showsSoon(title)) << j.screen();
}

void placingKeptTheAmount(SweepJourney& j) {
    // The search goes through the whole stack and not just the front screen, as an opened order
    // may lie on top of the form.
    auto placing = otc::inStack<EXOTCCreateOrderVC>(j);
    ASSERT_TRUE(placing) << "the placing screen stays under the order";
    EXPECT_EQ(placing->userInputField->input()->text(), "100");
}

// Builds the row for either side of a trade. The lambdas take `sell` by value because they run
// long after this call has returned.
MoneyRow placeOrder(bool sell) {
    return {
        .reach =
            [sell](SweepJourney& j) {
                // Selling needs the demo account set up as a seller and a "buy" advert to sell
                // into; buying needs only the payee's "sell" advert. Both are in place before P2P
                // opens, so its first list can show them.
                if (sell) {
                    otc::makeDemoASeller(j);
                    otc::payeeAdvert(j, "buy", "7.50", kBank);
                } else {
                    otc::payeeAdvert(j, "sell");
                }
                auto home = otc::openP2P(j);
                ASSERT_TRUE(home);
                auto order = otc::openFirstAdvert(j, *home, sell);
                ASSERT_TRUE(order);
                otc::typeAmount(j, *order, "100");
                // An enabled button shows that the form took the typed 100. Without this check, a
                // form that refused the amount would only show up later, as an order that never
                // came.
                ASSERT_TRUE(order->footerBtn->rightBtn->isEnabled()) << j.screen();
                // The footer takes one tap a second.
                j.settle(1.1);
            },
        .act =
            [sell](SweepJourney& j) {
                j.tap("Place order");
                // Only a sale may ask for the fund password. If the field does not appear, the
                // step ends quietly.
                if (sell && j.showsFieldSoon("Enter your fund password", 2)) otc::confirmFundPassword(j);
            },
        .refreshes = {"order/otc/bystatus_v4"},
        .showsOutcome =
            [sell](SweepJourney& j) {
                auto detail = j.frontSoon<EXOTCOrderDetailVC>();
                ASSERT_TRUE(detail) << "the order the exchange placed opens:\n" << j.screen();
                // Exactly one order, counted at the exchange: if a retry had placed a second one,
                // the screen could look right while this count read 2.
                EXPECT_EQ(j.exchange().otcOrders().ordersOf(otc::demoUid(j)).size(), 1u);
                // Both sides have status "1" at this point; only the title tells the one who waits
                // for the money from the one who has to pay.
                orderShows(j, "1", sell ? "Waiting for payment" : "Pay the seller");
            },
        .keptTyping = placingKeptTheAmount,
        .reopen = backAndIn([sell](SweepJourney& j) {
            // No wait here: going back must already have left the P2P home in front. The form
            // opened from it is a new one, so the amount is typed again.
            auto home = j.front<EXOTCHomeContainerVc>();
            ASSERT_TRUE(home) << j.screen();
            auto order = otc::openFirstAdvert(j, *home, sell);
            ASSERT_TRUE(order);
            otc::typeAmount(j, *order, "100");
            j.settle(1.1);
        }),
        .openAnew =
            [sell](SweepJourney& j) {
                // Comes in through the P2P home from the tab bar, then repeats the steps of
                // `reach` without creating the advert again.
                auto home = p2pHome(j);
                ASSERT_TRUE(home);
                auto order = otc::openFirstAdvert(j, *home, sell);
                ASSERT_TRUE(order);
                otc::typeAmount(j, *order, "100");
                j.settle(1.1);
            },
        // The form's price holds a minute: it has gone back to the advert
        // list, and the order is the exchange's one, placed once.
        .showsOutcomeAway =
            [](SweepJourney& j) {
                // The form being gone is expected in this case, so its typed amount is not looked
                // at. The exchange's count carries the proof.
                EXPECT_FALSE(j.front<EXOTCCreateOrderVC>()) << "the form outlived its price:\n" << j.screen();
                EXPECT_TRUE(j.front<EXOTCHomeContainerVc>()) << j.screen();
                EXPECT_EQ(j.exchange().otcOrders().ordersOf(otc::demoUid(j)).size(), 1u);
            },
    };
}

MoneyRow markPaid() {
    // `reach` stores the order's sequence here, and the reopening steps read it. Every lambda
    // holds its own copy of the pointer to one shared string, which also keeps the string alive
    // after this function returns.
    auto sequence = std::make_shared<std::string>();
    return {
        .reach = [sequence](SweepJourney& j) { openOrderShowing(j, *sequence = demoOrder(j, false), "I have paid"); },
        .act = tapAndConfirm("I have paid", "Confirm your payment"),
        .refreshes = {"v4/otc/order_detail"},
        .showsOutcome = [](SweepJourney& j) { orderShows(j, "2", "Waiting for the coin"); },
        .reopen = orderAgain(sequence),
        .openAnew = orderAnew(sequence),
    };
}

MoneyRow release() {
    auto sequence = std::make_shared<std::string>();
    return {
        .reach =
            [sequence](SweepJourney& j) {
                // The demo account is made a seller before its sell order is placed.
                otc::makeDemoASeller(j);
                *sequence = demoOrder(j, true);
                // In this order the demo account sells, so the payee is the buyer and the payment
                // is marked under the payee's uid. The order has to be paid before the detail
                // opens, as the row then waits for "Release coin".
                ASSERT_TRUE(j.exchange().otcOrders().markPaid(otc::payeeUid(j), *sequence, kBank).ok());
                openOrderShowing(j, *sequence, "Release coin");
            },
        .act =
            [](SweepJourney& j) {
                auto detail = detailOf(j);
                // A missing detail or alert ends the step without a failure, so the step can also
                // be run on a screen that has not loaded its order.
                if (!detail) return;
                j.tap(*detail->countDownFooter->rightBtn);
                std::shared_ptr<EXConfirmPayAlert> alert;
                // The predicate assigns as it polls, so `alert` holds the found view once the wait
                // succeeds.
                if (!j.waitUntil([&] { return (alert = j.onScreen<EXConfirmPayAlert>()) != nullptr; }, 3)) return;
                j.tap(*alert->positiveBtn);
                // The fund password comes after the alert's own confirmation and is typed only if
                // asked for.
                if (j.showsFieldSoon("Enter your fund password", 3)) otc::confirmFundPassword(j);
            },
        .refreshes = {"v4/otc/order_detail"},
        .showsOutcome = [](SweepJourney& j) { orderShows(j, "3", "Completed"); },
        .reopen = orderAgain(sequence),
        .openAnew = orderAnew(sequence),
    };
}

MoneyRow cancelOrder() {
    auto sequence = std::make_shared<std::string>();
    return {
        .reach = [sequence](SweepJourney& j) { openOrderShowing(j, *sequence = demoOrder(j, false), "I have paid"); },
        .act =
            [](SweepJourney& j) {
                auto detail = detailOf(j);
                if (!detail) return;
                // Cancelling is the footer's left button; its right one is the button that moves
                // the order forward, as in the release row.
                j.tap(*detail->countDownFooter->leftBtn);
                std::shared_ptr<EXReconfirmAlertView> alert;
                if (!j.waitUntil([&] { return (alert = j.onScreen<EXReconfirmAlertView>()) != nullptr; }, 3)) return;
                // The condition is ticked before the positive button is tapped; the order of these
                // two taps matters.
                j.tap(*alert->checkCondition);
                j.tap(*alert->positiveBtn);
            },
        .refreshes = {"v4/otc/order_detail"},
        .showsOutcome =
            [](SweepJourney& j) {
                orderShows(j, "4", "Cancelled");
                // The title tells only that the order ended. This line also tells who ended it:
                // the demo account, which is the buyer in an order from demoOrder(j, false).
                EXPECT_TRUE(j.showsSoon("Cancelled by the buyer")) << j.screen();
            },
        .reopen = orderAgain(sequence),
        .openAnew = orderAnew(sequence),
    };
}

MoneyRow appeal() {
    auto sequence = std::make_shared<std::string>();
    return {
        .reach =
            [sequence](SweepJourney& j) {
                openOrderShowing(j, *sequence = paidOrderToAppeal(j), "Appeal");
                // The assertions in openOrderShowing return only from that helper, so without this
                // check the row would go on to tap "Appeal" on a screen that never opened.
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                j.tap("Appeal");
                auto form = j.frontSoon<EXOTCOrderAppealVc>();
                ASSERT_TRUE(form) << j.screen();
                // The reason is awaited so that "Submit" is not tapped on a form still without its
                // reasons.
                ASSERT_TRUE(j.showsSoon("I paid but the seller has not released the coin")) << j.screen();
            },
        .act = tapAndConfirm("Submit", "Submit this appeal?"),
        .refreshes = {"v4/otc/order_detail"},
        .showsOutcome =
            [](SweepJourney& j) {
                // The row ends on the appeal form, and orderShows looks at the front screen just
                // once, so the return to the order has to be awaited first.
                ASSERT_TRUE(j.waitUntil([&] { return detailOf(j) != nullptr; })) << "back on the order:\n"
                                                                                 << j.screen();
                orderShows(j, "5", "Under appeal");
            },
        // The appeal's hold is the order's: a new appeal form from the order is held too.
        .reopen = backAndIn([](SweepJourney& j) {
            ASSERT_TRUE(detailOf(j)) << j.screen();
            ASSERT_TRUE(j.showsSoon("Appeal")) << j.screen();
            j.tap("Appeal");
            ASSERT_TRUE(j.frontSoon<EXOTCOrderAppealVc>()) << j.screen();
        }),
        // The order, and its appeal form while the order still offers one
        // (the exchange may still hold the appeal).
        .openAnew =
            [sequence](SweepJourney& j) {
                orderAnew(sequence)(j);
                // Without "Appeal" on the order the step stops here without failing, leaving the
                // order's detail in front for the outcome check.
                if (::testing::Test::HasFatalFailure() || !j.showsSoon("Appeal", 2)) return;
                j.tap("Appeal");
                ASSERT_TRUE(j.frontSoon<EXOTCOrderAppealVc>()) << j.screen();
                ASSERT_TRUE(j.showsSoon("I paid but the seller has not released the coin")) << j.screen();
            },
    };
}

MoneyRow cancelAppeal() {
    auto sequence = std::make_shared<std::string>();
    return {
        .reach =
            [sequence](SweepJourney& j) {
                *sequence = paidOrderToAppeal(j);
                auto& orders = j.exchange().otcOrders();
                // The problem is created first because the complaint refers to it. Both calls go
                // straight to the exchange under the demo account's uid, so the row starts with an
                // appeal already open.
                const auto problem = orders.createProblem(otc::demoUid(j), {{}, {}, "7", "No coin yet", ""});
                ASSERT_TRUE(orders.complain(otc::demoUid(j), *sequence, problem).ok());
                openOrderShowing(j, *sequence, "Cancel appeal");
            },
        .act = tapAndConfirm("Cancel appeal", "Cancel your appeal?"),
        .refreshes = {"v4/otc/order_detail"},
        .showsOutcome = [](SweepJourney& j) { orderShows(j, "2", "Waiting for the coin"); },
        .reopen = orderAgain(sequence),
        .openAnew = orderAnew(sequence),
    };
}

// From "My ads": a buying advert of 100 USDT, 50 to 500 CNY a trade, paid by bank transfer.
void typeAnAdvert(SweepJourney& j) {
    // Expects the "My ads" screen in front, since the button is looked up by its text there.
    j.tap("Post advert");
    auto form = j.frontSoon<EXPublishAdvertiseMarkVc>();
    ASSERT_TRUE(form) << j.screen();
    // The form starts with a reference price of "0" and no models. Typing waits until both have
    // loaded.
    ASSERT_TRUE(j.waitUntil([&] { return form->referencePrice != "0" && !form->modelsArr.empty(); })) << j.screen();
    // A buying advert, listed on the manager's first side.
    j.tap(*form->buyBtn);
    j.settle(0.5);
    otc::typeInto(j, *form, *form->amountField, "100");
    otc::typeInto(j, *form, *form->minLimitField, "50");
    otc::typeInto(j, *form, *form->maxLimitField, "500");
    // The payment methods sit in a collection further along the form, which is brought into view
    // before "Bank transfer" is tapped by its text.
    otc::bringIntoView(j, *form, *form->collectionView);
    j.tap("Bank transfer");
    j.settle(1.2);
}

MoneyRow publishAdvert() {
    return {
        .reach =
            [](SweepJourney& j) {
                // The account becomes a merchant before P2P opens, so the screens load with that
                // standing.
                otc::makeDemoAMerchant(j);
                ASSERT_TRUE(otc::openP2P(j));
                auto manager = otc::openMyAds(j);
                ASSERT_TRUE(manager);
                // The manager learns separately whether the account has a payment method, and
                // "Post advert" is tapped only after that has come in.
                ASSERT_TRUE(j.waitUntil([&] { return manager->hasPaymentType; })) << j.screen();
                typeAnAdvert(j);
            },
        .act =
            [](SweepJourney& j) {
                // Taps nothing when the form is no longer in front, for example because an earlier
                // attempt has already closed it.
                if (auto form = j.front<EXPublishAdvertiseMarkVc>()) j.tap(*form->pubulishBtn);
            },
        .refreshes = {"otc/v4/person_ads"},
        .showsOutcome =
            [](SweepJourney& j) {
                auto manager = j.frontSoon<EXOTCManagerVC>();
                ASSERT_TRUE(manager) << "the form ends as a published advert does:\n" << j.screen();
                // One advert at the exchange, not merely one on the screen: a retry that published
                // twice would count 2 here.
                EXPECT_EQ(j.exchange().otc().personAds(otc::demoUid(j), "buy", 1, true).count, 1);
                // Its list reloads once told; that reload may be one the exchange holds back.
                EXPECT_TRUE(j.waitUntil([&] { return manager->mainView()->tableViewRowDatas.size() == 1; }, 60))
                    << j.screen();
                EXPECT_TRUE(j.showsSoon("Listed")) << j.screen();
            },
        .reopen = backAndIn(typeAnAdvert),
        .openAnew =
            [](SweepJourney& j) {
                ASSERT_TRUE(p2pHome(j));
                ASSERT_TRUE(otc::openMyAds(j));
                typeAnAdvert(j);
            },
    };
}

MoneyRow closeAdvert() {
    return {
        .reach =
            [](SweepJourney& j) {
                otc::makeDemoAMerchant(j);
                // The advert is placed at the exchange without using the form, so this row does
                // not depend on publishing. It is a buying advert under the demo account's uid,
                // the same side that the outcome check counts.
                ExchangeSim::OtcDesk::Advert a;
                a.owner = otc::demoUid(j);
                a.side = "buy";
                a.coin = "USDT";
                a.payCoin = "CNY";
                a.price = "7.10";
                a.volume = "100";
                a.minTrade = "50";
                a.maxTrade = "500";
                a.payments = {kBank};
                // Added before "My ads" opens, so the list's first load already contains it.
                j.exchange().otc().add(a);
                ASSERT_TRUE(otc::openP2P(j));
                auto manager = otc::openMyAds(j);
                ASSERT_TRUE(manager);
                // Exactly one row, so that the "View" tapped next can only belong to this advert.
                ASSERT_TRUE(j.waitUntil([&] { return manager->mainView()->tableViewRowDatas.size() == 1; }))
                    << j.screen();
                j.tap("View");
                auto form = j.frontSoon<EXPublishAdvertiseMarkVc>();
                ASSERT_TRUE(form) << j.screen();
                ASSERT_TRUE(j.showsSoon("Close advert")) << j.screen();
            },
        .act = tapAndConfirm("Close advert", "Close this advert?"),
        .refreshes = {"otc/v4/wanted_detail"},
        .showsOutcome =
            [](SweepJourney& j) {
                auto manager = j.frontSoon<EXOTCManagerVC>();
                ASSERT_TRUE(manager) << "the form ends as a closed advert does:\n" << j.screen();
                // The exchange's count must be 0 as well as the list empty, as an empty list alone
                // could also mean that it had not loaded.
                EXPECT_EQ(j.exchange().otc().personAds(otc::demoUid(j), "buy", 1, true).count, 0);
                EXPECT_TRUE(j.waitUntil([&] { return manager->mainView()->tableViewRowDatas.empty(); })) << j.screen();
            },
        .reopen = backAndIn([](SweepJourney& j) {
            j.tap("View");
            ASSERT_TRUE(j.frontSoon<EXPublishAdvertiseMarkVc>()) << j.screen();
        }),
        // The advert's row, while the exchange still lists it.
        .openAnew =
            [](SweepJourney& j) {
                ASSERT_TRUE(p2pHome(j));
                auto manager = otc::openMyAds(j);
                ASSERT_TRUE(manager);
                // The list gets time to load before it is searched. If it then has no "View", the
                // advert may already be closed, and the step ends without a failure.
                j.settle(2);
                if (!j.shows("View")) return;
                j.tap("View");
                ASSERT_TRUE(j.frontSoon<EXPublishAdvertiseMarkVc>()) << j.screen();
            },
    };
}

// Each key names the API call its row sends. The builders run once, while this constant is
// initialised, so they may only put steps together; anything that needs the journey belongs inside
// a lambda. Buying and selling share one builder, and each call to the others makes its own
// sequence string where it has one.
const MoneyRowsOf kOtcRows{
    {"OTCAPIEndPoint.otcBuyOrderSave", placeOrder(false)},
    {"OTCAPIEndPoint.otcSellOrderSave", placeOrder(true)},
    {"OTCAPIEndPoint.orderPayed", markPaid()},
    {"OTCAPIEndPoint.otcConfirmOrder", release()},
    {"OTCAPIEndPoint.orderCancel", cancelOrder()},
    {"OTCAPIEndPoint.otcComplainOrder", appeal()},
    {"OTCAPIEndPoint.otcComplainCancel", cancelAppeal()},
    {"OTCAPIEndPoint.otcWantedSave", publishAdvert()},
    {"OTCAPIEndPoint.otcCloseWanted", closeAdvert()},
};

// Calls listed here have no steps; the text gives the reason why no row can send them.
const UnsentMoneyRowsOf kOtcUnsent{
    {"OTCAPIEndPoint.orderPaidCancel", "no screen offers to cancel an order once it is paid"},
};

}  // namespace

}  // namespace journey
