#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

// One password row: its title, placeholder and what was typed.
struct EXChangeOTCEntity {
    std::string name;
    std::string placeHolder;
    std::string info;
};

// The second-factor codes a password screen collects: the entries of the
// factors asked for ("2" SMS, "1" authenticator), else empty texts.
struct EXSecurityCodes {
    std::string sms;
    std::string google;
};

// Sets or changes the fund password: the new password twice, then the codes
// of the factors the user has; no old password is asked.
class EXChangeOTCPWView : public EXSecurityFormView {
public:
    static std::shared_ptr<EXChangeOTCPWView> create();

    std::vector<std::string> tableViewNameDatas;
    std::vector<EXChangeOTCEntity> tableViewRowDatas;
    std::vector<std::string> type;
    std::vector<std::shared_ptr<EXTextField>> fields;

    // "2" while the phone check is "1", then "1" while the authenticator is "1".
    static std::vector<std::string> factorTypes();
    // The first failing rule's toast: the password rule, then the confirmation.
    static std::optional<std::string> invalidPassword(const std::string& password, const std::string& confirmation);
    static std::vector<EXInputSheetModelPtr> sheetRows(const std::vector<std::string>& type);
    static EXSecurityCodes codesOf(const std::vector<std::string>& type, const std::map<std::string, std::string>& form);

    void clickConfimBtn();
    void submit(const std::map<std::string, std::string>& form);

private:
    void setUp();
    void refreshConfirm();
};

class EXChangeOTCPWVC : public NavCustomVC {
public:
    static std::shared_ptr<EXChangeOTCPWVC> create() { return std::make_shared<EXChangeOTCPWVC>(); }
    const std::shared_ptr<EXChangeOTCPWView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXChangeOTCPWView> mainView_;
};

}  // namespace Tradehall
