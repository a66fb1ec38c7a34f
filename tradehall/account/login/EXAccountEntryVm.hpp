#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"

namespace Tradehall {

class LoadingHudHost;

// The first step of the account entry's two pages: the sign-in's login with
// the account and password (and the chosen dialling code for a phone number),
// and the sign-up's registration of a phone number or an e-mail address. One
// step is out at a time; a second tap meanwhile sends nothing. The page is
// told where the step led: the code step with its context, or a refusal. A
// wallet linked on the way rides along as its bind code.
class EXAccountEntryVm : public std::enable_shared_from_this<EXAccountEntryVm> {
public:
    static std::shared_ptr<EXAccountEntryVm> create() { return std::make_shared<EXAccountEntryVm>(); }

    // More than three characters, all digits: a phone number; anything else an address.
    static EXAccountSignUpType accountKind(const std::string& account);

    // The row a refused sign-in points at.
    enum class Refusal { none, account, password };

    // The screen whose loading indicator covers a step.
    std::weak_ptr<LoadingHudHost> loadingHost;

    // The step went through: the code step follows with this context (and,
    // after a login, the first step's reply, which says which code it takes).
    std::function<void(const EXAccountContext&, const std::optional<EXLoginEntity>&)> onCodeStep;
    // The exchange refused the sign-in: the row it points at.
    std::function<void(Refusal)> onSignInRefused;
    // The sign-up's account is taken already.
    std::function<void()> onAlreadyRegistered;
    // Any failure of a step, refusals included.
    std::function<void(const rx::Error&)> onFailed;

    // The login's first step with the dialling code sent (none for an
    // address); false when nothing was sent.
    bool signIn(const std::string& account, const std::string& password, const std::optional<std::string>& sentCode,
                const std::optional<std::string>& bindCode = std::nullopt);
    // The dialling code a sign-in of `account` sends: the chosen one for a phone number only.
    static std::optional<std::string> sentCode(const std::string& account, const std::optional<std::string>& chosen);
    // The registration of `phone` with its dialling code (kind 0) or of `mail` (kind 1).
    bool signUp(const std::string& phone, const std::string& mail, std::int64_t kind, const std::string& dialingCode,
                const std::optional<std::string>& bindCode = std::nullopt);

    bool inFlight() const { return inFlight_; }
    // The last refusal of a sign-in, none after one that went through.
    Refusal lastRefusal() const { return lastRefusal_; }

private:
    // A step's failure: the step is free again and the failure told; the exchange's code, 0 for none.
    std::int64_t failed(const rx::Error& error);

    bool inFlight_ = false;
    Refusal lastRefusal_ = Refusal::none;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
