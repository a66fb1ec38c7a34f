#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXQRLoginModel.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

// A web login whose QR code the user scanned: which computer shows the code,
// then the confirmation. The scanned text goes to the exchange exactly as
// read; the exchange decides what it means. One confirmation is out at a time.
class EXWebLoginVm : public std::enable_shared_from_this<EXWebLoginVm> {
public:
    static std::shared_ptr<EXWebLoginVm> create(std::string qrID) {
        return std::make_shared<EXWebLoginVm>(std::move(qrID));
    }
    explicit EXWebLoginVm(std::string qrID) : qrID(std::move(qrID)) {}

    const std::string qrID;
    // The screen whose loading indicator covers a request.
    std::weak_ptr<platform::UIViewController> loadingScreen;
    // The confirmation is over, taken or given up: the screen leaves.
    std::function<void()> onFinished;

    // Asks which computer shows the code; `found` gets its address and device.
    // The model lives until the answer is in.
    bool lookUp(std::function<void(const EXQRLoginModel&)> found);
    // Confirms the login on that computer; false when nothing was sent.
    bool confirm();
    bool inFlight() const { return inFlight_; }

private:
    void finish();

    bool inFlight_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
