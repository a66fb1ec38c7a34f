/*
 * Holds the replaceable task-centre implementation in one slot, which `install` fills and `shared`
 * reads, so `install` has to run before the first `shared`.
 */
#include "tradehall/base/core/services/EXTaskCenterScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXTaskCenterScreens>& taskCenterScreensSlot() {
    return platform::SeamSlot<EXTaskCenterScreens>::current();
}

}  // namespace

EXTaskCenterScreens& EXTaskCenterScreens::shared() {
    return taskCenterScreensSlot().get();
}

std::shared_ptr<EXTaskCenterScreens> EXTaskCenterScreens::install(std::shared_ptr<EXTaskCenterScreens> impl) {
    return taskCenterScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
