#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Seam.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The program's settings with its secret keys kept apart: "token",
// "quickToken", "faceIdOrTouchIdPassword" and "gesturesPassword" live in the
// credential store, everything else in the standard user defaults. Callers
// use the keys as before; only the place of the secrets differs.
class XUserDefault {
public:
    // Posted (on the removing thread) each time the saved login token is removed.
    static constexpr const char* kLoginTokenRemovedNotification = "XUserDefaultLoginTokenRemoved";

    static bool isSecretKey(std::string_view key);

    // Stores a value under the key and saves at once; none or JSON null writes
    // nothing. A secret key takes only text (a number is stored as its text).
    // A failed save keeps the value for this run and says so in the status.
    static platform::Status setObject(const std::optional<platform::Value>& value, std::string_view key);
    static platform::Status removeObject(std::string_view key);
    // The text under the key, from whichever store holds that key.
    static std::optional<std::string> string(std::string_view key);

    // Stores one login's "token", "quickToken" (kept as it is when empty), its
    // account (kept when empty) and its id in one write of the credential
    // store, so a crash leaves the previous login or this one, never a mix.
    static platform::Status saveLogin(const std::string& token, const std::string& quickToken,
                                      const std::string& account, const std::string& loginId);
    // The id and account of the last stored login; none when no login was
    // stored that way (an older install).
    static std::optional<std::string> savedLoginId();
    static std::optional<std::string> savedLoginAccount();

    // "automaticallyLines": true when missing, not text, empty or "1".
    static bool isAutomaticLineSwitching();

    // The gesture password, else the current user's `gesturePwd`, which the
    // caller passes in (the user record sits above the settings); none when
    // both are empty.
    static std::optional<std::string> getGesturePassword(std::string_view userGesturePwd);

    // Local favourites ("collectionCoinMap") without empty entries.
    static std::vector<std::string> getCollectionCoinMap();
    static void addCollectionSymbol(const std::string& symbol);
    static void removeCollectionCoin(const std::string& symbol);

    // Flags are the texts "1"/"0"; on only for exactly "1".
    static void setFlag(bool on, std::string_view key);
    static bool isFlagOn(std::string_view key);
    static bool isAssetsHidden() { return isFlagOn("assets"); }
    static void setAssetsHidden(bool on) { setFlag(on, "assets"); }
    static bool isHideZeroAssets() { return isFlagOn("hideZeroAssets"); }
    static void setRateFlag(bool on) { setFlag(on, "rate"); }

    // True, and stored, when the version differs from the stored one.
    static bool updateStoredVersion(const std::string& version);
    // Whole seconds since 1970 under "loginTime".
    static void saveLoginTime();
};

// Shows a short success message for a text key (the favourites messages).
// The program hands in the alert layer's; a call before it does stops the run.
class XUserDefaultUI {
public:
    virtual ~XUserDefaultUI() = default;
    virtual void showSuccess(const std::string& textKey) = 0;

    // The implementation handed in; a call before one is stops the program.
    static XUserDefaultUI& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<XUserDefaultUI> install(std::shared_ptr<XUserDefaultUI> impl);
};

using ScopedXUserDefaultUI = platform::ScopedSeam<XUserDefaultUI>;

std::string savedFaceIdOrTouchIdPassword();
void addSearchHistoryKeyword(const std::string& keyword);
void setHideZeroAssets(bool on);
bool isRateSettingOn();
// Removes every "swap_dl" key (contract keys) or every "dl_" key.
void removeDefaultsWithPrefix(bool contractKeys);

// The saved login token, or none when missing or empty: the program's
// is-logged-in test.
std::optional<std::string> savedLoginToken();

}  // namespace Tradehall
