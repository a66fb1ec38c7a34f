#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"

namespace rx::detail {

// The shared state behind subjects and relays. Observers are kept in a list
// replaced on change, so an emission walks a snapshot and subscribers may
// come and go from inside their handlers. A subscriber disposed during an
// emission gets nothing more, its sink being stopped.
template <typename T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    // `current` present: the subject keeps and replays its latest value.
    explicit SubjectCore(std::optional<T> current) : current_(std::move(current)) {}

    void next(const T& value) {
        std::shared_ptr<const List> observers;
        {
            std::lock_guard lock(mutex_);
            if (stopped_ != Stop::None) return;
            if (current_) current_.emplace(value);
            observers = observers_;
        }
        for (const auto& entry : *observers) entry.observer.onNext(value);
    }

    void error(const Error& error) {
        auto observers = stop(Stop::Error, error);
        if (observers)
            for (const auto& entry : *observers) entry.observer.onError(error);
    }

    void completed() {
        auto observers = stop(Stop::Completed, {});
        if (observers)
            for (const auto& entry : *observers) entry.observer.onCompleted();
    }

    // Replays the current value, or the ending of a subject that ended.
    Disposable subscribe(const Observer<T>& observer) {
        std::optional<T> replay;
        std::uint64_t id = 0;
        Stop ended = Stop::None;
        Error endError;
        {
            std::lock_guard lock(mutex_);
            ended = stopped_;
            endError = error_;
            if (stopped_ == Stop::None) {
                id = ++lastId_;
                auto list = std::make_shared<List>(*observers_);
                list->push_back(Entry{id, observer});
                observers_ = std::move(list);
                replay = current_;
            }
        }
        if (id == 0) {
            if (ended == Stop::Error) {
                observer.onError(endError);
            } else {
                observer.onCompleted();
            }
            return Disposable();
        }
        if (replay) observer.onNext(*replay);
        std::weak_ptr<SubjectCore> weak = this->shared_from_this();
        return Disposable::create([weak, id] {
            if (auto self = weak.lock()) self->remove(id);
        });
    }

    std::optional<T> value() const {
        std::lock_guard lock(mutex_);
        return current_;
    }

    bool hasObservers() const {
        std::lock_guard lock(mutex_);
        return !observers_->empty();
    }

private:
    enum class Stop { None, Error, Completed };
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> stop(Stop how, const Error& error) {
        std::lock_guard lock(mutex_);
        if (stopped_ != Stop::None) return nullptr;
        stopped_ = how;
        error_ = error;
        return std::exchange(observers_, std::make_shared<const List>());
    }

    void remove(std::uint64_t id) {
        std::shared_ptr<const List> old;
        std::lock_guard lock(mutex_);
        auto list = std::make_shared<List>(*observers_);
        std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        // The old list is released after the lock, in case it held the last
        // reference to an observer whose teardown reaches back here.
        old = std::exchange(observers_, std::move(list));
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> observers_ = std::make_shared<const List>();
    std::uint64_t lastId_ = 0;
    std::optional<T> current_;
    Stop stopped_ = Stop::None;
    Error error_;
};

}  // namespace rx::detail
