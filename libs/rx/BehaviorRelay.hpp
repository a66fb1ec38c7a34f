#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/SubjectCore.hpp"

namespace rx {

// A relay that always holds a current value: a new subscriber gets it at
// once, then every accepted one. It never fails or completes. Copies are
// handles to the same relay.
template <typename T>
class BehaviorRelay : public Observable<T> {
public:
    explicit BehaviorRelay(T initial)
        : BehaviorRelay(std::make_shared<detail::SubjectCore<T>>(std::optional<T>(std::in_place, std::move(initial)))) {
    }

    void accept(const T& value) const { core_->next(value); }
    T value() const { return *core_->value(); }
    bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit BehaviorRelay(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
