/*
 * Shows a sheet for the user's second-factor codes and passes the entered form to
 * onServiceFinishCallback. verify() builds the fields from rows() and routes row-button taps to
 * send(), which requests the SMS code. The sheet's callbacks hold the service weakly, so its
 * creator must keep it alive while the sheet is up, or taps and the form are dropped.
 */
#include "tradehall/otc/EXSmsService.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

std::vector<EXInputSheetModelPtr> EXSmsService::rows() {
    auto user = UserInfoEntity::sharedInstance();
    std::vector<EXInputSheetModelPtr> out;
    const auto keyboard = platform::UIKeyboardType::defaultType;
    // Only the exact string "1" adds a row. With both switches off the list is empty, and verify()
    // still shows the sheet.
    if (user->isOpenMobileCheck == "1")
        out.push_back(EXSecuritySupport::codeRow(EXSecuritySupport::masked(user->mobileNumber), "smsAuthCode",
                                                 "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms, keyboard));
    if (user->googleStatus == "1")
        out.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                                 "common_tip_googleAuth", SheetFieldItemlStyle::paste, keyboard));
    return out;
}

void EXSmsService::verify() {
    std::weak_ptr<EXSmsService> weak = weak_from_this();
    auto sheet = EXActionSheetView::create();
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (auto self = weak.lock()) self->send(key);
    };
    sheet->showInputFields(LanguageTools::getString("login_action_fogetpwdSafety"), rows());
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        auto self = weak.lock();
        if (self && self->onServiceFinishCallback) self->onServiceFinishCallback(form);
    };
    EXSecuritySupport::showSheet(sheet);
}

void EXSmsService::send(const std::string& key) {
    // Any key but the SMS row's, such as "googleCode", ends here without a request.
    if (key != "smsAuthCode") return;
    // The pending send keeps the service until it has gone out.
    platform::DispatchQueue::main().asyncAfter(0.4, [self = shared_from_this()] {
        // Both handlers are empty, so the outcome is not reported. The subscription goes into the
        // service's own bag, as the delayed block's hold on the service ends with the block.
        EXSecuritySupport::request(AppAPIEndPoint::getsmsValidCode("", "28", "", ""), false)
            .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {})
            .disposed(self->disposeBag);
    });
}

}  // namespace Tradehall
