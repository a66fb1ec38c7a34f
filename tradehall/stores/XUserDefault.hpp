#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The program's settings with its secret keys kept apart: "token",
// "quickToken", "faceIdOrTouchIdPassword" and "gesturesPassword" live in the
// credential store, everything else in the standard user defaults. Callers
// use the keys as before; only the place of the secrets differs.
class XUserDefault {
public:
    static bool isSecretKey(std::string_view key);

    // Stores a value under the key and saves at once; none or JSON null writes
    // nothing. A secret key takes only text (a number is stored as its text).
    static void setObject(const std::optional<platform::Value>& value, std::string_view key);
    static void removeObject(std::string_view key);
    // The text under the key, from whichever store holds that key.
    static std::optional<std::string> string(std::string_view key);

    // "automaticallyLines": true when missing, not text, empty or "1".
    static bool isAutomaticLineSwitching();
};

// The saved login token, or none when missing or empty: the program's
// is-logged-in test.
std::optional<std::string> savedLoginToken();

}  // namespace Tradehall
