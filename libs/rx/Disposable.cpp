/*
 * Ends a resource at most once: copies of a handle share one mutex-guarded state, and whichever
 * disposes first takes the action out and runs it.
 */
#include "libs/rx/Disposable.hpp"

#include <mutex>

#include "libs/rx/DisposeBag.hpp"

namespace rx {

struct Disposable::State {
    std::mutex mutex;
    bool disposed = false;
    std::function<void()> action;
};

Disposable Disposable::create(std::function<void()> action) {
    Disposable d;
    d.state_ = std::make_shared<State>();
    d.state_->action = std::move(action);
    return d;
}

void Disposable::dispose() const {
    if (!state_) return;
    // Declared outside the locked scope so that the action's captures are also destroyed unlocked,
    // when this call returns.
    std::function<void()> action;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) return;
        state_->disposed = true;
        action = std::move(state_->action);
        state_->action = nullptr;
    }
    // Outside the lock: the action may dispose other handles, or this one again.
    if (action) action();
}

bool Disposable::isDisposed() const {
    // A handle without state counts as ended, so DisposeBag's pruning drops it.
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

void Disposable::disposed(DisposeBag& bag) const {
    bag.insert(*this);
}

}  // namespace rx
