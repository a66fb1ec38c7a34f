#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/AmountText.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Seam.hpp"

namespace Tradehall {

// The forms the login flow can open with.
enum class EXLoginForm { login, reLogin, gestureUnlock };

// What the tools ask of the screens above them. The program hands its
// implementation in at start-up and tests hand in a fake.
class BusinessToolsUI {
public:
    virtual ~BusinessToolsUI() = default;
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
    // Presents the form as the only screen of a full-screen navigation
    // controller over the window's root; `presented` runs once it is up.
    virtual void presentLoginForm(EXLoginForm form, std::function<void()> presented) = 0;
    // The device's biometric method: "1" Touch ID, "2" Face ID, other none.
    virtual std::string biometryType() = 0;
    virtual void showFail(const std::string& msg) = 0;
    // Dismisses the innermost presented screen above the visible one.
    virtual void dismissInnermostPresented() = 0;
    // The tab bar's state: none without a root navigation controller and tab bar.
    virtual std::optional<bool> selectedTabIsAssets() = 0;
    virtual void selectTab(int index) = 0;
    virtual void popRootToRoot() = 0;
    virtual void resetRootViewController() = 0;

    // The implementation handed in; a call before one is stops the program.
    static BusinessToolsUI& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<BusinessToolsUI> install(std::shared_ptr<BusinessToolsUI> ui);
};

using ScopedBusinessToolsUI = platform::ScopedSeam<BusinessToolsUI>;

// Application-wide helpers: the login prompt, the login-success block, the
// return to the root after a logout and the input validators.
class BusinessTools : public std::enable_shared_from_this<BusinessTools> {
public:
    static constexpr const char* kLoginSuccess = "EXLoginSuccess";

    static std::shared_ptr<BusinessTools> shared();

    // Runs at the next "EXLoginSuccess" and is then dropped, so a later
    // user-info refresh does not run it again.
    std::function<void()> loginSuccessBlock;
    void loginSuccess();

    // Brings up the login flow; a call while one is under way is ignored.
    // A non-empty mode skips the quick-login forms.
    static void presentLogin(const std::string& mode);
    static bool isPresentingLogin();

    static void resetToRootAfterLogout();
    // A session ended under the person: what is presented goes (a code
    // typed into it with it), the screens beneath stay for the login.
    static void keepPlaceForLogin();
    // At a login completed as `uid`: a place kept for another account is
    // left for the root, as a logout leaves it.
    static void leavePlaceOfAnother(const std::string& uid);
    static void resetRootViewController();

    static bool checkPasswordRule(const std::string& text);
    static bool isValidEmail(const std::string& text);
    static bool isAllDigits(const std::string& text);

private:
    platform::ObserverToken loginToken_;
};

// Amount texts, under the kit's rule for figures: an empty amount gives "";
// one that is no number, does not fit, or is negative where the kind cannot
// be, gives "--".
std::string formatByCoinPrecision(const std::string& currency, bool exactDecimals, bool fiat, const std::string& amount,
                                  Keelbase::AmountSign sign);
std::string formatCoinAmount(const std::string& coin, bool exactDecimals, bool eightDecimals, int precision,
                             bool ignorePrecision, const std::string& amount, Keelbase::AmountSign sign);
std::string fiatValueText(const std::string& coin, bool withPrefix, const std::string& amount,
                          Keelbase::AmountSign sign);

}  // namespace Tradehall
