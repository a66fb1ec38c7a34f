#include "tradehall/otc/EXOTCPaymentFormVm.hpp"

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

OTCAPIEndPoint EXOTCPaymentFormVm::request(const std::string& payTypeKey, const EXOTCPaymentListModel* old,
                                           EXOTCPaymentEntry entry, const std::map<std::string, std::string>& codes) {
    auto& extras = entry.extras;
    if (auto it = codes.find("smsAuthCode"); it != codes.end()) extras.smsAuthCode = it->second;
    if (auto it = codes.find("googleCode"); it != codes.end()) extras.googleCode = it->second;
    if (old) return OTCAPIEndPoint::otcPaymentUpdate(old->payment, old->id, entry.userRealName, entry.account, extras);
    return OTCAPIEndPoint::otcPaymentAdd(payTypeKey, entry.userRealName, entry.account, extras);
}

bool EXOTCPaymentFormVm::submit(const std::string& payTypeKey, const EXOTCPaymentListModel* old,
                                const EXOTCPaymentEntry& entry, const std::map<std::string, std::string>& codes) {
    if (submitting_) return false;
    const auto sent = request(payTypeKey, old, entry, codes);
    submitting_ = true;
    std::weak_ptr<EXOTCPaymentFormVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(sent))
                    .subscribe(
                        [weak](const EXVoidModel&) {
                            auto self = weak.lock();
                            if (self && self->onSubmitted) self->onSubmitted();
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->submitting_ = false;
                            if (self->onRefused) self->onRefused();
                        }));
    return true;
}

}  // namespace Tradehall
