/*
 * Reads and writes the program's settings by key, split between the credential store and the user
 * defaults. `setObject`, `removeObject` and `string` pick the store through `isSecretKey`, while
 * the flag, favourites, search, version and login-time helpers go straight to the user defaults. A
 * login is written as one batch under the service name that the single secret reads use, so
 * `string("token")` finds what `saveLogin` stored. Favourites report a change through the
 * installed `XUserDefaultUI`, which has to be in place before one is added or removed.
 */
#include "tradehall/base/core/settings/XUserDefault.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"

#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

namespace {

constexpr std::string_view kSecretService = "tradehall.settings";
constexpr std::array<std::string_view, 4> kSecretKeys = {"token", "quickToken", "faceIdOrTouchIdPassword",
                                                         "gesturesPassword"};

// Not settings of their own: the parts of the login record beside "token".
constexpr std::string_view kLoginIdKey = "loginId";
// Neither this key nor "loginId" is in `kSecretKeys`, so `string` would look for them in the user
// defaults and miss them; `savedLoginId` and `savedLoginAccount` read the credential store
// directly.
constexpr std::string_view kLoginAccountKey = "loginAccount";

}  // namespace

bool XUserDefault::isSecretKey(std::string_view key) {
    for (auto k : kSecretKeys) {
        if (k == key) return true;
    }
    return false;
}

platform::Status XUserDefault::setObject(const std::optional<platform::Value>& value, std::string_view key) {
    // None and null report success and leave the stored value alone, so this cannot clear a key;
    // `removeObject` does that.
    if (!value || value->isNull()) return {};
    if (isSecretKey(key)) return platform::CredentialStore::standard().setSecret(kSecretService, key, value->toText());
    if (!platform::UserDefaults::standard().set(key, *value))
        return platform::Status::failure(EIO, "the settings file could not be written");
    return {};
}

platform::Status XUserDefault::removeObject(std::string_view key) {
    if (isSecretKey(key)) {
        auto status = platform::CredentialStore::standard().removeSecret(kSecretService, key);
        // Posted after the store call, so an observer that reads the token while handling the
        // notice sees the state the removal left.
        if (key == "token") platform::NotificationCenter::defaultCenter().post(kLoginTokenRemovedNotification);
        return status;
    }
    if (!platform::UserDefaults::standard().removeObject(key))
        return platform::Status::failure(EIO, "the settings file could not be written");
    return {};
}

std::optional<std::string> XUserDefault::string(std::string_view key) {
    if (isSecretKey(key)) return platform::CredentialStore::standard().secret(kSecretService, key);
    auto value = platform::UserDefaults::standard().object(key);
    // A value of another type reads as none, for example the number that `saveLoginTime` stores.
    if (!value || !value->string()) return std::nullopt;
    return *value->string();
}

platform::Status XUserDefault::saveLogin(const std::string& token, const std::string& quickToken,
                                         const std::string& account, const std::string& loginId) {
    // The token and the id go into the batch even when empty. An empty quick token or account is
    // left out, and leaving it out is what keeps the stored one.
    std::vector<std::pair<std::string, std::optional<std::string>>> changes{{"token", token},
                                                                            {std::string(kLoginIdKey), loginId}};
    if (!quickToken.empty()) changes.emplace_back("quickToken", quickToken);
    if (!account.empty()) changes.emplace_back(std::string(kLoginAccountKey), account);
    return platform::CredentialStore::standard().setSecrets(kSecretService, changes);
}

std::optional<std::string> XUserDefault::savedLoginId() {
    return platform::CredentialStore::standard().secret(kSecretService, kLoginIdKey);
}

std::optional<std::string> XUserDefault::savedLoginAccount() {
    return platform::CredentialStore::standard().secret(kSecretService, kLoginAccountKey);
}

bool XUserDefault::isAutomaticLineSwitching() {
    auto text = string("automaticallyLines");
    return !text || text->empty() || *text == "1";
}

std::optional<std::string> XUserDefault::getGesturePassword(std::string_view userGesturePwd) {
    auto text = string("gesturesPassword");
    if (text && !text->empty()) return text;
    if (!userGesturePwd.empty()) return std::string(userGesturePwd);
    return std::nullopt;
}

std::vector<std::string> XUserDefault::getCollectionCoinMap() {
    auto list =
        platform::UserDefaults::standard().stringArray("collectionCoinMap").value_or(std::vector<std::string>{});
    // Adding and removing start from this filtered list and write it back, so empty entries vanish
    // from the store at the next such write.
    std::erase_if(list, [](const std::string& s) { return s.empty(); });
    return list;
}

