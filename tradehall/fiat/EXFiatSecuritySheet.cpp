#include "tradehall/fiat/EXFiatSecuritySheet.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

constexpr double kFiatSubmitDelay = 0.4;

std::string fiatCode(const std::map<std::string, std::string>& form, const char* key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

std::vector<std::shared_ptr<EXInputSheetModel>> EXFiatSecuritySheet::securityCodeRows(const UserInfoEntity& user) {
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    if (user.isOpenMobileCheck != "0")
        rows.push_back(EXInputSheetModel::make(user.mobileNumber, "mobile", "",
                                               LanguageTools::getString("personal_tip_inputPhoneCode"),
                                               SheetFieldItemlStyle::sms, false, platform::UIKeyboardType::numberPad,
                                               "", ""));
    if (user.googleStatus != "0")
        rows.push_back(EXInputSheetModel::make(LanguageTools::getString("personal_text_googleCode"), "googleCode", "",
                                               LanguageTools::getString("common_tip_googleAuth"),
                                               SheetFieldItemlStyle::paste, false,
                                               platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

std::variant<EXFiatSecuritySheet::Codes, std::string> EXFiatSecuritySheet::checkCodes(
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

void EXFiatSecuritySheet::sendSmsCode(const std::string& operationType) {
    const auto token = savedLoginToken().value_or(std::string());
    mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                              AppAPIEndPoint::getsmsValidCode(token, operationType, "", "")))
        .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {});
}

void EXFiatSecuritySheet::show(const std::string& operationType, std::function<void(const Codes&)> submit) {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"),
                           securityCodeRows(*UserInfoEntity::sharedInstance()));
    sheet->autoDismiss = false;
    sheet->itemBtnCallback = [operationType](const std::string& key) {
        if (key == "mobile") sendSmsCode(operationType);
    };
    sheet->actionFormCallback = [submit = std::move(submit)](const std::map<std::string, std::string>& form) {
        auto checked = checkCodes(*UserInfoEntity::sharedInstance(), form);
        if (const auto* refusal = std::get_if<std::string>(&checked)) {
            NetworkUI::shared().showFail(*refusal);
            return;
        }
        Keelbase::KeelbaseAlert::dismiss();
        platform::DispatchQueue::main().asyncAfter(kFiatSubmitDelay,
                                                   [submit, codes = std::get<Codes>(checked)] { submit(codes); });
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

}  // namespace Tradehall
