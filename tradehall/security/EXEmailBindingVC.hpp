#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

// Binds a first e-mail address or replaces the bound one: the server checks
// the address, then a sheet asks for the new address's code and the codes of
// the bound address, phone and authenticator.
class EXEmailBindingView : public EXSecurityFormView {
public:
    static std::shared_ptr<EXEmailBindingView> create();

    // "2" SMS, "1" authenticator, "3" the bound address; fixed at creation.
    std::vector<std::string> type;
    std::string email;
    std::shared_ptr<platform::UIView> header;
    std::shared_ptr<EXTextField> textField;

    static std::vector<std::string> factorTypes();
    static std::vector<EXInputSheetModelPtr> sheetRows(const std::vector<std::string>& type,
                                                       const std::string& typed);
    static std::optional<std::string> missingCode(const std::vector<std::string>& type,
                                                  const std::map<std::string, std::string>& form);

    void clickNextBtn();
    void showCodeSheet();
    void sendCode(const std::string& key);
    void submitCodes(const std::map<std::string, std::string>& form);

private:
    void setUp();
};

class EXEmailBindingVC : public NavCustomVC {
public:
    static std::shared_ptr<EXEmailBindingVC> create() { return std::make_shared<EXEmailBindingVC>(); }
    const std::shared_ptr<EXEmailBindingView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXEmailBindingView> mainView_;
};

}  // namespace Tradehall
