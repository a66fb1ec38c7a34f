#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

// The requests of the user's payment methods: the list, and a switch or a
// delete with the security codes, one at a time. A switch leaves the method
// as the exchange answered: switched when it took it, as it was when it
// refused.
class EXOTCAvailablePaymentVm : public std::enable_shared_from_this<EXOTCAvailablePaymentVm> {
public:
    using Codes = std::map<std::string, std::string>;
    static std::shared_ptr<EXOTCAvailablePaymentVm> create() { return std::make_shared<EXOTCAvailablePaymentVm>(); }

    std::function<void(std::vector<EXOTCPaymentListPtr>)> onPayments;
    // A switch was answered, either way: the method shows what the exchange holds.
    std::function<void(const EXOTCPaymentListPtr&)> onSwitched;
    // A delete went through.
    std::function<void(const EXOTCPaymentListPtr&)> onDeleted;

    // A switch or delete is out.
    bool changing() const { return changing_; }

    void loadPayments();
    // False when nothing was sent: a switch or delete is out.
    bool sendSwitch(const EXOTCPaymentListPtr& method, bool on, const Codes& codes);
    bool sendDelete(const EXOTCPaymentListPtr& method, const Codes& codes);

private:
    bool changing_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
