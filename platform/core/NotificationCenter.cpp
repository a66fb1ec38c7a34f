#include "platform/core/NotificationCenter.hpp"

#include <algorithm>

namespace platform {

struct ObserverToken::State {
    State(NotificationCenter* c, std::uint64_t i) : center(c), id(i) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    NotificationCenter* center;
    std::uint64_t id;
    ~State() {
        if (center) center->removeEntry(id);
    }
};

void ObserverToken::remove() { state_.reset(); }

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed: tokens held by other statics are dropped at exit, in an
    // order that may come after a destroyed center.
    static auto* center = new NotificationCenter;
    return *center;
}

ObserverToken NotificationCenter::addObserver(const NotificationName& name, const void* object, Block block) {
    std::lock_guard lock(mutex_);
    const auto id = ++nextId_;
    entries_.push_back(Entry{id, name, object, nullptr, {}, false, std::make_shared<Block>(std::move(block))});
    return ObserverToken(std::make_shared<ObserverToken::State>(this, id));
}

void NotificationCenter::addTargetEntry(std::weak_ptr<const void> life, const void* owner,
                                        const NotificationName& name, const void* object, Block block) {
    std::lock_guard lock(mutex_);
    // Observers that ended go here too, not only at the next post: screens
    // opened and closed between two posts would otherwise pile up.
    std::erase_if(entries_, [](const Entry& e) { return e.isTarget && e.ownerLife.expired(); });
    entries_.push_back(
        Entry{++nextId_, name, object, owner, std::move(life), true, std::make_shared<Block>(std::move(block))});
}

void NotificationCenter::removeObserver(const void* owner, const NotificationName& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const Entry& e) {
        return e.isTarget && e.owner == owner && (name.empty() || e.name == name);
    });
}

void NotificationCenter::removeEntry(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

void NotificationCenter::post(const NotificationName& name, std::shared_ptr<void> object, UserInfo userInfo) {
    post(Notification{name, std::move(object), std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    // Observers may add or remove observers while being told: deliver to a
    // snapshot, but skip any removed before its turn.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Block>>> targets;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const Entry& e) { return e.isTarget && e.ownerLife.expired(); });
        for (const auto& e : entries_) {
            if (e.name != notification.name) continue;
            if (e.object != nullptr && e.object != notification.object.get()) continue;
            targets.emplace_back(e.id, e.block);
        }
    }
    for (auto& [id, block] : targets) {
        {
            std::lock_guard lock(mutex_);
            const bool stillThere =
                std::any_of(entries_.begin(), entries_.end(), [id = id](const Entry& e) { return e.id == id; });
            if (!stillThere) continue;
        }
        (*block)(notification);
    }
}

std::size_t NotificationCenter::observerCount(const NotificationName& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [](const Entry& e) { return e.isTarget && e.ownerLife.expired(); });
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace platform

