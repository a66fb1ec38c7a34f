#pragma once

#include <utility>

#include "libs/rx/Observable.hpp"

namespace rx {

// The stream a control offers for one of its events (taps, value changes,
// edits). Controls build it so that it sends on the main thread, never fails,
// and completes when the control goes away.
template <typename T>
class ControlEvent : public Observable<T> {
public:
    ControlEvent() = default;
    explicit ControlEvent(Observable<T> events) : Observable<T>(std::move(events)) {}
};

}  // namespace rx
