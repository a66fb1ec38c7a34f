#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Tradehall {

class EXInputSheetModel;
class UserInfoEntity;

// The security codes of the fiat withdrawal and the bank accounts: a phone
// row unless the SMS check is "0", a Google row unless the authenticator is
// "0"; Google is checked first. The phone row's code is of `operationType`.
class EXFiatSecurityCodesVm {
public:
    struct Codes {
        std::string sms;
        std::string google;
    };
    explicit EXFiatSecurityCodesVm(std::string operationType) : operationType(std::move(operationType)) {}

    const std::string operationType;

    static std::vector<std::shared_ptr<EXInputSheetModel>> securityCodeRows(const UserInfoEntity& user);
    // The refusal's text when a needed code is missing, else the codes.
    static std::variant<Codes, std::string> checkCodes(const UserInfoEntity& user,
                                                       const std::map<std::string, std::string>& form);
    // Asks the exchange to send the phone code.
    void sendSmsCode() const;
};

}  // namespace Tradehall
