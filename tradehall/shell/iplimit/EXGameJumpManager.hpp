#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tradehall {

// Holds the authorisation request an outside game sent with a "gameJump://"
// address, until a logged-in user with a mobile number can see it.
class EXGameJumpManager {
public:
    static EXGameJumpManager& shareInstance();

    std::optional<std::map<std::string, std::string>> paraDic;

    // Presents the authorisation screen over the window's root.
    std::function<void()> presentHook;

    // Presents the authorisation screen when a request waits, a login token
    // is saved and the current user has a mobile number.
    void presentAuthorVc();
    void reset();
};

// Reads an opened address: a "gameJump://" request is kept (pairs whose key
// or value fail the checks are left out) and shown or held for a login; any
// other address drops a pending request. Values are never logged.
void handleGameJumpUrl(const std::string& absoluteString);

}  // namespace Tradehall
