/*
 * Merges several observables into one stream of combinations, for a fixed set of types or for a
 * runtime list of one type. Both forms build a shared state per subscription and subscribe to the
 * sources in order, handing the state small callables that know how to fill, test and read their
 * slot. The state itself therefore never needs to know whether its slots are a tuple or a vector.
 * Handlers own the state strongly, while the returned disposable holds it weakly and disposes the
 * group of source subscriptions.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/Composite.hpp"

namespace rx {
namespace detail {

// Keeps the latest element of each source; once every source has sent one,
// each new element sends the whole combination. Completes when all sources
// completed, or as soon as one completes without ever sending (no
// combination can come any more).
template <typename Slots, typename Combined>
class CombineLatest {
public:
    CombineLatest(Observer<Combined> out, Slots slots, std::size_t count)
        : out_(std::move(out)), slots_(std::move(slots)), count_(count) {}

    // `assign` stores the element and returns true only if its slot was empty; `make` copies the
    // slots into a combination. With two sources sending 1, 2, then 7, the first two leave
    // `filled_` at 1 and the third sends (2, 7).
    template <typename Assign, typename Make>
    void next(Assign&& assign, Make&& make) {
        std::optional<Combined> combined;
        {
            std::lock_guard lock(mutex_);
            if (assign(slots_)) ++filled_;
            if (filled_ == count_) combined.emplace(make(slots_));
        }
        // Sent after the lock is released: the mutex is not recursive, so an observer that makes a
        // source send again from here would otherwise deadlock.
        if (combined) out_.onNext(*combined);
    }

    void completed(bool sentAny) {
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            // The increment comes first so that it is counted even when `sentAny` is false.
            finish = ++done_ == count_ || !sentAny;
        }
        if (finish) out_.onCompleted();
    }

    template <typename Has>
    void completed(Has&& has) {
        bool sent = false;
        {
            std::lock_guard lock(mutex_);
            sent = has(slots_);
        }
        // The lock must be gone by now, as the other overload takes it again. A plain bool selects
        // that non-template overload, not this one.
        completed(sent);
    }

    void error(const Error& error) { out_.onError(error); }

    Composite group;

private:
    Observer<Combined> out_;
    std::mutex mutex_;
    Slots slots_;
    const std::size_t count_;
    // Slots filled so far; it never falls, because a slot keeps its last element even after its
    // source completes.
    std::size_t filled_ = 0;
    std::size_t done_ = 0;
};

template <typename State, typename... Ts, std::size_t... Is>
void subscribeEach(const std::shared_ptr<State>& state, std::index_sequence<Is...>, const Observable<Ts>&... sources) {
    using Slots = std::tuple<std::optional<Ts>...>;
    (state->group.set(
         state->group.reserve(),
         sources.subscribe(
             [state](const Ts& v) {
                 state->next(
                     [&v](Slots& slots) {
                         // Read before the emplace, which would make every element look like a
                         // repeat and keep `filled_` at zero.
                         const bool first = !std::get<Is>(slots);
                         std::get<Is>(slots).emplace(v);
                         return first;
                     },
                     [](const Slots& slots) {
                         // Dereferencing is valid because `next` calls this only once all slots
                         // are filled.
                         return std::apply([](const auto&... s) { return std::tuple<Ts...>(*s...); }, slots);
                     });
             },
             [state](const Error& e) { state->error(e); },
             [state] { state->completed([](const Slots& slots) { return std::get<Is>(slots).has_value(); }); })),
     ...);
}

}  // namespace detail

// The latest elements of every source, as a tuple, each time any of them
// sends once all have sent. Fails with the first failure.
template <typename... Ts>
Observable<std::tuple<Ts...>> combineLatest(const Observable<Ts>&... sources) {
    using Combined = std::tuple<Ts...>;
    using State = detail::CombineLatest<std::tuple<std::optional<Ts>...>, Combined>;
    return Observable<Combined>::create([sources...](const Observer<Combined>& o) {
        auto state = std::make_shared<State>(o, std::tuple<std::optional<Ts>...>(), sizeof...(Ts));
        detail::subscribeEach(state, std::index_sequence_for<Ts...>{}, sources...);
        std::weak_ptr<State> weak = state;
        return Disposable::create([weak] {
            if (auto s = weak.lock()) s->group.dispose();
        });
    });
}

// The same over a list of sources of one type; no sources: completes at once.
template <typename T>
Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources) {
    using Slots = std::vector<std::optional<T>>;
    using State = detail::CombineLatest<Slots, std::vector<T>>;
    return Observable<std::vector<T>>::create([sources = std::move(sources)](const Observer<std::vector<T>>& o) {
        // Without sources no handler would ever run, so the stream would stay silent instead of
        // ending.
        if (sources.empty()) {
            o.onCompleted();
            return Disposable();
        }
        auto state = std::make_shared<State>(o, Slots(sources.size()), sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            state->group.set(
                state->group.reserve(),
                sources[i].subscribe(
                    [state, i](const T& v) {
                        state->next(
                            [&v, i](Slots& slots) {
                                const bool first = !slots[i];
                                slots[i].emplace(v);
                                return first;
                            },
                            [](const Slots& slots) {
                                std::vector<T> values;
                                values.reserve(slots.size());
                                for (const auto& s : slots) values.push_back(*s);
                                return values;
                            });
                    },
                    [state](const Error& e) { state->error(e); },
                    [state, i] { state->completed([i](const Slots& slots) { return slots[i].has_value(); }); }));
        }
        std::weak_ptr<State> weak = state;
        return Disposable::create([weak] {
            if (auto s = weak.lock()) s->group.dispose();
        });
    });
}

}  // namespace rx
