#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "libs/rx/Disposable.hpp"

namespace rx::detail {

// Several subscriptions of one operator, ended together. A child that
// finished on its own is removed by its key so long streams do not pile up.
class Composite {
public:
    using Key = std::uint64_t;

    Key reserve() {
        std::lock_guard lock(mutex_);
        return ++lastKey_;
    }

    // Stores `d` under `key`; disposes it at once when the group already ended.
    void set(Key key, Disposable d) {
        {
            std::lock_guard lock(mutex_);
            if (!disposed_) {
                if (!d.isDisposed()) items_[key] = std::move(d);
                return;
            }
        }
        d.dispose();
    }

    void remove(Key key) {
        std::lock_guard lock(mutex_);
        items_.erase(key);
    }

    void dispose() {
        std::map<Key, Disposable> items;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            disposed_ = true;
            items.swap(items_);
        }
        for (auto& [key, d] : items) d.dispose();
    }

private:
    std::mutex mutex_;
    bool disposed_ = false;
    Key lastKey_ = 0;
    std::map<Key, Disposable> items_;
};

// One replaceable subscription: setting a new one ends the previous.
class Serial {
public:
    void set(Disposable d) {
        Disposable previous;
        {
            std::lock_guard lock(mutex_);
            if (!disposed_) {
                previous = std::exchange(current_, std::move(d));
                d = Disposable();
            }
        }
        previous.dispose();
        d.dispose();
    }

    void dispose() {
        Disposable current;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            disposed_ = true;
            current = std::move(current_);
        }
        current.dispose();
    }

private:
    std::mutex mutex_;
    bool disposed_ = false;
    Disposable current_;
};

}  // namespace rx::detail
