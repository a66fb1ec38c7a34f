#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// Holds the authorisation request an outside game sent with a "gameJump://"
// address, until a logged-in user with a mobile number can see it.
class EXGameJumpManager {
public:
    static EXGameJumpManager& shareInstance();

    std::optional<std::map<std::string, std::string>> paraDic;

    // Presents the authorisation screen when a request waits, a login token
    // is saved and the current user has a mobile number.
    void presentAuthorVc();
};

// Presents the outside-game authorisation screen over the window's root.
// Until the program hands one in, nothing is presented and the request waits.
class EXGameJumpPresenter {
public:
    virtual ~EXGameJumpPresenter() = default;
    virtual void presentAuthorScreen() = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXGameJumpPresenter& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXGameJumpPresenter> install(std::shared_ptr<EXGameJumpPresenter> presenter);
};

using ScopedEXGameJumpPresenter = platform::ScopedSeam<EXGameJumpPresenter>;

// Reads an opened address: a "gameJump://" request is kept (pairs whose key
// or value fail the checks are left out) and shown or held for a login; any
// other address drops a pending request. Values are never logged.
void handleGameJumpUrl(const std::string& absoluteString);

}  // namespace Tradehall
