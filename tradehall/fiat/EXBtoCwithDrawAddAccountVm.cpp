/*
 * Sends the requests of the withdrawal account form and hands each mapped reply to a callback the
 * form has set. The two reads, detail and banks, go out at any time, while add, edit and remove
 * first have to take the single sending slot in begin(). A finished save or a failure gives the
 * slot back through setSending. The reply handlers hold the view model weakly, so a reply that
 * comes after the form is gone is dropped.
 */
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// A failed request is dropped silently: onDetail does not run and the form keeps what it shows.
void EXBtoCwithDrawAddAccountVm::loadDetail(const std::string& id) {
    // The subscription is kept in bag_, which this object owns, so a strong pointer in the handler
    // would keep the object alive through itself. weak_from_this needs an object held by
    // shared_ptr, as create() makes it; otherwise the pointer is empty and the replies are lost.
    std::weak_ptr<EXBtoCwithDrawAddAccountVm> weak = weak_from_this();
    mapModel<EXBtoCwithDrawUserBankModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getUserBank(id)))
        .subscribe(
            [weak](const EXBtoCwithDrawUserBankModel& reply) {
                auto self = weak.lock();
                if (self && self->onDetail) self->onDetail(reply);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXBtoCwithDrawAddAccountVm::loadBanks(const std::string& symbol) {
    std::weak_ptr<EXBtoCwithDrawAddAccountVm> weak = weak_from_this();
    mapModel<CommonAryModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getAllBank(symbol)))
        .subscribe(
            [weak](const CommonAryModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                std::vector<EXBtoCwithDrawBankModel> banks;
                // Entries that are no object, or that do not map to a bank, are skipped: three
                // entries with one malformed give two banks. An empty reply still reaches onBanks,
                // so the form can drop an older list.
                for (const auto& entry : reply.dictAry) {
                    const auto* object = entry.object();
                    if (!object) continue;
                    if (auto bank = makeRecord<EXBtoCwithDrawBankModel>(*object)) banks.push_back(*bank);
                }
                if (self->onBanks) self->onBanks(banks);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXBtoCwithDrawAddAccountVm::setSending(bool sending) {
    // The flag changes before the callback runs, so a listener that asks busy() inside
    // onBusyChange reads the new state.
    sending_ = sending;
    if (onBusyChange) onBusyChange();
}

// Takes the slot, or returns false when a request already holds it. It comes before the request is
// built, so a second tap sends nothing.
bool EXBtoCwithDrawAddAccountVm::begin() {
    if (sending_) return false;
    setSending(true);
    return true;
}

bool EXBtoCwithDrawAddAccountVm::add(const Account& account, const std::string& smsCode,
                                     const std::string& googleCode) {
    if (!begin()) return false;
    save(NetWorkService<AppAPIEndPoint>::shared()->request(
             AppAPIEndPoint::addUserBank(account.bankId, account.branch, account.cardNo, account.name,
                                         account.symbol, smsCode, googleCode)),
         "common_tip_addSuccess");
    // True means that the request went out, not that the account was saved; the outcome comes
    // later through onSaved, or as a bare onBusyChange on failure.
    return true;
}

bool EXBtoCwithDrawAddAccountVm::edit(const std::string& id, const Account& account, const std::string& smsCode,
                                      const std::string& googleCode) {
    if (!begin()) return false;
    save(NetWorkService<AppAPIEndPoint>::shared()->request(
             AppAPIEndPoint::editUserBank(id, account.bankId, account.branch, account.cardNo, account.name,
                                          account.symbol, smsCode, googleCode)),
         "b2c_text_editSuccess");
    return true;
}

// Shared end of add and edit. The toast key is captured as a pointer and read when the reply
// comes, so it must be a literal or live as long.
void EXBtoCwithDrawAddAccountVm::save(const rx::Single<NetResponse>& reply, const char* toastKey) {
    std::weak_ptr<EXBtoCwithDrawAddAccountVm> weak = weak_from_this();
    mapModel<EXVoidModel>(reply)
        .subscribe(
            [weak, toastKey](const EXVoidModel&) {
                auto self = weak.lock();
                if (!self) return;
                // Freed before onSaved, so the callback finds the form ready to send again.
                self->setSending(false);
                if (self->onSaved) self->onSaved(toastKey);
            },
            [weak](const rx::Error&) {
                if (auto self = weak.lock()) self->setSending(false);
            })
        .disposed(bag_);
}

bool EXBtoCwithDrawAddAccountVm::remove(const std::string& id) {
    if (!begin()) return false;
    std::weak_ptr<EXBtoCwithDrawAddAccountVm> weak = weak_from_this();
    mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::deleteUserBank(id)))
        .subscribe(
            [weak](const EXVoidModel&) {
                // Stays held: the account is gone, nothing on the form may be sent again.
                auto self = weak.lock();
                if (self && self->onDeleted) self->onDeleted();
            },
            [weak](const rx::Error&) {
                if (auto self = weak.lock()) self->setSending(false);
            })
        .disposed(bag_);
    return true;
}

}  // namespace Tradehall
