// Held money actions as the screens on them show them: a second screen left
// when the first closes, a screen freed across a restart, a tab that comes
// into view while its form's order is held.

#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"

namespace journey {

namespace {

using Keelbase::ApiTable;

constexpr int kAlways = 100000;
// Seconds after which a slow exchange carries a request out: past the
// program's timeout of 60, as exchanges under load were seen to.
constexpr double kSlowExchange = 90;

// The path of the money row "set.name".
std::string pathOf(const std::string& row) {
    const auto dot = row.find('.');
    return ApiTable::normalisedPath(ApiTable::moneyRow(row.substr(0, dot), row.substr(dot + 1)).path);
}

bool held() {
    return !Keelbase::MoneyHolds::current().unknown().empty();
}

class MoneyHoldScreens : public Journey {
protected:
    const MoneyRow& row(const char* key) { return moneyRows().at(key); }

    void toastGone() { waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 15); }

    bool saidHeld() const {
        return messagesSeen.contains(std::string(kOutcomeUnknownText)) ||
               messagesSeen.contains(std::string(kOutcomeNotYetKnownText));
    }

    void expectNoStrays() {
        for (const auto& stray : Keelbase::MoneyGate::current().strays()) ADD_FAILURE() << "stray: " << stray;
    }

    // The row's action held by a slow exchange past the program's timeout,
    // the program closed and started again, and the run after saying the
    // hold it found; `sent` is the row's path.
    void holdAcrossASlowRestart(const MoneyRow& money, const std::string& sent) {
        money.reach(*this);
        ASSERT_FALSE(HasFatalFailure());
        exchange().script({.path = sent, .slow = kSlowExchange});
        mark();
        money.act(*this);
        ASSERT_TRUE(waitUntil([&] { return exchange().server().heldCount() > 0; }, 30)) << screen();
        watchMessages();
        restartProgram();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(std::string(kOutcomeStillUnknownText)); }, 10))
            << "the hold found again was not said:\n"
            << screen();
    }
};

// An appeal sent from its form over the order, its reply lost: both screens
// are on the order's hold and refresh it. The form is closed while that
// refresh is out, and the order's own refresh then fails: the order left
// open says so and tries again, and once the exchange answers, the appeal it
// carried out frees the hold there. The appeal reaches the exchange once.
TEST_F(MoneyHoldScreens, TheScreenLeftOnAHoldRetriesItsFailedRefresh) {
    const MoneyRow& appeal = row("OTCAPIEndPoint.otcComplainOrder");
    appeal.reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::string sent = pathOf("OTCAPIEndPoint.otcComplainOrder");
    // Each refresh of the order is out a while, then refused.
    exchange().script(
        {.path = "v4/otc/order_detail", .count = kAlways, .code = "500", .msg = "System busy", .delay = 20});
    exchange().script({.path = sent, .dropReply = true});
    mark();
    watchMessages();
    appeal.act(*this);
    ASSERT_TRUE(waitUntil([&] { return !received(sent).empty(); }, 30)) << screen();
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText, 90, true)) << "the lost reply was silent:\n" << screen();
    ASSERT_TRUE(held());
    // The form closed as a person closes it, its refresh still out.
    back();
    ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXOTCOrderDetailVC>() != nullptr; }, 5)) << screen();
    watchMessages();
    const std::size_t tried = received("v4/otc/order_detail").size();
    // The order's refresh fails; the order says so again and refreshes anew.
    EXPECT_TRUE(waitUntil([&] { return saidHeld(); }, 40)) << "the failed refresh was silent:\n" << screen();
    EXPECT_TRUE(held()) << "freed by a refusal";
    exchange().resetFaults();
    EXPECT_TRUE(waitUntil([] { return !held(); }, 2 * Keelbase::MoneyAction::kLongestRetry + 25))
        << "no refresh came after the order's failed (" << received("v4/otc/order_detail").size() - tried
        << " loads of the order since):\n"
        << screen();
    settle(2);
    auto detail = front<Tradehall::EXOTCOrderDetailVC>();
    ASSERT_TRUE(detail) << screen();
    EXPECT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "5"; })) << screen();
    EXPECT_TRUE(showsSoon("Under appeal")) << screen();
    EXPECT_EQ(received(sent).size(), 1u) << "the appeal was sent again";
    expectNoStrays();
}

