/*
 * Decides from the configured verification type whether a login submit must first pass a captcha
 * panel, and keeps the resulting proof until the request collects it. captchaThenLoginSubmit
 * stores the caller's callback and shows the panel, and the panel's answer reaches that callback
 * through finish. After a pass, takeCaptchaParams hands the proof over as request fields. The
 * shared instance holds one callback, one panel and one proof at a time.
 */
#include "tradehall/login/EXCaptchaMananger.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/login/EXLoginFlowUI.hpp"

namespace Tradehall {

namespace {

void failToastLater() {
    platform::DispatchQueue::main().asyncAfter(
        0.1, [] { EXLoginFlowUI::shared().showFail(Keelbase::localized("cp_extra_text10")); });
}

}  // namespace

EXCaptchaMananger& EXCaptchaMananger::shared() {
    static platform::NoDestructor<EXCaptchaMananger> instance;
    return *instance;
}

void EXCaptchaMananger::reset() {
    aliModel_.reset();
    pending_ = nullptr;
    panel_.reset();
}

// The callback is moved out and the members are cleared before it runs, so a callback that starts
// another captcha run finds no pending one and its new state is not wiped afterwards.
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
        // No outside captcha service is available here: fail closed rather
        // than send a guarded request without proof.
        failToastLater();
        if (done) done(false);
        return;
    }
    if (done) done(true);
}

// Reading consumes the proof: a second call returns an empty map until another captcha passes. The
// type is checked again, so a proof left from before a configuration change is dropped, not sent.
std::map<std::string, std::string> EXCaptchaMananger::takeCaptchaParams() {
    std::map<std::string, std::string> out;
    if (EXAppConfigManager::shared()->cfgModel().verificationType == "1" && aliModel_) {
        out = {{"token", aliModel_->token},
               {"sig", aliModel_->sig},
               {"scene", aliModel_->scene},
               {"csessionid", aliModel_->sessionId}};
    }
    aliModel_.reset();
    return out;
}

}  // namespace Tradehall
