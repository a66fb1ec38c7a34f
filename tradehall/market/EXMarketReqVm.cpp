#include "tradehall/market/EXMarketReqVm.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<EXMarketReqVm>& instance() {
    static std::shared_ptr<EXMarketReqVm> shared = std::make_shared<EXMarketReqVm>();
    return shared;
}

}  // namespace

std::shared_ptr<EXMarketReqVm> EXMarketReqVm::shared() {
    return instance();
}

void EXMarketReqVm::resetShared() {
    instance() = std::make_shared<EXMarketReqVm>();
}

}  // namespace Tradehall
