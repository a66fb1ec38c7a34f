#include "tradehall/account/login/EXCaptchaMananger.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

namespace {

void failToastLater() {
    platform::DispatchQueue::main().asyncAfter(
        0.1, [] { EXLoginFlowUI::shared().showFail(Keelbase::localized("cp_extra_text10")); });
}

}  // namespace

EXCaptchaMananger& EXCaptchaMananger::shared() {
    return platform::AppContext::current().get<EXCaptchaMananger>();
}

GT3Tool& EXCaptchaMananger::gt3Tool() {
    if (!gt3Tool_) gt3Tool_ = std::make_unique<GT3Tool>();
    return *gt3Tool_;
}

void EXCaptchaMananger::finish(bool passed) {
    auto done = std::move(pending_);
    pending_ = nullptr;
    panel_.reset();
    if (done) done(passed);
}

void EXCaptchaMananger::captchaThenLoginSubmit(std::function<void(bool)> done) {
    // A second run must not leave the first without an outcome.
    if (pending_) {
        if (panel_.lock()) Keelbase::KeelbaseAlert::dismiss();
        finish(false);
    }
    const auto choice = EXAppConfigManager::shared()->cfgModel().verificationType;
    if (choice == "1") {
        aliModel_.reset();
        pending_ = std::move(done);
        auto panel = EXCapchaView::create();
        panel_ = panel;
        panel->onAliCallback = [this](const EXAliCaptchaModel& model) {
            aliModel_ = model;
            Keelbase::KeelbaseAlert::dismiss();
            finish(true);
        };
        panel->onAliCancel = [this] {
            aliModel_.reset();
            failToastLater();
            finish(false);
        };
        Keelbase::KeelbaseAlert::showAlert(panel, 20, false);
        return;
    }
    if (choice == "2") {
        pending_ = std::move(done);
        auto& tool = gt3Tool();
        // A result of an earlier run never guards this one.
        tool.geetest_challenge.reset();
        tool.geetest_seccode.reset();
        tool.geetest_validate.reset();
        Keelbase::makeLoading();
        tool.startWithSucceededBlock(
            [this] {
                Keelbase::hideProgressHUD();
                finish(true);
            },
            [this](int code) {
                Keelbase::hideProgressHUD();
                // Closed by the user: no message.
                if (code != -1) failToastLater();
                finish(false);
            });
        return;
    }
    if (done) done(true);
}

std::map<std::string, std::string> EXCaptchaMananger::takeCaptchaParams() {
    std::map<std::string, std::string> out;
    if (EXAppConfigManager::shared()->cfgModel().verificationType == "1" && aliModel_) {
        out = {{"token", aliModel_->token},
               {"sig", aliModel_->sig},
               {"scene", aliModel_->scene},
               {"csessionid", aliModel_->sessionId}};
    }
    if (EXAppConfigManager::shared()->cfgModel().verificationType == "2" && gt3Tool_) {
        auto& tool = *gt3Tool_;
        if (tool.geetest_challenge && tool.geetest_seccode && tool.geetest_validate) {
            out = {{"geetest_challenge", *tool.geetest_challenge},
                   {"geetest_seccode", *tool.geetest_seccode},
                   {"geetest_validate", *tool.geetest_validate}};
        }
        tool.geetest_challenge.reset();
        tool.geetest_seccode.reset();
        tool.geetest_validate.reset();
    }
    aliModel_.reset();
    return out;
}

}  // namespace Tradehall
