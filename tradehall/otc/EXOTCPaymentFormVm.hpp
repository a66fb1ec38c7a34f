#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

// What a payment method's form holds: the name, the account and the kind's
// own fields; the security codes join it on submit.
struct EXOTCPaymentEntry {
    std::string userRealName, account;
    OTCPaymentExtras extras;
};

// The submit of a payment method's form, added or edited: one at a time.
// A refusal frees the form for another go; one that went through keeps it
// held, since the form leaves, until the form frees it itself.
class EXOTCPaymentFormVm : public std::enable_shared_from_this<EXOTCPaymentFormVm> {
public:
    static std::shared_ptr<EXOTCPaymentFormVm> create() { return std::make_shared<EXOTCPaymentFormVm>(); }

    std::function<void()> onSubmitted;
    std::function<void()> onRefused;

    bool submitting() const { return submitting_; }
    // The add of a method of `payTypeKey` (no old record) or the update of
    // the old one, with the codes ("smsAuthCode", "googleCode") asked.
    static OTCAPIEndPoint request(const std::string& payTypeKey, const EXOTCPaymentListModel* old,
                                  EXOTCPaymentEntry entry, const std::map<std::string, std::string>& codes);
    // False when nothing was sent: a submit is out or went through.
    bool submit(const std::string& payTypeKey, const EXOTCPaymentListModel* old, const EXOTCPaymentEntry& entry,
                const std::map<std::string, std::string>& codes);
    // The form stays for another go.
    void free() { submitting_ = false; }

private:
    bool submitting_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
