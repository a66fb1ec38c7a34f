#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"
#include "libs/rx/detail/Composite.hpp"
#include "libs/rx/detail/Forward.hpp"
#include "libs/rx/detail/Merge.hpp"
#include "libs/rx/detail/Retry.hpp"
#include "libs/rx/detail/Sink.hpp"
#include "libs/rx/detail/Timed.hpp"
#include "platform/core/DispatchQueue.hpp"

namespace rx {

template <typename T>
class [[nodiscard]] Observable;
template <typename T>
class [[nodiscard]] Single;

// Side effects attached by `doOn`; each runs before the event goes on.
template <typename T>
struct DoHooks {
    std::function<void(const T&)> onNext = {};
    std::function<void(const Error&)> onError = {};
    std::function<void()> onCompleted = {};
    std::function<void()> onSubscribe = {};   // before the source is subscribed
    std::function<void()> onSubscribed = {};  // after the source is subscribed
    std::function<void()> onDispose = {};     // once the subscription ends, by disposal or by the stream ending
};

namespace detail {
// Element type of anything that turns into a stream (observables, subjects,
// relays, singles).
template <typename R>
using StreamElement = typename std::decay_t<decltype(std::declval<const R&>().asObservable())>::Element;
}  // namespace detail

// A cold description of a stream: each `subscribe` runs the producer anew.
// Events are elements, then at most one error or completion. Time-based
// operators run on the main queue's clock. Copies share the producer.
//
// Lifetime: a subscription lives as long as its producer holds it (a subject,
// a request in flight), a timer's until it is disposed, and each ends on its
// first error or completion or on `dispose`. Callbacks should capture owners weakly and the
// handle should go into the owner's DisposeBag.
template <typename T>
class [[nodiscard]] Observable {
public:
    using Element = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    // A stream that never sends anything.
    Observable() = default;

    // `subscribe` is run for each subscriber with its observer, and returns
    // what ends the production when the subscriber leaves.
    static Observable create(SubscribeFn subscribe) {
        Observable o;
        o.subscribe_ = std::make_shared<const SubscribeFn>(std::move(subscribe));
        return o;
    }

    static Observable just(T value) {
        return create([value = std::move(value)](const Observer<T>& o) {
            o.onNext(value);
            o.onCompleted();
            return Disposable();
        });
    }

    static Observable from(std::vector<T> values) {
        return create([values = std::move(values)](const Observer<T>& o) {
            for (const auto& v : values) {
                if (o.isDisposed()) break;
                o.onNext(v);
            }
            o.onCompleted();
            return Disposable();
        });
    }

    static Observable empty() {
        return create([](const Observer<T>& o) {
            o.onCompleted();
            return Disposable();
        });
    }

    static Observable never() { return Observable(); }

    static Observable error(Error error) {
        return create([error = std::move(error)](const Observer<T>& o) {
            o.onError(error);
            return Disposable();
        });
    }

    // 0, 1, 2, ... one every `period` seconds on the main clock, the first
    // one period after subscribing. A period that is not positive fails.
    static Observable interval(platform::TimeInterval period) requires std::is_integral_v<T> {
        return ticker(period, period);
    }

    // One 0 after `dueTime`, then completion.
    static Observable timer(platform::TimeInterval dueTime) requires std::is_integral_v<T> {
        return ticker(dueTime, std::nullopt);
    }

    // 0 after `dueTime`, then 1, 2, ... every `period`.
    static Observable timer(platform::TimeInterval dueTime,
                            platform::TimeInterval period) requires std::is_integral_v<T> {
        return ticker(dueTime, period);
    }

    // Subscribes with the given handlers (any may be empty). `onDisposed`
    // runs once after the stream ended or the subscription was disposed.
    Disposable subscribe(std::function<void(const T&)> onNext = {}, std::function<void(const Error&)> onError = {},
                         std::function<void()> onCompleted = {}, std::function<void()> onDisposed = {}) const {
        auto sink = std::make_shared<detail::Sink<T>>(
            detail::Handlers<T>{std::move(onNext), std::move(onError), std::move(onCompleted), std::move(onDisposed)});
        std::weak_ptr<detail::Sink<T>> weak = sink;
        Disposable handle = Disposable::create([weak] {
            if (auto s = weak.lock()) s->dispose();
        });
        sink->setHandle(handle);
        if (subscribe_) sink->setUpstream((*subscribe_)(Observer<T>(sink)));
        return handle;
    }

    // Passes every event on to `observer`.
    Disposable subscribe(const Observer<T>& observer) const {
        return subscribe([observer](const T& v) { observer.onNext(v); }, detail::forwardError(observer),
                         detail::forwardCompleted(observer));
    }

