/*
 * Keeps each account's fee setting, push switches and messages in memory, beside notices and help
 * categories shared by all accounts. An account gets a stored record only through a call that may
 * change it; until then readers answer from newly built sample data or a default and store
 * nothing. Methods on account data take the mutex first and then go through person or find, which
 * do not lock themselves. Notices are filled in by the constructor, and their readers go without
 * the lock.
 */
#include "exchange-sim/profile/Profiles.hpp"

#include <cstdlib>

#include "exchange-sim/core/Clock.hpp"

#include <algorithm>

#include "exchange-sim/core/WebHtml.hpp"

namespace ExchangeSim {

namespace {

constexpr long long kDay = 86400;

// Seconds of the clock now, from which the seeded records are dated back.
long long nowSeconds() {
    return clockMillis() / 1000;
}

}  // namespace

Profiles::Profiles() {
    // Thirty notices, a day apart, the newest first and yesterday's.
    const long long firstNotice = nowSeconds() - 31 * kDay;
    // Counting down puts the newest first, so paging can take plain slices. For i = 30 the date is
    // now - 31 days + 30 days, one day ago, under id 730; for i = 1 it is thirty days ago, under
    // id 701.
    for (int i = 30; i >= 1; --i) {
        Notice n;
        n.id = std::to_string(700 + i);
        const auto number = std::to_string(i);
        // Numbers divisible by three, such as 30 and 27, become maintenance notices; the rest
        // announce listings.
        n.title = i % 3 == 0 ? Words{"Scheduled maintenance " + number, "系统维护通知 " + number}
                             : Words{"New listing " + number, "新币上线 " + number};
        // Notice times are in milliseconds throughout, unlike message times, which come in both
        // units.
        n.timeLong = std::to_string((firstNotice + i * kDay) * 1000);
        // HTML text, shown without its script running.
        const auto page = [](const std::string& title, const char* lead) {
            return htmlDocument(
                title, "<h1>" + title + "</h1><p class=\"lead\">" + lead + "</p>",
                "window.nativeBridge && window.nativeBridge.call('exchangeInfo', null, function () {});");
        };
        n.html = {page(n.title.en, "Thank you for trading with us."), page(n.title.zh, "感谢您一直以来的支持。")};
        notices_.push_back(std::move(n));
    }
    // The second value of each article is the name the help page finds it by, and "fees" also
    // selects the page with the fee table. The security category is left without articles.
    categories_ = {
        {"11",
         {"Getting started", "新手入门"},
         {{"101", "register-account", {"Opening an account", "注册账户"}},
          {"102", "first-deposit", {"Your first deposit", "首次充币"}}}},
        {"12",
         {"Trading", "交易"},
         {{"201", "spot-orders", {"Placing a spot order", "币币下单"}},
          {"202", "fees", {"Trading fees", "交易手续费"}},
          {"203", "fee-deduction", {"Paying fees with the deduction coin", "使用抵扣币支付手续费"}}}},
        {"13", {"Security", "账户安全"}, {}},
    };
}

// Builds the starting record without storing it. Its dates are worked out at each call, so an
// account not yet stored sees its newest message as two hours old on every read; storing the
// record fixes the dates.
Profiles::Person Profiles::fresh() {
    Person p;
    // The "all" row has no value of its own and cannot be toggled.
    p.push = {{"all", {"Allow notifications", "允许通知"}, ""},
              {"1", {"Price alerts", "价格提醒"}, "1"},
              {"2", {"Order fills", "订单成交"}, "1"},
              {"3", {"News and events", "新闻与活动"}, "0"}};
    // Dated back from now, newest first, as an account's mail builds up;
    // written as the exchange does: some times in seconds, some in milliseconds.
    const long long now = nowSeconds();
    // Gives seconds as text; appending "000" to the result turns it into milliseconds without
    // further arithmetic.
    const auto ago = [now](long long seconds) { return std::to_string(now - seconds); };
    p.messages = {
        {"5005",
         "2",
         {"Order filled", "订单已成交"},
         {"Your order to buy 0.01 BTC filled at 43,000 USDT.", "您买入 0.01 BTC 的订单已按 43,000 USDT 成交。"},
         ago(2 * 3600) + "000",
         false},
        {"5004",
         "1",
         {"Login from a new device", "新设备登录"},
         {"A login from a new device was made at 08:12 UTC.", "您的账户于 UTC 08:12 在新设备上登录。"},
         ago(kDay + 5 * 3600),
         false},
        {"5003",
         "2",
         {"Deposit received", "充币到账"},
         {"Your deposit of 1,000 USDT has arrived.", "您充值的 1,000 USDT 已到账。"},
         ago(3 * kDay),
         false},
        {"5002",
         "1",
         {"Welcome", "欢迎"},
         {"Welcome to the exchange. Set a nickname in your profile.", "欢迎来到交易所，请在个人资料中设置昵称。"},
         ago(9 * kDay) + "000",
         true},
        {"5001",
         "3",
         {"Weekly report", "每周报告"},
         {"Your weekly account report is ready.", "您的每周账户报告已生成。"},
         ago(16 * kDay),
         true},
    };
    return p;
}

// Creates the record on first use. The caller must hold the mutex, and needs the returned
// reference only while holding it.
Profiles::Person& Profiles::person(const std::string& account) {
    auto it = people_.find(account);
    if (it == people_.end()) it = people_.emplace(account, fresh()).first;
    return it->second;
}

// Looks up without creating, which lets const readers tell an untouched account by the null
// result. The mutex must be held here too.
const Profiles::Person* Profiles::find(const std::string& account) const {
    auto it = people_.find(account);
    return it == people_.end() ? nullptr : &it->second;
}

std::string Profiles::feeStatus(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    return p ? p->feeStatus : "0";
}

bool Profiles::setFeeStatus(const std::string& account, const std::string& status) {
    // Checked before the lock and before person, so a refused value does not create a record.
    if (status != "1" && status != "0") return false;
    std::lock_guard lock(mutex_);
    person(account).feeStatus = status;
    return true;
}

std::vector<Profiles::PushSwitch> Profiles::pushSwitches(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    return p ? p->push : fresh().push;
}

bool Profiles::togglePush(const std::string& account, const std::string& type) {
    // Refused before a record is created; an unknown type is only noticed after the search, when
    // the record already exists.
    if (type == "all") return false;
    std::lock_guard lock(mutex_);
    for (auto& s : person(account).push) {
        if (s.type != type) continue;
        s.value = s.value == "1" ? "0" : "1";
        return true;
    }
    return false;
}

const std::vector<Profiles::MessageType>& Profiles::messageTypes() {
    // The seeded weekly report has type "3", which is not offered here, so it shows up in the
    // unfiltered list or when "3" is asked for.
    static const std::vector<MessageType> types{{"1", {"System", "系统"}}, {"2", {"Trading", "交易"}}};
    return types;
}

std::vector<Profiles::Message> Profiles::messages(const std::string& account, const std::string& type, std::size_t page,
                                                  std::size_t pageSize) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    const auto all = p ? p->messages : fresh().messages;
    std::vector<Message> matching;
    for (const auto& m : all)
        if (type.empty() || type == "0" || m.type == type) matching.push_back(m);
    // The filter runs first, so pages count matching messages only. Page 2 with a size of 2 over
    // five matches gives from = 2 and to = 4, the third and fourth; page 0 is treated as page 1.
    const std::size_t from = (std::max<std::size_t>(page, 1) - 1) * pageSize;
    // A page past the end is empty; without this check the range below would start beyond the last
    // element.
    if (from >= matching.size()) return {};
    const std::size_t to = std::min(matching.size(), from + pageSize);
    return {matching.begin() + static_cast<std::ptrdiff_t>(from), matching.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::size_t Profiles::markRead(const std::string& account, const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    // An id of "0" anywhere in the list stands for all messages, whatever else is named.
    const bool all = std::find(ids.begin(), ids.end(), "0") != ids.end();
    std::size_t changed = 0;
    for (auto& m : person(account).messages) {
        // Messages already read are skipped, so the returned count covers real changes and
        // repeating a call gives 0.
        if (m.read || (!all && std::find(ids.begin(), ids.end(), m.id) == ids.end())) continue;
        m.read = true;
        ++changed;
    }
    return changed;
}

std::string Profiles::deliver(const std::string& account, Words title, Words content) {
    std::lock_guard lock(mutex_);
    auto& messages = person(account).messages;
    // The new id is one above the highest present, so the first delivery to an untouched account
    // follows 5005 with 5006.
    int newest = 0;
    for (const auto& m : messages) newest = std::max(newest, std::atoi(m.id.c_str()));
    Message m{std::to_string(newest + 1),    "1",  std::move(title), std::move(content),
              std::to_string(clockMillis()), false};
    // Inserting at the front keeps the list newest first. The message is copied in, not moved,
    // because its id is still returned below.
    messages.insert(messages.begin(), m);
    return m.id;
}

std::size_t Profiles::unreadCount(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    // An untouched account is counted from the sample messages, three of which are unread, so the
    // count agrees with the list it would be shown.
    const auto all = p ? p->messages : fresh().messages;
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const Message& m) { return !m.read; }));
}

std::vector<Profiles::Notice> Profiles::notices(std::size_t page, std::size_t pageSize) const {
    const std::size_t from = (std::max<std::size_t>(page, 1) - 1) * pageSize;
    if (from >= notices_.size()) return {};
    const std::size_t to = std::min(notices_.size(), from + pageSize);
    return {notices_.begin() + static_cast<std::ptrdiff_t>(from), notices_.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Returns a copy, so the caller can go on using the notice without holding on to the model.
std::optional<Profiles::Notice> Profiles::notice(const std::string& id) const {
    for (const auto& n : notices_)
        if (n.id == id) return n;
    return std::nullopt;
}

}  // namespace ExchangeSim
