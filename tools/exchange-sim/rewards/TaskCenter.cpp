/*
 * Runs the reward centre: tasks, the daily sign-in and the withdrawal of what they earned. A user
 * is created and seeded on first use by userLocked. Rewards move from the house's market account
 * to the user's collected sub-account, withdraw moves that balance to the pending one, and
 * settlePending carries it on to spot. Balances live in the ledger, while statuses, records and
 * withdrawal lists live here under one mutex. Public methods take that mutex; the private helpers
 * that touch this state rely on the caller holding it.
 */
#include "exchange-sim/rewards/TaskCenter.hpp"

#include <algorithm>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;

Decimal taskDec(std::string_view text) {
    return Decimal::parse(text);
}

// The seed's sign-in cycle: a little more each day, the seventh day the most.
// The names of the rewards the seed's history pays.
const Words kSignInReward{"Daily sign-in", "每日签到"};
// Used by both the task list and the seeded history, so that a reward record bears the same name
// as its task.
const Words kVerifyTask{"Verify your identity", "完成身份认证"};
const Words kSpotTask{"Trade spot today", "今日交易现货"};

// The seeding picks amounts with i % 7, which relies on there being seven entries.
const std::vector<std::string>& taskSignCycle() {
    static const std::vector<std::string> cycle{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1"};
    return cycle;
}

}  // namespace

TaskCenter::TaskCenter(std::shared_ptr<Ledger> ledger,
                       std::function<Ledger::AccountId(const std::string&, const std::string&)> spot,
                       std::function<Conditions(const std::string&)> conditions)
    : ledger_(std::move(ledger)), spot_(std::move(spot)), conditions_(std::move(conditions)) {}

// Collected and pending money are sub-accounts of the user's spot account in kCoin, told apart by
// this name alone.
Ledger::AccountId TaskCenter::sub(const std::string& user, std::string_view name) {
    return ledger_->account(user, AccountKind::spot, kCoin, name);
}

// Each call uses up a value: two calls within millisecond 5000 return 5000 and 5001. The result
// keeps rising even if the clock steps back, so record times stay distinct and in order.
std::int64_t TaskCenter::nowLocked() {
    // The exchange's clock, moved on by the days a test skips; never twice the same.
    last_ = std::max(last_ + 1, clockMillis() + skipped_);
    return last_;
}

// Needs the mutex as well, since it advances last_ through nowLocked.
std::string TaskCenter::nowMillis() {
    return std::to_string(nowLocked());
}

// Only moves the money. Callers write a record or change a status after seeing LedgerError::none,
// so that the books here follow the ledger.
LedgerError TaskCenter::pay(const std::string& user, const Decimal& amount) {
    return ledger_->transfer(ledger_->house(HouseAccount::market, kCoin), sub(user, kCollectedSub), amount);
}

std::vector<TaskCenter::Task> TaskCenter::tasksOfTodayLocked() {
    // Today's tasks are due at the end of the exchange's day, which runs
    // midnight to midnight in its own zone (UTC+8, as its rules say).
    constexpr std::int64_t day = 86400000, zone = 8 * 3600000;
    // For 60000000 (16:40 UTC), adding the zone gives 88800000, which lies in day 1; day 2 starts
    // at 172800000, less the zone 144000000, or 16:00 UTC on the next day. A call exactly at
    // midnight gets the following midnight.
    const std::string due = std::to_string(((nowLocked() + zone) / day + 1) * day - zone);
    return {
        {1,
         1,
         0,
         kVerifyTask,
         {"Complete identity verification to unlock every feature.", "完成身份认证，解锁全部功能。"},
         "2",
         0,
         due},
        {2,
         1,
         4,
         {"Make a first deposit", "完成首次充值"},
         {"Deposit at least 100 USDT into your spot account.", "向现货账户充值至少 100 USDT。"},
         "5",
         0,
         due},
        {3,
         1,
         0,
         {"Place a first spot trade", "完成首笔现货交易"},
         {"Buy or sell any coin on the spot market.", "在现货市场买入或卖出任意币种。"},
         "3",
         0,
         due},
        {11,
         0,
         0,
         kSpotTask,
         {"Trade at least 50 USDT on the spot market today.", "今日在现货市场交易至少 50 USDT。"},
         "0.5",
         0,
         due},
        {12,
         0,
         3,
         {"Trade contracts today", "今日交易合约"},
         {"Open a contract position today.", "今日开一笔合约仓位。"},
         "1",
         1,
         due},
        {13,
         0,
         1,
         {"Buy on margin today", "今日杠杆买入"},
         {"Open a margin buy today.", "今日开一笔杠杆买入。"},
         "0.8",
         0,
         due},
    };
}

