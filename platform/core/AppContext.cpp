#include "platform/core/AppContext.hpp"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <typeindex>

#include "platform/core/NoDestructor.hpp"

namespace platform {

namespace {

std::atomic<AppContext*> currentContext{nullptr};

// Keyed by the type itself, not its name: two types local to different
// sources may share a name, and must not share a slot. A type of an unnamed
// namespace is keyed by its type_info's address, which is that source's own:
// some compilers give such types' type_info equal names, which the library
// then compares as equal.
struct SlotTable {
    std::mutex mutex;
    std::map<std::type_index, std::size_t> slots;
    std::map<const std::type_info*, std::size_t> local;
};

bool isLocalToItsSource(const std::type_info& type) {
    return std::strstr(type.name(), "_GLOBAL__N_") != nullptr;
}

SlotTable& slotTable() {
    static NoDestructor<SlotTable> table;
    return *table;
}

}  // namespace

AppContext::AppContext() : previous_(currentContext.load(std::memory_order_acquire)) {
    currentContext.store(this, std::memory_order_release);
}

AppContext::~AppContext() {
    // Later objects first; one made while the others end ends too.
    for (;;) {
        Entry entry;
        {
            std::lock_guard lock(mutex_);
            if (entries_.empty()) break;
            entry = std::move(entries_.back());
            if (entry.slot < kMaxSlots) slots_[entry.slot].store(nullptr, std::memory_order_release);
            entries_.pop_back();
        }
        if (entry.stop) entry.stop();
        entry.object.reset();
    }
    AppContext* expected = this;
    if (!currentContext.compare_exchange_strong(expected, previous_)) {
        std::fprintf(stderr, "an application context ended while a later one was live\n");
        std::abort();
    }
}

AppContext& AppContext::current() {
    if (AppContext* context = currentContext.load(std::memory_order_acquire)) return *context;
    // Never becomes current, so any context begun later stands in front of
    // it, and none ever ends it.
    static AppContext* const outside = new AppContext(Outside{});
    return *outside;
}

bool AppContext::hasCurrent() {
    return currentContext.load(std::memory_order_acquire) != nullptr;
}

void AppContext::onEnd(std::function<void()> stop) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{kMaxSlots, nullptr, std::move(stop)});
}

std::size_t AppContext::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t AppContext::slotFor(const std::type_info& type) {
    auto& table = slotTable();
    std::lock_guard lock(table.mutex);
    const std::size_t next = table.slots.size() + table.local.size();
    const std::size_t slot = isLocalToItsSource(type)
                                 ? table.local.try_emplace(&type, next).first->second
                                 : table.slots.try_emplace(std::type_index(type), next).first->second;
    if (slot >= kMaxSlots) {
        std::fprintf(stderr, "more kinds of application objects than the context has slots for\n");
        std::abort();
    }
    return slot;
}

AppContext::Entry& AppContext::make_(std::size_t slot, const std::function<std::shared_ptr<void>()>& make) {
    std::lock_guard lock(mutex_);
    if (Entry* found = slots_[slot].load(std::memory_order_acquire)) return *found;
    std::shared_ptr<void> object = make();
    // `make` may have reached this slot itself through another object.
    if (Entry* found = slots_[slot].load(std::memory_order_acquire)) return *found;
    Entry& added = entries_.emplace_back(Entry{slot, std::move(object), nullptr});
    slots_[slot].store(&added, std::memory_order_release);
    return added;
}

}  // namespace platform
