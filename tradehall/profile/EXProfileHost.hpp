#pragma once

#include <functional>
#include <memory>

#include "platform/core/Seam.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

// What the personal centre and settings ask of the application shell,
// handed in by the shell at start-up.
class EXProfileHost {
public:
    virtual ~EXProfileHost() = default;
    // Fills the kit's shared texts and images again for the language and theme.
    virtual void fillUiDatasource() = 0;
    // Answers once whether the exchange announces a newer build.
    virtual void requestVersionInfo(std::function<void(bool newer)> completion) = 0;
    // Whether the device allows this program's notifications, answered later on the main queue.
    virtual void isNotificationAuthorized(std::function<void(bool allowed)> completion) = 0;
    // A new security centre, the screen of the menu's security row.
    virtual std::shared_ptr<platform::UIViewController> makeSecurityCenter() = 0;
    // A new agent home, the screen of the menu's invite row.
    virtual std::shared_ptr<platform::UIViewController> makeAgentHome() = 0;
    // A new list of the P2P users blocked, the screen of the menu's blacklist row.
    virtual std::shared_ptr<platform::UIViewController> makeBlockedUsers() = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXProfileHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXProfileHost> install(std::shared_ptr<EXProfileHost> host);
};

using ScopedProfileHost = platform::ScopedSeam<EXProfileHost>;

}  // namespace Tradehall
