#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"
#include "libs/rx/detail/Composite.hpp"

namespace rx::detail {

// Shared by merge and flatMap: forwards every child's elements, fails with
// the first failure, and completes once every child (and the feeding outer
// stream, counted as one child) has completed.
template <typename U>
class Merge : public std::enable_shared_from_this<Merge<U>> {
public:
    // Starts with one pending child: the caller's own setup (or the outer
    // stream), so children that complete while being added cannot finish it early.
    explicit Merge(Observer<U> out) : out_(std::move(out)) {}

    template <typename Stream>
    void add(const Stream& inner) {
        {
            std::lock_guard lock(mutex_);
            ++active_;
        }
        const auto key = group_.reserve();
        auto self = this->shared_from_this();
        group_.set(key, inner.subscribe([self](const U& value) { self->out_.onNext(value); },
                                        [self](const Error& error) { self->fail(error); },
                                        [self, key] {
                                            self->group_.remove(key);
                                            self->finishOne();
                                        }));
    }

    void fail(const Error& error) {
        out_.onError(error);
        group_.dispose();
    }

    void finishOne() {
        bool done = false;
        {
            std::lock_guard lock(mutex_);
            done = --active_ == 0;
        }
        if (done) out_.onCompleted();
    }

    Composite& group() { return group_; }

private:
    Observer<U> out_;
    Composite group_;
    std::mutex mutex_;
    std::size_t active_ = 1;
};

// flatMapLatest: follows only the stream made from the newest element; the
// previous one is disposed before the next is subscribed.
template <typename U>
class Switch : public std::enable_shared_from_this<Switch<U>> {
public:
    explicit Switch(Observer<U> out) : out_(std::move(out)) {}

    template <typename Stream>
    void switchTo(const Stream& inner) {
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(mutex_);
            generation = ++generation_;
            innerActive_ = true;
        }
        inner_.set(Disposable());
        auto self = this->shared_from_this();
        Disposable d = inner.subscribe(
            [self, generation](const U& value) {
                if (self->isCurrent(generation)) self->out_.onNext(value);
            },
            [self, generation](const Error& error) {
                if (self->isCurrent(generation)) self->fail(error);
            },
            [self, generation] { self->innerCompleted(generation); });
        if (isCurrent(generation)) {
            inner_.set(d);
        } else {
            d.dispose();
        }
    }

    void outerCompleted() {
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            outerDone_ = true;
            finish = !innerActive_;
        }
        if (finish) out_.onCompleted();
    }

    void fail(const Error& error) {
        out_.onError(error);
        dispose();
    }

    void setOuter(Disposable outer) { outer_.set(std::move(outer)); }

    void dispose() {
        outer_.dispose();
        inner_.dispose();
    }

private:
    bool isCurrent(std::uint64_t generation) {
        std::lock_guard lock(mutex_);
        return generation == generation_;
    }

    void innerCompleted(std::uint64_t generation) {
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_) return;
            innerActive_ = false;
            finish = outerDone_;
        }
        if (finish) out_.onCompleted();
    }

    Observer<U> out_;
    Serial outer_;
    Serial inner_;
    std::mutex mutex_;
    std::uint64_t generation_ = 0;
    bool innerActive_ = false;
    bool outerDone_ = false;
};

}  // namespace rx::detail
