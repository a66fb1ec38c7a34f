#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/Merge.hpp"

namespace rx {

// Every element of every source as it comes. Fails with the first failure;
// completes once all sources completed (no sources: at once).
template <typename T>
Observable<T> merge(std::vector<Observable<T>> sources) {
    return Observable<T>::create([sources = std::move(sources)](const Observer<T>& o) {
        auto state = std::make_shared<detail::Merge<T>>(o);
        for (const auto& source : sources) state->add(source);
        state->finishOne();
        std::weak_ptr<detail::Merge<T>> weak = state;
        return Disposable::create([weak] {
            if (auto s = weak.lock()) s->group().dispose();
        });
    });
}

template <typename T, typename... More>
requires(std::same_as<T, More>&&...) Observable<T> merge(const Observable<T>& first, const Observable<More>&... more) {
    return merge(std::vector<Observable<T>>{first, more...});
}

}  // namespace rx
