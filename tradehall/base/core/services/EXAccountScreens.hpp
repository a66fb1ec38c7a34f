#pragma once

#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// The account feature's screens that the home page and the security centre
// open. A call before the program hands its own in stops the run.
class EXAccountScreens {
public:
    virtual ~EXAccountScreens() = default;
    // The sign-in and sign-up entry, as the root of a new full-screen stack
    // over whatever the window shows; on the sign-up page when asked.
    virtual void presentEntry(bool showSignup) = 0;
    // The confirmation of the web login a scanned code stands for, with the
    // computer's address and device.
    virtual std::shared_ptr<platform::UIViewController> webLoginScreen(const std::string& code,
                                                                       const std::string& ipAddress,
                                                                       const std::string& equipment) = 0;
    // The third-party accounts and wallets bound to the account.
    virtual std::shared_ptr<platform::UIViewController> thirdPartyBindingsScreen() = 0;

    static EXAccountScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXAccountScreens> install(std::shared_ptr<EXAccountScreens> impl);
};

using ScopedAccountScreens = platform::ScopedSeam<EXAccountScreens>;

}  // namespace Tradehall
