#pragma once

#include <functional>
#include <utility>

#include "libs/rx/ControlEvent.hpp"
#include "libs/rx/Observable.hpp"

namespace rx {

// A control's value both ways: subscribing gives the current value at once,
// then every change (text, selected value, scroll offset); binding a stream
// to it sets the value. Built by the control, like ControlEvent.
template <typename T>
class ControlProperty : public Observable<T> {
public:
    ControlProperty() = default;
    ControlProperty(Observable<T> values, std::function<void(const T&)> setValue)
        : Observable<T>(std::move(values)), setValue_(std::move(setValue)) {}

    void onNext(const T& value) const {
        if (setValue_) setValue_(value);
    }

    // Changes only, without the current value.
    ControlEvent<T> changed() const { return ControlEvent<T>(this->skip(1)); }

private:
    std::function<void(const T&)> setValue_;
};

}  // namespace rx
