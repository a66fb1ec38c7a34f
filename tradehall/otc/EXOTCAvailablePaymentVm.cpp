/*
 * Sends the requests behind the user's payment methods and hands the answers back through
 * callbacks, each checked for being set before it is called. A switch and a delete share one flag,
 * changing_: either raises it when it sends, both return false while it is up, and the reply, good
 * or bad, lowers it. Loading the list stands outside that flag. Subscriptions live in bag_, and
 * the replies hold the model weakly, so a pending request does not keep it alive.
 */
#include "tradehall/otc/EXOTCAvailablePaymentVm.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// A code with no entry goes out as nullopt, while an entry holding an empty text is still passed
// on as that text.
std::optional<std::string> paymentCode(const EXOTCAvailablePaymentVm::Codes& codes, const char* key) {
    const auto it = codes.find(key);
    return it == codes.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

void EXOTCAvailablePaymentVm::loadPayments() {
    std::weak_ptr<EXOTCAvailablePaymentVm> weak = weak_from_this();
    MapOptions quiet;
    // A failed load shows no toast and its error is dropped below, so onPayments is not called and
    // the listener keeps the list it has.
    quiet.showToast = false;
    bag_.insert(mapModel<CommonAryModel>(
                    NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::paymentFind(std::nullopt)), quiet)
                    .subscribe(
                        [weak](const CommonAryModel& reply) {
                            auto self = weak.lock();
                            if (!self) return;
                            std::vector<EXOTCPaymentListPtr> methods;
                            // An item that is no object, or that makeRecord turns down, is skipped
                            // without failing the rest: three items with one bad give two methods.
                            // Each load makes new objects, so pointers from an earlier list do not
                            // match the new ones.
                            for (const auto& item : reply.dictAry)
                                if (const auto* object = item.object())
                                    if (auto record = makeRecord<EXOTCPaymentListModel>(*object))
                                        methods.push_back(std::make_shared<EXOTCPaymentListModel>(std::move(*record)));
                            if (self->onPayments) self->onPayments(std::move(methods));
                        },
                        [](const rx::Error&) {}));
}

bool EXOTCAvailablePaymentVm::sendSwitch(const EXOTCPaymentListPtr& method, bool on, const Codes& codes) {
    if (changing_) return false;
    changing_ = true;
    std::weak_ptr<EXOTCAvailablePaymentVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(
                                          OTCAPIEndPoint::otcPaymentActive(method->id, on ? "1" : "0",
                                                                           paymentCode(codes, "smsAuthCode"),
                                                                           paymentCode(codes, "googleCode"))))
                    .subscribe(
                        [weak, method, on](const EXVoidModel&) {
                            // Written into the shared object, before onSwitched, so a listener
                            // holding the same pointer reads the new state.
                            method->isOpen = on ? "1" : "0";
                            auto self = weak.lock();
                            if (!self) return;
                            self->changing_ = false;
                            if (self->onSwitched) self->onSwitched(method);
                        },
                        [weak, method, on](const rx::Error&) {
                            // A refused switch is undone by writing the opposite of what was
                            // asked: asking for on leaves "0". This presumes the method stood the
                            // other way before the call.
                            method->isOpen = on ? "0" : "1";
                            auto self = weak.lock();
                            if (!self) return;
                            // Lowered before the callback, so the listener can send the next
                            // change from within it.
                            self->changing_ = false;
                            if (self->onSwitched) self->onSwitched(method);
                        }));
    return true;
}

bool EXOTCAvailablePaymentVm::sendDelete(const EXOTCPaymentListPtr& method, const Codes& codes) {
    if (changing_) return false;
    changing_ = true;
    std::weak_ptr<EXOTCAvailablePaymentVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(
                    NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::otcPaymentDelete(
                        method->id, paymentCode(codes, "smsAuthCode"), paymentCode(codes, "googleCode"))))
                    .subscribe(
                        [weak, method](const EXVoidModel&) {
                            if (auto self = weak.lock()) {
                                self->changing_ = false;
                                if (self->onDeleted) self->onDeleted(method);
                            }
                            Keelbase::KeelbaseAlert::showSuccess(
                                LanguageTools::getString("otc_tip_paymentDeactiveSuccess"));
                        },
                        [weak](const rx::Error&) {
                            // A failed delete frees the flag without calling onDeleted, so the
                            // listener has no cue to drop the method.
                            if (auto self = weak.lock()) self->changing_ = false;
                        }));
    return true;
}

}  // namespace Tradehall
