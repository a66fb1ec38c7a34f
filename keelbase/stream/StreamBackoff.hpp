#pragma once

#include <algorithm>
#include <optional>

namespace Keelbase {

// A delay that starts at `first` and doubles up to `max`, where it stays.
class StreamBackoff {
public:
    struct Steps {
        double first = 2.0;
        double max = 60.0;
        // The delay after `current`: the first one for none (0 or less).
        double after(double current) const { return current <= 0 ? first : std::min(current * 2, max); }
    };

    StreamBackoff() = default;
    explicit StreamBackoff(Steps steps) : steps_(steps) {}

    // Advances to the next delay and returns it.
    double next() {
        current_ = steps_.after(current_.value_or(0));
        return *current_;
    }
    // The delay last handed out; none since the start or the last reset.
    std::optional<double> current() const { return current_; }
    void reset() { current_.reset(); }
    const Steps& steps() const { return steps_; }

private:
    Steps steps_;
    std::optional<double> current_;
};

}  // namespace Keelbase
