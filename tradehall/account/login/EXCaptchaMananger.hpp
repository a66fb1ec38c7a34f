#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tradehall/account/login/EXCapchaView.hpp"
#include "tradehall/account/login/GT3Tool.hpp"

namespace Tradehall {

// The captcha gate in front of the guarded first steps (login, registration,
// password reset). The configuration chooses the captcha; a passed one is
// kept for exactly one guarded request.
class EXCaptchaMananger {
public:
    static EXCaptchaMananger& shared();

    // Runs the configured captcha and then `done`: true once it passed (at
    // once when none is configured), false when it failed or was cancelled.
    // A run still open when another starts is failed first.
    void captchaThenLoginSubmit(std::function<void(bool)> done);
    // The same check in front of a wallet's signature of the login nonce.
    void captchaThenWalletRequest(std::function<void(bool)> done) { captchaThenLoginSubmit(std::move(done)); }

    // The kept result as request fields, handed out once and then forgotten.
    std::map<std::string, std::string> takeCaptchaParams();
    const std::optional<EXAliCaptchaModel>& aliModel() const { return aliModel_; }
    // The outside captcha's tool, made on first use.
    GT3Tool& gt3Tool();
    // The panel of the run under way (tests and the debug hub look at it).
    std::shared_ptr<EXCapchaView> currentPanel() const { return panel_.lock(); }

private:
    void finish(bool passed);

    std::optional<EXAliCaptchaModel> aliModel_;
    std::function<void(bool)> pending_;
    std::weak_ptr<EXCapchaView> panel_;
    std::unique_ptr<GT3Tool> gt3Tool_;
};

}  // namespace Tradehall