// Every user starts two days into the sign-in cycle, with one novice task
// collected and a history of earlier rewards, two withdrawals of which are
// already in the spot balance; what was paid is booked as the ledger has it.
TaskCenter::User& TaskCenter::userLocked(const std::string& user) {
    // Returning early for a known user is what keeps the seeding payments below from running
    // twice.
    if (auto found = users_.find(user); found != users_.end()) return found->second;
    auto& u = users_[user];
    u.tasks = tasksOfTodayLocked();
    // Matched to the tasks by position, not by id, so it must have an entry for each task and
    // change whenever that list is reordered.
    const int states[] = {kCollected, kToDo, kFinished, kFinished, kToDo, kCollected};
    for (std::size_t i = 0; i < u.tasks.size(); ++i) {
        u.tasks[i].status = states[i];
        // A collected task's time is when it was collected, not its deadline.
        if (states[i] == kCollected) u.tasks[i].remindTime = nowMillis();
    }
    u.sign.rewards = taskSignCycle();
    // The number received is also the position in the cycle, so the next sign-in pays "0.3".
    u.sign.received = {"0.1", "0.2"};
    // The history: 21 earlier rewards, withdrawn in two goes.
    Decimal history;
    // Starts far enough back that the whole history is past: the first reward falls 39 days ago
    // and the last 19.
    std::int64_t at = nowLocked() - 40LL * 86400000;
    for (int i = 0; i < 21; ++i) {
        // Every third reward is a task worth "1", the rest are sign-ins. For i = 4 the amount is
        // entry 4 of the cycle, "0.5"; for i = 6 it is a task again.
        const bool sign = i % 3 != 0;
        const std::string amount = sign ? taskSignCycle()[static_cast<std::size_t>(i % 7)] : "1";
        at += 86400000;
        u.records.push_back({nextRecordId_++, std::string(kCoin), sign ? 0 : 1, sign ? 0 : 1, amount,
                             std::to_string(at), sign ? kSignInReward : kSpotTask});
        history = history.add(taskDec(amount));
        // The first batch, i = 0 to 10, comes to 6.3 and the second to 6.9, making 13.2 withdrawn.
        // Each withdrawal is dated an hour after its last reward.
        if (i == 10 || i == 20) {
            u.withdrawals.push_back({std::string(kCoin), history.toString(), std::to_string(at + 3600000)});
            u.withdrawn = u.withdrawn.add(history);
            (void)ledger_->transfer(ledger_->house(HouseAccount::market, kCoin), spot_(user, std::string(kCoin)),
                                    history);
            // Starts the next batch from zero, so the second withdrawal does not count the first
            // again.
            history = Decimal();
        }
    }
    // These rewards are still uncollected by any withdrawal: they sit in the collected
    // sub-account, 0.1 + 0.2 + 2 = 2.3 in all. A payment the ledger refuses leaves no record.
    const auto paid = [&](const std::string& amount, int type, int category, const Words& name) {
        if (pay(user, taskDec(amount)) != LedgerError::none) return;
        u.records.push_back({nextRecordId_++, std::string(kCoin), type, category, amount, nowMillis(), name});
    };
    paid("0.1", 0, 0, kSignInReward);
    paid("0.2", 0, 0, kSignInReward);
    paid("2", 1, 0, kVerifyTask);
    return u;
}

