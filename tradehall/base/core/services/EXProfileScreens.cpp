/*
 * Resolves the profile screens at each shared() call from the slot install() fills, so a
 * replacement takes effect from the next call on.
 */
#include "tradehall/base/core/services/EXProfileScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXProfileScreens>& profileScreensSlot() {
    return platform::SeamSlot<EXProfileScreens>::current();
}

}  // namespace

EXProfileScreens& EXProfileScreens::shared() {
    return profileScreensSlot().get();
}

std::shared_ptr<EXProfileScreens> EXProfileScreens::install(std::shared_ptr<EXProfileScreens> impl) {
    return profileScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
