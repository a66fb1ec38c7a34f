#pragma once

#include <memory>

#include "platform/core/Seam.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The red-packet send form, for the screens that open it (the asset page's
// send, the floating envelope of the home and referral pages). The shell
// hands in the red-packet feature's; a call before it does stops the run.
class EXRedPacketFormScreens {
public:
    virtual ~EXRedPacketFormScreens() = default;
    // A new send form, ready to push.
    virtual std::shared_ptr<platform::UIViewController> makeSendForm() = 0;

    static EXRedPacketFormScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXRedPacketFormScreens> install(std::shared_ptr<EXRedPacketFormScreens> screens);
};

using ScopedRedPacketFormScreens = platform::ScopedSeam<EXRedPacketFormScreens>;

}  // namespace Tradehall
