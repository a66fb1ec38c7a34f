#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "libs/rx/Disposable.hpp"

namespace rx {

// Holds subscriptions for an owner and disposes every one of them when the bag
// is destroyed or replaced by assignment. Safe to use from several threads.
class DisposeBag {
public:
    DisposeBag() = default;
    ~DisposeBag();

    // Moving takes the other bag's subscriptions; assigning first disposes
    // the ones this bag held, as replacing an owner's bag should.
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;

    void insert(Disposable disposable);

    // Handles still held; finished subscriptions are dropped as the bag grows.
    std::size_t size() const;

private:
    std::vector<Disposable> take();
    static void disposeAll(std::vector<Disposable>& items);

    mutable std::mutex mutex_;
    std::vector<Disposable> items_;
    std::size_t pruneAt_ = kFirstPrune;
    static constexpr std::size_t kFirstPrune = 32;
};

}  // namespace rx
