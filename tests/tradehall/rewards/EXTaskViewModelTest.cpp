// The task centre's model without drawing, against the local exchange as the
// demo account: each request keeps what the exchange holds and announces its
// case, only the newest reply of a case lands, a failure is announced apart,
// and collecting and withdrawing move the rewards once.
#include "tradehall/rewards/EXTaskViewModel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange-sim/rewards/TaskCenter.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

using namespace Tradehall;

namespace {

// Both subjects are recorded from the moment the model exists, so a test clears the list it
// watches right before the step it measures; an event left from an earlier step would otherwise
// end its wait too soon.
class TaskModel : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        TransferOnline::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The drop messages the model shows lie over the top screen.
        window->setRootViewController(platform::UIViewController::create());
        vm = EXTaskViewModel::create();
        // The whole endpoint is kept here because tests also read its success flag; for a failure
        // the name is enough.
        vm->wsEventSubject.subscribe([this](const EXTaskCenterApiEndpoint& c) { announced.push_back(c); })
            .disposed(bag);
        vm->failedSubject.subscribe([this](const EXTaskCenterApiEndpoint& c) { failed.push_back(c.name); })
            .disposed(bag);
    }
    ExchangeSim::TaskCenter& tasks() { return exchange.taskCenter(); }
    std::uint64_t sent(const std::string& path) { return api->requestCount(path); }
    // Lets every reply in flight land.
    void answered() { platform::RunLoop::runUntilQuiet(0.5); }
    // A drop message with `text` comes over the screen.
    bool showsMessage(const std::string& text) {
        // Looks again on each pass after moving the run loop on by 0.1, since the message comes up
        // some time after the reply. The window's view tree is walked with an explicit stack, and
        // a label counts when its entire text equals the wanted one.
        return waitFor([&] {
            platform::RunLoop::advance(0.1);
            std::vector<std::shared_ptr<platform::UIView>> pending = window->subviews();
            while (!pending.empty()) {
                auto view = pending.back();
                pending.pop_back();
                if (auto label = std::dynamic_pointer_cast<platform::UILabel>(view); label && label->text() == text)
                    return true;
                for (const auto& child : view->subviews()) pending.push_back(child);
            }
            return false;
        });
    }
    std::vector<std::string> announcedNames() const {
        std::vector<std::string> names;
        for (const auto& c : announced) names.push_back(c.name);
        return names;
    }
    static std::vector<std::int64_t> ids(const EXTaskViewModel::TaskList& list) {
        // An absent list and an empty one both give an empty result, and null items are skipped.
        // The order is kept, so comparing with heldIds checks the order as well as the content.
        std::vector<std::int64_t> out;
        if (list)
            for (const auto& item : *list)
                if (item) out.push_back(item->id);
        return out;
    }
    // With no type given, the exchange is asked for the tasks of all types; the cases below use 1
    // for novice and 0 for daily.
    std::vector<std::int64_t> heldIds(std::optional<int> type) {
        std::vector<std::int64_t> out;
        for (const auto& task : tasks().tasks(demo, type)) out.push_back(task.id);
        return out;
    }
    // The first daily task, made ready to collect.
    std::int64_t finishedTask() {
        const auto daily = tasks().tasks(demo, 0);
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // The 0 on the next line then keeps front() off an empty list.
        EXPECT_FALSE(daily.empty());
        const auto id = daily.empty() ? 0 : daily.front().id;
        tasks().setTaskStatus(demo, id, ExchangeSim::TaskCenter::kFinished);
        return id;
    }

    rx::DisposeBag bag;
    std::shared_ptr<EXTaskViewModel> vm;
    std::vector<EXTaskCenterApiEndpoint> announced;
    std::vector<std::string> failed;
};

}  // namespace

