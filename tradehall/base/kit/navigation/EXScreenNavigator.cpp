/*
 * Keeps the navigator in one SeamSlot that both functions go through, so what install puts there
 * is what a later shared hands out by reference.
 */
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXScreenNavigator>& screenNavigatorSlot() {
    return platform::SeamSlot<EXScreenNavigator>::current();
}

}  // namespace

EXScreenNavigator& EXScreenNavigator::shared() {
    return screenNavigatorSlot().get();
}

std::shared_ptr<EXScreenNavigator> EXScreenNavigator::install(std::shared_ptr<EXScreenNavigator> navigator) {
    return screenNavigatorSlot().install(std::move(navigator));
}

}  // namespace Tradehall
