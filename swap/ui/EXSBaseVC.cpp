/*
 * Logs the destruction of each screen at debug level, which shows when it was really released.
 */
#include "swap/ui/EXSBaseVC.hpp"

#include "platform/core/Log.hpp"

namespace Swap {

EXSBaseVC::~EXSBaseVC() {
    platform::log(platform::LogLevel::Debug, "EXSBaseVC -deinit");
}

}  // namespace Swap
