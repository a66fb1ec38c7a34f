#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "tradehall/base/core/services/EXMarginAccounts.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"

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

// What the transfer form knows of the source account when its balance is read.
struct EXTransferSourceFacts {
    EXAccountType counter = EXAccountType::coin;  // the account other than spot
    std::string marginCoin;                       // the coin of a margin pair
    EXMarginPairFunds margin;                     // that pair's margin account
    std::optional<std::string> spotBalance;       // the coin's spot row, when held
    std::optional<std::string> otcBalance;        // the coin's OTC row, when held
    std::optional<std::string> contractKey;       // the contract account's key, when one is chosen
    std::optional<std::string> contractBalance;
};

// The transfer form's rules and requests between two of the user's own
// accounts: what the source can give, when confirm takes a tap, the balance
// check, and the server operation for the pair of accounts, sent once as a
// money action; `transferring` tells the screen to hold its confirm button.
// A transfer whose reply never came may have moved the money: the screen
// says so, both accounts' balances are asked for again, and confirm stays
// held until both have come back. Only the margin balance of the pair chosen
// last lands.
class EXTransferVm : public std::enable_shared_from_this<EXTransferVm> {
public:
    static std::shared_ptr<EXTransferVm> create() { return std::make_shared<EXTransferVm>(); }

    // What a tap on confirm came to.
    enum class Verdict { sent, refused, busy, disabled };
    struct Submitted {
        Verdict verdict = Verdict::disabled;
        std::string refusal;
    };

    rx::DisposeBag disposeBag;
    EXTransferContractAccountModel model;
    std::function<void(EXAccountType)> onTransferSuccessCallback;
    // True from the send until the reply (either way); when the reply never
    // came, until the balances asked for again have come back.
    rx::BehaviorRelay<bool> transferring{false};

    // False when nothing was sent (a transfer is already in flight).
    bool doTransfer(EXAccountType from, EXAccountType to, const std::string& amount, const std::string& coin,
                    const std::optional<std::string>& pair);

    // Confirm takes a tap for an amount above zero once a coin (and, for a
    // margin account, a pair) is chosen, and while no transfer is on its way
    // (held by an unknown outcome, a tap says so).
    bool canConfirm(const std::string& amount, bool coinChosen, bool pairChosen, EXAccountType counter) const;
    // The balance check, then the transfer: an amount above what the source
    // gives is refused with the shown text.
    Submitted submit(EXAccountType from, EXAccountType to, const std::string& amount, const std::string& balance,
                     const std::string& coin, const std::optional<std::string>& pair);

    // The source side's key and what it gives of the coin.
    static EXTransferCommonModel sourceRecord(EXAccountType source, const EXTransferSourceFacts& facts);
    // What is left to move beside a trial coupon, at two decimals; "0.00" when the coupon covers it.
    static std::string availableBesideCoupon(const std::string& balance, const std::string& coupon);
    // The whole text, with no leading blank, read as a number above zero.
    static bool isPositiveAmount(const std::string& text);

    // The contract accounts of the balance store read anew: none until the
    // exchange has said whether the user has opened one.
    static void reloadContractAccounts();
    // The spot balances and the OTC accounts, asked again; each lands in the
    // balance store's handler of its kind.
    static void reloadSpotBalances();
    static void reloadOtcAccounts();

    // The margin account of a pair ("btc/usdt"); a reply for a pair asked
    // for earlier never lands.
    void fetchMarginPairBalance(const std::string& pair, std::function<void(const EXMarginPairFunds&)> done);

    EXTransferVm();

    // The two accounts and the margin pair the screen shows.
    struct Sides {
        EXAccountType from = EXAccountType::coin;
        EXAccountType to = EXAccountType::coin;
        std::optional<std::string> pair;
    };
    // Read when a lost transfer's outcome is refreshed: a screen opened
    // later on a held transfer refreshes what it shows, not what was sent.
    std::function<std::optional<Sides>()> shownSides;

private:
    // After a lost reply: both accounts' balances the screen shows (else the last transfer's).
    void refreshBothSides(Keelbase::MoneyAction::Answered answered);
    void requestMarginPair(const std::string& pair, std::function<void(bool)> answered);

    Sides last_;
    std::shared_ptr<Keelbase::MoneyAction> transfer_;
    Keelbase::LatestRequest marginPair_;
    // Where a margin pair's balance goes, kept for the refresh after a lost reply.
    std::function<void(const EXMarginPairFunds&)> marginDone_;
};

// The counter account the transfer screen offers first, and its title.
EXAccountType defaultTransferTarget();
std::string defaultTransferTargetTitle();
// The OTC account's title, which names fiat trading when that is open.
std::string otcAccountTitle();

}  // namespace Tradehall
