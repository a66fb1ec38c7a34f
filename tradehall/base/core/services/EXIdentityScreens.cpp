/*
 * Connects the identity gate and other callers to the installed verification screens; install()
 * swaps the slot's content, so shared() is better called afresh than its reference kept.
 */
#include "tradehall/base/core/services/EXIdentityScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXIdentityScreens>& identityScreensSlot() {
    return platform::SeamSlot<EXIdentityScreens>::current();
}

}  // namespace

EXIdentityScreens& EXIdentityScreens::shared() {
    return identityScreensSlot().get();
}

std::shared_ptr<EXIdentityScreens> EXIdentityScreens::install(std::shared_ptr<EXIdentityScreens> impl) {
    return identityScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
