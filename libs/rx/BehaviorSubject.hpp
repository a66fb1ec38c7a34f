#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/SubjectCore.hpp"

namespace rx {

// A hot stream that holds a current value: a new subscriber gets it at once,
// then every later element. After an error or completion it ends every later
// subscriber the same way. Copies are handles to the same subject.
template <typename T>
class BehaviorSubject : public Observable<T> {
public:
    explicit BehaviorSubject(T initial)
        : BehaviorSubject(
              std::make_shared<detail::SubjectCore<T>>(std::optional<T>(std::in_place, std::move(initial)))) {}

    void onNext(const T& value) const { core_->next(value); }
    void onError(const Error& error) const { core_->error(error); }
    void onCompleted() const { core_->completed(); }

    // The latest element (still readable after the subject ended).
    T value() const { return *core_->value(); }
    bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit BehaviorSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
