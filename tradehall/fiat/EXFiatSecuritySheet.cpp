/*
 * Shows the security-code sheet, checks what was typed and passes accepted codes on. The phone
 * row's button asks for an SMS while the sheet stays up. A refused form shows its reason and
 * leaves the sheet open for another try; an accepted one closes it and submits after a short
 * delay.
 */
#include "tradehall/fiat/EXFiatSecuritySheet.hpp"

#include <memory>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

namespace {

constexpr double kFiatSubmitDelay = 0.4;

}  // namespace

void EXFiatSecuritySheet::show(const std::string& operationType, std::function<void(const Codes&)> submit) {
    auto vm = std::make_shared<EXFiatSecurityCodesVm>(operationType);
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"),
                           EXFiatSecurityCodesVm::securityCodeRows(*UserInfoEntity::sharedInstance()));
    // The sheet must not close itself on confirm, or a refusal would lose what the user typed.
    sheet->autoDismiss = false;
    // The callback's copy of the pointer keeps the model alive after show returns.
    sheet->itemBtnCallback = [vm](const std::string& key) {
        if (key == "mobile") vm->sendSmsCode();
    };
    sheet->actionFormCallback = [submit = std::move(submit)](const std::map<std::string, std::string>& form) {
        auto checked = EXFiatSecurityCodesVm::checkCodes(*UserInfoEntity::sharedInstance(), form);
        if (const auto* refusal = std::get_if<std::string>(&checked)) {
            NetworkUI::shared().showFail(*refusal);
            return;
        }
        Keelbase::KeelbaseAlert::dismiss();
        // The closure owns copies of the callback and the codes, because the sheet that held them
        // may be gone when it runs.
        platform::DispatchQueue::main().asyncAfter(kFiatSubmitDelay,
                                                   [submit, codes = std::get<Codes>(checked)] { submit(codes); });
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

}  // namespace Tradehall
