/*
 * Routes each setting by its key to the credential store or the user defaults. Writing, reading
 * and removing all ask isSecretKey, so a value is looked for where it was put; the login token and
 * the line switching flag are read the same way.
 */
#include "tradehall/stores/XUserDefault.hpp"

#include <array>

#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

namespace {

constexpr std::string_view kSecretService = "tradehall.settings";
constexpr std::array<std::string_view, 4> kSecretKeys = {"token", "quickToken", "faceIdOrTouchIdPassword",
                                                         "gesturesPassword"};

}  // namespace

bool XUserDefault::isSecretKey(std::string_view key) {
    for (auto k : kSecretKeys) {
        // The match is exact: "Token" would go to the user defaults.
        if (k == key) return true;
    }
    return false;
}

void XUserDefault::setObject(const std::optional<platform::Value>& value, std::string_view key) {
    // The old value stays in place; removeObject is the way to clear a key.
    if (!value || value->isNull()) return;
    if (isSecretKey(key)) {
        platform::CredentialStore::standard().setSecret(kSecretService, key, value->toText());
        return;
    }
    platform::UserDefaults::standard().set(key, *value);
}

void XUserDefault::removeObject(std::string_view key) {
    if (isSecretKey(key)) {
        platform::CredentialStore::standard().removeSecret(kSecretService, key);
        return;
    }
    platform::UserDefaults::standard().removeObject(key);
}

std::optional<std::string> XUserDefault::string(std::string_view key) {
    if (isSecretKey(key)) return platform::CredentialStore::standard().secret(kSecretService, key);
    auto value = platform::UserDefaults::standard().object(key);
    // A number in the user defaults counts as missing here, while one saved under a secret key
    // comes back as text.
    if (!value || !value->string()) return std::nullopt;
    return *value->string();
}

bool XUserDefault::isAutomaticLineSwitching() {
    auto text = string("automaticallyLines");
    // Other text, such as "0", turns it off.
    return !text || text->empty() || *text == "1";
}

std::optional<std::string> savedLoginToken() {
    auto token = XUserDefault::string("token");
    if (!token || token->empty()) return std::nullopt;
    return token;
}

}  // namespace Tradehall
