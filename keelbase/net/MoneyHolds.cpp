#include "keelbase/net/MoneyHolds.hpp"

#include <algorithm>
#include <cassert>

#include "keelbase/net/MoneyAction.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"

namespace Keelbase {

MoneyConcern MoneyConcern::of(const ApiRow& row, std::string_view record) {
    std::string key(moneyConcernName(row.concern));
    if (!record.empty()) key.append("/").append(record);
    return MoneyConcern(row.concern, std::move(key));
}

std::optional<MoneyConcern> MoneyConcern::ofKey(std::string_view key) {
    const auto kind = moneyConcernOf(key.substr(0, key.find('/')));
    if (kind == MoneyConcernKind::none) return std::nullopt;
    return MoneyConcern(kind, std::string(key));
}

MoneyHolds& MoneyHolds::current() {
    return platform::AppContext::current().get<MoneyHolds>();
}

std::shared_ptr<MoneyHolds> MoneyHolds::currentShared() {
    return platform::AppContext::current().getShared<MoneyHolds>();
}

MoneyHolds::~MoneyHolds() {
    // The run ends: what is still out goes unanswered, as when its screen went.
    for (auto& [key, hold] : holds_) hold.flight.dispose();
}

void MoneyHolds::setAccount(std::string account) {
    if (account == account_) return;
    account_ = std::move(account);
    auto ended = std::move(holds_);
    holds_.clear();
    for (auto& [key, hold] : ended) {
        hold.flight.dispose();
        notify(key);
    }
}

std::vector<std::string> MoneyHolds::unknown() const {
    std::vector<std::string> keys;
    for (const auto& [key, hold] : holds_)
        if (hold.state == MoneyState::unknown) keys.push_back(key);
    return keys;
}

void MoneyHolds::messageGone(const std::string& text) {
    for (auto& [key, hold] : holds_) {
        if (hold.state != MoneyState::unknown || !hold.owed) continue;
        auto action = voice(key);
        if (!action || action->unknownText() == text) continue;
        hold.owed = false;
        action->sayUnknown();
        return;
    }
}

MoneyState MoneyHolds::state(const std::string& key) const {
    const auto found = holds_.find(key);
    return found == holds_.end() ? MoneyState::ready : found->second.state;
}

void MoneyHolds::watch(const std::shared_ptr<MoneyAction>& action) {
    watchers_.emplace_back(action.get(), action);
    moved(*action);
}

void MoneyHolds::moved(const MoneyAction& action) {
    // The screen that moved is the one in front: it speaks for its concern now.
    const auto at = std::find_if(watchers_.begin(), watchers_.end(),
                                 [&](const auto& watcher) { return watcher.first == &action; });
    if (at != watchers_.end()) std::rotate(at, at + 1, watchers_.end());
    const std::string& key = action.concern().key();
    if (state(key) != MoneyState::unknown) return;
    // Once the screen that made it is built: a refresh may call back at once.
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak, key] {
        if (auto self = weak.lock()) self->opened(key);
    });
}

void MoneyHolds::unwatch(const MoneyAction* action) {
    std::erase_if(watchers_, [&](const auto& watcher) { return watcher.first == action; });
}

std::uint64_t MoneyHolds::start(const std::shared_ptr<MoneyAction>& sender) {
    const std::string& key = sender->concern().key();
    assert(!holds_.contains(key));
    Hold& hold = holds_[key];
    hold.id = ++lastId_;
    hold.nextRetry = MoneyAction::kFirstRetry;
    notify(key);
    return hold.id;
}

void MoneyHolds::keep(const std::string& key, std::uint64_t id, rx::Disposable flight) {
    if (Hold* hold = find(key, id)) hold->flight = std::move(flight);
}

MoneyHolds::Hold* MoneyHolds::find(const std::string& key, std::uint64_t id) {
    const auto found = holds_.find(key);
    return found == holds_.end() || found->second.id != id ? nullptr : &found->second;
}

bool MoneyHolds::replied(const std::string& key, std::uint64_t id) {
    const Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::inFlight) return false;
    release(key);
    return true;
}

void MoneyHolds::lost(const std::string& key, std::uint64_t id) {
    Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::inFlight) return;
    hold->state = MoneyState::unknown;
    notify(key);
    say(key);
    refresh(key);
}

void MoneyHolds::opened(const std::string& key) {
    const auto found = holds_.find(key);
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    // The screen's first loads may say something of their own over it.
    found->second.owed = true;
    say(key);
    refresh(key);
}

void MoneyHolds::release(const std::string& key) {
    holds_.erase(key);
    notify(key);
}

void MoneyHolds::refresh(const std::string& key) {
    const auto found = holds_.find(key);
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    // Every screen open on the concern refreshes what it shows; the first
    // that brings the state back ends the hold, and it fails only once all did.
    std::vector<std::shared_ptr<MoneyAction>> open;
    for (const auto& [raw, weak] : watchers_)
        if (auto action = weak.lock(); action && action->concern().key() == key) open.push_back(std::move(action));
    // No screen is open on it: the next one to open refreshes.
    if (open.empty()) return;
    const std::uint64_t id = found->second.id;
    const std::uint64_t attempt = ++found->second.refreshTry;
    auto left = std::make_shared<std::size_t>(open.size());
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    for (const auto& action : open) {
        auto once = std::make_shared<bool>(false);
        action->refresh_([weak, key, id, attempt, left, once](bool broughtBack) {
            if (*once) return;
            *once = true;
            auto self = weak.lock();
            if (!self) return;
            if (broughtBack) return self->answered(key, id, attempt, true);
            if (--*left == 0) self->answered(key, id, attempt, false);
        });
    }
}

void MoneyHolds::answered(const std::string& key, std::uint64_t id, std::uint64_t attempt, bool broughtBack) {
    Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::unknown || hold->refreshTry != attempt) return;
    // Later answers of this try change nothing.
    const std::uint64_t next = ++hold->refreshTry;
    if (broughtBack) return release(key);
    const double wait = hold->nextRetry;
    hold->nextRetry = std::min(wait * 2, MoneyAction::kLongestRetry);
    // The refresh's own message said it failed; the person is told again
    // what that leaves them with, now and once that message has gone.
    hold->owed = true;
    say(key);
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(wait, [weak, key, id, next] {
        auto self = weak.lock();
        if (!self) return;
        const Hold* again = self->find(key, id);
        if (again && again->state == MoneyState::unknown && again->refreshTry == next) self->refresh(key);
    });
}

void MoneyHolds::say(const std::string& key) {
    if (auto action = voice(key)) action->sayUnknown();
}

std::shared_ptr<MoneyAction> MoneyHolds::voice(const std::string& key) const {
    for (auto it = watchers_.rbegin(); it != watchers_.rend(); ++it)
        if (auto action = it->second.lock(); action && action->concern().key() == key) return action;
    return nullptr;
}

void MoneyHolds::notify(const std::string& key) {
    std::vector<std::shared_ptr<MoneyAction>> told;
    for (const auto& [raw, weak] : watchers_)
        if (auto action = weak.lock(); action && action->concern().key() == key) told.push_back(std::move(action));
    const MoneyState now = state(key);
    for (const auto& action : told)
        if (action->onChange) action->onChange(now);
}

}  // namespace Keelbase
