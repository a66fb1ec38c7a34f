/*
 * Turns the password step's texts and taps into requests and hands their outcome back through
 * callbacks. A registration goes from textsChanged to submit to requestConfirmPassword, which ends
 * in completeLogin. A reset runs requestResetStepOne, sendVerificationCode, requestResetStepTwo
 * and requestResetStepThree in that order, because the later steps read the account and token that
 * the first one stores in accountContext. inFlight_, codeInFlight_ and verifying each hold back a
 * repeat of their own requests until the reply or an error clears them.
 */
#include "tradehall/account/login/EXAccountPasswordVcViewModel.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXPasswordRuleView.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

EXResetPasswordStepOneDataModel EXResetPasswordStepOneDataModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXResetPasswordStepOneDataModel>(d);
}

namespace {

// Turns an empty text into no value, so a blank authenticator row sends no code instead of an
// empty one: "" gives nullopt, "123456" passes unchanged.
std::optional<std::string> passwordStepCode(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::optional<std::string>();
}

}  // namespace

// The model has to be owned by a shared_ptr, as it is here: the request methods take
// weak_from_this(), which stays empty on an object built any other way, and their handlers would
// then skip their work.
std::shared_ptr<EXAccountPasswordVcViewModel> EXAccountPasswordVcViewModel::create(
    EXAccountPasswordIntent intent, std::shared_ptr<EXAccountContext> context) {
    return std::make_shared<EXAccountPasswordVcViewModel>(intent, std::move(context));
}

EXAccountPasswordVcViewModel::EXAccountPasswordVcViewModel(EXAccountPasswordIntent intent,
                                                           std::shared_ptr<EXAccountContext> context)
    : passwordIntent(intent), accountContext(std::move(context)) {}

// For an optional code the hint is two texts joined without a separator, so any space between them
// has to come from the texts.
std::string EXAccountPasswordVcViewModel::codePlaceholder() const {
    return codeRequired()
               ? Keelbase::localized("common_tip_inviteCodeRequired")
               : Keelbase::localized("register_text_inviteCode") + Keelbase::localized("regitser_tip_inputOptional");
}

void EXAccountPasswordVcViewModel::textsChanged(const std::string& top, const std::string& bottom) {
    switch (passwordIntent) {
        case EXAccountPasswordIntent::set: {
            // Length counts graphemes, not bytes, so an accented letter counts once. Eight to
            // twenty pass; 7 or 21 turn the button off whatever the lower row holds. That row is
            // the invitation code here and may stay empty unless codeRequired().
            const auto length = platform::TextUnits::graphemeCount(top);
            submitEnabled.accept(length >= 8 && length <= 20 && (!codeRequired() || !bottom.empty()));
            return;
        }
        case EXAccountPasswordIntent::forgot: {
            // A numeric text reads as a phone from its fourth character: "123" still counts as
            // mail, "1234" switches to phone. This only picks the account type while typing; the
            // button waits for a text that isEmail or isPhone accepts.
            const bool phone = top.size() > 3 && Keelbase::isNumber(top);
            updateSignType(phone ? EXAccountSignUpType::phone : EXAccountSignUpType::mail);
            submitEnabled.accept(!top.empty() && (Keelbase::isEmail(top) || Keelbase::isPhone(top)));
            return;
        }
        case EXAccountPasswordIntent::reset:
            // Only emptiness is checked here; two differing passwords leave the button on and are
            // refused in submit.
            submitEnabled.accept(!top.empty() && !bottom.empty());
            return;
    }
}

void EXAccountPasswordVcViewModel::updateSignType(EXAccountSignUpType kind) {
    // textsChanged calls this for each new text of the forgot intent, so the early return keeps
    // the callback to real changes. The context is written before the callback, which can
    // therefore read the new type from it.
    if (accountContext->signType == kind) return;
    accountContext->signType = kind;
    if (onSignTypeChanged) onSignTypeChanged(kind);
}

// Shows the text and returns the same one without touching inFlight_, so the entry can be
// corrected and submitted again at once.
EXAccountPasswordVcViewModel::Submitted EXAccountPasswordVcViewModel::refuse(const std::string& key) {
    const auto text = Keelbase::localized(key.c_str());
    EXLoginFlowUI::shared().showFail(text);
    return {Verdict::refused, text};
}

