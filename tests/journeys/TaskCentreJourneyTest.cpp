#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/rewards/TaskCenter.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/RewardSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/rewards/EXMyRewardsViewController.hpp"
#include "tradehall/rewards/EXSignSuccessAlertView.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;

class TaskCentreJourney : public ContractJourney {
protected:
    std::shared_ptr<EXTaskCenterViewController> openTaskCentre() { return journey::openTaskCentre(*this); }
    std::shared_ptr<EXNoviceTaskCell> taskRow(std::int64_t id) const { return journey::taskRow(*this, id); }
    // The success alert whole, as a person sees it: the card at its height on
    // the screen, and the illustration, the title, the amount and the button
    // inside it, none cut by its corner.
    void expectWholeAlert(const EXSignSuccessAlertView& alert, const std::string& title, const std::string& amount) {
        const auto inside = [](const platform::CGRect& outer, const platform::CGRect& inner) {
            return inner.minX() >= outer.minX() - 0.5 && inner.maxX() <= outer.maxX() + 0.5 &&
                   inner.minY() >= outer.minY() - 0.5 && inner.maxY() <= outer.maxY() + 0.5;
        };
        // Its entrance ends first.
        waitUntil([&] { return std::abs(frameOnScreen(alert).height() - 314) < 1; }, 3);
        const auto card = frameOnScreen(alert);
        EXPECT_NEAR(card.height(), 314, 1) << screen();
        EXPECT_TRUE(inside(frameOnScreen(*rootNavigation()->view()), card)) << "the card runs off the screen";
        for (const platform::UIView* part : std::initializer_list<const platform::UIView*>{
                 alert.img.get(), alert.titleLabel.get(), alert.contentLabel.get(), alert.sureBtn.get()}) {
            const auto f = frameOnScreen(*part);
            EXPECT_GT(f.width() * f.height(), 0) << platform::viewTypeName(part);
            EXPECT_TRUE(inside(card, f)) << platform::viewTypeName(part) << " is cut by the card";
        }
        EXPECT_TRUE(alert.img->image()) << "no illustration";
        EXPECT_TRUE(shows(title)) << screen();
        EXPECT_TRUE(shows(amount)) << screen();
    }

    ExchangeSim::TaskCenter& tasks() { return exchange().taskCenter(); }
};

}  // namespace

// From the account page's link: the centre shows the strip two days in; a
// sign-in goes once, its alert comes and the strip and title move a day on.
TEST_F(TaskCentreJourney, SigningInTodayShowsTheAlertAndAdvancesTheStrip) {
    auto centre = openTaskCentre();
    ASSERT_TRUE(centre) << screen();
    const auto& panel = centre->mainView()->pagingHeader()->signMainview;
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(shows("Signed in 2 days in a row")) << screen();
    EXPECT_TRUE(shows("A day runs from midnight to midnight", true)) << screen();
    EXPECT_NEAR(centre->mainView()->pagingHeader()->frame().size.height, 190 + EXTaskSIgnMainView::panelHeight() + 40,
                1);
    look();
    docsPicture("tradehall-task-centre.png");
    tap("Sign in");
    ASSERT_TRUE(showsSoon("0.3")) << screen();
    auto alert = onScreen<EXSignSuccessAlertView>();
    ASSERT_TRUE(alert) << screen();
    EXPECT_EQ(alert->titleLabel->text(), "Signed in");
    EXPECT_EQ(alert->contentLabel->text(), "0.3 USDT");
    expectWholeAlert(*alert, "Signed in", "0.3 USDT");
    look();
    tap("OK");
    settle(1);
    EXPECT_FALSE(onScreen<EXSignSuccessAlertView>()) << screen();
    EXPECT_TRUE(showsSoon("Signed in 3 days in a row")) << screen();
    EXPECT_TRUE(shows("Signed in today")) << screen();
    EXPECT_FALSE(panel->signBtn->isEnabled());
    ASSERT_TRUE(panel->signList->signListModel);
    EXPECT_TRUE((*panel->signList->signListModel)[2].hasSigned);
    EXPECT_FALSE((*panel->signList->signListModel)[3].hasSigned);
    // A second tap on the held button sends nothing more.
    tap(*panel->signBtn);
    settle(1);
    EXPECT_EQ(received("/do_daily_sign_in").size(), 1u);
    EXPECT_TRUE(tasks().signState(kTaskDemo).signedToday);
}

