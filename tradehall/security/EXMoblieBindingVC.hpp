#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

// One row of the phone form: "0" the country, "1" the number.
struct EXBindingMoblieEntity {
    std::string type = "0";
    std::string info;  // the chosen country's dialling code (after a pick: number code then dialling code)
    std::string placeHolder;
    std::string text;
};

// Binds a first phone number or replaces the bound one: a country and a
// number checked by the server, then the codes of the new number, of the old
// one (change only) and of the authenticator (when on).
class EXMoblieBindingView : public EXSecurityFormView {
public:
    static std::shared_ptr<EXMoblieBindingView> create();

    std::vector<EXBindingMoblieEntity> tableViewRowDatas{2};
    std::string phone;
    // The extra codes: "2" the old number's, "1" the authenticator's.
    std::vector<std::string> type;
    std::shared_ptr<EXSelectionField> selectionText;
    std::shared_ptr<EXTextField> textField;

    // "+86" asks for a mainland mobile number, any other country 5 to 11 digits.
    static bool isNewPhoneValid(const std::string& info, const std::string& text);
    // The digits after the first "+" of a country row's `info`; "86" without one.
    static std::string countryDigits(const std::string& info);
    // The codes asked of the current user: "2" with a bound number, "1" unless Google is "0".
    static std::vector<std::string> factorTypes();
    static std::vector<EXInputSheetModelPtr> sheetRows(const std::vector<std::string>& type, const std::string& phone);
    // The first missing code's toast, none when the codes can go.
    static std::optional<std::string> missingCode(const std::vector<std::string>& type,
                                                  const std::map<std::string, std::string>& form);

    void fillRows();
    void chooseRegion();
    void choose(const RegionEntity& region);
    void clickNextBtn();
    void showCodeSheet();
    void sendPhoneCode(const std::string& key);
    void submitCodes(const std::map<std::string, std::string>& form);

private:
    void setUp();
    void refreshNext();
    void succeeded(bool binding);
};

class EXMoblieBindingVC : public NavCustomVC {
public:
    static std::shared_ptr<EXMoblieBindingVC> create() { return std::make_shared<EXMoblieBindingVC>(); }

    // Run after the user takes the authenticator instead, in the prompt.
    std::function<void()> clickBlock;

    const std::shared_ptr<EXMoblieBindingView>& mainView();
    void bindGoogleOrMobliePrompt();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXMoblieBindingView> mainView_;
};

}  // namespace Tradehall
