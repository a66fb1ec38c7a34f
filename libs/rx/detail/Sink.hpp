#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/Error.hpp"

namespace rx::detail {

template <typename T>
struct Handlers {
    std::function<void(const T&)> next;
    std::function<void(const Error&)> error;
    std::function<void()> completed;
    // Runs once, after the stream ended or the subscription was disposed.
    std::function<void()> disposed;
};

// The receiving end of one subscription. It keeps the event grammar (any
// number of elements, then at most one error or completion), drops every
// event after it stopped, and on stopping ends its upstream and lets go of
// the handlers so that nothing they captured outlives the subscription.
template <typename T>
class Sink {
public:
    explicit Sink(Handlers<T> handlers) : handlers_(std::make_shared<Handlers<T>>(std::move(handlers))) {}

    void next(const T& value) {
        std::shared_ptr<Handlers<T>> handlers;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            handlers = handlers_;
        }
        // The local copy keeps the handler alive if it disposes itself.
        if (handlers->next) handlers->next(value);
    }

    void error(const Error& error) {
        stop([&](Handlers<T>& h) {
            if (h.error) h.error(error);
        });
    }

    void completed() {
        stop([](Handlers<T>& h) {
            if (h.completed) h.completed();
        });
    }

    void dispose() {
        stop([](Handlers<T>&) {});
    }

    bool isStopped() const {
        std::lock_guard lock(mutex_);
        return stopped_;
    }

    // The resource this sink ends when it stops; ended at once when the
    // stream already finished while it was being subscribed.
    void setUpstream(Disposable upstream) {
        {
            std::lock_guard lock(mutex_);
            if (!stopped_) {
                upstream_ = std::move(upstream);
                return;
            }
        }
        upstream.dispose();
    }

    // The subscriber's handle, marked disposed when the sink stops.
    void setHandle(Disposable handle) {
        std::lock_guard lock(mutex_);
        handle_ = std::move(handle);
    }

private:
    template <typename Deliver>
    void stop(Deliver&& deliver) {
        std::shared_ptr<Handlers<T>> handlers;
        Disposable upstream;
        Disposable handle;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
            handlers = std::move(handlers_);
            upstream = std::move(upstream_);
            handle = std::move(handle_);
        }
        deliver(*handlers);
        upstream.dispose();
        handle.dispose();
        if (handlers->disposed) handlers->disposed();
    }

    mutable std::mutex mutex_;
    bool stopped_ = false;
    std::shared_ptr<Handlers<T>> handlers_;
    Disposable upstream_;
    Disposable handle_;
};

}  // namespace rx::detail
