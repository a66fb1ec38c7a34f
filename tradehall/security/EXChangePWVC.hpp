#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

struct EXChangePWEntity {
    std::string name;
    std::string info;
    std::string placeHolder;
};

// Changes the login password: the current one, the new one twice, then the
// factors' codes; success signs this device out and brings up the login
// three seconds later.
class EXChangePWV : public EXSecurityFormView {
public:
    static constexpr double kLoginDelay = 3;

    static std::shared_ptr<EXChangePWV> create();

    std::vector<std::string> tableViewNameDatas;
    std::vector<EXChangePWEntity> tableViewRowDatas;
    std::vector<std::string> type;
    std::vector<std::shared_ptr<EXTextField>> fields;

    // The first failing rule's toast, in the rows' order.
    static std::optional<std::string> invalidPasswords(const std::string& old, const std::string& fresh,
                                                       const std::string& confirmation);
    static std::vector<EXInputSheetModelPtr> sheetRows(const std::vector<std::string>& type);
    // The codes to send, or the toast that stops the change.
    static std::optional<std::string> missingCode(const std::vector<std::string>& type,
                                                  const std::map<std::string, std::string>& form);
    // Drops this device's credentials as every local sign-out does.
    static void signOutLocally();

    void clickConfimBtn();
    void submit(const std::map<std::string, std::string>& form);

private:
    void setUp();
    void refreshConfirm();
};

class EXChangePWVC : public NavCustomVC {
public:
    static std::shared_ptr<EXChangePWVC> create() { return std::make_shared<EXChangePWVC>(); }
    const std::shared_ptr<EXChangePWV>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXChangePWV> mainView_;
};

}  // namespace Tradehall
