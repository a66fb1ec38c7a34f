#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/models/EXAccountType.hpp"

namespace Tradehall {

// One side of a transfer: its account key and what it can give.
struct EXTransferCommonModel {
    std::string key;
    std::string balance;
    std::string symbol;
};

// The wallet and account type codes of a contract transfer.
struct EXTransferContractAccountModel {
    std::string contractWalletType = "201101";
    std::string contractAccountType = "2161001";
};

// The request side of a transfer between two of the user's own accounts:
// picks the server operation for the pair of accounts and sends it once.
// Money moves on every request, so a second call while one is in flight is
// dropped; `transferring` tells the screen to hold its confirm button.
class EXTransferVm : public std::enable_shared_from_this<EXTransferVm> {
public:
    static std::shared_ptr<EXTransferVm> create() { return std::make_shared<EXTransferVm>(); }

    rx::DisposeBag disposeBag;
    EXTransferContractAccountModel model;
    std::function<void(EXAccountType)> onTransferSuccessCallback;
    // True from the send until the reply (either way).
    rx::BehaviorRelay<bool> transferring{false};

    // False when nothing was sent (a transfer is already in flight).
    bool doTransfer(EXAccountType from, EXAccountType to, const std::string& amount, const std::string& coin,
                    const std::optional<std::string>& pair);
};

// The counter account the transfer screen offers first, and its title.
EXAccountType defaultTransferTarget();
std::string defaultTransferTargetTitle();
// The OTC account's title, which names fiat trading when that is open.
std::string otcAccountTitle();

}  // namespace Tradehall
