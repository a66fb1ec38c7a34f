/*
 * Models staking projects and what users hold in them, with the money itself kept in the Ledger.
 * The constructor fixes today's date and fills the catalogue with lock projects (type 3) and
 * flexible ones (types 1 and 2). A user's holdings are seeded on first use; after that apply()
 * moves coins from spot to a locked sub-account, and payDailyIncome() pays income from the house
 * account into spot. Each transfer comes before the matching change to a holding, so a refused
 * transfer leaves the records as they were. One mutex guards the projects and holdings.
 */
#include "exchange-sim/staking/Staking.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;

Decimal stakingDec(std::string_view text) {
    return Decimal::parse(text);
}

// The lambda takes unsigned char because toupper is undefined for a negative char.
std::string stakingUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Day 0 gives "1970-01-01". The zero padding matters: history() compares these dates as plain
// text, which follows the calendar only at fixed widths.
std::string stakingDate(std::int64_t daysSinceEpoch) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{daysSinceEpoch}}};
    char out[32];  // room for any year the calendar could be handed
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return out;
}

// The day's income of a holding: amount x rate / 100 / 365, at 8 decimals, cut.
Decimal stakingDailyIncome(const Decimal& amount, double rate) {
    // std::to_string writes six decimals, so 4.5 arrives as "4.500000" and a finer rate would be
    // cut to six.
    const auto percent = Decimal::parse(std::to_string(rate));
    // Divides once by 36500 (100 x 365), so only one rounding happens. 2000 at 4.5 percent gives
    // 9000 / 36500 = 0.24657534 a day. Rounding down can reach zero for tiny holdings, which
    // payDailyIncome skips.
    return amount.multiply(percent).divide(Decimal::fromInt64(36500),
                                           Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down});
}

// Used as the details of every project, paired with kStakingRulesZh, so a change here needs the
// same change there. The line about eight decimals describes stakingDailyIncome.
constexpr const char* kStakingRules =
    "<p><b>Subscription</b></p><p>Applications are accepted while the project is buying. The least per "
    "application and the most per user are shown above; an application locks the amount from your spot "
    "account at once.</p><p><b>Lock period</b></p><p>The lock starts on the first day shown in the steps and "
    "ends on the second. Locked coins cannot be withdrawn, transferred or used for trading until the project "
    "releases them.</p><p><b>Interest</b></p><p>Interest starts the day after the lock ends and is paid daily "
    "to your spot account at the yearly rate shown, for the number of days of the project.</p><ul><li>Income "
    "is rounded down to eight decimals.</li><li>Rates are yearly and may change for new applications, never "
    "for coins already locked.</li><li>A project that is sold out takes no more applications.</li><li>Coins "
    "are released to your spot account when the project ends.</li></ul><p><b>Risk</b></p><p>Staking carries "
    "the risks of the coin staked: its price may fall while it is locked. Read the project's description "
    "before applying.</p><p><b>Records</b></p><p>Every application and every day's income is listed in "
    "the staking records, where they can be filtered by kind, coin and dates.</p>";

constexpr const char* kStakingRulesZh =
    "<p><b>申购</b></p><p>项目募集期间接受申购。单笔最低申购额与每人最高申购额见上方；申购后，"
    "申购金额将立即从您的币币账户锁定。</p><p><b>锁仓期</b></p><p>锁仓自步骤中的第一个日期开始，至第二个日期结束。"
    "项目释放前，锁仓的币不能提币、划转或用于交易。</p><p><b>收益</b></p><p>收益自锁仓结束后次日起计算，"
    "按所示年化收益率每日发放至您的币币账户，共计项目天数。</p><ul><li>收益向下取整至八位小数。</li>"
    "<li>收益率为年化收益率，新申购可能调整，已锁仓的币不受影响。</li><li>已售罄的项目不再接受申购。</li>"
    "<li>项目结束时，币将释放至您的币币账户。</li></ul><p><b>风险</b></p><p>质押承担所质押币种的风险："
    "锁仓期间其价格可能下跌。申购前请阅读项目说明。</p><p><b>记录</b></p><p>每笔申购与每日收益均列于质押记录中，"
    "可按类型、币种和日期筛选。</p>";

}  // namespace