EXAccountPasswordVcViewModel::Submitted EXAccountPasswordVcViewModel::submit(const std::string& top,
                                                                             const std::string& bottom) {
    // An empty Submitted carries Verdict::disabled. The forgot intent ends here in any case, as
    // its requests start from requestResetStepOne and the verification.
    if (passwordIntent == EXAccountPasswordIntent::forgot || !submitEnabled.value()) return {};
    if (inFlight_) return {Verdict::busy, {}};
    // The match is tested before the rule, so two different passwords that also break the rule
    // give the mismatch text. Only reset compares the rows; for set the lower one is the
    // invitation code.
    if (passwordIntent == EXAccountPasswordIntent::reset && top != bottom) return refuse("common_tip_inputsNotMatch");
    // A new password meets the registration rule on both intents before it leaves.
    if (!BusinessTools::checkPasswordRule(top)) return refuse("login_tip_passwordRequire");
    const bool sent = passwordIntent == EXAccountPasswordIntent::set ? requestConfirmPassword(top, bottom)
                                                                     : requestResetStepThree(top);
    return {sent ? Verdict::sent : Verdict::busy, {}};
}

template <typename T>
rx::Single<T> EXAccountPasswordVcViewModel::withHud(const rx::Single<T>& reply) const {
    // Without a living host the reply passes through unwrapped, so the request still goes out,
    // just without an indicator.
    if (auto host = loadingHost.lock()) return withLoadingHud(reply, host);
    return reply;
}

bool EXAccountPasswordVcViewModel::requestConfirmPassword(const std::string& password, const std::string& code) {
    if (inFlight_) return false;
    inFlight_ = true;
    // The success handler holds the context itself, so it reads the account and dialling code
    // without having to lock the model.
    auto context = accountContext;
    std::weak_ptr<EXAccountPasswordVcViewModel> weak = weak_from_this();
    std::weak_ptr<LoadingHudHost> host = loadingHost;
    // The set intent has one password row, so the same text fills both password arguments.
    auto reply = mapModel<EXUserConfirmPwdDataModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::registerThree(context->account, password, password, code)));
    // The progress stays from the tap until the new user's profile is in: the
    // registration's reply alone does not close the flow.
    if (auto shown = host.lock()) shown->showLoadingHud();
    // Ends the step for both outcomes. After a good reply it runs from completeLogin's callback,
    // whatever bool that passes, so inFlight_ blocks a second registration until then; on an error
    // it runs at once.
    const auto answered = [weak, host] {
        if (auto self = weak.lock()) self->inFlight_ = false;
        if (auto shown = host.lock()) shown->hideLoadingHud();
    };
    bag_.insert(reply.subscribe(
        [answered, context](const EXUserConfirmPwdDataModel& d) {
            if (!context->countryCode.empty())
                (void)XUserDefault::setObject(platform::Value(context->countryCode), "countryNumber");
            // The reply's own quick token, when it has one, is the one quick login takes.
            completeLogin(d.token, d.quicktoken.empty() ? d.token : d.quicktoken, trimmedAccount(context->account),
                          [answered](bool) { answered(); });
        },
        [weak, answered](const rx::Error&) {
            // Runs first so that onPasswordRefused finds the model ready for another submit.
            answered();
            auto self = weak.lock();
            if (self && self->onPasswordRefused) self->onPasswordRefused();
        }));
    return true;
}

bool EXAccountPasswordVcViewModel::requestResetStepOne(const std::string& account,
                                                       const std::optional<std::string>& countryCode) {
    if (inFlight_) return false;
    inFlight_ = true;
    // A mail account leaves the context's dialling code as it was; a phone account without a
    // picked one stores an empty string. Both fields are set before the endpoint is built from the
    // context.
    if (accountContext->signType == EXAccountSignUpType::phone) accountContext->countryCode = countryCode.value_or("");
    accountContext->account = account;
    std::weak_ptr<EXAccountPasswordVcViewModel> weak = weak_from_this();
    auto reply = mapModel<EXResetPasswordStepOneDataModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::userResetPasswordStepOne(*accountContext)));
    bag_.insert(withHud(reply).subscribe(
        [weak](const EXResetPasswordStepOneDataModel& step) {
            auto self = weak.lock();
            if (!self) return;
            self->inFlight_ = false;
            // The token has to be stored before sendVerificationCode, which puts it into its
            // request. That request has its own flag, codeInFlight_, so sending a code again does
            // not hold back the step's other requests.
            self->accountContext->token = step.token;
            self->sendVerificationCode();
            if (self->onVerificationAsked) self->onVerificationAsked(step.isGoogleAuth == "1");
        },
        [weak](const rx::Error&) {
            if (auto self = weak.lock()) self->inFlight_ = false;
        }));
    return true;
}

