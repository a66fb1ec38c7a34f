#pragma once

#include <optional>
#include <string>

namespace Tradehall {

enum class EXAccountSignUpType { phone, mail, none };
enum class EXAccountContextType { regist, login, reset };
enum class EXAccountPasswordIntent { set, forgot, reset };

// What the sign-up, login and password-reset steps carry from one to the next.
struct EXAccountContext {
    std::string account;      // the e-mail address or phone number typed
    std::string countryCode;  // the dialling code of a phone account, with "+"
    std::optional<EXAccountSignUpType> signType;
    std::optional<EXAccountContextType> type;
    std::string token;  // handed out by the previous step
    std::string password;
    std::string invitationCode_required = "0";

    // The account as verification prompts show it: masked once its kind is known.
    std::string displayAccount() const;
};

}  // namespace Tradehall
