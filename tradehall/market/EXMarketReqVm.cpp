#include "tradehall/market/EXMarketReqVm.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<EXMarketReqVm>& instance() {
    static platform::NoDestructor<std::shared_ptr<EXMarketReqVm>> shared(std::make_shared<EXMarketReqVm>());
    return *shared;
}

}  // namespace

std::shared_ptr<EXMarketReqVm> EXMarketReqVm::shared() {
    return instance();
}

void EXMarketReqVm::resetShared() {
    instance() = std::make_shared<EXMarketReqVm>();
}

}  // namespace Tradehall
