#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The requests before the advert form opens from the user's adverts: whether
// the user holds an enabled payment method, and the server's check that a
// new advert may be published.
class EXOTCManagerVm : public std::enable_shared_from_this<EXOTCManagerVm> {
public:
    static std::shared_ptr<EXOTCManagerVm> create() { return std::make_shared<EXOTCManagerVm>(); }

    std::function<void(bool hasPayment)> onPaymentChecked;
    // The server lets a new advert be published; a refusal is the network layer's toast.
    std::function<void()> onPublishAllowed;

    void checkPayment();
    void checkPublish();

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
