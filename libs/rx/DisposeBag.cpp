#include "libs/rx/DisposeBag.hpp"

#include <algorithm>

namespace rx {

DisposeBag::~DisposeBag() {
    auto items = take();
    disposeAll(items);
}

DisposeBag::DisposeBag(DisposeBag&& other) noexcept : items_(other.take()) {}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this == &other) return *this;
    auto incoming = other.take();
    std::vector<Disposable> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(items_);
        items_.swap(incoming);
        pruneAt_ = std::max(kFirstPrune, items_.size() * 2);
    }
    disposeAll(old);
    return *this;
}

void DisposeBag::insert(Disposable disposable) {
    std::lock_guard lock(mutex_);
    // A long-lived owner (a store sending one request after another) would
    // otherwise keep a handle for every request it ever made.
    if (items_.size() >= pruneAt_) {
        std::erase_if(items_, [](const Disposable& d) { return d.isDisposed(); });
        pruneAt_ = std::max(kFirstPrune, items_.size() * 2);
    }
    items_.push_back(std::move(disposable));
}

std::size_t DisposeBag::size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

std::vector<Disposable> DisposeBag::take() {
    std::lock_guard lock(mutex_);
    pruneAt_ = kFirstPrune;
    std::vector<Disposable> out;
    out.swap(items_);
    return out;
}

void DisposeBag::disposeAll(std::vector<Disposable>& items) {
    // Outside the lock: disposing may run code that adds to this bag.
    for (auto& d : items) d.dispose();
    items.clear();
}

}  // namespace rx
