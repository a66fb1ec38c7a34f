#include <functional>
#include <map>
#include <memory>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/security/EXSecuritySwitchesVm.hpp"
#include "tradehall/security/FingerPrintVerify.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

void EXSecurityView::bindSwitches() {
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    switches->onFail = [](const std::string& text) { Keelbase::KeelbaseAlert::showFail(text); };
    switches->onChange = [weak] {
        if (auto self = weak.lock()) self->reloadRows();
    };
    switches->onGestureClosed = [weak] {
        if (auto self = weak.lock()) Keelbase::KeelbaseAlert::showSuccess(self->switches->notice);
        Keelbase::KeelbaseAlert::dismiss();
    };
    switches->onGestureToken = [weak](const std::string& token) {
        if (auto self = weak.lock()) self->pushGestureScreens(token);
        Keelbase::KeelbaseAlert::dismiss();
    };
    switches->onProtectionChanged = [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        platform::DispatchQueue::main().asyncAfter(
            0.05, [notice = self->switches->notice] { Keelbase::KeelbaseAlert::showSuccess(notice); });
    };
}

void EXSecurityView::onSwitchChanged(bool on, EXSecurityEntity row) {
    // The switch shows what is stored until the change has gone through (the
    // row is a copy: the rebuild rebinds the cell it came from).
    reloadRows();
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    if (row.key == "login_text_gesture") {
        if (const auto refused = EXSecuritySwitchesVm::fastLoginConflict(row.key, on); !refused.empty())
            return Keelbase::KeelbaseAlert::showFail(refused);
        return showGestureSheet();
    }
    if (row.key == "login_text_fingerprint" || row.key == "login_text_face") {
        if (const auto refused = EXSecuritySwitchesVm::fastLoginConflict(row.key, on); !refused.empty())
            return Keelbase::KeelbaseAlert::showFail(refused);
        const auto title = securityText("login_action_oneClick");
        FingerPrintVerify::fingerPrintLocalAuthenticationFallBackTitle(
            title, title, [weak, on](bool success, std::optional<platform::LAError>, const std::string& message) {
                if (success) {
                    (void)XUserDefault::setObject(platform::Value(on ? "100" : ""), "faceIdOrTouchIdPassword");
                } else {
                    Keelbase::KeelbaseAlert::showFail(message);
                }
                if (auto self = weak.lock()) self->reloadRows();
            });
        return;
    }
    if (row.key == "title_third_account_verified") {
        auto host = owner.lock();
        if (!host) return;
        switches->loadingScreen = host;
        switches->toggleWalletProtection();
    }
}

void EXSecurityView::showGestureSheet() {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(securityText("common_text_safetyAuth"), switches->gestureRows());
    sheet->autoDismiss = false;
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (self && key == "mobile") self->switches->sendGestureSms();
    };
    sheet->actionCancelCallback = [weak] {
        if (auto self = weak.lock()) self->reloadRows();
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->switches->submitGesture(form);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXSecurityView::pushGestureScreens(const std::string& token) {
    auto host = owner.lock();
    auto nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    auto first = GestureValidationVC::create(GestureValidationType::input);
    first->gesToken = token;
    std::weak_ptr<platform::UINavigationController> weakNav = nav;
    std::weak_ptr<GestureValidationVC> weakFirst = first;
    first->confirmGesturesBlock = [weakNav, weakFirst, token](const std::string& pattern) {
        auto stack = weakNav.lock();
        if (!stack) return;
        auto second = GestureValidationVC::create(GestureValidationType::EnterAgain);
        second->code = pattern;
        second->gesToken = token;
        auto screens = stack->viewControllers();
        if (auto firstScreen = weakFirst.lock())
            std::erase(screens, std::static_pointer_cast<platform::UIViewController>(firstScreen));
        stack->setViewControllers(screens, false);
        stack->pushViewController(second, true);
    };
    nav->pushViewController(first, true);
}

}  // namespace Tradehall
