/*
 * Decides whether the country notice is due before registration and shows it, remembering only an
 * agreement under "eftLimitKey".
 */
#include "tradehall/account/login/EXCountryLimitNotice.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

// All three must hold: an empty country list, the switch at "1" and no stored "NotLimit". On a
// first run the key is missing and reads as "", so the notice is due.
bool countryLimitNoticeDue() {
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    if (!config.limitCountryList.empty() || config.registerLocalLimitSwitch != "1") return false;
    return XUserDefault::string("eftLimitKey").value_or("") != "NotLimit";
}

// done gets true only for button 1 and may be empty. A refusal stores nothing, so the notice stays
// due next time.
void showCountryLimitNotice(std::function<void(bool)> done) {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(
        Keelbase::localized("register_countryLimit_title"), Keelbase::localized("register_countryLimit_content"),
        Keelbase::localized("register_countryLimit_agree"), Keelbase::localized("register_countryLimit_disagree"));
    alert->alertCallback = [done = std::move(done)](int button) {
        // The passive button says "agree": only that is remembered and lets
        // the user register. The one titled "disagree" leaves registration.
        const bool agreed = button == 1;
        if (agreed) (void)XUserDefault::setObject(platform::Value("NotLimit"), "eftLimitKey");
        if (done) done(agreed);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
