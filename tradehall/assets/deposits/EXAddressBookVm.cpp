/*
 * Sends the requests that list, add and delete saved withdrawal addresses and reports results
 * through callbacks the owner sets. Subscriptions are kept in bag_, and their handlers hold the
 * object weakly, so it has to be owned by a shared_ptr for the callbacks to fire. save is limited
 * to one at a time by saving_, which setSaving raises before the request and lowers on either
 * answer. A failed list, delete or code request calls none of the callbacks.
 */
#include "tradehall/assets/deposits/EXAddressBookVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

// True means that a request went out, not that a list came back.
bool EXAddressBookVm::load(const std::string& chain) {
    if (chain.empty()) return false;
    std::weak_ptr<EXAddressBookVm> weak = weak_from_this();
    bag_.insert(mapModel<EXAddressListModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::addressList(chain)))
                    .subscribe(
                        [weak](const EXAddressListModel& reply) {
                            auto self = weak.lock();
                            if (self && self->onAddresses) self->onAddresses(reply.addressList);
                        },
                        [](const rx::Error&) {}));
    return true;
}

void EXAddressBookVm::remove(const std::string& id, const std::map<std::string, std::string>& codes) {
    std::weak_ptr<EXAddressBookVm> weak = weak_from_this();
    // The text message code is read under "smsAuthCode" here but under "smsValidCode" in save, so
    // a code map made for one does not fit the other.
    bag_.insert(mapModel<EXVoidModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::deleteWithDrawAddr(
                        id, walletCode(codes, "googleCode"), walletCode(codes, "smsAuthCode"))))
                    .subscribe(
                        [weak, id](const EXVoidModel&) {
                            if (auto self = weak.lock(); self && self->onDeleted) self->onDeleted(id);
                            // Stands outside the check on self, so the user sees the message even
                            // when the object is already gone.
                            NetworkUI::shared().showSuccess(Keelbase::localized("address_tip_deleteSuccess"));
                        },
                        [](const rx::Error&) {}));
}

std::string EXAddressBookVm::savedForm(const std::string& chain, const NewAddress& typed) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(chain);
    // A chain without a market entry gets an empty tag type, and a typed tag is then ignored.
    const std::string tagType = entry && entry->coin ? entry->coin->tagType : "";
    // For address "abc", type "2" gives an empty result without a tag and "abc_7" with tag "7".
    // Type "1" without a tag gives plain "abc".
    if (tagType == "2" && typed.tag.empty()) return {};
    if ((tagType == "1" || tagType == "2") && !typed.tag.empty()) return typed.address + "_" + typed.tag;
    return typed.address;
}

void EXAddressBookVm::setSaving(bool saving) {
    // The flag changes before the callback, so a listener that reads saving() sees the new state.
    saving_ = saving;
    if (onSaving) onSaving(saving);
}

bool EXAddressBookVm::save(const std::string& chain, const NewAddress& typed,
                           const std::map<std::string, std::string>& codes) {
    if (saving_ || typed.address.empty()) return false;
    const std::string address = savedForm(chain, typed);
    if (address.empty()) return false;
    // Raised before the request is made: if an answer came at once, raising it afterwards would
    // leave it stuck at true.
    setSaving(true);
    std::weak_ptr<EXAddressBookVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                          AppAPIEndPoint::addWithdrawAddress(
                                              address, typed.remark, walletCode(codes, "smsValidCode"),
                                              walletCode(codes, "emailValidCode"), walletCode(codes, "googleCode"),
                                              chain, typed.trusted)))
                    .subscribe(
                        [weak](const EXVoidModel&) {
                            auto self = weak.lock();
                            if (!self) return;
                            // Lowered before onSaved, so that the handler can start another save
                            // straight away.
                            self->setSaving(false);
                            if (self->onSaved) self->onSaved();
                        },
                        [weak](const rx::Error&) {
                            // A failure ends the busy state without calling onSaved.
                            if (auto self = weak.lock()) self->setSaving(false);
                        }));
    return true;
}

void EXAddressBookVm::sendCode(const std::string& key) {
    const bool sms = key == "smsValidCode";
    if (!sms && key != "emailValidCode") return;
    std::weak_ptr<EXAddressBookVm> weak = weak_from_this();
    // Waits 0.4 seconds on the main queue; if the object goes away in that time, no code is
    // requested.
    platform::DispatchQueue::main().asyncAfter(0.4, [weak, sms] {
        auto self = weak.lock();
        if (!self) return;
        auto request =
            sms ? AppAPIEndPoint::getsmsValidCode("", "11", "", "") : AppAPIEndPoint::getemailVallidCode("", "13", "");
        self->bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(request))
                              .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
    });
}

}  // namespace Tradehall
