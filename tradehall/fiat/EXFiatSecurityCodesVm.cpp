/*
 * Builds the input rows for the security codes a user needs, and checks the form that comes back
 * from them. Rows and checks test the same two user settings and share the keys "mobile" and
 * "googleCode", so a changed key or condition has to change in both methods. Sending the phone
 * code is separate and uses the operation type given at construction.
 */
#include "tradehall/fiat/EXFiatSecurityCodesVm.hpp"

#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

// A missing key gives the same empty text as a field left blank, so the caller has one case to
// refuse.
std::string fiatCode(const std::map<std::string, std::string>& form, const char* key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

std::vector<std::shared_ptr<EXInputSheetModel>> EXFiatSecurityCodesVm::securityCodeRows(const UserInfoEntity& user) {
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    // Only the exact text "0" leaves the row out; another value, even an empty one, adds it. The
    // user's phone number serves as the row's title.
    if (user.isOpenMobileCheck != "0")
        rows.push_back(EXInputSheetModel::make(
            user.mobileNumber, "mobile", "", LanguageTools::getString("personal_tip_inputPhoneCode"),
            SheetFieldItemlStyle::sms, false, platform::UIKeyboardType::numberPad, "", ""));
    if (user.googleStatus != "0")
        rows.push_back(EXInputSheetModel::make(LanguageTools::getString("personal_text_googleCode"), "googleCode", "",
                                               LanguageTools::getString("common_tip_googleAuth"),
                                               SheetFieldItemlStyle::paste, false, platform::UIKeyboardType::numberPad,
                                               "", ""));
    return rows;
}

// The result holds either the codes or the text to show, and the caller tells them apart by type.
// With both codes blank, the Google text comes back although the phone row stands first on the
// sheet. A check that is off leaves its code empty in the result.
std::variant<EXFiatSecurityCodesVm::Codes, std::string> EXFiatSecurityCodesVm::checkCodes(
    const UserInfoEntity& user, const std::map<std::string, std::string>& form) {
    Codes codes;
    if (user.googleStatus != "0") {
        codes.google = fiatCode(form, "googleCode");
        if (codes.google.empty()) return LanguageTools::getString("common_tip_googleAuth");
    }
    if (user.isOpenMobileCheck != "0") {
        codes.sms = fiatCode(form, "mobile");
        if (codes.sms.empty()) return LanguageTools::getString("personal_tip_inputPhoneCode");
    }
    return codes;
}

void EXFiatSecurityCodesVm::sendSmsCode() const {
    // Without a saved login the request still goes out, with an empty token.
    const auto token = savedLoginToken().value_or(std::string());
    // Not held: the code is sent whether or not the sheet is still open.
    (void)mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                    AppAPIEndPoint::getsmsValidCode(token, operationType, "", "")))
        .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {});
}

}  // namespace Tradehall