bool EXAccountPasswordVcViewModel::sendVerificationCode() {
    if (codeInFlight_) return false;
    std::optional<AppAPIEndPoint> endpoint;
    // The account is classified afresh from its stored text, phone first, and signType follows.
    // When it is neither, no endpoint is made and the call returns false with no request and no
    // flag set.
    if (Keelbase::isPhone(accountContext->account)) {
        accountContext->signType = EXAccountSignUpType::phone;
        endpoint = AppAPIEndPoint::getsmsValidCode(accountContext->token, "24", "", "");
    } else if (Keelbase::isEmail(accountContext->account)) {
        accountContext->signType = EXAccountSignUpType::mail;
        endpoint = AppAPIEndPoint::getemailVallidCode(accountContext->account, "3", accountContext->token);
    }
    if (!endpoint) return false;
    codeInFlight_ = true;
    std::weak_ptr<EXAccountPasswordVcViewModel> weak = weak_from_this();
    const auto done = [weak] {
        if (auto self = weak.lock()) self->codeInFlight_ = false;
    };
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(*endpoint));
    bag_.insert(withHud(reply).subscribe([done](const EXVoidModel&) { done(); }, [done](const rx::Error&) { done(); }));
    return true;
}

bool EXAccountPasswordVcViewModel::requestResetStepTwo(const std::optional<std::string>& code,
                                                       const std::optional<std::string>& googleCode) {
    // verifying is both the guard and the state the button is bound to, so the reply and the error
    // both have to set it back; left true, it would turn down each later try.
    if (verifying.value()) return false;
    verifying.accept(true);
    std::weak_ptr<EXAccountPasswordVcViewModel> weak = weak_from_this();
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::userResetPasswordStepTwo(*accountContext, code, passwordStepCode(googleCode), std::nullopt)));
    bag_.insert(reply.subscribe(
        [weak](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            self->verifying.accept(false);
            if (self->onResetStepPassed) self->onResetStepPassed();
        },
        // The verification stays open for another try.
        [weak](const rx::Error&) {
            if (auto self = weak.lock()) self->verifying.accept(false);
        }));
    return true;
}

bool EXAccountPasswordVcViewModel::requestResetStepThree(const std::string& password) {
    if (inFlight_) return false;
    inFlight_ = true;
    MapOptions options;
    options.handledCodeCallback = [] { return std::string("10021"); };
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                           AppAPIEndPoint::userResetPasswordStepThree(*accountContext, password)),
                                       std::move(options));
    std::weak_ptr<EXAccountPasswordVcViewModel> weak = weak_from_this();
    bag_.insert(withHud(reply).subscribe(
        [weak](const EXVoidModel&) {
            // The account is saved under "mobileNumber", mail and phone alike, before
            // onResetFinished leads back, because EXAccountSignInVc fills its account row from
            // that key when it appears.
            auto self = weak.lock();
            if (!self) return;
            self->inFlight_ = false;
            (void)XUserDefault::setObject(platform::Value(self->accountContext->account), "mobileNumber");
            if (self->onResetFinished) self->onResetFinished();
        },
        [weak](const rx::Error& error) {
            auto self = weak.lock();
            if (!self) return;
            self->inFlight_ = false;
            const auto custom = customError(error);
            // Other errors stop here: inFlight_ is clear, so the password can be submitted again.
            // An expired token cannot be mended on this step, so after its text the chain ends
            // through the same callback as a success, but no account is saved.
            if (!custom || *custom != CustomNetworkError::ExpireTokenError) return;
            EXLoginFlowUI::shared().showFail(Keelbase::localized("account_action_token_expire_tip"));
            if (self->onResetFinished) self->onResetFinished();
        }));
    return true;
}

}  // namespace Tradehall