Staking::Staking(std::shared_ptr<Ledger> ledger,
                 std::function<Ledger::AccountId(const std::string&, const std::string&)> spot, Clock clock)
    : ledger_(std::move(ledger)), spot_(std::move(spot)) {
    // An empty clock falls back to the system-wide clockMillis(); a given one lets the caller
    // choose the day.
    const std::int64_t now = clock ? clock() : clockMillis();
    // Rounds down to whole days. Integer division cuts toward zero, so times before 1970 are
    // shifted first: -1 ms becomes -86,400,000 / 86,400,000 = day -1, where plain division would
    // give day 0.
    today_ = (now >= 0 ? now : now - 86'399'999) / 86'400'000;
    categories_ = {{{"Flexible", "活期"}, "1"}, {{"Fixed term", "定期"}, "2"}, {{"New users", "新手专享"}, "12"}};
    // `lockStart` is the first stage's day from today; the lock runs `lockDay`
    // days, and interest starts the day after it ends and runs as long.
    const auto protocol = [&](std::int64_t id, Words name, std::string coin, std::int64_t status, std::int64_t lockDay,
                              int lockStart, double rate, std::string types, std::string min, std::string max,
                              std::string size, std::string raised, std::int64_t label) {
        Project p;
        p.id = id;
        const auto days = std::to_string(lockDay);
        p.name = std::move(name);
        p.title = {days + "-day lock, interest paid daily", "锁仓" + days + "天，每日付息"};
        p.info = {
            "Lock " + coin + " for " + days +
                " days and earn interest at the yearly rate shown.\nInterest is paid daily once the lock has ended.",
            "锁仓 " + coin + " " + days + " 天，按所示年化收益率获得收益。\n锁仓结束后每日付息。"};
        p.details = {kStakingRules, kStakingRulesZh};
        p.coin = coin;
        p.gainCoin = coin;
        p.projectType = 3;
        p.status = status;
        p.labelType = label;
        p.lockDay = lockDay;
        p.gainRate = rate;
        p.configTypes = std::move(types);
        p.buyAmountMin = stakingDec(min);
        p.buyAmountMax = stakingDec(max);
        p.totalAmount = stakingDec(size);
        p.raised = stakingDec(raised);
        // Only a project that has not started carries a remaining time; open() clears it again.
        p.remainingTimeSeconds = status == 0 ? "5" : "";
        const int lock = static_cast<int>(lockDay);
        // With lockStart 0 and 30 days, as for project 101, the four dates are today, day 30, day
        // 31 and day 61. For 103, with -98 and 90, the lock ended 8 days ago and interest began 7
        // days ago, which makes eight paid days counting today.
        p.stime = day(lockStart);
        p.etime = day(lockStart + lock);
        p.ltime = day(lockStart + lock + 1);
        p.iasDate = day(lockStart + 2 * lock + 1);
        projects_.push_back(std::move(p));
    };
    // Buying locks from today; not started opens today; the ETH lock ended
    // and has paid interest for eight days (its seeded income); the sold-out
    // one locked yesterday.
    protocol(101, {"USDT 30-day lock", "USDT 30天锁仓"}, "USDT", 1, 30, 0, 10, "2", "100", "5000", "1000000", "250000",
             1);
    protocol(102, {"BTC 60-day lock", "BTC 60天锁仓"}, "BTC", 0, 60, 0, 6.5, "2,12", "0.001", "2", "100", "0", 2);
    protocol(103, {"ETH 90-day lock", "ETH 90天锁仓"}, "ETH", 3, 90, -98, 8, "2", "0.1", "50", "5000", "5000", 0);
    protocol(104, {"USDT 7-day lock", "USDT 7天锁仓"}, "USDT", 6, 7, -1, 12.5, "1,12", "50", "1000", "200000", "200000",
             0);
    // Flexible projects get no limits, size or dates, as apply() takes only type 3 and history()
    // dates their rows by the gains instead.
    const auto position = [&](std::int64_t id, Words name, std::string coin, std::int64_t kind, std::int64_t status,
                              double rate, std::string types, std::int64_t label) {
        Project p;
        p.id = id;
        p.name = std::move(name);
        p.title = {"Flexible savings, income paid daily", "活期理财，每日发放收益"};
        p.info = {"Hold " + coin + " and earn daily income at the yearly rate shown. No lock period.",
                  "持有 " + coin + " 即可按所示年化收益率每日获得收益，无锁仓期。"};
        p.details = {kStakingRules, kStakingRulesZh};
        p.coin = coin;
        p.gainCoin = coin;
        p.projectType = kind;
        p.status = status;
        p.labelType = label;
        p.gainRate = rate;
        p.configTypes = std::move(types);
        projects_.push_back(std::move(p));
    };
    position(201, {"USDT flexible savings", "USDT 活期理财"}, "USDT", 1, 2, 4.5, "1", 1);
    position(202, {"BTC flexible savings", "BTC 活期理财"}, "BTC", 1, 1, 1.2, "1,12", 2);
    position(203, {"ETH savings pool", "ETH 理财池"}, "ETH", 2, 2, 3, "", 0);
}

