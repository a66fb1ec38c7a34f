#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Tradehall {

class EXInputSheetModel;
class UserInfoEntity;

// The security-code sheet of the fiat withdrawal and the bank accounts: a
// phone row unless the SMS check is "0", a Google row unless the
// authenticator is "0"; Google is checked first. The codes go to `submit`
// 0.4 s after the sheet closes; a phone row's button sends the code of
// `operationType`.
struct EXFiatSecuritySheet {
    struct Codes {
        std::string sms;
        std::string google;
    };
    static std::vector<std::shared_ptr<EXInputSheetModel>> securityCodeRows(const UserInfoEntity& user);
    // The refusal's text when a needed code is missing, else the codes.
    static std::variant<Codes, std::string> checkCodes(const UserInfoEntity& user,
                                                       const std::map<std::string, std::string>& form);
    static void show(const std::string& operationType, std::function<void(const Codes&)> submit);
    static void sendSmsCode(const std::string& operationType);
};

}  // namespace Tradehall
