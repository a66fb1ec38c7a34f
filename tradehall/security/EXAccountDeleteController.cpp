#include "tradehall/security/EXAccountDeleteController.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/assets/EXAssetsManager.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXLoadingPlugin.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/security/EXAccountDeleteViews.hpp"
#include "tradehall/security/SecurityText.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/sheets/EXActionSheetView.hpp"
#include "tradehall/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"
#include "tradehall/views/base/EXAppUIDefines.hpp"
#include "tradehall/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

void quietNextRequest() {
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
}

// The envelope check without its failure toast.
MapOptions quietMapping() {
    MapOptions options;
    options.showToast = false;
    return options;
}

}  // namespace

EXDeleteAccountResult EXDeleteAccountResult::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXDeleteAccountResult>(d).value_or(EXDeleteAccountResult{});
}

std::vector<bool> EXDeleteAccountResult::checkFlags() const {
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    std::vector<bool> flags{verifyGeneralOrder > 0};
    if (config.lever_open == "1") flags.push_back(verifyLeverOrder > 0);
    if (config.contractOpen == "1") flags.push_back(verifyContract > 0);
    if (config.otcOpen == "1") flags.push_back(verifyOutboundTransaction > 0);
    flags.push_back(verifyAssets > 0);
    return flags;
}

EXDeleteAccountOpenResult EXDeleteAccountOpenResult::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXDeleteAccountOpenResult>(d).value_or(EXDeleteAccountOpenResult{});
}

void EXAccountDeleteViewModel::checkConditions(std::function<void()> success, std::function<void()> failure) {
    std::weak_ptr<EXAccountDeleteViewModel> weak = weak_from_this();
    bag_.insert(mapModel<EXDeleteAccountResult>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::cancellationVerification()),
                    quietMapping())
                    .subscribe(
                        [weak, success](const EXDeleteAccountResult& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->result = result;
                            if (success) success();
                        },
                        [failure](const rx::Error&) {
                            if (failure) failure();
                        }));
}

void EXAccountDeleteViewModel::fetchOpenStatus(std::function<void()> success, std::function<void()> failure) {
    quietNextRequest();
    std::weak_ptr<EXAccountDeleteViewModel> weak = weak_from_this();
    bag_.insert(
        mapModel<EXDeleteAccountOpenResult>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getDeleteAccountStatus()), quietMapping())
            .subscribe(
                [weak, success](const EXDeleteAccountOpenResult& open) {
                    auto self = weak.lock();
                    if (!self) return;
                    self->open = open;
                    if (success) success();
                },
                [weak, failure](const rx::Error&) {
                    if (weak.lock() && failure) failure();
                }));
}

void EXAccountDeleteViewModel::requestDeletion(const std::optional<std::string>& smsCode,
                                               const std::optional<std::string>& emailCode,
                                               const std::optional<std::string>& googleCode,
                                               std::function<void()> success, std::function<void()> failure,
                                               std::function<void(const std::optional<std::string>&)> message) {
    quietNextRequest();
    MapOptions options;
    options.msgCallback = [message](const std::string& msg) {
        if (message) message(msg);
    };
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                          AppAPIEndPoint::deleteAccount(smsCode, emailCode, googleCode)),
                                      std::move(options))
                    .subscribe(
                        [success](const EXVoidModel&) {
                            if (success) success();
                        },
                        [failure](const rx::Error&) {
                            if (failure) failure();
                        }));
}

EXDeletionCodes EXDeletionCodes::from(const std::map<std::string, std::string>& form) {
    EXDeletionCodes codes;
    const auto user = UserInfoEntity::sharedInstance();
    const auto pick = [&](bool asked, const char* key, const char* toast, std::optional<std::string>& into) {
        if (codes.missingKey || !asked || form.empty()) return;
        auto it = form.find(key);
        if (it == form.end()) return;
        if (it->second.empty()) {
            codes.missingKey = toast;
            return;
        }
        into = it->second;
    };
    pick(user->googleStatus != "0", "googleCode", "common_tip_googleAuth", codes.google);
    pick(!user->email.empty(), "emailValidCode", "personal_text_mailCode", codes.email);
    pick(user->isOpenMobileCheck != "0", "mobile", "personal_tip_inputPhoneCode", codes.sms);
    return codes;
}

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
    bag_.insert(EXAssetsManager::shared().requestHomeAssets().subscribe(
        [weak](const EXHomeAssetModel& model) {
            if (auto self = weak.lock())
                self->mainView()->setAssets(Keelbase::joinedText(model.totalBalance(), model.assetSymbol));
        },
        [](const rx::Error&) {}));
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
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getsmsValidCode(
                                          savedLoginToken().value_or(""), "301", "", "")))
                    .subscribe([](const EXVoidModel&) { EXAlert::showSuccess(securityText("login_tip_didSendCode")); },
                               [](const rx::Error&) {}));
}

void EXAccountDeleteController::getemailVallidCode() {
    bag_.insert(mapModel<EXVoidModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getemailVallidCode("", "30", "")))
                    .subscribe([](const EXVoidModel&) { EXAlert::showSuccess(securityText("login_tip_didSendCode")); },
                               [](const rx::Error&) {}));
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
