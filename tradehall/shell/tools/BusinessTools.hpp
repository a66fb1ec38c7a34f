#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/NotificationCenter.hpp"

namespace Tradehall {

// The forms the login flow can open with.
enum class EXLoginForm { login, reLogin, gestureUnlock };

// What the tools ask of the screens above them. The start-up installs these;
// tests replace them. An empty hook does nothing (an empty query answers no).
struct BusinessToolsHooks {
    std::function<void()> showProgress;
    std::function<void()> hideProgress;
    // Presents the form as the only screen of a full-screen navigation
    // controller over the window's root; `presented` runs once it is up.
    std::function<void(EXLoginForm form, std::function<void()> presented)> presentLoginForm;
    // The device's biometric method: "1" Touch ID, "2" Face ID, other none.
    std::function<std::string()> biometryType;
    std::function<void(const std::string& msg)> showFail;
    // Dismisses the innermost presented screen above the visible one.
    std::function<void()> dismissInnermostPresented;
    // The tab bar's state: none without a root navigation controller and tab bar.
    std::function<std::optional<bool>()> selectedTabIsAssets;
    std::function<void(int index)> selectTab;
    std::function<void()> popRootToRoot;
    std::function<void()> resetRootViewController;
};

// Application-wide helpers: the login prompt, the login-success block, the
// return to the root after a logout and the input validators.
class BusinessTools : public std::enable_shared_from_this<BusinessTools> {
public:
    static constexpr const char* kLoginSuccess = "EXLoginSuccess";

    static std::shared_ptr<BusinessTools> shared();
    static BusinessToolsHooks& hooks();
    // Forgets the shared instance and the login flag (tests).
    static void resetShared();

    // Runs at the next "EXLoginSuccess" and is then dropped, so a later
    // user-info refresh does not run it again.
    std::function<void()> loginSuccessBlock;
    void loginSuccess();

    // Brings up the login flow; a call while one is under way is ignored.
    // A non-empty mode skips the quick-login forms.
    static void presentLogin(const std::string& mode);
    static bool isPresentingLogin();

    static void resetToRootAfterLogout();
    static void resetRootViewController();

    static bool checkPasswordRule(const std::string& text);
    static bool isValidEmail(const std::string& text);
    static bool isAllDigits(const std::string& text);

private:
    platform::ObserverToken loginToken_;
};

// Amount texts. An empty amount gives "".
std::string formatByCoinPrecision(const std::string& currency, bool exactDecimals, bool fiat,
                                  const std::string& amount);
std::string formatCoinAmount(const std::string& coin, bool exactDecimals, bool eightDecimals, int precision,
                             bool ignorePrecision, const std::string& amount);
std::string fiatValueText(const std::string& coin, bool withPrefix, const std::string& amount);

}  // namespace Tradehall
