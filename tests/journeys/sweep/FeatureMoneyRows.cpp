// Red packets, card purchase, grid bots, staking and the task centre, as the
// sweep of money actions takes them.

#include <gtest/gtest.h>

#include "exchange-sim/cardbuy/CardBuy.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/staking/Staking.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tests/journeys/steps/CardBuySteps.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tests/journeys/steps/QuantSteps.hpp"
#include "tests/journeys/steps/RedPacketSteps.hpp"
#include "tests/journeys/steps/RewardSteps.hpp"
#include "tests/journeys/steps/StakingSteps.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/rewards/EXMyRewardsViewController.hpp"
#include "tradehall/rewards/EXTaskListView.hpp"
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"

namespace journey {

namespace {

std::shared_ptr<platform::UITextField> fieldShowing(SweepJourney& j, const std::string& placeholder) {
    return j.onScreen<platform::UITextField>(
        [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
}

// A person waits for a message over the screen to go before touching it;
// a loading cover still fading in takes the touch though it is not yet seen.
void tapWhenClear(SweepJourney& j, const std::string& text) {
    const auto none = [&] { return !j.onScreen<progresshud::ProgressHUD>(); };
    bool clear = j.waitUntil(none, 15);
    j.settle(0.5);
    clear = clear && j.waitUntil(none, 15);
    EXPECT_TRUE(clear) << "a message stays over " << text << ":\n" << j.screen();
    j.tap(text);
}

// A balance as the form writes it: four decimals.
std::string fourDecimals(const Keelbase::Decimal& value) {
    auto text = value.toString();
    auto dot = text.find('.');
    if (dot == std::string::npos) {
        text += '.';
        dot = text.size() - 1;
    }
    while (text.size() - dot - 1 < 4) text += '0';
    return text.substr(0, dot + 5);
}

// From the tab bar, logged in: the contracts tab's account page, its `link`
// followed, and the screen it opens in front.
template <typename Screen>
std::shared_ptr<Screen> fromTheAccountPage(SweepJourney& j, const std::string& link) {
    contract::openContractsTabAgain(j);
    if (!followAccountPageLink(j, link)) return nullptr;
    auto screen = j.frontSoon<Screen>();
    EXPECT_TRUE(screen) << j.screen();
    return screen;
}

// From the tab bar, logged in: the trading hub's grid tab, its investment
// typed when `investment` is given and the field is empty.
void openTheGridTab(SweepJourney& j, const char* investment) {
    j.tap("Trade");
    ASSERT_TRUE(j.showsSoon("Grid")) << j.screen();
    j.tap("Grid");
    ASSERT_TRUE(j.showsSoon("AI grid")) << j.screen();
    j.settle(1);
    if (auto field = fieldShowing(j, "Investment"); investment && field && field->text().empty())
        j.fill("Investment", investment);
}

// --- Red packets ---

// The packet sent from the form in view as far as it goes: prepared and
// confirmed (the packet created), then, `paying`, its codes typed and
// confirmed. A step the screen does not offer (the button held) ends it.
void sendRedPacket(SweepJourney& j, bool paying) {
    if (paying && redPacketCodesShown(j)) {
        j.tap("Confirm");
        return;
    }
    j.tap("Prepare red packet");
    if (!j.showsSoon("Payment", 2)) return;
    j.tap("Confirm");
    if (!paying) return;
    typeRedPacketCode(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    j.tap("Confirm");
}

MoneyRow redPacketRow(bool paying, bool olderPayment) {
    return {
        .reach =
            [paying, olderPayment](SweepJourney& j) {
                j.exchange().redPackets().setOlderPayment(olderPayment);
                openRedPacketForm(j);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                typeRedPacket(j, "10", "3");
                if (paying) toRedPacketCodes(j);
            },
        .act = [paying](SweepJourney& j) { sendRedPacket(j, paying); },
        .refreshes = {"red_packet/index"},
        .showsOutcome =
            [](SweepJourney& j) {
                // Paid or only created, the balance is what the exchange holds.
                const auto line = " " + fourDecimals(packetSenderUsdt(j)) + " USDT";
                EXPECT_TRUE(j.showsSoon(line, 5, true)) << line << "\n" << j.screen();
            },
        .keptTyping =
            [](SweepJourney& j) {
                const auto amount = fieldShowing(j, "Enter an amount");
                const auto count = fieldShowing(j, "Enter the number of packets");
                ASSERT_TRUE(amount && count) << j.screen();
                EXPECT_EQ(amount->text(), "10");
                EXPECT_EQ(count->text(), "3");
            },
        .again = [paying](SweepJourney& j) { sendRedPacket(j, paying); },
        // A new form from the envelope: the packets are the account's, held whichever form sent one.
        // The coins do not come while the refreshes fail; the new form's button says so.
        .reopen = backAndIn([](SweepJourney& j) {
            tapRedPacketEnvelope(j, false);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            typeRedPacket(j, "10", "3");
        }),
        // The form of the other kind of packet, beside it all along: the packets are the account's.
        .second =
            [](SweepJourney& j) {
                j.tap("Identical packets");
                j.settle(1);
                typeRedPacket(j, "10", "3");
            },
        .openAnew =
            [](SweepJourney& j) {
                j.tap("Home");
                j.settle(1);
                tapRedPacketEnvelope(j, false);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                typeRedPacket(j, "10", "3");
            },
    };
}

// --- Staking ---

MoneyRow stakingApplication() {
    return {
        .reach =
            [](SweepJourney& j) {
                ASSERT_TRUE(openStakingHome(j)) << j.screen();
                ASSERT_TRUE(openStakingProject(j, "USDT 30-day lock")) << j.screen();
                readyStakingApplication(j, "100");
            },
        .act =
            [](SweepJourney& j) {
                // A detail opened again while its loads fail has no footer yet.
                auto detail = j.front<Tradehall::EXPosProtocolDetailVC>();
                if (detail && detail->detailView->footer()) tapStakingApply(j);
            },
        .refreshes = {"increment/project_info"},
        .showsOutcome =
            [](SweepJourney& j) {
                // The detail's own figure is the exchange's: the lock went in.
                const auto held = j.exchange().staking().holding(kStakingDemo, 101).amount;
                auto detail = j.front<Tradehall::EXPosProtocolDetailVC>();
                ASSERT_TRUE(detail) << j.screen();
                EXPECT_TRUE(j.waitUntil([&] { return detail->enity.totalAmount == std::stod(held.toString()); }, 5))
                    << held.toString() << "\n"
                    << j.screen();
            },
        .keptTyping =
            [](SweepJourney& j) {
                auto detail = j.front<Tradehall::EXPosProtocolDetailVC>();
                ASSERT_TRUE(detail) << j.screen();
                EXPECT_EQ(detail->applyState->amount, "100");
            },
        .again = agreeAndApply,
        // The project's figures do not come while the refreshes fail; the detail opens held.
        .reopen = backAndIn([](SweepJourney& j) {
            j.tap("USDT 30-day lock");
            ASSERT_TRUE(j.frontSoon<Tradehall::EXPosProtocolDetailVC>()) << j.screen();
        }),
        .openAnew =
            [](SweepJourney& j) {
                ASSERT_TRUE(fromTheAccountPage<Tradehall::EXPosHomeVC>(j, "Staking"));
                ASSERT_TRUE(j.showsSoon("USDT 30-day lock")) << j.screen();
                j.tap("USDT 30-day lock");
                ASSERT_TRUE(j.frontSoon<Tradehall::EXPosProtocolDetailVC>()) << j.screen();
            },
    };
}

// --- Grid bots ---

MoneyRow gridBotStart() {
    return {
        .reach =
            [](SweepJourney& j) {
                ASSERT_TRUE(openGridTab(j)) << j.screen();
                j.fill("Investment", "500");
            },
        .act = [](SweepJourney& j) { tapWhenClear(j, "Start the bot"); },
        // The running list is asked for every 3 s anyway; the balances are the refresh's own.
        .refreshes = {"finance/v5/account_balance"},
        .showsOutcome =
            [](SweepJourney& j) {
                EXPECT_TRUE(j.showsSoon("Running(1)", 5)) << "the bot the exchange started:\n" << j.screen();
            },
        .keptTyping =
            [](SweepJourney& j) {
                const auto field = fieldShowing(j, "Investment");
                ASSERT_TRUE(field) << j.screen();
                EXPECT_EQ(field->text(), "500");
            },
        .again = [](SweepJourney& j) { tapWhenClear(j, "Start the bot"); },
        .stays = "the grid page is the trade tab's, which a person never closes",
        .openAnew = [](SweepJourney& j) { openTheGridTab(j, "500"); },
    };
}

// The stop's confirmation when it is up, else the row's stop button while
// the bot is still listed.
void stopFirstBot(SweepJourney& j) {
    if (!j.shows("Confirm")) {
        if (!j.onScreen<Tradehall::EXQuantOrderListCell>()) return;
        tapFirstBotStop(j);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (!j.showsSoon("Confirm", 2)) return;
    }
    j.tap("Confirm");
}

MoneyRow gridBotStop() {
    return {
        .reach =
            [](SweepJourney& j) {
                ASSERT_TRUE(openGridTab(j)) << j.screen();
                startAiBot(j, "500");
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                tapFirstBotStop(j);
                ASSERT_TRUE(j.showsSoon("Confirm")) << j.screen();
            },
        .act = stopFirstBot,
        // The running list is asked for every 3 s anyway; the balances are the refresh's own.
        .refreshes = {"finance/v5/account_balance"},
        .showsOutcome =
            [](SweepJourney& j) {
                EXPECT_TRUE(j.showsSoon("Running(0)", 5)) << "the exchange stopped it:\n" << j.screen();
            },
        .stays = "the grid page is the trade tab's, which a person never closes",
        .openAnew = [](SweepJourney& j) { openTheGridTab(j, nullptr); },
    };
}

// --- Task centre ---

MoneyRow taskRewardCollection() {
    return {
        .reach =
            [](SweepJourney& j) {
                ASSERT_TRUE(openTaskCentre(j)) << j.screen();
                ASSERT_TRUE(toCollectableTask(j)) << j.screen();
            },
        .act =
            [](SweepJourney& j) {
                if (auto row = taskRow(j, 11)) j.tap(*row->btn1);
            },
        .refreshes = {"/user_task_info_list"},
        .showsOutcome =
            [](SweepJourney& j) {
                // A centre opened anew shows its first tab: the person goes to the task.
                if (!taskRow(j, 11)) toCollectableTask(j);
                // Collected at the exchange: the row says so and offers it no more.
                EXPECT_TRUE(j.waitUntil(
                    [&] {
                        auto row = taskRow(j, 11);
                        return row &&
                               row->btn1->titleForState(platform::UIControlStateNormal).value_or("") == "Collected";
                    },
                    5))
                    << j.screen();
            },
        // Its tasks do not come while the refreshes fail; the centre opens held.
        .reopen = backAndIn([](SweepJourney& j) {
            j.tapOnPage("Task centre");
            ASSERT_TRUE(j.frontSoon<Tradehall::EXTaskCenterViewController>()) << j.screen();
        }),
        // The centre, and the task's row once its tasks have come (the
        // exchange may still hold the collection, the row still offering it).
        .openAnew =
            [](SweepJourney& j) {
                auto centre = fromTheAccountPage<Tradehall::EXTaskCenterViewController>(j, "Task centre");
                ASSERT_TRUE(centre);
                if (j.waitUntil([&] { return centre->vm->taskHome && centre->vm->allTasklist; }, 3))
                    toCollectableTask(j);
            },
    };
}

MoneyRow rewardWithdrawal() {
    return {
        .reach =
            [](SweepJourney& j) {
                ASSERT_TRUE(openTaskCentre(j)) << j.screen();
                ASSERT_TRUE(openMyRewards(j)) << j.screen();
            },
        .act =
            [](SweepJourney& j) {
                auto rewards = j.front<Tradehall::EXMyRewardsViewController>();
                if (!rewards) return;
                // A person touches it whatever it looks like; held, it says so.
                j.tap(*rewards->mainView()->pagingHeader()->withdrawBtn);
                if (j.showsSoon("Withdraw all your rewards to your spot account?", 2)) j.tap("Confirm");
            },
        .refreshes = {"/do_withdraw_reward_info", "/user_reward_un_withdraw"},
        .showsOutcome =
            [](SweepJourney& j) {
                // Withdrawn at the exchange: nothing is left to withdraw.
                auto rewards = j.front<Tradehall::EXMyRewardsViewController>();
                ASSERT_TRUE(rewards) << j.screen();
                const auto& header = rewards->mainView()->pagingHeader();
                EXPECT_TRUE(j.waitUntil([&] { return header->amountLabel->text() == "0 USDT"; }, 5)) << j.screen();
                EXPECT_FALSE(header->withdrawBtn->isEnabled());
            },
        // Its withdraw button is taken while held, so that a tap says so.
        .reopen = backAndIn([](SweepJourney& j) {
            j.tap("My rewards");
            ASSERT_TRUE(j.frontSoon<Tradehall::EXMyRewardsViewController>()) << j.screen();
        }),
        .openAnew =
            [](SweepJourney& j) {
                ASSERT_TRUE(fromTheAccountPage<Tradehall::EXTaskCenterViewController>(j, "Task centre"));
                j.settle(1);
                j.tap("My rewards");
                ASSERT_TRUE(j.frontSoon<Tradehall::EXMyRewardsViewController>()) << j.screen();
            },
    };
}

// --- Card purchase ---

// The first quote's buy button, as the list shows it now.
void buyFirstQuote(SweepJourney& j) {
    auto card = j.onScreen<Tradehall::EXPayItemCell>();
    if (card) tapWhenClear(j, "Buy");
}

MoneyRow cardPurchase() {
    return {
        .reach =
            [](SweepJourney& j) {
                auto quick = openQuickBuy(j);
                ASSERT_TRUE(quick) << j.screen();
                ASSERT_TRUE(toPaymentChannels(j, *quick, "50")) << j.screen();
            },
        .act = buyFirstQuote,
        .refreshes = {"/get_paycard_num", "order/otc/credit_card"},
        .showsOutcome =
            [](SweepJourney& j) {
                // The exchange took the payment; the list offers fresh quotes, not the spent one.
                ASSERT_EQ(j.exchange().cardBuy().history(kTaskDemo, 1, 20).size(), 1u);
                const auto spent = j.exchange().cardBuy().history(kTaskDemo, 1, 20).front().quoteId;
                auto list = j.front<Tradehall::EXPayListViewController>();
                ASSERT_TRUE(list && list->vm->payListData && list->vm->payListData->paycard_list) << j.screen();
                for (const auto& quote : *list->vm->payListData->paycard_list) EXPECT_NE(quote.quote_id, spent);
                EXPECT_TRUE(j.shows("Bankly")) << j.screen();
            },
        .again = buyFirstQuote,
        .stays = "the channels open only once their quotes load, and that load is the refresh that ends the hold",
        // So the quotes answer first.
        .openAnew =
            [](SweepJourney& j) {
                j.exchange().resetFaults();
                auto quick = fromTheAccountPage<Tradehall::EXQuickBuyCoinViewController>(j, "Buy with card");
                ASSERT_TRUE(quick);
                ASSERT_TRUE(j.waitUntil([&] { return quick->vm->rateModel.has_value(); })) << j.screen();
                j.settle(1);
                ASSERT_TRUE(toPaymentChannels(j, *quick, "50")) << j.screen();
            },
    };
}

const MoneyRowsOf kFeatureRows{
    {"AppAPIEndPoint.pay_submit", cardPurchase()},
    {"EXTaskCenterApiEndpoint.collectTaskRewards", taskRewardCollection()},
    {"EXTaskCenterApiEndpoint.doWithdraw", rewardWithdrawal()},
    {"AppAPIEndPoint.quantSaveStrategy", gridBotStart()},
    {"AppAPIEndPoint.quantStopStrategy", gridBotStop()},
    {"AppAPIEndPoint.freeStaking_incrementapply", stakingApplication()},
    {"RedPacketAPIEndPoint.createRedpacket", redPacketRow(false, false)},
    {"RedPacketAPIEndPoint.newVersionToPay", redPacketRow(true, false)},
    {"RedPacketAPIEndPoint.toPayUrl", redPacketRow(true, true)},
};

}  // namespace

}  // namespace journey
