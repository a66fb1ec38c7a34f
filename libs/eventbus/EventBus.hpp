#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eventbus {

// Where a handler runs: on the main queue, or on a background thread.
enum class Delivery { Main, Background };

class EventBus;

// Keeps a handler registered; dropping the last copy unregisters it.
class Subscription {
public:
    Subscription() = default;
    void cancel() { state_.reset(); }
    explicit operator bool() const { return static_cast<bool>(state_); }

private:
    friend class EventBus;
    struct State;
    explicit Subscription(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

// A small publish-subscribe service: events by name with an optional
// payload, each handler delivered on the queue it chose. Posting never runs
// a handler inline, so a poster holding locks cannot be re-entered.
class EventBus {
public:
    using Handler = std::function<void(const std::any& payload)>;

    static EventBus& shared();

    [[nodiscard]] Subscription subscribe(const std::string& name, Delivery delivery, Handler handler);

    // Owner-bound: handled while `owner` lives, removed with it.
    template <typename T>
    void subscribe(const std::shared_ptr<T>& owner, const std::string& name, Delivery delivery,
                   std::function<void(T&, const std::any&)> handler) {
        std::weak_ptr<T> weak = owner;
        addOwned(std::static_pointer_cast<const void>(owner), owner.get(), name, delivery,
                 [weak, handler = std::move(handler)](const std::any& payload) {
                     if (auto strong = weak.lock()) handler(*strong, payload);
                 });
    }
    void unsubscribe(const void* owner, const std::string& name = {});

    void post(const std::string& name, std::any payload = {});

    std::size_t handlerCount(const std::string& name);

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

private:
    friend class Subscription;
    struct Entry {
        std::uint64_t id;
        std::string name;
        Delivery delivery;
        const void* owner;
        std::weak_ptr<const void> ownerLife;
        bool owned;
        std::shared_ptr<Handler> handler;
        std::shared_ptr<std::atomic<bool>> alive;
    };
    void addOwned(std::weak_ptr<const void> life, const void* owner, const std::string& name, Delivery delivery,
                  Handler handler);
    void remove(std::uint64_t id);
    // Removes the entries whose owner has ended; the lock held.
    void dropEnded();

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace eventbus
