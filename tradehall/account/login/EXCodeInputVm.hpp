#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"

namespace Tradehall {

class LoadingHudHost;

// The kind of code asked for, the login's own; its raw value is the "checkType" sent.
using EXCodeInputType = EXAuthCodeType;
inline std::optional<EXCodeInputType> codeInputTypeFromRaw(const std::string& raw) {
    return authCodeTypeFromRaw(raw);
}

// The code step of the account sign-in and sign-up: the code it takes (a
// registration's follows from its account's kind), the SMS or e-mail code's
// request, and the code's confirmation: a login completes, a registration
// moves on to its password. One confirmation is out at a time; a code typed
// meanwhile sends nothing.
class EXCodeInputVm : public std::enable_shared_from_this<EXCodeInputVm> {
public:
    static std::shared_ptr<EXCodeInputVm> create(std::optional<EXCodeInputType> kind,
                                                 std::optional<EXAccountContext> context);
    EXCodeInputVm(std::optional<EXCodeInputType> kind, std::optional<EXAccountContext> context);

    std::optional<EXCodeInputType> kind() const { return kind_; }
    const std::optional<EXAccountContext>& context() const { return context_; }

    // The screen whose loading indicator covers a confirmation.
    std::weak_ptr<LoadingHudHost> loadingHost;
    // The wallet's bind code a login's confirmation carries, when a wallet is linked on the way.
    std::optional<std::string> bindCode;
    // The registration's code was right: its password step follows with this context.
    std::function<void(const EXAccountContext&)> onPasswordStep;
    // The exchange refused the code (or did not answer): the boxes open again.
    std::function<void(const rx::Error&)> onCodeRefused;

    // The request that has the exchange send the context's SMS or e-mail
    // code of `kind`: none for a reset, a context of no kind or the authenticator.
    static std::optional<AppAPIEndPoint> codeRequest(const EXAccountContext& context,
                                                     std::optional<EXCodeInputType> kind);
    // Asks the exchange to send the SMS or e-mail code; false when the step takes none.
    bool requestCode();
    // Confirms the six characters typed; false when nothing was sent.
    bool confirm(const std::string& code);
    bool confirming() const { return confirming_; }

private:
    void confirmed(const std::string& quickToken);

    std::optional<EXCodeInputType> kind_;
    std::optional<EXAccountContext> context_;
    bool confirming_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
