#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

struct EXKycUserWithdrawAmountInfo;

// The withdrawal form's state and rules: the coin and chain whose
// configuration applies (only the configuration of the chain chosen last
// lands), the destination typed or chosen, the amount that arrives, the
// local checks with their messages, the address check and the withdrawal,
// sent once: while a request of an attempt is out, no second attempt
// starts. A withdrawal whose reply never came may have been taken: the
// screen says so, the balance is asked for again, and no attempt starts
// until it has answered; what was typed stays. The screen mirrors its inputs
// into it and draws what it tells.
class EXCoinWithdrawVcViewModel : public std::enable_shared_from_this<EXCoinWithdrawVcViewModel> {
public:
    static std::shared_ptr<EXCoinWithdrawVcViewModel> create() { return std::make_shared<EXCoinWithdrawVcViewModel>(); }

    // The first input of the form that is still empty.
    enum class EmptyField { none, address, tag, amount, fee };
    // What a confirm came to.
    struct Checked {
        enum class Kind { nothing, emptyField, refused, sent, busy } kind = Kind::nothing;
        EmptyField field = EmptyField::none;
        std::vector<std::string> failures;  // the texts shown, in their order
    };

    EXFollowCoinModel followCoinModel;
    bool hasFollowCoin = false;
    CoinListEntity selectFollowCoinEntity;
    EXAccountCoinMapItem coinModel;
    bool emptyAddressStyle = true;
    EXWithDrawConfirmModel confirmAddressItem;
    std::string amount;
    int decimalOfMainCoin = 0;
    std::string fee;

    // Asks for the withdrawal allowance of `coin`; `landed` takes it.
    static void askAllowance(const std::string& coin, std::function<void(const EXKycUserWithdrawAmountInfo&)> landed);
    std::string followCoinName;
    rx::BehaviorRelay<std::optional<AddressItem>> rx_addressItem{std::nullopt};
    // A request of the attempt is out: the button takes no tap. While a lost
    // reply's outcome is unknown it takes the tap, which says so and sends nothing.
    bool requestInFlight = false;
    // A withdrawal is out, or its outcome is still unknown.
    bool withdrawalHeld() const { return withdraw_->busy(); }
    // Shows (true) and hides the screen's loading indicator while the address
    // check and the withdrawal are out.
    std::function<void(bool)> onLoading;

    // The confirm button: after a configuration loaded, while nothing is on its way.
    rx::BehaviorRelay<bool> confirmEnabled{false};

    // A configuration arrived (or failed): the form is filled from it.
    std::function<void()> onConfigApplied;
    // The server took the address: the confirmation sheet comes next.
    std::function<void()> onAddressValidated;
    std::function<void(const EXWithdrawSuccessModel&)> onWithdrawn;

    // The chain (or the coin itself when it has none) whose configuration applies.
    void chooseChain(const std::optional<CoinListEntity>& chain, bool hasChains);
    void loadWithdrawConfig();
    // The network the withdrawal goes over, as its confirmation names it: the
    // chosen chain's network, a chain without a network name by its own name,
    // a coin without chains over its own. Empty while a coin's chains have
    // none chosen: nothing is confirmed then.
    std::string network() const;

    // The typed address and tag: the chosen destination follows them.
    void addressInput(const std::string& address, const std::string& tag);
    void forgetAddress();

    // The footer's text: amount less fee at the coin's decimals, and its name.
    std::string receivedAmountText(const std::string& amountText, const std::string& feeText);
    EmptyField firstEmptyField(const std::string& addressText, const std::string& tagText) const;
    // The local checks, then the server's address check.
    Checked checkAndConfirm(const std::string& addressText, const std::string& tagText);
    // The server's check of the address, for the chain's coin; false while a request is out.
    bool validateAddress(const std::string& address, const std::string& coin);
    // The chosen address was marked trusted by the server: no codes are asked for.
    bool sendsWithoutCodes() const;
    bool submitWithdraw(const std::map<std::string, std::string>& codes, std::optional<long long> trustType);
    // Asks for the code of a row of the code sheet ("smsValidCode", "emailValidCode").
    void sendCodeForRow(const std::string& key);

    EXCoinWithdrawVcViewModel();

private:
    void updateConfirm();

    // The address check moves nothing; it only holds the form while it is out.
    bool validating_ = false;
    std::shared_ptr<Keelbase::MoneyAction> withdraw_;
    bool configLoaded_ = false;
    // One generation per configuration asked for: a slower reply of another chain never lands.
    Keelbase::LatestRequest config_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
