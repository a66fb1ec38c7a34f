#include "tradehall/staking/EXPosDetailModels.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

EXPosDetailServer& EXPosDetailServer::shared() {
    return platform::AppContext::current().get<EXPosDetailServer>();
}

}  // namespace Tradehall
