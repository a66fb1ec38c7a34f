/*
 * Keeps registrations in one vector under a mutex and turns each post into queued blocks, one per
 * entry of that name. An entry leaves when the last copy of its Subscription goes, when its owner
 * is unsubscribed, or when a sweep finds the owner ended. Each way clears a flag that blocks
 * already queued share, so they do nothing when their turn comes.
 */
#include "libs/eventbus/EventBus.hpp"

#include <algorithm>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"

namespace eventbus {

struct Subscription::State {
    State(EventBus* b, std::uint64_t i) : bus(b), id(i) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Takes the bus mutex, so the last copy must not be dropped while that mutex is held; the bus
    // must outlive it.
    ~State() { bus->remove(id); }
    EventBus* bus;
    std::uint64_t id;
};

EventBus& EventBus::shared() {
    static platform::NoDestructor<EventBus> bus;
    return *bus;
}

Subscription EventBus::subscribe(const std::string& name, Delivery delivery, Handler handler) {
    std::lock_guard lock(mutex_);
    const auto id = ++nextId_;
    entries_.push_back(Entry{id, name, delivery, nullptr, {}, false, std::make_shared<Handler>(std::move(handler)),
                             std::make_shared<std::atomic<bool>>(true)});
    return Subscription(std::make_shared<Subscription::State>(this, id));
}

void EventBus::addOwned(std::weak_ptr<const void> life, const void* owner, const std::string& name,
                        Delivery delivery, Handler handler) {
    std::lock_guard lock(mutex_);
    // Names posted rarely would keep every ended owner's handler until then.
    dropEnded();
    entries_.push_back(Entry{++nextId_, name, delivery, owner, std::move(life), true,
                             std::make_shared<Handler>(std::move(handler)), std::make_shared<std::atomic<bool>>(true)});
}

void EventBus::remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](Entry& e) {
        if (e.id != id) return false;
        *e.alive = false;
        return true;
    });
}

void EventBus::unsubscribe(const void* owner, const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](Entry& e) {
        // Entries made without an owner store a null one, so the owned test keeps a null `owner`
        // from matching them.
        if (!e.owned || e.owner != owner || (!name.empty() && e.name != name)) return false;
        *e.alive = false;
        return true;
    });
}

void EventBus::post(const std::string& name, std::any payload) {
    // One const payload serves all the handlers and lives until the last block lets go of it.
    auto shared = std::make_shared<const std::any>(std::move(payload));
    std::lock_guard lock(mutex_);
    dropEnded();
    for (const auto& e : entries_) {
        if (e.name != name) continue;
        // A handler removed after the post but before delivery is not run.
        auto deliver = [handler = e.handler, alive = e.alive, shared] {
            // Checked only as the block starts: a handler already running is not interrupted.
            if (*alive) (*handler)(*shared);
        };
        if (e.delivery == Delivery::Main) {
            platform::DispatchQueue::main().async(std::move(deliver));
        } else {
            platform::DispatchQueue::global().async(std::move(deliver));
        }
    }
}

void EventBus::dropEnded() {
    std::erase_if(entries_, [](Entry& e) {
        // An entry without an owner has an empty weak pointer, which also reports expired; without
        // the owned test it would be swept away.
        if (!e.owned || !e.ownerLife.expired()) return false;
        *e.alive = false;
        return true;
    });
}

std::size_t EventBus::handlerCount(const std::string& name) {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // Ended owners may still be in the vector until the next sweep, so they are left out here.
        return e.name == name && (!e.owned || !e.ownerLife.expired());
    }));
}

}  // namespace eventbus
