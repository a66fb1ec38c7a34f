#pragma once

#include <functional>
#include <memory>

#include "platform/core/Seam.hpp"

namespace platform {
class UIView;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXOTCSafetyCheckVm;

// The red-packet send form, for the screens that open it (the asset page's
// send, the floating envelope of the home and referral pages). The shell
// hands in the red-packet feature's; a call before it does stops the run.
class EXRedPacketFormScreens {
public:
    virtual ~EXRedPacketFormScreens() = default;
    // A new send form, ready to push.
    virtual std::shared_ptr<platform::UIViewController> makeSendForm() = 0;
    // The floating envelope inviting a send, for the run (the home page's).
    virtual std::shared_ptr<platform::UIView> makeEnvelope() = 0;
    // Puts `envelope` (one of `makeEnvelope`'s; none: a new one) on `page`'s
    // view while red packets are open, or takes it off, and returns it. Its
    // envelope opens the send form after the login and the safety checks of
    // `checker` (asked at each tap), its close button hides it.
    virtual std::shared_ptr<platform::UIView> showEnvelope(std::shared_ptr<platform::UIView> envelope,
                                                           const std::shared_ptr<platform::UIViewController>& page,
                                                           std::function<EXOTCSafetyCheckVm&()> checker) = 0;

    static EXRedPacketFormScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXRedPacketFormScreens> install(std::shared_ptr<EXRedPacketFormScreens> screens);
};

using ScopedRedPacketFormScreens = platform::ScopedSeam<EXRedPacketFormScreens>;

}  // namespace Tradehall
