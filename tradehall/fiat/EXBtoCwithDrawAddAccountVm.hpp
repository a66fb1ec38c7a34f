#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/network/NetResponse.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace Tradehall {

// The withdrawal account form's requests: the saved account's detail, the
// banks of the currency, and the add, edit or delete, one at a time. A save
// or delete that fails frees the form; a delete that went through keeps it
// held, since the account is gone.
class EXBtoCwithDrawAddAccountVm : public std::enable_shared_from_this<EXBtoCwithDrawAddAccountVm> {
public:
    static std::shared_ptr<EXBtoCwithDrawAddAccountVm> create() {
        return std::make_shared<EXBtoCwithDrawAddAccountVm>();
    }

    // The fields of a save, as the form's rows hold them.
    struct Account {
        std::string bankId;
        std::string branch;
        std::string cardNo;
        std::string name;
        std::string symbol;
    };

    std::function<void(const EXBtoCwithDrawUserBankModel&)> onDetail;
    std::function<void(const std::vector<EXBtoCwithDrawBankModel>&)> onBanks;
    // A save went through, with the key of its toast.
    std::function<void(const char* toastKey)> onSaved;
    std::function<void()> onDeleted;
    // Every change of `busy`, for the form's button.
    std::function<void()> onBusyChange;

    void loadDetail(const std::string& id);
    void loadBanks(const std::string& symbol);

    // A save or delete is out, or the account was deleted.
    bool busy() const { return sending_; }
    // Each false, with nothing sent, while `busy`.
    bool add(const Account& account, const std::string& smsCode, const std::string& googleCode);
    bool edit(const std::string& id, const Account& account, const std::string& smsCode,
              const std::string& googleCode);
    bool remove(const std::string& id);

private:
    bool begin();
    void setSending(bool sending);
    void save(const rx::Single<NetResponse>& reply, const char* toastKey);

    bool sending_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
