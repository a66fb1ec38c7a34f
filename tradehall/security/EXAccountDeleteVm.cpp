#include "tradehall/security/EXAccountDeleteVm.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/security/SecurityText.hpp"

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

void EXAccountDeleteViewModel::sendSmsCode() {
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getsmsValidCode(
                                          savedLoginToken().value_or(""), "301", "", "")))
                    .subscribe([](const EXVoidModel&) { EXAlert::showSuccess(securityText("login_tip_didSendCode")); },
                               [](const rx::Error&) {}));
}

void EXAccountDeleteViewModel::sendEmailCode() {
    bag_.insert(mapModel<EXVoidModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getemailVallidCode("", "30", "")))
                    .subscribe([](const EXVoidModel&) { EXAlert::showSuccess(securityText("login_tip_didSendCode")); },
                               [](const rx::Error&) {}));
}

void EXAccountDeleteViewModel::fetchAssets(std::function<void(const std::string& total)> landed) {
    bag_.insert(EXAssetsManager::shared().requestHomeAssets().subscribe(
        [landed](const EXHomeAssetModel& model) {
            if (landed) landed(Keelbase::joinedText(model.totalBalance(), model.assetSymbol));
        },
        [](const rx::Error&) {}));
}

}  // namespace Tradehall
