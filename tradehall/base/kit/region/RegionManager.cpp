/*
 * Takes the region holder from the current app context, which its callers share.
 */
#include "tradehall/base/kit/region/RegionManager.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

RegionManager& RegionManager::shared() {
    return platform::AppContext::current().get<RegionManager>();
}

}  // namespace Tradehall
