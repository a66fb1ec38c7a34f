#include "tradehall/login/EXAccountCodeStep.hpp"

#include "tradehall/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/login/EXSecurityCodeVC.hpp"

namespace Tradehall {

// The code screen of the login flow does the step: it is given a view model
// that stands where the account screen's first step left off.
void pushAccountCodeStep(const std::shared_ptr<platform::UINavigationController>& nav, const EXAccountContext& context,
                         const std::optional<EXLoginEntity>& loginReply) {
    if (!nav) return;
    auto vm = EXLoginAndRegisterVM::create();
    const bool phone = context.signType == EXAccountSignUpType::phone;
    vm->currentInputType = phone ? EXLoginAndRegisterInputType::phone : EXLoginAndRegisterInputType::email;
    vm->account = context.account;
    if (phone) {
        vm->phone = context.account;
    } else {
        vm->email = context.account;
    }
    vm->countryCode = context.countryCode.empty() ? std::nullopt : std::optional<std::string>(context.countryCode);
    if (context.type == EXAccountContextType::regist) {
        vm->currentType = EXLoginAndRegisterType::register_;
    } else {
        vm->currentType = EXLoginAndRegisterType::login;
        vm->loginEntity = loginReply;
        if (loginReply && loginReply->googleAuth == "1") {
            vm->authCodeType = EXAuthCodeType::gooleCode;
        } else {
            vm->authCodeType = phone ? EXAuthCodeType::phoneCode : EXAuthCodeType::emailCode;
        }
    }
    nav->pushViewController(EXSecurityCodeVC::initWithViewModel(vm), true);
}

}  // namespace Tradehall
