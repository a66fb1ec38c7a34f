#include "keelbase/foundation/SubmitOnce.hpp"

namespace Keelbase {

bool SubmitOnce::begin() {
    if (busy()) return false;
    ++shared_->submit;
    moveTo(State::inFlight);
    return true;
}

void SubmitOnce::ended() {
    if (shared_->state != State::inFlight) return;
    moveTo(State::ready);
}

std::function<void()> SubmitOnce::unknown(int refreshes) {
    if (shared_->state != State::inFlight) return [] {};
    if (refreshes <= 0) {
        moveTo(State::ready);
        return [] {};
    }
    shared_->awaited = refreshes;
    moveTo(State::refreshing);
    // The owner's change callback is reached through a weak link: a refresh
    // answering after the screen has gone frees nothing anyone sees.
    std::weak_ptr<Shared> weak = shared_;
    return [this, weak, submit = shared_->submit] {
        auto shared = weak.lock();
        if (!shared || shared->submit != submit || shared->state != State::refreshing) return;
        if (--shared->awaited > 0) return;
        moveTo(State::ready);
    };
}

void SubmitOnce::moveTo(State state) {
    shared_->state = state;
    if (onChange) onChange(state);
}

}  // namespace Keelbase
