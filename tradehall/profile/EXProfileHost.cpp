/*
 * Keeps the installed EXProfileHost in one seam slot; `shared` and `install` both go through the
 * same helper, so they cannot reach different slots.
 */
#include "tradehall/profile/EXProfileHost.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXProfileHost>& profileHostSlot() {
    return platform::SeamSlot<EXProfileHost>::current();
}

}  // namespace

EXProfileHost& EXProfileHost::shared() {
    return profileHostSlot().get();
}

std::shared_ptr<EXProfileHost> EXProfileHost::install(std::shared_ptr<EXProfileHost> host) {
    return profileHostSlot().install(std::move(host));
}

}  // namespace Tradehall
