#include "tradehall/staking/EXPosDetailModels.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

EXPosDetailServer& EXPosDetailServer::shared() {
    static platform::NoDestructor<EXPosDetailServer> instance;
    return *instance;
}

}  // namespace Tradehall
