#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"

namespace Tradehall {

// The user's saved withdrawal addresses of one chain: the list, a delete by
// id and the save of a new one with the codes the account asks for. One
// save at a time: a second confirm while one is out sends nothing.
class EXAddressBookVm : public std::enable_shared_from_this<EXAddressBookVm> {
public:
    static std::shared_ptr<EXAddressBookVm> create() { return std::make_shared<EXAddressBookVm>(); }

    // A new address as typed.
    struct NewAddress {
        std::string address, tag, remark;
        bool trusted = false;
    };

    // The list came.
    std::function<void(const std::vector<AddressItem>&)> onAddresses;
    // The exchange deleted the address with this id; its message is shown already.
    std::function<void(const std::string& id)> onDeleted;
    // The exchange saved the new address.
    std::function<void()> onSaved;
    // A save went out (true) or is back (false), either way.
    std::function<void(bool saving)> onSaving;

    // False, with nothing asked, without a chain.
    bool load(const std::string& chain);
    void remove(const std::string& id, const std::map<std::string, std::string>& codes = {});

    bool saving() const { return saving_; }
    // The address the exchange keeps: a chain whose tag is required or
    // optional takes a typed tag after "_"; empty when a required tag is missing.
    static std::string savedForm(const std::string& chain, const NewAddress& typed);
    // False, with nothing sent, while a save is out or the address is not whole.
    bool save(const std::string& chain, const NewAddress& typed, const std::map<std::string, std::string>& codes);
    // Asks for the code of a row of the code sheet ("smsValidCode", "emailValidCode").
    void sendCode(const std::string& key);

private:
    void setSaving(bool saving);

    bool saving_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
