#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <deque>

namespace platform {

// What one run of the application owns: one object per feature (stores,
// services, stream clients, caches), each made on first use and released in
// the reverse order they were made when the context ends, so whatever an
// object reached while it was being made outlives it. The program holds one
// for its run; every test gets a fresh one, so nothing of one test reaches
// the next and no object needs a way back to empty.
//
// The feature's own accessor (`shared()` and the like) forwards here:
//     Foo& Foo::shared() { return platform::AppContext::current().get<Foo>(); }
class AppContext {
public:
    // Makes this context the current one until it ends; the one it stands in
    // front of comes back then. Contexts end in the reverse order they began.
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The innermost live context; code running outside any (tools, fuzz
    // targets, benchmarks that set none) shares one that lives until exit.
    static AppContext& current();
    // Whether a context other than the one for code outside any is live.
    static bool hasCurrent();

    // The context's one `T`, made by `make` (or `T`'s default constructor)
    // on first use. Safe from any thread; `make` may reach other objects.
    template <typename T>
    T& get() {
        return get<T>([] { return std::make_shared<T>(); });
    }
    template <typename T, typename Make>
    T& get(Make&& make) {
        return *static_cast<T*>(entry<T>(std::forward<Make>(make)).object.get());
    }
    // The object as a shared pointer, for accessors that hand one out.
    template <typename T>
    std::shared_ptr<T> getShared() {
        return getShared<T>([] { return std::make_shared<T>(); });
    }
    template <typename T, typename Make>
    std::shared_ptr<T> getShared(Make&& make) {
        return std::static_pointer_cast<T>(entry<T>(std::forward<Make>(make)).object);
    }
    // The object if it was made, without making it.
    template <typename T>
    T* find() {
        Entry* found = slots_[slotOf<T>()].load(std::memory_order_acquire);
        return found ? static_cast<T*>(found->object.get()) : nullptr;
    }

    // Runs `stop` when the context ends, before releasing anything made
    // before this call: a service hands its stop in as it starts.
    void onEnd(std::function<void()> stop);

    // How many objects the context holds now (made or handed a stop).
    std::size_t size() const;

    static constexpr std::size_t kMaxSlots = 1024;

private:
    struct Outside {};
    explicit AppContext(Outside) {}

    struct Entry {
        std::size_t slot = kMaxSlots;  // kMaxSlots: a stop, not an object
        std::shared_ptr<void> object;
        std::function<void()> stop;
    };

    // One slot number per type for the whole process, whichever library asks.
    static std::size_t slotFor(const std::type_info& type);
    template <typename T>
    static std::size_t slotOf() {
        static const std::size_t slot = slotFor(typeid(T));
        return slot;
    }
    template <typename T, typename Make>
    Entry& entry(Make&& make) {
        const std::size_t slot = slotOf<T>();
        if (Entry* found = slots_[slot].load(std::memory_order_acquire)) return *found;
        return make_(slot, [&]() -> std::shared_ptr<void> {
            std::shared_ptr<T> made = make();
            return made;
        });
    }
    Entry& make_(std::size_t slot, const std::function<std::shared_ptr<void>()>& make);

    // Entries are added and taken at the back only, so a slot's pointer
    // stays good while its entry lives.
    std::array<std::atomic<Entry*>, kMaxSlots> slots_{};
    mutable std::recursive_mutex mutex_;
    std::deque<Entry> entries_;
    AppContext* previous_ = nullptr;
};

}  // namespace platform