    // Feeds elements to `target`: a relay or subject (`accept`/`onNext`), a
    // binder, a control property or a plain function. Errors and completion
    // end the binding without reaching the target.
    template <typename Target>
    Disposable bind(Target target) const {
        return subscribe([target = std::move(target)](const T& v) {
            if constexpr (requires { target.accept(v); }) {
                target.accept(v);
            } else if constexpr (requires { target.onNext(v); }) {
                target.onNext(v);
            } else {
                target(v);
            }
        });
    }

    Observable asObservable() const { return *this; }

    // The first element as a success (the source is then disposed); a source
    // that completes empty fails with Error::NoElements. Defined in Single.hpp.
    Single<T> asSingle() const;

    template <typename F>
    auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Observable<U>::create([source = *this, transform = std::move(transform)](const Observer<U>& o) {
            return source.subscribe([o, transform](const T& v) { o.onNext(transform(v)); }, detail::forwardError(o),
                                    detail::forwardCompleted(o));
        });
    }

    template <typename P>
    Observable filter(P predicate) const {
        return create([source = *this, predicate = std::move(predicate)](const Observer<T>& o) {
            return source.subscribe(
                [o, predicate](const T& v) {
                    if (predicate(v)) o.onNext(v);
                },
                detail::forwardError(o), detail::forwardCompleted(o));
        });
    }

    // Drops an element equal to the one before it; the first always passes.
    Observable distinctUntilChanged() const { return distinctUntilChanged(std::equal_to<>()); }

    template <typename Eq>
    Observable distinctUntilChanged(Eq equal) const {
        return create([source = *this, equal = std::move(equal)](const Observer<T>& o) {
            auto last = std::make_shared<std::optional<T>>();
            return source.subscribe(
                [o, equal, last](const T& v) {
                    if (*last && equal(**last, v)) return;
                    *last = v;
                    o.onNext(v);
                },
                detail::forwardError(o), detail::forwardCompleted(o));
        });
    }

    Observable skip(std::size_t count) const {
        return create([source = *this, count](const Observer<T>& o) {
            auto left = std::make_shared<std::size_t>(count);
            return source.subscribe(
                [o, left](const T& v) {
                    if (*left > 0) {
                        --*left;
                        return;
                    }
                    o.onNext(v);
                },
                detail::forwardError(o), detail::forwardCompleted(o));
        });
    }

    // The first `count` elements, then completion; the source is disposed
    // as soon as the last one is through (at once for zero).
    Observable take(std::size_t count) const {
        return create([source = *this, count](const Observer<T>& o) {
            if (count == 0) {
                o.onCompleted();
                return Disposable();
            }
            auto left = std::make_shared<std::size_t>(count);
            return source.subscribe(
                [o, left](const T& v) {
                    if (*left == 0) return;
                    --*left;
                    o.onNext(v);
                    if (*left == 0) o.onCompleted();
                },
                detail::forwardError(o), detail::forwardCompleted(o));
        });
    }

    Observable startWith(T first) const {
        return create([source = *this, first = std::move(first)](const Observer<T>& o) {
            o.onNext(first);
            return source.subscribe(o);
        });
    }

    // Every element becomes a stream; all of them are merged.
    template <typename F>
    auto flatMap(F makeStream) const {
        using U = detail::StreamElement<std::invoke_result_t<const F&, const T&>>;
        return Observable<U>::create([source = *this, makeStream = std::move(makeStream)](const Observer<U>& o) {
            auto state = std::make_shared<detail::Merge<U>>(o);
            const auto key = state->group().reserve();
            state->group().set(
                key, source.subscribe([state, makeStream](const T& v) { state->add(makeStream(v).asObservable()); },
                                      [state](const Error& e) { state->fail(e); },
                                      [state, key] {
                                          state->group().remove(key);
                                          state->finishOne();
                                      }));
            std::weak_ptr<detail::Merge<U>> weak = state;
            return Disposable::create([weak] {
                if (auto s = weak.lock()) s->group().dispose();
            });
        });
    }

    // Every element becomes a stream and only the newest one is followed:
    // the previous is disposed first. Completes when the source and the
    // current inner stream have both completed.
    template <typename F>
    auto flatMapLatest(F makeStream) const {
        using U = detail::StreamElement<std::invoke_result_t<const F&, const T&>>;
        return Observable<U>::create([source = *this, makeStream = std::move(makeStream)](const Observer<U>& o) {
            auto state = std::make_shared<detail::Switch<U>>(o);
            state->setOuter(
                source.subscribe([state, makeStream](const T& v) { state->switchTo(makeStream(v).asObservable()); },
                                 [state](const Error& e) { state->fail(e); }, [state] { state->outerCompleted(); }));
            std::weak_ptr<detail::Switch<U>> weak = state;
            return Disposable::create([weak] {
                if (auto s = weak.lock()) s->dispose();
            });
        });
    }

