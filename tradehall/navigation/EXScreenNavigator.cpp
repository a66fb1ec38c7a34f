/*
 * Keeps the app's single screen navigator in a slot, so callers go through shared without knowing
 * which implementation is installed.
 */
#include "tradehall/navigation/EXScreenNavigator.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

namespace {

// Lives past static destruction, so navigation calls made during exit still find it.
platform::SeamSlot<EXScreenNavigator, QuietScreenNavigator>& screenNavigatorSlot() {
    static platform::NoDestructor<platform::SeamSlot<EXScreenNavigator, QuietScreenNavigator>> slot;
    return *slot;
}

}  // namespace

EXScreenNavigator& EXScreenNavigator::shared() {
    return screenNavigatorSlot().get();
}

std::shared_ptr<EXScreenNavigator> EXScreenNavigator::install(std::shared_ptr<EXScreenNavigator> navigator) {
    return screenNavigatorSlot().install(std::move(navigator));
}

}  // namespace Tradehall
