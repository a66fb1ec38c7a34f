#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"

namespace Tradehall {

// The submit of a payment method's form, added or edited: one at a time.
// A refusal frees the form for another go; one that went through keeps it
// held, since the form leaves, until the form frees it itself.
class EXOTCPaymentFormVm : public std::enable_shared_from_this<EXOTCPaymentFormVm> {
public:
    static std::shared_ptr<EXOTCPaymentFormVm> create() { return std::make_shared<EXOTCPaymentFormVm>(); }

    std::function<void()> onSubmitted;
    std::function<void()> onRefused;

    bool submitting() const { return submitting_; }
    // False when nothing was sent: a submit is out or went through.
    bool submit(const OTCAPIEndPoint& request);
    // The form stays for another go.
    void free() { submitting_ = false; }

private:
    bool submitting_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