// An advert's close that a slow exchange holds past the program's timeout
// and carries out after a restart: the run after says the hold, the form
// opened anew on the advert is freed by its record and says, as every other
// hold freed where no screen sent it does, that the exchange carried it out.
TEST_F(MoneyHoldScreens, AnAdvertClosedAcrossASlowRestartIsToldCarriedOut) {
    const MoneyRow& close = row("OTCAPIEndPoint.otcCloseWanted");
    const std::string sent = pathOf("OTCAPIEndPoint.otcCloseWanted");
    holdAcrossASlowRestart(close, sent);
    ASSERT_FALSE(HasFatalFailure());
    toastGone();
    rootAndIn(close.openAnew)(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received(sent).empty(); }, kSlowExchange)) << "never carried out";
    EXPECT_TRUE(waitUntil([] { return !held(); }, 2 * Keelbase::MoneyAction::kLongestRetry))
        << "its record, closed, did not free it:\n"
        << screen();
    settle(2);
    EXPECT_TRUE(messagesSeen.contains(std::string(kOutcomeCarriedOutText))) << "freed with no word:\n" << screen();
    close.showsOutcome(*this);
    EXPECT_EQ(received(sent).size(), 1u) << "closed more than once";
    expectNoStrays();
}

// A tab whose order form a person never closes, and the way to it from the tab bar.
struct OrderTab {
    const char* name;
    const char* row;
    void (*open)(Journey& j);
};

const OrderTab kOrderTabs[] = {
    {"TheSpotTradeTab", "AppAPIEndPoint.createOrder",
     [](Journey& j) {
         j.tap("Trade");
         EXPECT_TRUE(j.showsSoon("Buy BTC")) << j.screen();
     }},
    {"TheFuturesTab", "EXContractApiEndPoint.creatOrder", [](Journey& j) { contract::openContractsTab(j); }},
};

class AnOrderTabOnItsHold : public MoneyHoldScreens, public ::testing::WithParamInterface<OrderTab> {};

// The tab's order held by a slow exchange across a restart: as the tab
// comes into view in the run after, it says that the outcome is not known,
// before any touch of its button; the order reaches the exchange once and
// shows once placed.
TEST_P(AnOrderTabOnItsHold, SaysItAsItShowsAfterARestart) {
    const MoneyRow& order = row(GetParam().row);
    const std::string sent = pathOf(GetParam().row);
    holdAcrossASlowRestart(order, sent);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(held()) << screen();
    toastGone();
    watchMessages();
    const auto touches = taps();
    GetParam().open(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return saidHeld(); }, 3)) << "the tab said nothing of its held order:\n" << screen();
    EXPECT_EQ(taps(), touches + 1) << "more than the tab was touched";
    EXPECT_TRUE(received(sent).empty()) << "carried out before its time, or sent again";
    ASSERT_TRUE(waitUntil([&] { return !received(sent).empty(); }, kSlowExchange)) << "never carried out";
    EXPECT_TRUE(waitUntil([] { return !held(); }, 2 * Keelbase::MoneyAction::kLongestRetry)) << screen();
    order.showsOutcome(*this);
    EXPECT_EQ(received(sent).size(), 1u) << "the order was placed more than once";
    expectNoStrays();
}

INSTANTIATE_TEST_SUITE_P(MoneyActions, AnOrderTabOnItsHold, ::testing::ValuesIn(kOrderTabs),
                         [](const ::testing::TestParamInfo<OrderTab>& info) { return info.param.name; });

}  // namespace

}  // namespace journey
