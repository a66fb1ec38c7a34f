/*
 * Turns a subscription into plain data that a test can check afterwards. The callbacks append to a
 * state block shared with the Recorder, and its * and -> operators give read access to that block.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/Error.hpp"

namespace rxtest {

// Records what a subscription receives, with the virtual time of each element.
template <typename T>
struct Recorded {
    std::vector<T> values;
    std::vector<double> times;
    // Keeps the latest error, while errors counts them, so a second one would still show.
    std::optional<rx::Error> error;
    int completions = 0;
    int errors = 0;
    int disposals = 0;
};

template <typename T>
class Recorder {
public:
    // Accepts anything with asObservable(), so subjects, relays and singles can be passed
    // directly.
    template <typename Stream>
    rx::Disposable subscribe(const Stream& stream);

    const Recorded<T>& operator*() const { return *state_; }
    const Recorded<T>* operator->() const { return state_.get(); }

private:
    std::shared_ptr<Recorded<T>> state_ = std::make_shared<Recorded<T>>();
};

}  // namespace rxtest

#include "platform/core/RunLoop.hpp"

template <typename T>
template <typename Stream>
rx::Disposable rxtest::Recorder<T>::subscribe(const Stream& stream) {
    // The callbacks hold the state and not this, so late events stay valid after the Recorder is
    // gone.
    auto s = state_;
    return stream.asObservable().subscribe(
        [s](const T& v) {
            s->values.push_back(v);
            s->times.push_back(platform::RunLoop::now());
        },
        [s](const rx::Error& e) {
            s->error = e;
            ++s->errors;
        },
        [s] { ++s->completions; }, [s] { ++s->disposals; });
}
