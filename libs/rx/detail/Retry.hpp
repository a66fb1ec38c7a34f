#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"
#include "libs/rx/detail/Composite.hpp"

namespace rx::detail {

// retry: subscribes the source again after a failure, until `attempts`
// subscriptions have failed. The subscription owns this state; the source
// only points at it.
template <typename Stream, typename T>
class Retry : public std::enable_shared_from_this<Retry<Stream, T>> {
public:
    Retry(Stream source, Observer<T> out, std::size_t attempts)
        : source_(std::move(source)), out_(std::move(out)), left_(attempts) {}

    void subscribe() {
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(mutex_);
            generation = ++generation_;
        }
        std::weak_ptr<Retry> weak = this->weak_from_this();
        Disposable d = source_.subscribe([out = out_](const T& v) { out.onNext(v); },
                                         [weak](const Error& e) {
                                             if (auto self = weak.lock()) self->failed(e);
                                         },
                                         [out = out_] { out.onCompleted(); });
        // A source that fails at once has already started the next attempt,
        // whose subscription must not be replaced by this finished one.
        bool current = false;
        {
            std::lock_guard lock(mutex_);
            current = generation == generation_;
        }
        if (current) current_.set(d);
    }

    void dispose() { current_.dispose(); }

private:
    void failed(const Error& error) {
        bool again = false;
        {
            std::lock_guard lock(mutex_);
            again = left_ > 1;
            if (left_ > 0) --left_;
        }
        if (again && !out_.isDisposed()) {
            subscribe();
        } else {
            out_.onError(error);
        }
    }

    Stream source_;
    Observer<T> out_;
    std::mutex mutex_;
    std::size_t left_;
    std::uint64_t generation_ = 0;
    Serial current_;
};

}  // namespace rx::detail
