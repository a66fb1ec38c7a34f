#include "tradehall/security/EXAccountDeleteController.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/security/EXAccountDeleteViews.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

const std::shared_ptr<EXAccountDeleteMainView>& EXAccountDeleteController::mainView() {
    if (!mainView_) {
        mainView_ = EXView::create<EXAccountDeleteMainView>();
        mainView_->setAssets("");
        std::weak_ptr<EXAccountDeleteController> weak =
            std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
        mainView_->deleteBtnClickBlock = [weak] {
            if (auto self = weak.lock()) self->checkConditions();
        };
    }
    return mainView_;
}

const std::shared_ptr<EXAccountAlertView>& EXAccountDeleteController::alert() {
    if (!alert_) {
        alert_ = EXView::create<EXAccountAlertView>();
        std::weak_ptr<EXAccountDeleteController> weak =
            std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
        alert_->sureDeleteBlock = [weak] {
            if (auto self = weak.lock()) self->getMsgAlert();
        };
    }
    return alert_;
}

void EXAccountDeleteController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto root = view();
    root->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(root).offset(EXAppUIDefines::navigationHeight());
    });
    updateAssets();
}

void EXAccountDeleteController::updateAssets() {
    std::weak_ptr<EXAccountDeleteController> weak =
        std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
    vm->fetchAssets([weak](const std::string& total) {
        if (auto self = weak.lock()) self->mainView()->setAssets(total);
    });
}

void EXAccountDeleteController::checkConditions() {
    // The check keeps the screen until its reply, so the alert still shows.
    auto self = std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
    vm->checkConditions(
        [self] {
            auto view = self->alert();
            view->rebuildRows();
            view->resultList = self->vm->result.checkFlags();
            view->applyResults();
            // The design offset, fitted to the screen width.
            EXAlert::showAlert(view, 31 * EXAppUIDefines::screenWidth() / 375, false);
        },
        {});
}

void EXAccountDeleteController::getMsgAlert() {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(securityText("common_text_safetyAuth"), EXInputSheetModel::securityCodeFields());
    sheet->autoDismiss = false;
    std::weak_ptr<EXAccountDeleteController> weak =
        std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submit(form);
    };
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (!self) return;
        if (key == "mobile") return self->getsmsValidCode();
        self->getemailVallidCode();
    };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXAccountDeleteController::getsmsValidCode() {
    vm->sendSmsCode();
}

void EXAccountDeleteController::getemailVallidCode() {
    vm->sendEmailCode();
}

void EXAccountDeleteController::submit(const std::map<std::string, std::string>& form) {
    const auto codes = EXDeletionCodes::from(form);
    if (codes.missingKey) return EXAlert::showFail(securityText(*codes.missingKey));
    std::weak_ptr<EXAccountDeleteController> weak =
        std::static_pointer_cast<EXAccountDeleteController>(shared_from_this());
    vm->requestDeletion(
        codes.sms, codes.email, codes.google,
        [weak] {
            if (auto self = weak.lock()) self->goHome();
        },
        {},
        [weak](const std::optional<std::string>& msg) {
            if (auto self = weak.lock()) self->successMsg = msg.value_or("");
        });
}

void EXAccountDeleteController::goHome() {
    const std::string message = successMsg;
    EXAlert::dismissEnd([message] { EXAlert::showSuccess(message); }, 0.5);
    (void)XUserDefault::setObject(platform::Value(""), "faceIdOrTouchIdPassword");
    (void)XUserDefault::setObject(platform::Value(""), "gesturesPassword");
    (void)XUserDefault::removeObject("quickToken");
    (void)XUserDefault::removeObject("token");
    UserInfoHost::shared().setContractAccount(std::nullopt, "");
    BusinessTools::resetToRootAfterLogout();
    platform::DispatchQueue::main().asyncAfter(3, [] { BusinessTools::presentLogin(""); });
}

}  // namespace Tradehall
