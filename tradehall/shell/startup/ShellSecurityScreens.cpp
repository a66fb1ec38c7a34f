/*
 * Maps each safety checklist item to the screen that completes it, and picks the one screen that
 * follows a finished login. Both are plain lookups that keep no state: the first hands the screen
 * to its caller, the second opens it itself.
 */
#include "tradehall/shell/startup/ShellSecurityScreens.hpp"

#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/security/GesstureAlertVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> ShellSafetyItemScreens::screenFor(SafetyTypes type) {
    switch (type) {
        case SafetyTypes::nickName:
            return EXMyInfoVC::create();
        case SafetyTypes::bindPhone:
            return EXMoblieBindingVC::create();
        case SafetyTypes::bindGoogle:
            return EXGoogleBindingVC::create();
        // Either method will do: the centre offers both.
        case SafetyTypes::bindGoolgeOrPhone:
            return EXSecurityCenterVC::create();
        case SafetyTypes::reaName:
            return EXRealNameCertificationChooseVC::create();
        case SafetyTypes::paypwd:
            return EXChangeOTCPWVC::create();
        case SafetyTypes::payType:
            return EXOTCSupportPaymentMethodVc::create();
        case SafetyTypes::none:
            break;
    }
    // Reached for none and for a value outside the enum, so a caller has to expect null. With no
    // default case, a compiler that warns about unhandled enumerators can point out a newly added
    // item.
    return nullptr;
}

void ShellLoginFlowUI::loginCompleted() {
    // The early return keeps the two screens exclusive: the author screen is presented only when
    // no gesture prompt is due.
    if (GesstureAlertVC::isDue()) return GesstureAlertVC::pushGestureAlertVc();
    EXGameJumpManager::shareInstance().presentAuthorVc();
}

}  // namespace Tradehall