// Counts from the day fixed in the constructor, so -1 is the day before that one, however long the
// object has been running.
std::string Staking::day(int offset) const {
    return stakingDate(today_ + offset);
}

std::vector<Staking::Category> Staking::categories() const {
    std::lock_guard lock(mutex_);
    return categories_;
}

// Returns copies, so a caller can read them without the lock and does not see later changes.
std::vector<Staking::Project> Staking::projects() const {
    std::lock_guard lock(mutex_);
    return projects_;
}

std::optional<Staking::Project> Staking::project(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& p : projects_)
        if (p.id == id) return p;
    return std::nullopt;
}

// The caller must hold mutex_. The pointer leads into projects_ itself, so changes made through it
// are kept; an unknown id gives null.
Staking::Project* Staking::find(std::int64_t id) {
    for (auto& p : projects_)
        if (p.id == id) return &p;
    return nullptr;
}

// The account is per user and coin, not per project: a user's flexible USDT and a USDT lock share
// one, and only holdings_ tells them apart.
Ledger::AccountId Staking::lockedAccount(const std::string& user, const std::string& coin) {
    return ledger_->account(user, AccountKind::spot, coin, kLockedSub);
}

// Every user starts with a position in the flexible USDT savings (with a
// month of income) and an ETH lock that is earning; both are locked from
// the user's spot balance and the income paid into it, as the ledger books it.
void Staking::seedUser(const std::string& user) {
    // The entry is made before any transfer, so seeding is tried once per user even when a
    // transfer fails. The caller must hold mutex_.
    if (holdings_.contains(user)) return;
    auto& mine = holdings_[user];
    const auto seed = [&](std::int64_t id, const std::string& amount, int incomeDays) {
        const Project* p = find(id);
        if (!p) return;
        Holding h;
        h.amount = stakingDec(amount);
        h.since = day(-incomeDays);
        // Needs enough spot balance, 2000 USDT or 2 ETH here. On failure this lambda alone
        // returns: the position is left out, and the other seed still runs.
        if (ledger_->transfer(spot_(user, p->coin), lockedAccount(user, p->coin), h.amount) != LedgerError::none)
            return;
        // Worked out once, as the amount stays the same over the seeded days: 0.24657534 USDT for
        // project 201, and 2 x 8 / 36500 = 0.00043835 ETH for 103.
        const auto income = stakingDailyIncome(h.amount, p->gainRate);
        for (int n = 0; n < incomeDays; ++n) {
            if (ledger_->transfer(ledger_->house(HouseAccount::market, p->gainCoin), spot_(user, p->gainCoin),
                                  income) != LedgerError::none)
                break;
            // Walks back from today, so the list is newest first, with 25 days ending 24 days ago.
            // A gain is recorded only once its transfer has gone through, so the records match the
            // ledger.
            h.gains.push_back({income.toString(), day(-n)});
        }
        mine[id] = std::move(h);
    };
    seed(201, "2000", 25);
    seed(103, "2", 8);
}