bool TaskCenter::signSwitch() const {
    std::lock_guard lock(mutex_);
    return signSwitch_;
}

bool TaskCenter::withdrawSwitch() const {
    std::lock_guard lock(mutex_);
    return withdrawSwitch_;
}

TaskCenter::SignState TaskCenter::signState(const std::string& user) {
    std::lock_guard lock(mutex_);
    auto state = userLocked(user).sign;
    // The conditions are common to all users and kept outside the user's state. Filling them into
    // the copy makes a change by setSignConditions show at once.
    state.isKyc = isKyc_;
    state.isTwoCheck = isTwoCheck_;
    return state;
}

std::vector<TaskCenter::Task> TaskCenter::tasks(const std::string& user, std::optional<int> type) {
    std::lock_guard lock(mutex_);
    std::vector<Task> out;
    for (const auto& t : userLocked(user).tasks)
        if (!type || t.taskType == *type) out.push_back(t);
    return out;
}

// Shows the cycle without naming a user, so nothing is seeded and no money moves.
TaskCenter::SignState TaskCenter::offeredSignState() const {
    std::lock_guard lock(mutex_);
    return {taskSignCycle(), {}, false, isKyc_, isTwoCheck_};
}

std::vector<TaskCenter::Task> TaskCenter::offeredTasks(std::optional<int> type) {
    std::lock_guard lock(mutex_);
    // Built afresh on each call, so the due time is always that of the current day and no user's
    // progress shows.
    auto all = tasksOfTodayLocked();
    std::erase_if(all, [&](const Task& t) { return type && t.taskType != *type; });
    return all;
}

// Only an unknown task returns a code. The other refusals return an empty code with a message, so
// the amount, filled in on success alone, is what tells them from a collected reward.
TaskCenter::Collect TaskCenter::collect(const std::string& user, std::int64_t taskId) {
    std::lock_guard lock(mutex_);
    auto& u = userLocked(user);
    const auto task = std::find_if(u.tasks.begin(), u.tasks.end(), [&](const Task& t) { return t.id == taskId; });
    if (task == u.tasks.end()) return {std::string(kUnknownTaskCode), {}, {}};
    if (task->status == kCollected) return {{}, "The reward has already been collected", {}};
    if (task->status != kFinished) return {{}, "The task is not finished yet", {}};
    // Payment comes before the change of status: if it fails, the task stays finished and can be
    // collected later.
    if (pay(user, taskDec(task->rewardAmount)) != LedgerError::none) return {{}, "The reward cannot be paid now", {}};
    task->status = kCollected;
    task->remindTime = nowMillis();
    u.records.push_back({nextRecordId_++, std::string(kCoin), task->taskType, task->taskCategory, task->rewardAmount,
                         nowMillis(), task->name});
    return {{}, "Success", task->rewardAmount};
}

TaskCenter::Result TaskCenter::signIn(const std::string& user) {
    std::lock_guard lock(mutex_);
    if (!signSwitch_) return {std::string(kSignedCode), "Sign-in is closed"};
    auto& u = userLocked(user);
    if (u.sign.signedToday) return {std::string(kSignedCode), "You have signed in today"};
    // The reward's conditions hold here too, whatever the client checked.
    const auto held = conditions_ ? conditions_(user) : Conditions{};
    if (isKyc_ == 1 && !held.identityVerified) return {std::string(kConditionsCode), "Verify your identity first"};
    if (isTwoCheck_ == 1 && !held.googleBound) return {std::string(kConditionsCode), "Bind Google Authenticator first"};
    // A full cycle is cleared only at the next sign-in, so until then signState still shows all
    // seven days. The eighth sign-in then pays "0.1" again.
    if (u.sign.received.size() >= u.sign.rewards.size()) u.sign.received.clear();
    const auto amount = u.sign.rewards[u.sign.received.size()];
    if (pay(user, taskDec(amount)) != LedgerError::none)
        return {std::string(kSignedCode), "Sign-in cannot be paid now"};
    // Reached only once paid, so a failed payment uses up neither the day nor the step in the
    // cycle.
    u.sign.received.push_back(amount);
    u.sign.signedToday = true;
    u.records.push_back({nextRecordId_++, std::string(kCoin), 0, 0, amount, nowMillis(), kSignInReward});
    return {};
}

