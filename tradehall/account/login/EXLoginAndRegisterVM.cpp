/*
 * Runs login and registration as two server steps, with currentType and the input kind choosing
 * the branch. submit() records the typed account and starts the first step on entry_, whose
 * handlers store the outcome and then emit it on loginOrRegisterOneSubject. For a login, the code
 * requests and requestLogin() need the loginEntity stored there, so submit() has to succeed first.
 * Confirmations run on a fresh EXCodeInputVm kept in confirmStep_, which also blocks a second one
 * while the first is busy. Handlers hold this model weakly, because it owns the models they are
 * set on and a strong capture would form a cycle.
 */
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "tradehall/account/login/EXAccountEntryVm.hpp"
#include "tradehall/account/login/EXCodeInputVm.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

// These strings must stay in step with authCodeTypeFromRaw, which reads them back: phoneCode gives
// "2", and "2" gives phoneCode again.
std::string rawValue(EXAuthCodeType type) {
    switch (type) {
        case EXAuthCodeType::gooleCode:
            return "1";
        case EXAuthCodeType::phoneCode:
            return "2";
        case EXAuthCodeType::emailCode:
            return "3";
    }
    // Reached only by a value that none of the cases lists; the result is then an empty string.
    return {};
}

// The match is exact, so an empty string, "01" or "4" gives nullopt rather than a default kind.
std::optional<EXAuthCodeType> authCodeTypeFromRaw(const std::string& raw) {
    if (raw == "1") return EXAuthCodeType::gooleCode;
    if (raw == "2") return EXAuthCodeType::phoneCode;
    if (raw == "3") return EXAuthCodeType::emailCode;
    return std::nullopt;
}

namespace {

// Works from the inside out: the request is sent through the shared service, its reply is mapped
// to T, and the loading indicator is wrapped around both.
template <typename T>
rx::Single<T> loginRequest(const AppAPIEndPoint& endpoint, const std::shared_ptr<LoadingHudHost>& host) {
    return withLoadingHud(mapModel<T>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)), host);
}

}  // namespace

// Before the first confirmation there is no step model yet, which counts as not confirming.
bool EXLoginAndRegisterVM::isConfirming() const {
    return confirmStep_ && confirmStep_->confirming();
}

// An empty stored number is treated like a missing one: countryCode stays unset, and sendSmsCode()
// then refuses to send for a registration.
EXLoginAndRegisterVM::EXLoginAndRegisterVM() : entry_(EXAccountEntryVm::create()) {
    if (auto stored = XUserDefault::string("countryNumber"); stored && !stored->empty()) countryCode = stored;
}

void EXLoginAndRegisterVM::submit(const std::optional<std::string>& emailText,
                                  const std::optional<std::string>& phoneText, const std::string& password,
                                  const std::optional<std::string>& bindCode, std::shared_ptr<LoadingHudHost> host) {
    email = emailText;
    phone = phoneText;
    std::optional<std::string> dialling;
    // account follows the chosen input kind alone. The dialling code travels only with a phone
    // account; for an e-mail it stays unset and a sign-up passes it on as an empty string.
    if (isPhoneMode()) {
        account = phone;
        dialling = countryCode;
    } else {
        account = email;
    }
    // One first step at a time: a second tap while one is out sends nothing.
    if (!account || entry_->inFlight()) return;
    // The handlers below are set anew on each submit, before the request starts, because they
    // carry this submit's bindCode.
    std::weak_ptr<EXLoginAndRegisterVM> weak = weak_from_this();
    entry_->loadingHost = host;
    if (currentType == EXLoginAndRegisterType::register_) {
        entry_->onCodeStep = [weak, bindCode](const EXAccountContext&, const std::optional<EXLoginEntity>&) {
            auto self = weak.lock();
            if (!self) return;
            self->loginEntity.reset();
            // The code goes where the person registers: the code step says so from its first picture.
            self->authCodeType = self->isPhoneMode() ? EXAuthCodeType::phoneCode : EXAuthCodeType::emailCode;
            self->loginOrRegisterOneSubject.onNext({self->currentType, std::nullopt, bindCode, std::nullopt});
        };
        // A failed sign-up only clears the stored entity and emits nothing on
        // loginOrRegisterOneSubject, unlike a failed login, which emits its error there.
        entry_->onFailed = [weak](const rx::Error&) {
            if (auto self = weak.lock()) self->loginEntity.reset();
        };
        entry_->onAlreadyRegistered = [weak] {
            EXLoginFlowUI::shared().confirmAlreadyRegistered([weak] {
                if (auto vm = weak.lock()) vm->autoChangeChannelSubject.onNext(std::nullopt);
            });
        };
        // Only the kind the user chose goes out; a leftover text of the other field stays here.
        entry_->signUp(phone.value_or(""), email.value_or(""), isPhoneMode() ? 0 : 1, dialling.value_or(""), bindCode);
        return;
    }
    // A login needs the reply: without one the handler leaves the state alone and emits nothing.
    entry_->onCodeStep = [weak, bindCode](const EXAccountContext&, const std::optional<EXLoginEntity>& reply) {
        auto self = weak.lock();
        if (!self || !reply) return;
        // An authenticator flag of "1" wins over the account's kind. Otherwise the account text
        // decides, not the input mode: with the flag at "0", an account that passes isEmail gets
        // emailCode and any other gets phoneCode.
        if (reply->googleAuth == "1") {
            self->authCodeType = EXAuthCodeType::gooleCode;
        } else if (Keelbase::isEmail(self->account.value_or(""))) {
            self->authCodeType = EXAuthCodeType::emailCode;
        } else {
            self->authCodeType = EXAuthCodeType::phoneCode;
        }
        // Stored before the event goes out, so a subscriber that asks for a code straight away
        // finds the token.
        self->loginEntity = reply;
        self->loginOrRegisterOneSubject.onNext({self->currentType, reply, bindCode, std::nullopt});
    };
    entry_->onFailed = [weak, bindCode](const rx::Error& error) {
        auto self = weak.lock();
        if (!self) return;
        self->loginEntity.reset();
        self->loginOrRegisterOneSubject.onNext({self->currentType, std::nullopt, bindCode, error});
    };
    entry_->signIn(*account, password, dialling, bindCode);
}

