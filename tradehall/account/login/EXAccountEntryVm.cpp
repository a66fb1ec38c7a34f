/*
 * Sends the first request of a sign-in or a registration and reports the result through callbacks.
 * Both methods share one in-flight flag, which is set before sending and cleared on success or
 * failure before a callback runs, so a callback may start another step. The context filled here
 * travels with the subscription and is handed to onCodeStep when the reply comes. Subscriptions
 * reach the object through a weak pointer, so it has to be owned by a shared_ptr, and a reply that
 * outlives it is dropped.
 */
#include "tradehall/account/login/EXAccountEntryVm.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// "1234" counts as a phone number, while "123" and an empty string fall to mail because of the
// length test.
EXAccountSignUpType EXAccountEntryVm::accountKind(const std::string& account) {
    return account.size() > 3 && Keelbase::isNumber(account) ? EXAccountSignUpType::phone : EXAccountSignUpType::mail;
}

std::optional<std::string> EXAccountEntryVm::sentCode(const std::string& account,
                                                     const std::optional<std::string>& chosen) {
    // The chosen country stays chosen; an address simply goes without it.
    return accountKind(account) == EXAccountSignUpType::phone ? chosen : std::nullopt;
}

bool EXAccountEntryVm::signIn(const std::string& account, const std::string& password,
                              const std::optional<std::string>& sentCode, const std::optional<std::string>& bindCode) {
    // Leaves before touching any state, so a refused second call cannot disturb the step that is
    // out.
    if (inFlight_) return false;
    inFlight_ = true;
    EXAccountContext context{.type = EXAccountContextType::login};
    context.account = account;
    context.password = password;
    context.countryCode = sentCode.value_or("");
    const auto countryCode = sentCode;
    std::weak_ptr<EXAccountEntryVm> weak = weak_from_this();
    auto reply = mapModel<EXLoginEntity>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::loginOne(sentCode, account, password, bindCode)));
    bag_.insert(withLoadingHud(reply, loadingHost.lock())
                    .subscribe(
                        [weak, context, countryCode](const EXLoginEntity& entity) mutable {
                            auto self = weak.lock();
                            if (!self) return;
                            self->inFlight_ = false;
                            self->lastRefusal_ = Refusal::none;
                            context.token = entity.token;
                            // With "1" the sign type keeps its default, which pushAccountCodeStep
                            // does not read in that case. Otherwise it is needed there to choose
                            // between the mail and the phone code.
                            if (entity.googleAuth != "1") {
                                if (Keelbase::isEmail(context.account)) {
                                    context.signType = EXAccountSignUpType::mail;
                                } else {
                                    context.signType = EXAccountSignUpType::phone;
                                    context.countryCode = countryCode.value_or("");
                                }
                            }
                            if (self->onCodeStep) self->onCodeStep(context, entity);
                        },
                        [weak](const rx::Error& error) {
                            auto self = weak.lock();
                            if (!self) return;
                            // failed() runs first, so onFailed is told before onSignInRefused.
                            // Code 10011, for example, ends as Refusal::account, while an error
                            // that did not come from the server gives 0 and so Refusal::none,
                            // which also replaces an earlier refusal.
                            const auto code = self->failed(error);
                            self->lastRefusal_ = code == 10019   ? Refusal::password
                                                 : code == 10011 ? Refusal::account
                                                                 : Refusal::none;
                            if (self->lastRefusal_ != Refusal::none && self->onSignInRefused)
                                self->onSignInRefused(self->lastRefusal_);
                        }));
    return true;
}

// The flag is released before onFailed runs, so a handler that retries at once is not turned away.
std::int64_t EXAccountEntryVm::failed(const rx::Error& error) {
    inFlight_ = false;
    if (onFailed) onFailed(error);
    const auto* server = serverError(error);
    return server ? server->code : 0;
}

bool EXAccountEntryVm::signUp(const std::string& phone, const std::string& mail, std::int64_t kind,
                              const std::string& dialingCode, const std::optional<std::string>& bindCode) {
    // Kinds other than 0 and 1 are turned away before the flag is taken, so they cannot block a
    // later step.
    if (inFlight_ || (kind != 0 && kind != 1)) return false;
    EXAccountContext context{.type = EXAccountContextType::regist};
    const bool byMail = kind == 1;
    context.account = byMail ? mail : phone;
    // A mail registration drops the dialling code even if the caller passed one: kind 1 with "+1"
    // sends an empty code and an empty phone, kind 0 sends both and leaves the mail empty.
    context.countryCode = byMail ? std::string() : dialingCode;
    context.signType = byMail ? EXAccountSignUpType::mail : EXAccountSignUpType::phone;
    inFlight_ = true;
    std::weak_ptr<EXAccountEntryVm> weak = weak_from_this();
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::registerOne(byMail ? context.account : std::string(), byMail ? std::string() : context.account,
                                    context.countryCode, bindCode)));
    bag_.insert(withLoadingHud(reply, loadingHost.lock())
                    .subscribe(
                        [weak, context](const EXVoidModel&) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->inFlight_ = false;
                            if (self->onCodeStep) self->onCodeStep(context, std::nullopt);
                        },
                        [weak](const rx::Error& error) {
                            auto self = weak.lock();
                            if (!self) return;
                            const auto code = self->failed(error);
                            // Either code means the account is taken; onFailed has already been
                            // called for the same error.
                            if ((code == 10013 || code == 10023) && self->onAlreadyRegistered)
                                self->onAlreadyRegistered();
                        }));
    return true;
}

}  // namespace Tradehall
