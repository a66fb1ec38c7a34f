#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/Observer.hpp"

namespace rx {

// The producer's side of a single: the first call of either wins, every later
// call is ignored.
template <typename T>
class SingleObserver {
public:
    explicit SingleObserver(Observer<T> observer) : observer_(std::move(observer)) {}

    void onSuccess(const T& value) const {
        observer_.onNext(value);
        observer_.onCompleted();
    }
    void onFailure(const Error& error) const { observer_.onError(error); }
    bool isDisposed() const { return observer_.isDisposed(); }

private:
    Observer<T> observer_;
};

// Side effects attached by `Single::doOn`; each runs before the result goes on.
template <typename T>
struct SingleHooks {
    std::function<void(const T&)> onSuccess = {};
    std::function<void(const Error&)> onError = {};
    std::function<void()> onSubscribe = {};
    std::function<void()> onSubscribed = {};
    std::function<void()> onDispose = {};
};

// A stream of exactly one result: a value or a failure, delivered once, such
// as the reply of a request. Cold: each subscription runs the producer anew.
template <typename T>
class [[nodiscard]] Single {
public:
    using Element = T;
    using SubscribeFn = std::function<Disposable(const SingleObserver<T>&)>;

    // A single that never finishes.
    Single() = default;

    static Single create(SubscribeFn subscribe) {
        return Single(Observable<T>::create(
            [subscribe = std::move(subscribe)](const Observer<T>& o) { return subscribe(SingleObserver<T>(o)); }));
    }

    static Single just(T value) { return Single(Observable<T>::just(std::move(value))); }
    static Single error(Error error) { return Single(Observable<T>::error(std::move(error))); }

    Disposable subscribe(std::function<void(const T&)> onSuccess, std::function<void(const Error&)> onFailure = {},
                         std::function<void()> onDisposed = {}) const {
        return source_.subscribe(std::move(onSuccess), std::move(onFailure), {}, std::move(onDisposed));
    }

    Observable<T> asObservable() const { return source_; }

    template <typename F>
    auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Single<U>::fromChecked(source_.map(std::move(transform)));
    }

    // Chains a second single made from the value.
    template <typename F>
    auto flatMap(F makeSingle) const {
        using U = detail::StreamElement<std::invoke_result_t<const F&, const T&>>;
        return Single<U>::fromChecked(source_.flatMap(std::move(makeSingle)));
    }

    // On failure, continues with the single `handler` makes from the error
    // (which may fail again, with the same error or another).
    template <typename F>
    Single catchError(F handler) const {
        return Single(source_.catchError(std::move(handler)));
    }

    // Runs the producer again after a failure, `attempts` times in all.
    Single retry(std::size_t attempts) const { return Single(source_.retry(attempts)); }

    Single catchErrorJustReturn(T value) const { return Single(source_.catchErrorJustReturn(std::move(value))); }

    Single doOn(SingleHooks<T> hooks) const {
        return Single(source_.doOn(DoHooks<T>{.onNext = std::move(hooks.onSuccess),
                                              .onError = std::move(hooks.onError),
                                              .onCompleted = {},
                                              .onSubscribe = std::move(hooks.onSubscribe),
                                              .onSubscribed = std::move(hooks.onSubscribed),
                                              .onDispose = std::move(hooks.onDispose)}));
    }

    Single observeOn(platform::DispatchQueue& queue) const { return Single(source_.observeOn(queue)); }
    Single delaySubscription(platform::TimeInterval dueTime) const {
        return Single(source_.delaySubscription(dueTime));
    }

private:
    template <typename>
    friend class Single;
    template <typename>
    friend class Observable;

    // Wraps a stream already known to send one value then complete, or fail.
    static Single fromChecked(Observable<T> source) { return Single(std::move(source)); }
    explicit Single(Observable<T> source) : source_(std::move(source)) {}

    Observable<T> source_;
};

template <typename T>
Single<T> Observable<T>::asSingle() const {
    return Single<T>::fromChecked(Observable<T>::create([source = *this](const Observer<T>& o) {
        return source.subscribe(
            [o](const T& v) {
                o.onNext(v);
                o.onCompleted();
            },
            detail::forwardError(o),
            [o] {
                o.onError(Error{Error::NoElements, "the sequence completed without a value", {}});
            });
    }));
}

}  // namespace rx
