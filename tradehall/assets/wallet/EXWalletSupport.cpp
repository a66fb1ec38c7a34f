#include "tradehall/assets/wallet/EXWalletSupport.hpp"

#include "platform/ui/UINavigationController.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::string walletCoinName(const std::string& code) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(code);
}

std::shared_ptr<platform::UILabel> walletLabel(const platform::UIFontPtr& font,
                                               const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::optional<std::string> walletCode(const std::map<std::string, std::string>& codes, const char* key) {
    auto it = codes.find(key);
    return it == codes.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::shared_ptr<EXInputSheetModel> smsCodeRow() {
    return EXInputSheetModel::make(UserInfoEntity::sharedInstance()->mobileNumber, "smsValidCode", "",
                                   Keelbase::localized("personal_text_smsCode"), SheetFieldItemlStyle::sms, false,
                                   platform::UIKeyboardType::numberPad, "", "");
}

std::shared_ptr<EXInputSheetModel> emailCodeRow() {
    return EXInputSheetModel::make(UserInfoEntity::sharedInstance()->email, "emailValidCode", "",
                                   Keelbase::localized("personal_text_mailCode"), SheetFieldItemlStyle::sms, false,
                                   platform::UIKeyboardType::numberPad, "", "");
}

void popToAssetsOrRoot(platform::UINavigationController* nav) {
    if (!nav) return;
    for (const auto& screen : nav->viewControllers()) {
        if (std::dynamic_pointer_cast<EXAssetsVc>(screen)) {
            nav->popToViewController(screen, true);
            return;
        }
    }
    nav->popToRootViewControllerAnimated(true);
}

}  // namespace Tradehall
