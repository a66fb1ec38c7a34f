#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

// The deposit address of the chain chosen. Every chain or coin chosen asks
// again: the address of one no longer chosen never shows, and a failed ask
// shows none.
class EXDepositAddressVm : public std::enable_shared_from_this<EXDepositAddressVm> {
public:
    static std::shared_ptr<EXDepositAddressVm> create() { return std::make_shared<EXDepositAddressVm>(); }

    // The address on show; empty while none is.
    EXChargeAddressModel shown;
    // The screen whose loading indicator covers the request.
    std::weak_ptr<platform::UIViewController> loadingScreen;

    // Another choice is under way: what was asked before never shows.
    void supersede() { request_.drop(); }
    // Asks for the address of `chain`; the one shown is cleared at once.
    void fetch(const std::string& chain);
    // Asks for the deposit allowance of `coin`, kept with the user's rights;
    // `landed` runs once it is there, `failed` when the ask failed or was refused.
    static void askAllowance(const std::string& coin, std::function<void()> landed,
                             std::function<void()> failed = {});
    void clear() { shown = EXChargeAddressModel{}; }

    // An address came for the chain chosen.
    std::function<void()> onAddress;
    // The shown address was cleared (asked anew, or the ask failed).
    std::function<void()> onCleared;
    // The ask for the chain chosen failed or was refused: no address to show.
    std::function<void()> onFailed;

private:
    Keelbase::LatestRequest request_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
