#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"
#include "libs/rx/detail/Composite.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

// State of the timed operators. Every timer runs on the main queue and so on
// its clock, which tests drive virtually. The queue destroys a cancelled or
// dropped task while holding its own lock, so a task must never hold the last
// reference to anything whose teardown could reach the queue again: tasks of
// debounce and throttle are cancelled only by code that holds the state too,
// and the tasks of timers and delayed starts hold their state weakly (the
// subscription owns it).
namespace rx::detail {

inline platform::DispatchQueue& mainQueue() {
    return platform::DispatchQueue::main();
}

// Emits an element once `dueTime` passed without a newer one.
template <typename T>
class Debounce : public std::enable_shared_from_this<Debounce<T>> {
public:
    Debounce(Observer<T> out, platform::TimeInterval dueTime) : out_(std::move(out)), dueTime_(dueTime) {}

    void next(const T& value) {
        std::lock_guard lock(mutex_);
        pending_ = value;
        cancelLocked();
        auto self = this->shared_from_this();
        const auto generation = ++generation_;
        task_ = mainQueue().schedule(dueTime_, [self, generation] { self->fire(generation); });
    }

    void error(const Error& error) {
        {
            std::lock_guard lock(mutex_);
            cancelLocked();
            pending_.reset();
        }
        out_.onError(error);
    }

    // The element still waiting is not lost: it goes out before completion.
    void completed() {
        std::optional<T> last;
        {
            std::lock_guard lock(mutex_);
            cancelLocked();
            last.swap(pending_);
        }
        if (last) out_.onNext(*last);
        out_.onCompleted();
    }

    void dispose() {
        std::lock_guard lock(mutex_);
        cancelLocked();
        pending_.reset();
    }

private:
    void fire(std::uint64_t generation) {
        std::optional<T> value;
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_) return;
            task_ = 0;
            value.swap(pending_);
        }
        if (value) out_.onNext(*value);
    }

    void cancelLocked() {
        ++generation_;
        if (task_ != 0) mainQueue().cancel(std::exchange(task_, 0));
    }

    Observer<T> out_;
    const platform::TimeInterval dueTime_;
    std::mutex mutex_;
    std::optional<T> pending_;
    platform::TaskId task_ = 0;
    std::uint64_t generation_ = 0;
};

// Lets an element through at once when `dueTime` passed since the last one
// sent; otherwise, with `latest`, keeps the newest and sends it when the
// window ends (that send opens the next window).
template <typename T>
class Throttle : public std::enable_shared_from_this<Throttle<T>> {
public:
    Throttle(Observer<T> out, platform::TimeInterval dueTime, bool latest)
        : out_(std::move(out)), dueTime_(dueTime), latest_(latest) {}

    void next(const T& value) {
        {
            std::lock_guard lock(mutex_);
            const auto now = platform::RunLoop::now();
            if (!lastSent_ || now - *lastSent_ >= dueTime_) {
                cancelLocked();
                pending_.reset();
                lastSent_ = now;
            } else {
                if (latest_) {
                    pending_ = value;
                    if (task_ == 0) {
                        auto self = this->shared_from_this();
                        task_ = mainQueue().schedule(*lastSent_ + dueTime_ - now, [self] { self->fire(); });
                    }
                }
                return;
            }
        }
        out_.onNext(value);
    }

    void error(const Error& error) {
        {
            std::lock_guard lock(mutex_);
            cancelLocked();
            pending_.reset();
        }
        out_.onError(error);
    }

    // A held element still goes out at the end of its window, then completion.
    void completed() {
        {
            std::lock_guard lock(mutex_);
            if (pending_ && task_ != 0) {
                completeAfterPending_ = true;
                return;
            }
            cancelLocked();
        }
        out_.onCompleted();
    }

    void dispose() {
        std::lock_guard lock(mutex_);
        cancelLocked();
        pending_.reset();
    }

private:
    void fire() {
        std::optional<T> value;
        bool complete = false;
        {
            std::lock_guard lock(mutex_);
            task_ = 0;
            value.swap(pending_);
            if (value) lastSent_ = platform::RunLoop::now();
            complete = completeAfterPending_;
        }
        if (value) out_.onNext(*value);
        if (complete) out_.onCompleted();
    }

    void cancelLocked() {
        if (task_ != 0) mainQueue().cancel(std::exchange(task_, 0));
    }