namespace {

void storeStrings(std::string_view key, const std::vector<std::string>& list) {
    platform::Value::Array array;
    for (const auto& s : list) array.emplace_back(s);
    platform::UserDefaults::standard().set(key, platform::Value(std::move(array)));
}

void showSuccess(const std::string& textKey) {
    XUserDefaultUI::shared().showSuccess(textKey);
}

}  // namespace

namespace {

platform::SeamSlot<XUserDefaultUI>& xUserDefaultUISlot() {
    return platform::SeamSlot<XUserDefaultUI>::current();
}

}  // namespace

XUserDefaultUI& XUserDefaultUI::shared() {
    return xUserDefaultUISlot().get();
}

std::shared_ptr<XUserDefaultUI> XUserDefaultUI::install(std::shared_ptr<XUserDefaultUI> impl) {
    return xUserDefaultUISlot().install(std::move(impl));
}

void XUserDefault::addCollectionSymbol(const std::string& symbol) {
    if (symbol.empty()) return;
    auto list = getCollectionCoinMap();
    // A symbol already in the list ends here, with no message and no write, so adding never
    // creates a duplicate. New symbols go to the end.
    if (std::find(list.begin(), list.end(), symbol) != list.end()) return;
    list.push_back(symbol);
    showSuccess("kline_tip_addCollectionSuccess");
    storeStrings("collectionCoinMap", list);
}

void XUserDefault::removeCollectionCoin(const std::string& symbol) {
    if (symbol.empty()) return;
    auto list = getCollectionCoinMap();
    // The message appears only if the symbol was found. The list is written back either way.
    if (auto it = std::find(list.begin(), list.end(), symbol); it != list.end()) {
        list.erase(it);
        showSuccess("kline_tip_removeCollectionSuccess");
    }
    storeStrings("collectionCoinMap", list);
}

// Writes to the user defaults without asking `isSecretKey`, as `isFlagOn` reads from them, so a
// flag must not use one of the secret keys.
void XUserDefault::setFlag(bool on, std::string_view key) {
    platform::UserDefaults::standard().set(key, platform::Value(on ? "1" : "0"));
}

bool XUserDefault::isFlagOn(std::string_view key) {
    auto v = platform::UserDefaults::standard().objectRef(key);
    return v && v->string() && *v->string() == "1";
}

bool XUserDefault::updateStoredVersion(const std::string& version) {
    auto v = platform::UserDefaults::standard().object("updateVersion");
    // A stored value that is not text counts as unchanged and stays as it is.
    if (v && !v->string()) return false;
    // A missing version compares as empty text: with nothing stored, "2.1.0" is saved and gives
    // true, while an empty version gives false.
    if ((v ? *v->string() : std::string()) == version) return false;
    platform::UserDefaults::standard().set("updateVersion", platform::Value(version));
    return true;
}

void XUserDefault::saveLoginTime() {
    // Whole seconds, so 1700000000.9 is stored as 1700000000, and as a number rather than text.
    const auto seconds = static_cast<long long>(std::floor(platform::RunLoop::wallTime()));
    platform::UserDefaults::standard().set("loginTime", platform::Value(seconds));
}

std::string savedFaceIdOrTouchIdPassword() {
    return XUserDefault::string("faceIdOrTouchIdPassword").value_or("");
}

// Keeps the latest keywords first, without repeats, five at the most. From a, b, c, d, e, adding c
// gives c, a, b, d, e, and adding f gives f, a, b, c, d. Erasing before inserting is what moves a
// repeated keyword to the front.
void addSearchHistoryKeyword(const std::string& keyword) {
    auto list = platform::UserDefaults::standard().stringArray("searchArray").value_or(std::vector<std::string>{});
    if (auto it = std::find(list.begin(), list.end(), keyword); it != list.end()) list.erase(it);
    list.insert(list.begin(), keyword);
    if (list.size() > 5) list.resize(5);
    storeStrings("searchArray", list);
}

void setHideZeroAssets(bool on) {
    XUserDefault::setFlag(on, "hideZeroAssets");
}

bool isRateSettingOn() {
    return XUserDefault::isFlagOn("rate");
}

void removeDefaultsWithPrefix(bool contractKeys) {
    // Neither prefix begins with the other, so clearing one group leaves the other in place.
    platform::UserDefaults::standard().removeObjects(contractKeys ? "swap_dl" : "dl_");
}

std::optional<std::string> savedLoginToken() {
    auto token = XUserDefault::string("token");
    // `saveLogin` writes the token even when it is empty, so an empty one has to count as logged
    // out here.
    if (!token || token->empty()) return std::nullopt;
    return token;
}

}  // namespace Tradehall