// Authenticator codes are not sent by the server, so that kind returns at once. For the rest the
// input mode sets authCodeType again before the matching request.
void EXLoginAndRegisterVM::sendAuthCode() {
    if (authCodeType == EXAuthCodeType::gooleCode) return;
    if (isPhoneMode()) {
        authCodeType = EXAuthCodeType::phoneCode;
        sendSmsCode();
    } else {
        authCodeType = EXAuthCodeType::emailCode;
        sendEmailCode();
    }
}

void EXLoginAndRegisterVM::sendSmsCode() {
    const bool regist = currentType == EXLoginAndRegisterType::register_;
    // A registration has to name a dialling code and a number; a login needs the first step's
    // reply instead, as its token goes into the request.
    if (regist ? (!countryCode || !phone) : !loginEntity) return;
    sendCode(EXAuthCodeType::phoneCode, phone.value_or(""));
}

void EXLoginAndRegisterVM::sendEmailCode() {
    const bool regist = currentType == EXLoginAndRegisterType::register_;
    // The e-mail is required in both modes, and a login also needs the first step's reply.
    if (!email || (!regist && !loginEntity)) return;
    sendCode(EXAuthCodeType::emailCode, *email);
}

// The code goes out as the code step asks for it, for the mode's context.
void EXLoginAndRegisterVM::sendCode(EXAuthCodeType kind, const std::string& target) {
    const bool regist = currentType == EXLoginAndRegisterType::register_;
    EXAccountContext context{.type = regist ? EXAccountContextType::regist : EXAccountContextType::login};
    context.account = target;
    context.signType = kind == EXAuthCodeType::phoneCode ? EXAccountSignUpType::phone : EXAccountSignUpType::mail;
    // The two modes fill different fields: a registration carries the dialling code and an empty
    // token, a login the token and an empty dialling code.
    context.countryCode = regist ? countryCode.value_or("") : std::string();
    context.token = !regist && loginEntity ? loginEntity->token : std::string();
    const auto endpoint = EXCodeInputVm::codeRequest(context, kind);
    // Not every context and kind has an endpoint; without one, nothing is sent.
    if (!endpoint) return;
    // The bag keeps the subscription alive for as long as this model lives. No host is passed, and
    // a successful reply changes nothing here.
    bag_.insert(loginRequest<EXVoidModel>(*endpoint, nullptr).subscribe([](const EXVoidModel&) {}));
}

void EXLoginAndRegisterVM::requestLogin(const std::string& code, const std::optional<std::string>& bindCode,
                                        std::shared_ptr<LoadingHudHost> host) {
    // Needs the entity, code kind and account that a successful first login step leaves behind,
    // and drops the call while another confirmation is out.
    if (!loginEntity || !authCodeType || !account || isConfirming()) return;
    EXAccountContext context{.type = EXAccountContextType::login};
    context.account = *account;
    context.token = loginEntity->token;
    auto step = EXCodeInputVm::create(authCodeType, context);
    step->bindCode = bindCode;
    step->loadingHost = host;
    std::weak_ptr<EXLoginAndRegisterVM> weak = weak_from_this();
    step->onCodeRefused = [weak](const rx::Error& error) {
        if (auto self = weak.lock()) self->loginTwoRefused.onNext(error);
    };
    // Kept before confirm() starts, so the model outlives this call and isConfirming() can see it.
    // The guard above ensures that a busy step is not replaced.
    confirmStep_ = step;
    step->confirm(code);
}

void EXLoginAndRegisterVM::requestRegister(const std::string& code, std::shared_ptr<LoadingHudHost> host) {
    // Copied here and captured by the handler below, so the event names the account that was
    // confirmed even if the fields change meanwhile.
    const auto registering = isPhoneMode() ? phone : email;
    if (!registering || isConfirming()) return;
    EXAccountContext context{.type = EXAccountContextType::regist};
    context.account = *registering;
    context.signType = isPhoneMode() ? EXAccountSignUpType::phone : EXAccountSignUpType::mail;
    auto step = EXCodeInputVm::create(std::nullopt, context);
    step->loadingHost = host;
    std::weak_ptr<EXLoginAndRegisterVM> weak = weak_from_this();
    step->onPasswordStep = [weak, registering](const EXAccountContext& confirmed) {
        auto self = weak.lock();
        if (!self) return;
        EXRegistTwoEntity entity;
        entity.invitationCode_required = confirmed.invitationCode_required;
        // Success carries the account and the entity without an error; a refusal carries the error
        // alone, so subscribers can tell the two apart by the third element.
        self->registerTwoSubject.onNext({registering, entity, std::nullopt});
    };
    step->onCodeRefused = [weak](const rx::Error& error) {
        if (auto self = weak.lock()) self->registerTwoSubject.onNext({std::nullopt, std::nullopt, error});
    };
    confirmStep_ = step;
    step->confirm(code);
}

}  // namespace Tradehall