TaskCenter::Result TaskCenter::withdraw(const std::string& user) {
    std::lock_guard lock(mutex_);
    if (!withdrawSwitch_) return {std::string(kWithdrawOffCode), "Withdrawals are closed"};
    // Called for its seeding: a user whose first request is a withdrawal needs the seeded rewards
    // in place before the balance is read.
    userLocked(user);
    const auto from = sub(user, kCollectedSub);
    const auto left = ledger_->balance(from).available;
    if (left.sign() <= 0) return {std::string(kNothingCode), "Nothing to withdraw"};
    if (ledger_->transfer(from, sub(user, kPendingSub), left) != LedgerError::none)
        return {std::string(kNothingCode), "Nothing to withdraw"};
    // Kept one by one, since several withdrawals may wait at once and the pending balance shows
    // only their sum.
    users_[user].pendingAmounts.push_back(left);
    return {};
}

TaskCenter::Summary TaskCenter::summary(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Must come before the balances are read, because seeding a new user changes them.
    const auto& u = userLocked(user);
    return {ledger_->balance(sub(user, kCollectedSub)).available, ledger_->balance(sub(user, kPendingSub)).available,
            u.withdrawn};
}

std::vector<TaskCenter::RewardRecord> TaskCenter::rewardRecords(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Works on a copy: the stored list stays oldest first, and the caller gets the newest first.
    auto out = userLocked(user).records;
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<TaskCenter::Withdrawal> TaskCenter::withdrawals(const std::string& user) {
    std::lock_guard lock(mutex_);
    auto out = userLocked(user).withdrawals;
    std::reverse(out.begin(), out.end());
    return out;
}

void TaskCenter::setSwitches(bool sign, bool withdraw) {
    std::lock_guard lock(mutex_);
    signSwitch_ = sign;
    withdrawSwitch_ = withdraw;
}

// A value of 1 makes signIn demand the condition; any other value waives it.
void TaskCenter::setSignConditions(int isKyc, int isTwoCheck) {
    std::lock_guard lock(mutex_);
    isKyc_ = isKyc;
    isTwoCheck_ = isTwoCheck;
}

// Moves this class's clock on by a day and reopens sign-in for the users known so far. Tasks
// already given to a user keep their status and time.
void TaskCenter::nextDay() {
    std::lock_guard lock(mutex_);
    skipped_ += 86400000;
    for (auto& [name, u] : users_) u.sign.signedToday = false;
}

void TaskCenter::settlePending() {
    std::lock_guard lock(mutex_);
    for (auto& [name, u] : users_) {
        for (const auto& amount : u.pendingAmounts) {
            if (ledger_->transfer(sub(name, kPendingSub), spot_(name, std::string(kCoin)), amount) != LedgerError::none)
                continue;
            u.withdrawn = u.withdrawn.add(amount);
            // Dated at settlement, not at the request, and listed separately for each amount.
            u.withdrawals.push_back({std::string(kCoin), amount.toString(), nowMillis()});
        }
        u.pendingAmounts.clear();
    }
}

// Sets the status alone: even kCollected pays nothing and writes no record. An unknown id changes
// no task.
void TaskCenter::setTaskStatus(const std::string& user, std::int64_t taskId, int status) {
    std::lock_guard lock(mutex_);
    for (auto& t : userLocked(user).tasks) {
        if (t.id != taskId) continue;
        t.status = status;
        if (status == kCollected) t.remindTime = std::to_string(nowLocked());
    }
}

}  // namespace ExchangeSim
