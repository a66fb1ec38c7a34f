#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"

namespace Tradehall {

// The first step's reply of a password reset.
struct EXResetPasswordStepOneDataModel : EXBaseModel {
    std::string token;
    std::string isGoogleAuth;
    std::string isCertificateNumber;
    static EXResetPasswordStepOneDataModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXResetPasswordStepOneDataModel, (EXBaseModel), (token, isGoogleAuth, isCertificateNumber))

// The rules of the password step for its intent: when its button takes a
// tap, which passwords and entries are refused and with which text, the
// requests of each step with their parameters and what their replies lead
// to. A step's request is sent once: a second submit while it is out sends
// nothing. The screen feeds it the rows' texts and binds what it tells.
class EXAccountPasswordVcViewModel : public std::enable_shared_from_this<EXAccountPasswordVcViewModel> {
public:
    static std::shared_ptr<EXAccountPasswordVcViewModel> create(EXAccountPasswordIntent intent,
                                                                std::shared_ptr<EXAccountContext> context);
    EXAccountPasswordVcViewModel(EXAccountPasswordIntent intent, std::shared_ptr<EXAccountContext> context);

    // What a tap on the step's button came to.
    enum class Verdict { sent, refused, busy, disabled };
    struct Submitted {
        Verdict verdict = Verdict::disabled;
        std::string refusal;  // the text shown for a refusal
    };

    const EXAccountPasswordIntent passwordIntent;
    const std::shared_ptr<EXAccountContext> accountContext;
    // Shows the loading indicator while a step's request is out.
    std::weak_ptr<LoadingHudHost> loadingHost;

    // Whether the step's button takes a tap, for the rows' latest texts.
    rx::BehaviorRelay<bool> submitEnabled{false};
    // The verification's own button, held while the second reset step is out.
    rx::BehaviorRelay<bool> verifying{false};

    // The account row shows the country selector for a phone account only.
    std::function<void(EXAccountSignUpType)> onSignTypeChanged;
    // The first reset step passed: ask for the code sent (and the authenticator's when true).
    std::function<void(bool googleAuth)> onVerificationAsked;
    // The second reset step passed: the new password is asked for next.
    std::function<void()> onResetStepPassed;
    // The chain is over: back to the root of the login stack.
    std::function<void()> onResetFinished;
    // The exchange refused the registration's password; the step stays for another try.
    std::function<void()> onPasswordRefused;

    // The invitation code of a registration is asked for when the server wants one.
    bool codeRequired() const { return accountContext->invitationCode_required == "1"; }
    std::string codePlaceholder() const;

    // The rows changed: the upper and lower row's texts.
    void textsChanged(const std::string& top, const std::string& bottom);
    void updateSignType(EXAccountSignUpType kind);

    // The button of the set and reset intents.
    Submitted submit(const std::string& top, const std::string& bottom);

    // The registration's password (and invitation code); the indicator and the
    // step stay until the new user's profile is in.
    bool requestConfirmPassword(const std::string& password, const std::string& code);
    // The account typed and the dialling code picked for a phone account.
    bool requestResetStepOne(const std::string& account, const std::optional<std::string>& countryCode);
    bool sendVerificationCode();
    bool requestResetStepTwo(const std::optional<std::string>& code, const std::optional<std::string>& googleCode);
    bool requestResetStepThree(const std::string& password);

    bool inFlight() const { return inFlight_; }

private:
    Submitted refuse(const std::string& key);
    template <typename T>
    rx::Single<T> withHud(const rx::Single<T>& reply) const;

    bool inFlight_ = false;
    bool codeInFlight_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