    // On failure, continues with the stream `handler` makes from the error.
    template <typename F>
    Observable catchError(F handler) const {
        return create([source = *this, handler = std::move(handler)](const Observer<T>& o) {
            auto primary = std::make_shared<detail::Serial>();
            auto fallback = std::make_shared<detail::Serial>();
            primary->set(source.subscribe(
                [o](const T& v) { o.onNext(v); },
                [o, handler, fallback](const Error& e) { fallback->set(handler(e).asObservable().subscribe(o)); },
                detail::forwardCompleted(o)));
            return Disposable::create([primary, fallback] {
                primary->dispose();
                fallback->dispose();
            });
        });
    }

    Observable catchErrorJustReturn(T value) const {
        return catchError([value = std::move(value)](const Error&) { return just(value); });
    }

    // On failure subscribes the source again, for at most `attempts`
    // subscriptions in all (the first included); the last failure goes on.
    Observable retry(std::size_t attempts) const {
        return create([source = *this, attempts](const Observer<T>& o) {
            auto state = std::make_shared<detail::Retry<Observable, T>>(source, o, attempts);
            state->subscribe();
            return Disposable::create([state] { state->dispose(); });
        });
    }

    Observable doOn(DoHooks<T> hooks) const {
        auto h = std::make_shared<const DoHooks<T>>(std::move(hooks));
        return create([source = *this, h](const Observer<T>& o) {
            if (h->onSubscribe) h->onSubscribe();
            Disposable d = source.subscribe(
                [o, h](const T& v) {
                    if (h->onNext) h->onNext(v);
                    o.onNext(v);
                },
                [o, h](const Error& e) {
                    if (h->onError) h->onError(e);
                    o.onError(e);
                },
                [o, h] {
                    if (h->onCompleted) h->onCompleted();
                    o.onCompleted();
                });
            if (h->onSubscribed) h->onSubscribed();
            return Disposable::create([d, h] {
                d.dispose();
                if (h->onDispose) h->onDispose();
            });
        });
    }

    Observable doOnNext(std::function<void(const T&)> onNext) const {
        return doOn(DoHooks<T>{.onNext = std::move(onNext)});
    }

    // Sends an element once `dueTime` seconds pass without a newer one; an
    // element still waiting at completion goes out before it.
    Observable debounce(platform::TimeInterval dueTime) const { return timed<detail::Debounce<T>>(dueTime); }

    // At most one element per `dueTime` seconds: the first at once; with
    // `latest`, the newest of those held back when the window ends.
    Observable throttle(platform::TimeInterval dueTime, bool latest = true) const {
        return timed<detail::Throttle<T>>(dueTime, latest);
    }

    // Subscribes to the source only after `dueTime` seconds.
    Observable delaySubscription(platform::TimeInterval dueTime) const {
        return create([source = *this, dueTime](const Observer<T>& o) {
            auto state = std::make_shared<detail::DelayedStart>([source, o] { return source.subscribe(o); });
            state->schedule(dueTime);
            return Disposable::create([state] { state->dispose(); });
        });
    }

    // Delivers every event on `queue`, in order (the main queue: on the next
    // turn of the run loop).
    Observable observeOn(platform::DispatchQueue& queue) const {
        return create([source = *this, q = &queue](const Observer<T>& o) {
            auto state = std::make_shared<detail::Redeliver<T>>(o, *q);
            return source.subscribe([state](const T& v) { state->next(v); },
                                    [state](const Error& e) { state->error(e); }, [state] { state->completed(); });
        });
    }

private:
    template <typename State, typename... Args>
    Observable timed(Args... args) const {
        return create([source = *this, args...](const Observer<T>& o) {
            auto state = std::make_shared<State>(o, args...);
            Disposable d =
                source.subscribe([state](const T& v) { state->next(v); }, [state](const Error& e) { state->error(e); },
                                 [state] { state->completed(); });
            std::weak_ptr<State> weak = state;
            return Disposable::create([d, weak] {
                d.dispose();
                if (auto s = weak.lock()) s->dispose();
            });
        });
    }

    static Observable ticker(platform::TimeInterval firstDelay, std::optional<platform::TimeInterval> period) {
        return create([firstDelay, period](const Observer<T>& o) {
            // A period of zero or less would keep the clock from ever moving on.
            if (period && !(*period > 0)) {
                o.onError(Error{Error::InvalidArgument, "interval period must be positive", {}});
                return Disposable();
            }
            auto state = std::make_shared<detail::Ticker<T>>(o, firstDelay, period);
            state->start();
            // The subscription owns the ticker; its pending tick only points at it.
            return Disposable::create([state] { state->dispose(); });
        });
    }

    std::shared_ptr<const SubscribeFn> subscribe_;
};

}  // namespace rx

#include "libs/rx/Single.hpp"