// The caller must hold mutex_. Creates an empty holding when the user has none in the project;
// history() and payDailyIncome() skip those by their zero amount. Seeding first matters, because
// adding an entry for the user would make seedUser think its work was done.
Staking::Holding& Staking::holdingLocked(const std::string& user, std::int64_t projectId) {
    seedUser(user);
    return holdings_[user][projectId];
}

// Checks run from the project to the amount, the limits and last the balance, and the first
// failure decides the code. Everything happens under one lock, so two applications cannot both
// take the last free part of a project.
Staking::Result Staking::apply(const std::string& user, std::int64_t projectId, const std::string& amount) {
    std::lock_guard lock(mutex_);
    Project* p = find(projectId);
    if (!p) return {std::string(kUnknownProjectCode), "No such project"};
    if (p->projectType != 3 || p->status != 1) return {std::string(kNotBuyingCode), "The project is not buying"};
    // parseExact gives no value for a text it cannot take; NaN, zero and negative amounts are
    // refused here too, so the transfer below always gets a positive amount.
    const auto typed = Decimal::parseExact(amount);
    if (!typed || typed->isNaN() || typed->sign() <= 0) return {std::string(kBadAmountCode), "Invalid amount"};
    auto& holding = holdingLocked(user, projectId);
    // The minimum applies to this application alone, the maximum to the user's total. In project
    // 101, a user holding 4950 who applies for 100 would reach 5050 and is refused, as the most is
    // 5000.
    if (*typed < p->buyAmountMin) return {std::string(kLimitCode), "Below the minimum"};
    if (p->buyAmountMax < holding.amount.add(*typed)) return {std::string(kLimitCode), "Above the maximum"};
    // An application that fills the project exactly is accepted; one that would pass its size is
    // refused whole, not cut to fit.
    if (p->totalAmount < p->raised.add(*typed)) return {std::string(kLimitCode), "The project is full"};
    const auto error = ledger_->transfer(spot_(user, p->coin), lockedAccount(user, p->coin), *typed);
    // An overdraft has its own code; other ledger errors share the bad-amount code and are told
    // apart by their message.
    if (error == LedgerError::overdraft) return {std::string(kInsufficientCode), "Insufficient balance"};
    if (error != LedgerError::none) return {std::string(kBadAmountCode), std::string(describe(error))};
    holding.amount = holding.amount.add(*typed);
    // Only the first application sets the date; later ones add to the amount and keep it.
    if (holding.since.empty()) holding.since = day(0);
    p->raised = p->raised.add(*typed);
    return {};
}

// Seeds the user if needed, so even this read can move money in the ledger.
Staking::Holding Staking::holding(const std::string& user, std::int64_t projectId) {
    std::lock_guard lock(mutex_);
    return holdingLocked(user, projectId);
}

// Seeds first, so the balance already reflects the starting positions and their income. The lock
// covers the seeding alone, as the balance comes from the ledger.
Keelbase::Decimal Staking::spotAvailable(const std::string& user, const std::string& coin) {
    {
        std::lock_guard lock(mutex_);
        seedUser(user);
    }
    return ledger_->balance(spot_(user, coin)).available;
}

// Reads the ledger without seeding the user or taking mutex_. The figure covers all of the user's
// projects in this coin, and is zero when there is no such account.
Keelbase::Decimal Staking::locked(const std::string& user, const std::string& coin) {
    const auto id = ledger_->find(user, AccountKind::spot, coin, kLockedSub);
    return id ? ledger_->balance(*id).available : Decimal();
}

