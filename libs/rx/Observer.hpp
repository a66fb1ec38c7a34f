#pragma once

#include <memory>
#include <utility>

#include "libs/rx/Error.hpp"
#include "libs/rx/detail/Sink.hpp"

namespace rx {

// What a stream's producer sends events to. Copies address the same
// subscriber; events after an error, a completion or a disposal are dropped,
// so a producer may call these freely.
template <typename T>
class Observer {
public:
    // An observer that drops everything.
    Observer() = default;
    explicit Observer(std::shared_ptr<detail::Sink<T>> sink) : sink_(std::move(sink)) {}

    void onNext(const T& value) const {
        if (sink_) sink_->next(value);
    }
    void onError(const Error& error) const {
        if (sink_) sink_->error(error);
    }
    void onCompleted() const {
        if (sink_) sink_->completed();
    }

    // True once the subscriber stopped listening (ended or disposed), so a
    // producer can stop early.
    bool isDisposed() const { return !sink_ || sink_->isStopped(); }

private:
    std::shared_ptr<detail::Sink<T>> sink_;
};

}  // namespace rx
