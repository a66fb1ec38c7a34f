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

class SpotExchange;

// Staking: projects by category and kind, applications that lock a coin
// from the spot balance, positions with their daily income, and each user's
// history. A protocol project (kind 3) is applied to for a lock period; a
// position project (any other kind) holds what the user placed in it.
// Locked coins sit in the user's spot account of the coin under the sub-key
// "staking", moved there and back only through the ledger.
class Staking {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr std::string_view kLockedSub = "staking";
    static constexpr int kPageSize = 10;
    // Refusals.
    static constexpr std::string_view kUnknownProjectCode = "30001";
    static constexpr std::string_view kNotBuyingCode = "30002";
    static constexpr std::string_view kBadAmountCode = "30003";
    static constexpr std::string_view kLimitCode = "30004";
    static constexpr std::string_view kInsufficientCode = "30005";

    struct Category {
        Words typeName;
        std::string typeSn;
    };
    struct Project {
        std::int64_t id = 0;
        Words name;
        Words title;
        Words info;
        Words details;         // the rules, HTML
        std::string coin;      // what is locked
        std::string gainCoin;  // what income is paid in
        std::int64_t projectType = 3;
        std::int64_t status = 0;  // the list's state within the kind
        std::int64_t labelType = 0;
        std::int64_t lockDay = 0;
        double gainRate = 0;
        std::string configTypes;
        Decimal buyAmountMin;
        Decimal buyAmountMax;  // per user, locked in total
        Decimal totalAmount;   // the project's size
        Decimal raised;
        std::string remainingTimeSeconds;  // while not started
        std::string stime, etime, ltime, iasDate;
        std::string url;
    };
    struct Gain {
        std::string gainAmount;
        std::string gainTime;  // "yyyy-MM-dd"
    };
    // What one user holds in one project.
    struct Holding {
        Decimal amount;
        std::string since;        // "yyyy-MM-dd"
        std::vector<Gain> gains;  // newest first
    };
    struct Result {
        std::string code;  // empty on success
        std::string msg;
    };

    // Unix milliseconds; the exchange's clock unless a test gives its own.
    using Clock = std::function<std::int64_t()>;
    // `spot` gives each user's spot ledger account of a coin (opened with its
    // starting balance). The projects' stages and the seeded income are dated
    // from the clock's day at creation, so each run finds them current.
    Staking(std::shared_ptr<Ledger> ledger,
            std::function<Ledger::AccountId(const std::string&, const std::string&)> spot, Clock clock = {});

    // The day `offset` days from the day of creation, as "yyyy-MM-dd" (UTC).
    std::string day(int offset) const;

    std::vector<Category> categories() const;
    std::vector<Project> projects() const;
    std::optional<Project> project(std::int64_t id) const;

    // Locks `amount` (decimal text, exactly as sent) of the project's coin.
    Result apply(const std::string& user, std::int64_t projectId, const std::string& amount);
    // The user's holding in a project; empty amount when none.
    Holding holding(const std::string& user, std::int64_t projectId);
    // The user's available spot balance of a coin.
    Decimal spotAvailable(const std::string& user, const std::string& coin);
    // What the user has locked of a coin in staking.
    Decimal locked(const std::string& user, const std::string& coin);

    // One page of a user's history: kind "3" lists the protocol projects the
    // user holds, any other kind the position income entries; filtered by
    // coin (exact, any case) and by dates "yyyy-MM-dd" (inclusive, either may be empty).
    struct HistoryRow {
        std::int64_t projectId = 0;
        std::string coin;
        std::string date;
        std::string amount;  // kind 3: locked; else the earning
        std::string base;    // else the principal
        std::string gainRate;
        std::string earned;  // kind 3: total earned
        std::int64_t projectStatus = 0;
        std::vector<Gain> gains;
    };
    struct HistoryPage {
        std::int64_t count = 0;
        std::vector<HistoryRow> rows;
    };
    HistoryPage history(const std::string& user, const std::string& kind, const std::string& coin,
                        const std::string& from, const std::string& to, int page);

    // Test hooks: opens a not-started project for applications; pays one
    // day's income to every holding, from the market into the spot account,
    // dated `day`.
    void open(std::int64_t projectId);
    void payDailyIncome(const std::string& day);

private:
    Holding& holdingLocked(const std::string& user, std::int64_t projectId);
    void seedUser(const std::string& user);
    Project* find(std::int64_t id);
    Ledger::AccountId lockedAccount(const std::string& user, const std::string& coin);

    std::shared_ptr<Ledger> ledger_;
    std::function<Ledger::AccountId(const std::string&, const std::string&)> spot_;
    std::int64_t today_ = 0;  // days since 1970-01-01
    mutable std::mutex mutex_;
    std::vector<Category> categories_;
    std::vector<Project> projects_;
    std::map<std::string, std::map<std::int64_t, Holding>> holdings_;
};

}  // namespace ExchangeSim
