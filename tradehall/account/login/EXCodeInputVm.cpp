/*
 * Picks and sends the requests of the code step and turns their replies into callbacks or a
 * finished login. requestCode has the code sent; confirm checks the typed one, along a
 * registration or a login path chosen by the context's type. confirming_ is raised before a
 * confirmation goes out and lowered by its reply or its error, which keeps a second one from
 * starting in between.
 */
#include "tradehall/account/login/EXCodeInputVm.hpp"

#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

template <typename T>
rx::Single<T> codeStepRequest(const AppAPIEndPoint& endpoint) {
    return mapModel<T>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint));
}

}  // namespace

std::shared_ptr<EXCodeInputVm> EXCodeInputVm::create(std::optional<EXCodeInputType> kind,
                                                     std::optional<EXAccountContext> context) {
    return std::make_shared<EXCodeInputVm>(kind, std::move(context));
}

// For a registration the account decides and the passed kind gives way: signType mail with kind
// gooleCode ends as emailCode. For other contexts the passed kind stands, even when empty.
EXCodeInputVm::EXCodeInputVm(std::optional<EXCodeInputType> kind, std::optional<EXAccountContext> context)
    : kind_(kind), context_(std::move(context)) {
    if (!context_ || context_->type != EXAccountContextType::regist) return;
    if (context_->signType == EXAccountSignUpType::phone) kind_ = EXCodeInputType::phoneCode;
    if (context_->signType == EXAccountSignUpType::mail) kind_ = EXCodeInputType::emailCode;
}

// Builds the endpoint without sending it or touching the model's state.
std::optional<AppAPIEndPoint> EXCodeInputVm::codeRequest(const EXAccountContext& c,
                                                        std::optional<EXCodeInputType> kind) {
    if (!kind || !c.type || c.type == EXAccountContextType::reset) return std::nullopt;
    // Reset and missing types have already returned, so false here means one of the remaining
    // types.
    const bool regist = c.type == EXAccountContextType::regist;
    if (kind == EXCodeInputType::phoneCode) {
        const auto mobile = c.signType == EXAccountSignUpType::phone ? c.account : std::string();
        // A registration names its number in the request; otherwise the country code and number
        // stay empty and only the token tells whose code it is.
        return regist ? AppAPIEndPoint::registGetsmsValidCode(c.token, "1", c.countryCode, mobile)
                      : AppAPIEndPoint::getsmsValidCode(c.token, "25", "", "");
    }
    if (kind == EXCodeInputType::emailCode) {
        const auto mail = c.signType == EXAccountSignUpType::mail ? c.account : std::string();
        // The token comes last in the mail builders but first in the SMS ones.
        return regist ? AppAPIEndPoint::registGetemailVallidCode(mail, "1", c.token)
                      : AppAPIEndPoint::getemailVallidCode(mail, "4", c.token);
    }
    return std::nullopt;
}

// True means that a request was issued, not that it succeeded; the reply carries nothing to act
// on.
bool EXCodeInputVm::requestCode() {
    const auto endpoint = context_ ? codeRequest(*context_, kind_) : std::nullopt;
    if (!endpoint) return false;
    bag_.insert(codeStepRequest<EXVoidModel>(*endpoint).subscribe([](const EXVoidModel&) {}));
    return true;
}

bool EXCodeInputVm::confirm(const std::string& code) {
    if (confirming_) return false;
    const auto context = context_.value_or(EXAccountContext{});
    // The subscriptions live in bag_, which the model owns, so a strong capture would form a
    // cycle.
    std::weak_ptr<EXCodeInputVm> weak = weak_from_this();
    const auto failed = [weak](const rx::Error& error) {
        auto self = weak.lock();
        if (!self) return;
        // Lowered before the callback, so that the callback may start another confirmation.
        self->confirming_ = false;
        if (self->onCodeRefused) self->onCodeRefused(error);
    };
    const auto screen = loadingHost.lock();
    // Must be raised before subscribing: a reply delivered at once would otherwise lower it first,
    // and it would then stay up and block further codes.
    confirming_ = true;
    if (context.type == EXAccountContextType::regist) {
        withLoadingHud(codeStepRequest<EXRegistTwoEntity>(AppAPIEndPoint::registerTwo(context.account, code)), screen)
            .subscribe(
                [weak](const EXRegistTwoEntity& reply) {
                    auto self = weak.lock();
                    if (!self) return;
                    self->confirming_ = false;
                    if (!self->context_) return;
                    // Written into the stored context before the callback, so the password step
                    // receives the flag along with the account data.
                    self->context_->invitationCode_required = reply.invitationCode_required;
                    if (self->onPasswordStep) self->onPasswordStep(*self->context_);
                },
                failed)
            .disposed(bag_);
        return true;
    }
    const auto checkType = kind_ ? rawValue(*kind_) : std::string();
    // bindCode is read at this moment, so it has to be set before confirm is called.
    withLoadingHud(
        codeStepRequest<EXLoginSuccessEntity>(AppAPIEndPoint::loginTwo(
            context.token, checkType, code, std::nullopt, std::nullopt, std::nullopt, std::nullopt, bindCode)),
        screen)
        .subscribe(
            [weak](const EXLoginSuccessEntity& reply) {
                if (auto self = weak.lock()) self->confirmed(reply.quicktoken);
            },
            failed)
        .disposed(bag_);
    return true;
}

void EXCodeInputVm::confirmed(const std::string& quickToken) {
    confirming_ = false;
    const auto context = context_.value_or(EXAccountContext{});
    // An empty country code leaves the stored one untouched.
    if (!context.countryCode.empty())
        (void)XUserDefault::setObject(platform::Value(context.countryCode), "countryNumber");
    // The first step's token is the session; the confirmation's own is not used.
    completeLogin(context.token, quickToken, context.account);
}

}  // namespace Tradehall
