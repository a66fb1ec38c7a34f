#include "exchange-sim/profile/Profiles.hpp"

#include <algorithm>

#include "exchange-sim/web/WebHtml.hpp"

namespace ExchangeSim {

namespace {

constexpr long long kFirstNotice = 1766102400;  // 2025-12-19 00:00 UTC, in seconds

}  // namespace

Profiles::Profiles() {
    // Thirty notices, a day apart, the newest first.
    for (int i = 30; i >= 1; --i) {
        Notice n;
        n.id = std::to_string(700 + i);
        n.title = i % 3 == 0 ? "Scheduled maintenance " + std::to_string(i) : "New listing " + std::to_string(i);
        n.timeLong = std::to_string((kFirstNotice + i * 86400LL) * 1000);
        // HTML text, shown without its script running.
        n.html = htmlDocument(n.title,
                              "<h1>" + n.title + "</h1><p class=\"lead\">Thank you for trading with us.</p>",
                              "window.nativeBridge && window.nativeBridge.call('exchangeInfo', null, function () {});");
        notices_.push_back(std::move(n));
    }
    categories_ = {
        {"11",
         "Getting started",
         {{"101", "register-account", "Opening an account"}, {"102", "first-deposit", "Your first deposit"}}},
        {"12",
         "Trading",
         {{"201", "spot-orders", "Placing a spot order"},
          {"202", "fees", "Trading fees"},
          {"203", "fee-deduction", "Paying fees with the deduction coin"}}},
        {"13", "Security", {}},
    };
}

Profiles::Person Profiles::fresh() {
    Person p;
    p.push = {{"all", "Allow notifications", ""},
              {"1", "Price alerts", "1"},
              {"2", "Order fills", "1"},
              {"3", "News and events", "0"}};
    const std::string day = std::to_string(kFirstNotice);
    // Written as the exchange does: some times in seconds, some in milliseconds.
    p.messages = {
        {"5005", "2", "Order filled", "Your order to buy 0.01 BTC filled at 43,000 USDT.", day + "000", false},
        {"5004", "1", "Login from a new device", "A login from a new device was made at 08:12 UTC.", day, false},
        {"5003", "2", "Deposit received", "Your deposit of 1,000 USDT has arrived.", day, false},
        {"5002", "1", "Welcome", "Welcome to the exchange. Set a nickname in your profile.", day + "000", true},
        {"5001", "3", "Weekly report", "Your weekly account report is ready.", day, true},
    };
    return p;
}

Profiles::Person& Profiles::person(const std::string& account) {
    auto it = people_.find(account);
    if (it == people_.end()) it = people_.emplace(account, fresh()).first;
    return it->second;
}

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
    static const std::vector<MessageType> types{{"1", "System"}, {"2", "Trading"}};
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
    const std::size_t from = (std::max<std::size_t>(page, 1) - 1) * pageSize;
    if (from >= matching.size()) return {};
    const std::size_t to = std::min(matching.size(), from + pageSize);
    return {matching.begin() + static_cast<std::ptrdiff_t>(from), matching.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::size_t Profiles::markRead(const std::string& account, const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    const bool all = std::find(ids.begin(), ids.end(), "0") != ids.end();
    std::size_t changed = 0;
    for (auto& m : person(account).messages) {
        if (m.read || (!all && std::find(ids.begin(), ids.end(), m.id) == ids.end())) continue;
        m.read = true;
        ++changed;
    }
    return changed;
}

std::size_t Profiles::unreadCount(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    const auto all = p ? p->messages : fresh().messages;
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const Message& m) { return !m.read; }));
}

std::vector<Profiles::Notice> Profiles::notices(std::size_t page, std::size_t pageSize) const {
    const std::size_t from = (std::max<std::size_t>(page, 1) - 1) * pageSize;
    if (from >= notices_.size()) return {};
    const std::size_t to = std::min(notices_.size(), from + pageSize);
    return {notices_.begin() + static_cast<std::ptrdiff_t>(from), notices_.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::optional<Profiles::Notice> Profiles::notice(const std::string& id) const {
    for (const auto& n : notices_)
        if (n.id == id) return n;
    return std::nullopt;
}

}  // namespace ExchangeSim
