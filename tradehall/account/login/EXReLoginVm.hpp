#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// Quick re-login once the owner's biometric check has passed: the saved quick
// token, read only then, logs in and the flow closes. A token the exchange no
// longer takes, or one gone since the screen opened, turns biometric login
// off, and the full login takes over. One login is out at a time.
class EXReLoginVm : public std::enable_shared_from_this<EXReLoginVm> {
public:
    static std::shared_ptr<EXReLoginVm> create() { return std::make_shared<EXReLoginVm>(); }

    // Biometric login went off: the screen hands over to the full login.
    std::function<void()> onGaveUp;

    // The check passed: logs in with the saved quick token; false when nothing was sent.
    bool checkPassed();
    bool inFlight() const { return inFlight_; }

private:
    void giveUp();

    bool inFlight_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
