#pragma once

#include <functional>
#include <memory>

namespace rx {

class DisposeBag;

// A handle to a subscription or any other resource that ends on `dispose`.
// Copies share one state, so disposing any copy ends the resource once.
// Dropping a handle does not end anything: keep it in a DisposeBag to tie a
// subscription to an owner's life.
class Disposable {
public:
    // A handle with nothing to end; it reports itself disposed.
    Disposable() = default;

    // Runs `action` on the first `dispose`, from any copy.
    static Disposable create(std::function<void()> action);

    void dispose() const;
    // True once disposed, and for a subscription once its stream has ended.
    bool isDisposed() const;

    // Hands the handle to `bag`, which disposes it when the bag goes.
    void disposed(DisposeBag& bag) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace rx
