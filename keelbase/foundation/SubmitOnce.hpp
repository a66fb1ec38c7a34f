#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Keelbase {

// One submit at a time for an action that moves money or places an order.
// While a submit is out a second one is refused. A reply (a success or a
// refusal) frees the action; a reply that never came leaves its outcome
// unknown, and the action stays held until the refresh of what it concerns
// has answered (either way), so a second tap cannot repeat what may already
// have gone through. Main thread only.
class SubmitOnce {
public:
    enum class State { ready, inFlight, refreshing };

    SubmitOnce() = default;
    // The refreshes' calls reach back to this object: it stays where it was made.
    SubmitOnce(const SubmitOnce&) = delete;
    SubmitOnce& operator=(const SubmitOnce&) = delete;

    State state() const { return shared_->state; }
    // Whether a tap is refused now.
    bool busy() const { return shared_->state != State::ready; }

    // Starts a submit; false, with nothing to send, while the action is held.
    [[nodiscard]] bool begin();
    // The reply came, whatever it said: the action takes taps again.
    void ended();
    // The reply never came: held until the returned call has run once per
    // refresh (`refreshes` of them), each when its refresh answers. With no
    // refresh to wait for it is free at once. Calls after that, or of an
    // earlier submit, change nothing.
    std::function<void()> unknown(int refreshes = 1);

    // Told the new state after every change, for a screen's button.
    std::function<void(State)> onChange;

private:
    struct Shared {
        State state = State::ready;
        std::uint64_t submit = 0;
        int awaited = 0;
    };
    void moveTo(State state);

    // Shared with the refreshes' calls, which may outlive the owner.
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Keelbase