// A finished task's "Collect" sends its id once; the collect alert shows the
// amount, and the reloaded list shows the task collected.
TEST_F(TaskCentreJourney, CollectingAFinishedTaskPaysItOnce) {
    auto centre = openTaskCentre();
    ASSERT_TRUE(centre) << screen();
    auto row = toCollectableTask(*this);
    ASSERT_TRUE(row) << screen();
    EXPECT_EQ(row->btn1->titleForState(platform::UIControlStateNormal).value_or(""), "Collect");
    EXPECT_TRUE(row->contentLabel->isHidden());
    look();
    tap(*row->btn1);
    std::shared_ptr<EXSignSuccessAlertView> alert;
    ASSERT_TRUE(waitUntil([&] { return (alert = onScreen<EXSignSuccessAlertView>()) != nullptr; })) << screen();
    EXPECT_EQ(alert->titleLabel->text(), "Reward collected");
    EXPECT_EQ(alert->contentLabel->text(), "0.5 USDT");
    expectWholeAlert(*alert, "Reward collected", "0.5 USDT");
    tap("OK");
    settle(1);
    const auto sent = received("/receive_reward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentParam(sent[0], "taskId"), "11");
    ASSERT_TRUE(waitUntil([&] {
        auto now = taskRow(11);
        return now && now->btn1->titleForState(platform::UIControlStateNormal).value_or("") == "Collected";
    })) << screen();
    EXPECT_FALSE(taskRow(11)->btn1->isEnabled());
}

// My rewards from the centre: the withdrawal is asked first; after the
// confirmation the rewards wait pending, then reach the spot balance and the
// withdrawal records.
TEST_F(TaskCentreJourney, WithdrawnRewardsWaitPendingThenReachSpotAndTheRecords) {
    auto centre = openTaskCentre();
    ASSERT_TRUE(centre) << screen();
    auto& ledger = exchange().ledger();
    const auto spotId = ledger.account(kTaskDemo, ExchangeSim::AccountKind::spot, "USDT");
    const auto spotBefore = ledger.balance(spotId).available;
    auto rewards = openMyRewards(*this);
    ASSERT_TRUE(rewards) << screen();
    const auto& header = rewards->mainView()->pagingHeader();
    ASSERT_TRUE(header->withdrawBtn->isEnabled()) << screen();
    EXPECT_TRUE(shows("2.3 USDT")) << screen();
    EXPECT_FALSE(header->desLabel->isHidden());
    EXPECT_DOUBLE_EQ(header->frame().size.height, 135);
    look();
    // Cancelled, nothing goes.
    tap(*header->withdrawBtn);
    ASSERT_TRUE(showsSoon("Withdraw all your rewards to your spot account?")) << screen();
    tap("Cancel");
    settle(1.5);
    EXPECT_TRUE(received("/do_withdraw_reward").empty());
    tap(*header->withdrawBtn);
    ASSERT_TRUE(showsSoon("Withdraw all your rewards to your spot account?")) << screen();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !header->withdrawBtn->isEnabled() && header->amountLabel->text() == "0 USDT"; }))
        << screen();
    EXPECT_EQ(received("/do_withdraw_reward").size(), 1u);
    EXPECT_DOUBLE_EQ(header->frame().size.height, 109);
    // Pending: out of the rewards, not yet in spot.
    EXPECT_EQ(tasks().summary(kTaskDemo).pending.toString(), "2.3");
    EXPECT_EQ(ledger.balance(spotId).available.toString(), spotBefore.toString());
    tasks().settlePending();
    EXPECT_EQ(ledger.balance(spotId).available.toString(), spotBefore.add(Keelbase::Decimal::parse("2.3")).toString());
    // A pull-down reloads the records: the withdrawal is the newest.
    tap("Withdrawals");
    settle(1);
    refresh::header(*rewards->mainView()->pagingView()->mainTableView())->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] {
        const auto& data = rewards->rewardCenterVm->userRewardWithdrawalData;
        return data && data->list && data->list->size() == 3;
    })) << screen();
    settle(1);
    EXPECT_EQ(rewards->rewardCenterVm->userRewardWithdrawalData->list->front().amount, "2.3");
    look();
}

// A collected novice task tells when it was collected, in the person's
// time: today's date and the moment, a blank between them as the picture
// draws them (the widest gap of ink in the line is the blank's), not the end
// of the exchange's day.
TEST_F(TaskCentreJourney, ACollectedTaskShowsTheMomentItWasCollected) {
    auto centre = openTaskCentre();
    ASSERT_TRUE(centre) << screen();
    tap("Novice tasks");
    settle(1);
    std::shared_ptr<EXNoviceTaskCell> row;
    ASSERT_TRUE(waitUntil([&] { return (row = taskRow(1)) != nullptr; })) << screen();
    drag({187, 350}, {187, 60});
    settle(1);
    look();
    EXPECT_EQ(row->timeLabel->text(), "Collected on");
    const auto held = tasks().tasks(kTaskDemo, std::nullopt);
    const auto task = std::find_if(held.begin(), held.end(), [](const auto& t) { return t.id == 1; });
    ASSERT_NE(task, held.end());
    const double collectedAt = std::stod(task->remindTime) / 1000;
    EXPECT_LT(std::abs(collectedAt - platform::RunLoop::wallTime()), 3600) << "not the moment it was collected";
    platform::CurrentDateFormatter moment{"yyyy-MM-dd HH:mm:ss"}, day{"yyyy-MM-dd"};
    EXPECT_EQ(row->timeValueLabel->text(), moment.string(collectedAt)) << screen();
    EXPECT_EQ(row->timeValueLabel->text().substr(0, 10), day.string(platform::RunLoop::wallTime()));

    const auto shot = picture(2);
    const auto frame = frameOnScreen(*row->timeValueLabel);
    const auto inked = [&](int x) {
        for (int y = static_cast<int>(frame.minY() * 2); y < static_cast<int>(frame.maxY() * 2); ++y) {
            const auto argb = shot.at(x, y);
            if (((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff) < 3 * 128) return true;
        }
        return false;
    };
    std::vector<int> gaps;
    int first = -1, last = -1, run = 0;
    for (int x = static_cast<int>(frame.minX() * 2); x < static_cast<int>(frame.maxX() * 2); ++x) {
        if (!inked(x)) {
            ++run;
            continue;
        }
        if (first >= 0 && run > 0) gaps.push_back(run);
        if (first < 0) first = x;
        last = x;
        run = 0;
    }
    ASSERT_GT(last, first) << "the time draws no ink";
    ASSERT_FALSE(gaps.empty());
    std::sort(gaps.begin(), gaps.end());
    // The blank is the widest gap, and plainly wider than those inside the date and the time.
    EXPECT_GE(2 * gaps.back(), 3 * gaps[gaps.size() - 2]) << "the date runs into its time";
}

}  // namespace journey
