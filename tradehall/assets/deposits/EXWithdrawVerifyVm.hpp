#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXIdentityAuthInfoModel.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"

namespace Tradehall {

// The identity check a withdrawal may wait for: the identity on record
// (shown masked), then the name and document number in full, three
// attempts counted by the exchange. The check decides whether the money
// leaves, so it is a money action held by that withdrawal: one check at a
// time, and a check whose reply was lost holds it until the balances are
// read again.
class EXWithdrawVerifyVm : public std::enable_shared_from_this<EXWithdrawVerifyVm> {
public:
    static constexpr int kAttempts = 3;
    static std::shared_ptr<EXWithdrawVerifyVm> create(std::string withdrawId);
    // A check found again at a start or a login, whose screen nothing opens
    // again: the balances are read for it with no screen open (a turned-down
    // withdrawal's money comes back to them), and it stays held until the
    // exchange's time to carry it out has passed.
    static void serveChecksFoundAgain();

    // What a check's reply comes to.
    struct Verdict {
        enum class Kind { passed, failed, retry } kind = Kind::retry;
        // For a retry: whether the reply says anything (the attempts and a result).
        bool told = false;
        // What was wrong, as a message key; empty when the result names nothing.
        std::string messageKey;
        // For a retry: the attempts left, when the reply counts the used ones.
        std::optional<long long> remaining;
    };
    static Verdict verdictOf(const EXCheckAuthInfoModel& reply);

    const std::string withdrawId;
    // The coin withdrawn, whose balance a check that turns the withdrawal down gives back.
    std::string coin;
    // The identity on record; empty until it came.
    EXIdentityAuthInfoModel identity;

    // Asks for the identity on record; `onIdentity` hears it, or the one
    // known before when the ask fails.
    void loadIdentity();
    // Sends the check once; false, with nothing sent, while one is held.
    bool check(const std::string& name, const std::string& idNumber);
    // A check is on its way: the button takes no tap.
    bool checking() const { return check_->sending(); }

    std::function<void()> onIdentity;
    std::function<void(const Verdict&)> onVerdict;
    // The check went out (true) or is back (false).
    std::function<void(bool checking)> onChecking;

    explicit EXWithdrawVerifyVm(std::string withdrawId);

private:
    std::shared_ptr<Keelbase::MoneyAction> check_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
