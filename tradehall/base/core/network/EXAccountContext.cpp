#include "tradehall/base/core/network/EXAccountContext.hpp"

#include "keelbase/foundation/StringValidation.hpp"

namespace Tradehall {

std::string EXAccountContext::displayAccount() const {
    if (signType == EXAccountSignUpType::phone) return Keelbase::desensitizedPhone(account);
    if (signType == EXAccountSignUpType::mail) return Keelbase::desensitizedMail(account);
    return account;
}

}  // namespace Tradehall