// Collects every matching row first and then cuts out one page, so `count` is the total over all
// pages.
Staking::HistoryPage Staking::history(const std::string& user, const std::string& kind, const std::string& coin,
                                      const std::string& from, const std::string& to, int page) {
    std::lock_guard lock(mutex_);
    seedUser(user);
    const auto inDates = [&](const std::string& date) {
        // Keeps the ten characters of YYYY-MM-DD, so a time after the date is ignored. Both ends
        // are included, and an empty one leaves that side open.
        const std::string day = date.substr(0, 10);
        return (from.empty() || day >= from.substr(0, 10)) && (to.empty() || day <= to.substr(0, 10));
    };
    const auto ofCoin = [&](const std::string& c) { return coin.empty() || stakingUpper(coin) == stakingUpper(c); };
    std::vector<HistoryRow> all;
    for (const auto& [id, holding] : holdings_[user]) {
        const Project* p = find(id);
        if (!p || holding.amount.isZero() || !ofCoin(p->coin)) continue;
        const bool protocol = p->projectType == 3;
        // Kind "3" lists the locks; any other value, even an empty one, lists the flexible
        // projects of both types together.
        if ((kind == "3") != protocol) continue;
        if (protocol) {
            // Listed by the day its lock started, as the records show it.
            if (!inDates(p->stime)) continue;
            // A lock gives one row, with its gains summed and attached; a flexible holding gives
            // one row for each day's income.
            Decimal earned;
            for (const auto& g : holding.gains) earned = earned.add(stakingDec(g.gainAmount));
            HistoryRow row;
            row.projectId = id;
            row.coin = p->coin;
            row.date = p->stime;
            row.amount = holding.amount.toString();
            row.gainRate = Decimal::parse(std::to_string(p->gainRate)).toString();
            row.earned = earned.toString();
            row.projectStatus = p->status;
            row.gains = holding.gains;
            all.push_back(std::move(row));
            continue;
        }
        for (const auto& g : holding.gains) {
            if (!inDates(g.gainTime)) continue;
            HistoryRow row;
            row.projectId = id;
            row.coin = p->coin;
            row.date = g.gainTime;
            row.amount = g.gainAmount;
            row.base = holding.amount.toString();
            row.gainRate = Decimal::parse(std::to_string(p->gainRate)).toString();
            all.push_back(std::move(row));
        }
    }
    HistoryPage out;
    out.count = static_cast<std::int64_t>(all.size());
    // Pages count from 1, and anything lower is read as 1. A page past the end gives no rows but
    // still the full count.
    const std::size_t start = static_cast<std::size_t>(std::max(page, 1) - 1) * kPageSize;
    for (std::size_t i = start; i < all.size() && i < start + kPageSize; ++i) out.rows.push_back(std::move(all[i]));
    return out;
}

void Staking::open(std::int64_t projectId) {
    std::lock_guard lock(mutex_);
    // Moves a lock project from not started to buying, after which apply() accepts it. An unknown
    // id, a flexible project or any other status is left alone, so a repeated call does nothing.
    if (Project* p = find(projectId); p && p->projectType == 3 && p->status == 0) {
        p->status = 1;
        p->remainingTimeSeconds.clear();
    }
}

// Pays one day's income per call, with `day` used only as the date on the record. It should have
// the YYYY-MM-DD form, since history() compares it as text. Only users already in holdings_ are
// paid; nobody is seeded here.
void Staking::payDailyIncome(const std::string& day) {
    std::lock_guard lock(mutex_);
    for (auto& [user, mine] : holdings_) {
        for (auto& [id, holding] : mine) {
            const Project* p = find(id);
            if (!p || holding.amount.isZero()) continue;
            const auto income = stakingDailyIncome(holding.amount, p->gainRate);
            if (income.isZero()) continue;
            // A failed payment skips this holding without a record, and the others are still paid.
            if (ledger_->transfer(ledger_->house(HouseAccount::market, p->gainCoin), spot_(user, p->gainCoin),
                                  income) != LedgerError::none)
                continue;
            // Goes in front to keep the newest gain first, the order seedUser builds.
            holding.gains.insert(holding.gains.begin(), {income.toString(), day});
        }
    }
}

}  // namespace ExchangeSim