// The cases run in order on one model, and the last leans on the second: the refused request must
// leave the daily list that the second case loaded.
TEST_F(TaskModel, EachRequestKeepsWhatTheExchangeHoldsAndAnnouncesItsCase) {
    struct Case {
        const char* what;
        std::function<void()> act;
        // Null marks a request that is refused, for which nothing may be announced.
        const char* name;  // the case announced
        std::function<void()> kept;
    };
    const Case cases[] = {
        {"the novice tasks", [&] { vm->requestTaskList(TaskType::novice); }, "taskList",
         [&] { EXPECT_EQ(ids(vm->noviceTasklist), heldIds(1)); }},
        {"the daily tasks", [&] { vm->requestTaskList(TaskType::daily); }, "taskList",
         [&] {
             EXPECT_EQ(ids(vm->dailyTasklist), heldIds(0));
             // Comparing addresses proves that taskList gives out the stored member itself, so a
             // caller sees later replies through it.
             EXPECT_EQ(&vm->taskList(TaskType::daily), &vm->dailyTasklist);
         }},
        {"every task", [&] { vm->requestTaskList(TaskType::all); }, "taskList",
         [&] { EXPECT_EQ(ids(vm->allTasklist), heldIds(std::nullopt)); }},
        {"the reward account's figures", [&] { vm->requestWithdrawInfo(); }, "withdrawInfo",
         [&] {
             // A failed ASSERT inside a lambda leaves the lambda alone, which is enough to keep
             // the next line from reading an absent value.
             ASSERT_TRUE(vm->withdrawalInfo);
             EXPECT_EQ(Keelbase::Decimal::parse(vm->withdrawalInfo->leftWithdrawPendingUsdt).toString(),
                       tasks().summary(demo).left.toString());
         }},
        {"a refused list is announced apart and keeps the list before",
         [&] {
             // The reply is scripted inside act, after the earlier cases have had their real
             // lists.
             exchange.script({.path = "user_task_info_list", .code = "99999", .msg = "Busy"});
             vm->requestTaskList(TaskType::daily);
         },
         nullptr,
         [&] {
             EXPECT_EQ(failed, std::vector<std::string>{"taskList"});
             EXPECT_EQ(ids(vm->dailyTasklist), heldIds(0));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        announced.clear();
        failed.clear();
        c.act();
        // Either subject ends the wait, so a request that fails unexpectedly shows up at once as a
        // wrong name list and not as a timeout. The quiet run after it lets a surplus announcement
        // arrive before the lists are compared.
        ASSERT_TRUE(waitFor([&] { return !announced.empty() || !failed.empty(); }));
        answered();
        EXPECT_EQ(announcedNames(), c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        c.kept();
        // Drops what the case scripted, so that a refusal cannot reach a case that follows.
        exchange.resetFaults();
    }
}

// Two asks of one list out at once: the older reply answers for a state the
// exchange no longer holds and never lands.
TEST_F(TaskModel, OnlyTheNewestReplyOfACaseLands) {
    const auto id = tasks().tasks(demo, 0).front().id;
    // The first reply is held for 0.5 while the code below waits just 0.1, so the second request
    // goes out with the first still unanswered.
    exchange.script({.path = "user_task_info_list", .delay = 0.5});
    vm->requestTaskList(TaskType::daily);
    platform::RunLoop::runFor(0.1);
    // Changing the status between the two requests makes their replies tell apart: the newer one
    // has to carry kFinished.
    tasks().setTaskStatus(demo, id, ExchangeSim::TaskCenter::kFinished);
    vm->requestTaskList(TaskType::daily);
    ASSERT_TRUE(waitFor([&] { return sent("user_task_info_list") == 2 && !announced.empty(); }));
    // Without this run the size check could pass simply because the delayed reply had not come
    // yet.
    answered();
    EXPECT_EQ(announced.size(), 1u) << "the older reply landed";
    // Covers an absent list, an empty list and a null first item before the status is read.
    ASSERT_TRUE(vm->dailyTasklist && !vm->dailyTasklist->empty() && vm->dailyTasklist->front());
    EXPECT_EQ(vm->dailyTasklist->front()->status, ExchangeSim::TaskCenter::kFinished);
}

// A finished task's reward goes into the reward account once, however often
// it is tapped; one not finished is told why; a withdrawal moves all that was
// collected, and one the exchange refuses moves nothing and is said.
TEST_F(TaskModel, CollectingAndWithdrawingMoveTheRewardsOnce) {
    // The status is changed before the list is requested, so the model loads the task as already
    // finished.
    const auto id = finishedTask();
    vm->requestTaskList(TaskType::daily);
    ASSERT_TRUE(waitFor([&] { return vm->dailyTasklist.has_value(); }));
    // finishedTask picked the first daily task, so the front one here is the same task. Its reward
    // and the balance are read before collecting, to give the expected sum.
    const auto reward = Keelbase::Decimal::parse(tasks().tasks(demo, 0).front().rewardAmount);
    const auto before = tasks().summary(demo).left;
    // The list request has just announced taskList, which would end the next wait before the
    // collecting was answered.
    announced.clear();

    vm->requestCollectTaskRewards(std::to_string(id));
    // No run loop turn lies between the two calls, so the first cannot have been answered when the
    // second is made.
    vm->requestCollectTaskRewards(std::to_string(id));
    ASSERT_TRUE(waitFor([&] { return !announced.empty(); }));
    answered();
    EXPECT_EQ(sent("receive_reward"), 1u) << "a second tap while the first is out";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().name, "collectTaskRewards");
    EXPECT_EQ(announced.front().success, std::optional<bool>(true));
    EXPECT_EQ(tasks().summary(demo).left.toString(), before.add(reward).toString());

    // Collected already: the exchange says why, nothing moves.
    announced.clear();
    // The balance after the one collection is the baseline for the rest of the test: a repeated
    // collect and a refused withdrawal must both leave it as it is.
    const auto collected = tasks().summary(demo).left;
    vm->requestCollectTaskRewards(std::to_string(id));
    ASSERT_TRUE(waitFor([&] { return !announced.empty(); }));
    answered();
    // A repeated collect is still an answered request: it is announced with success false, and the
    // reason is in collectionReward.
    EXPECT_EQ(announced.front().success, std::optional<bool>(false));
    ASSERT_TRUE(vm->collectionReward);
    EXPECT_FALSE(vm->collectionReward->succeeded());
    // The result text serves two purposes: succeeded() judges it, and it is shown as the message
    // when the collect did not work.
    EXPECT_TRUE(showsMessage(vm->collectionReward->resultType));
    EXPECT_EQ(tasks().summary(demo).left.toString(), collected.toString());

    vm->requestWithdrawInfo();
    ASSERT_TRUE(waitFor([&] { return vm->withdrawalInfo.has_value(); }));
    exchange.script({.path = "do_withdraw_reward", .code = "99999", .msg = "Withdrawals are paused"});
    // Emptied so that the wait below can end on the refused withdrawal alone.
    failed.clear();
    vm->requestDoWithdraw();
    ASSERT_TRUE(waitFor([&] { return !failed.empty(); }));
    answered();
    EXPECT_EQ(failed, std::vector<std::string>{"doWithdraw"});
    EXPECT_TRUE(showsMessage("Withdrawals are paused"));
    EXPECT_EQ(tasks().summary(demo).left.toString(), collected.toString());

    announced.clear();
    vm->requestDoWithdraw();
    // Searches by name, so another case announced first neither ends the wait nor breaks it.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& c : announced)
            if (c.name == "doWithdraw") return true;
        return false;
    }));
    answered();
    EXPECT_TRUE(showsMessage(LanguageTools::getString("toast_withdraw_suc")));
    // Withdrawing takes the whole amount from left to pending. That pending equals collected
    // exactly also means nothing was pending before.
    EXPECT_EQ(tasks().summary(demo).left.toString(), "0");
    EXPECT_EQ(tasks().summary(demo).pending.toString(), collected.toString());
    // One request was refused and one went through, so the refusal was not retried behind the
    // test's back.
    EXPECT_EQ(sent("do_withdraw_reward"), 2u);
}
