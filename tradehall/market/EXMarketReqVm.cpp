#include "tradehall/market/EXMarketReqVm.hpp"

#include "platform/core/NoDestructor.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/market/EXMarketService.hpp"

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

void EXMarketReqVm::requestReview() {
    PLATFORM_DCHECK_MAIN_THREAD();
    const EXMarketReview review = rx_wsReviewData.value();
    if (review && !review->empty()) return;
    const std::string& companyId = EXAppConfigManager::shared()->cfgModel().companyId;
    platform::ValueObject params{{"channel", platform::Value(companyId.empty() ? "review" : "reviewV2")}};
    if (!companyId.empty()) params.set("cid", companyId);
    const platform::Value message(
        platform::ValueObject{{"event", platform::Value("req")}, {"params", platform::Value(std::move(params))}});
    auto stream = EXMarketService::shared();
    if (stream->webSocket()) stream->sendText(platform::json::serialize(message, {.pretty = true}));
}

}  // namespace Tradehall
