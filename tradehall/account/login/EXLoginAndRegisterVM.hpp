#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"

namespace Tradehall {

class EXAccountEntryVm;
class EXCodeInputVm;
class LoadingHudHost;

// The login and registration flow of the login screen and its code screen:
// what the user chose and typed, the two server steps of a login and of a
// registration, and the code requests. Outcomes go out on hot streams.
class EXLoginAndRegisterVM : public std::enable_shared_from_this<EXLoginAndRegisterVM> {
public:
    using StepOneEvent = std::tuple<std::optional<EXLoginAndRegisterType>, std::optional<EXLoginEntity>,
                                    std::optional<std::string>, std::optional<rx::Error>>;
    using RegisterTwoEvent =
        std::tuple<std::optional<std::string>, std::optional<EXRegistTwoEntity>, std::optional<rx::Error>>;

    static std::shared_ptr<EXLoginAndRegisterVM> create() { return std::make_shared<EXLoginAndRegisterVM>(); }
    EXLoginAndRegisterVM();

    std::optional<std::string> web3BindCode;
    EXLoginAndRegisterType currentType = EXLoginAndRegisterType::login;
    rx::PublishSubject<EXLoginAndRegisterType> changeChannelSubject;
    rx::PublishSubject<std::optional<EXLoginAndRegisterType>> autoChangeChannelSubject;
    EXLoginAndRegisterInputType currentInputType = EXLoginAndRegisterInputType::email;
    rx::PublishSubject<EXLoginAndRegisterInputType> changeInputTypeSubject;
    std::optional<std::string> countryCode;
    rx::PublishSubject<StepOneEvent> loginOrRegisterOneSubject;
    rx::PublishSubject<RegisterTwoEvent> registerTwoSubject;
    // The second login step refused or unanswered; the code step starts over.
    rx::PublishSubject<rx::Error> loginTwoRefused;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> account;
    std::optional<EXAuthCodeType> authCodeType;
    std::optional<EXLoginEntity> loginEntity;

    // The first step of the current mode. `host` shows the loading indicator.
    void submit(const std::optional<std::string>& emailText, const std::optional<std::string>& phoneText,
                const std::string& password, const std::optional<std::string>& bindCode,
                std::shared_ptr<LoadingHudHost> host);
    void sendAuthCode();
    void sendSmsCode();
    void sendEmailCode();
    // The second login step; completes the login on success.
    void requestLogin(const std::string& code, const std::optional<std::string>& bindCode,
                      std::shared_ptr<LoadingHudHost> host);
    void requestRegister(const std::string& code, std::shared_ptr<LoadingHudHost> host);

    // Whether a code's confirmation is in flight (a second is not sent meanwhile).
    bool isConfirming() const;

private:
    bool isPhoneMode() const { return currentInputType == EXLoginAndRegisterInputType::phone; }
    void sendCode(EXAuthCodeType kind, const std::string& target);

    rx::DisposeBag bag_;
    // The account entry's model sending the first steps.
    std::shared_ptr<EXAccountEntryVm> entry_;
    // The code step's model confirming the code typed last.
    std::shared_ptr<EXCodeInputVm> confirmStep_;
};

}  // namespace Tradehall
