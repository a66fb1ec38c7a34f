/*
 * Asks the market stream for the review data unless rx_wsReviewData already holds entries. The
 * reply does not come back here: EXMarketService puts it, and later ticks, into that same value.
 */
#include "tradehall/market/EXMarketReqVm.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/market/EXMarketService.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketReqVm> EXMarketReqVm::shared() {
    return platform::AppContext::current().getShared<EXMarketReqVm>();
}

void EXMarketReqVm::requestReview() {
    PLATFORM_DCHECK_MAIN_THREAD();
    const EXMarketReview review = rx_wsReviewData.value();
    if (review && !review->empty()) return;
    const std::string& companyId = EXAppConfigManager::shared()->cfgModel().companyId;
    // Without a company id the channel is "review" and no cid is sent; with one it is "reviewV2"
    // plus the cid.
    platform::ValueObject params{{"channel", platform::Value(companyId.empty() ? "review" : "reviewV2")}};
    if (!companyId.empty()) params.set("cid", companyId);
    const platform::Value message(
        platform::ValueObject{{"event", platform::Value("req")}, {"params", platform::Value(std::move(params))}});
    auto stream = EXMarketService::shared();
    // With no socket the request is dropped, not queued.
    if (stream->webSocket()) stream->sendText(platform::json::serialize(message, {.pretty = true}));
}

}  // namespace Tradehall
