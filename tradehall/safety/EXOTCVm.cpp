#include "tradehall/safety/EXOTCVm.hpp"

#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/views/entry/EXAlert.hpp"

namespace Tradehall {

void EXOTCVm::showSafetySheet(const std::shared_ptr<platform::UIViewController>& vc,
                              const std::vector<SafetyTypes>& types) {
    check_->currentVc = vc;
    auto alert = EXView::create<EXOTCSafetyAlert>();
    alert->safeSet = true;
    alert->configure(LanguageTools::getString("common_text_tip"), LanguageTools::getString("rewardCenter_text40"),
                     types, LanguageTools::getString("common_text_btnCancel"));
    alert->alertCallback = [check = check_](SafetyTypes type) { check->openSafetyItem(type); };
    EXAlert::showSheet(alert, true, true, false);
}

}  // namespace Tradehall