    Observer<T> out_;
    const platform::TimeInterval dueTime_;
    const bool latest_;
    std::mutex mutex_;
    std::optional<platform::TimeInterval> lastSent_;
    std::optional<T> pending_;
    platform::TaskId task_ = 0;
    bool completeAfterPending_ = false;
};

// interval and timer: 0, 1, 2, ... first after `firstDelay`, then every
// `period` (none: one element, then completion). Ticks are placed from the
// start time so they do not drift.
template <typename T>
class Ticker : public std::enable_shared_from_this<Ticker<T>> {
public:
    Ticker(Observer<T> out, platform::TimeInterval firstDelay, std::optional<platform::TimeInterval> period)
        : out_(std::move(out)), firstDelay_(std::max(0.0, firstDelay)), period_(period) {}

    void start() {
        std::lock_guard lock(mutex_);
        start_ = platform::RunLoop::now();
        task_ = mainQueue().schedule(firstDelay_, ticking());
    }

    void dispose() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        if (task_ != 0) mainQueue().cancel(std::exchange(task_, 0));
    }

private:
    std::function<void()> ticking() {
        return [weak = this->weak_from_this()] {
            if (auto self = weak.lock()) self->tick();
        };
    }

    void tick() {
        T value{};
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            task_ = 0;
            value = static_cast<T>(count_++);
            if (period_) {
                const auto due = start_ + firstDelay_ + *period_ * static_cast<double>(count_);
                task_ = mainQueue().schedule(due - platform::RunLoop::now(), ticking());
            } else {
                stopped_ = true;
            }
        }
        out_.onNext(value);
        if (!period_) out_.onCompleted();
    }

    Observer<T> out_;
    const platform::TimeInterval firstDelay_;
    const std::optional<platform::TimeInterval> period_;
    std::mutex mutex_;
    platform::TimeInterval start_ = 0;
    std::uint64_t count_ = 0;
    platform::TaskId task_ = 0;
    bool stopped_ = false;
};

// observeOn: events go to `queue` in the order they came; one drain task at a
// time keeps that order even on a queue that runs tasks in parallel.
template <typename T>
class Redeliver : public std::enable_shared_from_this<Redeliver<T>> {
public:
    Redeliver(Observer<T> out, platform::DispatchQueue& queue) : out_(std::move(out)), queue_(queue) {}

    void next(const T& value) {
        push([out = out_, value] { out.onNext(value); });
    }
    void error(const Error& error) {
        push([out = out_, error] { out.onError(error); });
    }
    void completed() {
        push([out = out_] { out.onCompleted(); });
    }

private:
    void push(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        if (draining_) return;
        draining_ = true;
        auto self = this->shared_from_this();
        queue_.async([self] { self->drain(); });
    }

    void drain() {
        for (;;) {
            std::function<void()> event;
            {
                std::lock_guard lock(mutex_);
                if (events_.empty()) {
                    draining_ = false;
                    return;
                }
                event = std::move(events_.front());
                events_.pop_front();
            }
            event();
        }
    }

    Observer<T> out_;
    platform::DispatchQueue& queue_;
    std::mutex mutex_;
    std::deque<std::function<void()>> events_;
    bool draining_ = false;
};

// delaySubscription: subscribes the source once `dueTime` has passed.
class DelayedStart : public std::enable_shared_from_this<DelayedStart> {
public:
    explicit DelayedStart(std::function<Disposable()> start) : start_(std::move(start)) {}

    void schedule(platform::TimeInterval dueTime) {
        std::lock_guard lock(mutex_);
        task_ = mainQueue().schedule(dueTime, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->fire();
        });
    }

    void dispose() {
        std::function<Disposable()> start;
        {
            std::lock_guard lock(mutex_);
            if (task_ != 0) mainQueue().cancel(std::exchange(task_, 0));
            start.swap(start_);
        }
        subscription_.dispose();
    }

private:
    void fire() {
        std::function<Disposable()> start;
        {
            std::lock_guard lock(mutex_);
            task_ = 0;
            start.swap(start_);
        }
        if (start) subscription_.set(start());
    }

    std::mutex mutex_;
    platform::TaskId task_ = 0;
    std::function<Disposable()> start_;
    Serial subscription_;
};

}  // namespace rx::detail
