#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/SubjectCore.hpp"

namespace rx {

// A hot stream that passes each element to the subscribers present at that
// moment, with no replay. After an error or completion it ends every later
// subscriber the same way. Copies are handles to the same subject.
template <typename T>
class PublishSubject : public Observable<T> {
public:
    PublishSubject() : PublishSubject(std::make_shared<detail::SubjectCore<T>>(std::nullopt)) {}

    void onNext(const T& value) const { core_->next(value); }
    void onError(const Error& error) const { core_->error(error); }
    void onCompleted() const { core_->completed(); }

    bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit PublishSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
