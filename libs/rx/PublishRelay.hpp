#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "libs/rx/Observable.hpp"
#include "libs/rx/detail/SubjectCore.hpp"

namespace rx {

// A publish subject that only takes elements: it can never fail or complete,
// so its subscribers stay until they leave. Copies are handles to the same relay.
template <typename T>
class PublishRelay : public Observable<T> {
public:
    PublishRelay() : PublishRelay(std::make_shared<detail::SubjectCore<T>>(std::nullopt)) {}

    void accept(const T& value) const { core_->next(value); }
    bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit PublishRelay(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
