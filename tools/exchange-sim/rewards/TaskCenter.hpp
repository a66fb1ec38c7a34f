#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

// The task centre: a 7-day sign-in strip, novice and daily tasks whose
// rewards are collected, then withdrawn. A collected reward waits in the
// user's spot account under the sub-key "rewards"; a withdrawal moves all of
// it to "rewards-pending" and, once settled, into the spot balance itself.
// Every move goes through the ledger, from the market's house account.
class TaskCenter {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr std::string_view kCollectedSub = "rewards";
    static constexpr std::string_view kPendingSub = "rewards-pending";
    static constexpr std::string_view kCoin = "USDT";
    // Refusals.
    static constexpr std::string_view kUnknownTaskCode = "31001";
    static constexpr std::string_view kSignedCode = "31002";
    static constexpr std::string_view kConditionsCode = "31003";
    static constexpr std::string_view kWithdrawOffCode = "31004";
    static constexpr std::string_view kNothingCode = "31005";
    static constexpr std::string_view kBadTypeCode = "31006";

    // Task states as the client reads them.
    static constexpr int kFinished = 0;   // reward to collect
    static constexpr int kCollected = 2;  // done and paid
    static constexpr int kToDo = 4;       // open, the button leads to it

    struct Task {
        std::int64_t id = 0;
        int taskType = 0;  // 1 novice, 0 daily
        int taskCategory = 0;
        Words name;
        Words info;
        std::string rewardAmount;
        int rewardType = 0;
        std::string remindTime;  // milliseconds
        int status = kToDo;
    };
    struct RewardRecord {
        std::int64_t id = 0;
        std::string coin;
        int taskType = 0;
        int taskCategory = 0;
        std::string amount;
        std::string receiveTime;
        Words taskName;
    };
    struct Withdrawal {
        std::string coin;
        std::string amount;
        std::string withdrawTime;
    };
    struct SignState {
        std::vector<std::string> rewards;   // the cycle's amounts, day 1 first
        std::vector<std::string> received;  // what this cycle paid, day 1 first
        bool signedToday = false;
        int isKyc = 0;
        int isTwoCheck = 0;
    };
    struct Summary {
        Decimal left;       // collected, not yet withdrawn
        Decimal pending;    // withdrawn, not yet credited
        Decimal withdrawn;  // credited to the spot balance
    };
    struct Result {
        std::string code;  // empty on success
        std::string msg;
    };
    // The checks a sign-in may be subject to, of one user.
    struct Conditions {
        bool identityVerified = false;
        bool googleBound = false;
    };

    // `spot` gives a user's spot ledger account of a coin; `conditions` the
    // user's verification state, read at each sign-in.
    TaskCenter(std::shared_ptr<Ledger> ledger,
               std::function<Ledger::AccountId(const std::string&, const std::string&)> spot,
               std::function<Conditions(const std::string&)> conditions);

    bool signSwitch() const;
    bool withdrawSwitch() const;
    SignState signState(const std::string& user);
    // Tasks of one list: 1 novice, 0 daily, nothing for all.
    std::vector<Task> tasks(const std::string& user, std::optional<int> type);
    // What anyone sees before logging in: the cycle with no day signed, and
    // every task open.
    SignState offeredSignState() const;
    std::vector<Task> offeredTasks(std::optional<int> type);
    // Collects a finished task's reward; `resultType` is "Success" or why not.
    struct Collect {
        std::string code;  // a refusal; empty when answered
        std::string resultType;
        std::string amount;
    };
    Collect collect(const std::string& user, std::int64_t taskId);
    Result signIn(const std::string& user);
    Result withdraw(const std::string& user);
    Summary summary(const std::string& user);
    // Newest first.
    std::vector<RewardRecord> rewardRecords(const std::string& user);
    std::vector<Withdrawal> withdrawals(const std::string& user);

    // Test hooks: the switches, the sign-in conditions of the cycle, a new
    // day (today's sign-in open again), and crediting every pending withdrawal.
    void setSwitches(bool sign, bool withdraw);
    void setSignConditions(int isKyc, int isTwoCheck);
    void nextDay();
    void settlePending();
    void setTaskStatus(const std::string& user, std::int64_t taskId, int status);

private:
    struct User {
        SignState sign;
        std::vector<Task> tasks;
        std::vector<RewardRecord> records;    // oldest first
        std::vector<Withdrawal> withdrawals;  // oldest first
        std::vector<Decimal> pendingAmounts;
        Decimal withdrawn;
    };
    User& userLocked(const std::string& user);
    std::vector<Task> tasksOfTodayLocked();
    Ledger::AccountId sub(const std::string& user, std::string_view sub);
    LedgerError pay(const std::string& user, const Decimal& amount);
    std::int64_t nowLocked();
    std::string nowMillis();

    std::shared_ptr<Ledger> ledger_;
    std::function<Ledger::AccountId(const std::string&, const std::string&)> spot_;
    std::function<Conditions(const std::string&)> conditions_;
    mutable std::mutex mutex_;
    bool signSwitch_ = true;
    bool withdrawSwitch_ = true;
    int isKyc_ = 1;
    int isTwoCheck_ = 0;
    // The days `nextDay` moved on, and the last time given out.
    std::int64_t skipped_ = 0;
    std::int64_t last_ = 0;
    std::int64_t nextRecordId_ = 1;
    std::map<std::string, User> users_;
};

}  // namespace ExchangeSim
