#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

using NotificationName = std::string;
using UserInfo = std::map<std::string, std::any>;

struct Notification {
    NotificationName name;
    // The sender, or null. Observers that asked for a sender match by identity.
    std::shared_ptr<void> object;
    UserInfo userInfo;

    // A typed read of one user-info entry; empty when absent or of another type.
    template <typename T>
    const T* info(const std::string& key) const {
        auto it = userInfo.find(key);
        return it == userInfo.end() ? nullptr : std::any_cast<T>(&it->second);
    }
};

class NotificationCenter;

// Keeps a block observer registered; dropping the last copy removes it.
class ObserverToken {
public:
    ObserverToken() = default;
    void remove();
    explicit operator bool() const { return static_cast<bool>(state_); }

private:
    friend class NotificationCenter;
    struct State;
    explicit ObserverToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// Named notifications, delivered synchronously on the posting thread in the
// order observers were added.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Block observer: lives as long as the returned token. `object` limits it
    // to one sender; null observes every sender.
    [[nodiscard]] ObserverToken addObserver(const NotificationName& name, const void* object, Block block);

    // Target observer: lives as long as `owner`, and is skipped once the owner is gone.
    template <typename T>
    void addObserver(const std::shared_ptr<T>& owner, const NotificationName& name,
                     std::function<void(T&, const Notification&)> method, const void* object = nullptr) {
        std::weak_ptr<T> weak = owner;
        addTargetEntry(std::weak_ptr<const void>(std::static_pointer_cast<const void>(owner)), owner.get(), name,
                       object, [weak, method = std::move(method)](const Notification& n) {
                           if (auto strong = weak.lock()) method(*strong, n);
                       });
    }

    // Removes every target observer of `owner`, or only those for `name`.
    void removeObserver(const void* owner, const NotificationName& name = {});

    void post(const NotificationName& name, std::shared_ptr<void> object = nullptr, UserInfo userInfo = {});
    void post(const Notification& notification);

    std::size_t observerCount(const NotificationName& name);

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    friend class ObserverToken;
    struct Entry {
        std::uint64_t id;
        NotificationName name;
        const void* object;
        const void* owner;                    // target observers only
        std::weak_ptr<const void> ownerLife;  // target observers only
        bool isTarget;
        std::shared_ptr<Block> block;
    };
    void addTargetEntry(std::weak_ptr<const void> life, const void* owner, const NotificationName& name,
                        const void* object, Block block);
    void removeEntry(std::uint64_t id);

    std::recursive_mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace platform
