/*
 * Asks the shared stream for the market review, but only when the relay's current one can't serve
 * the caller. Both public methods check rx_wsReviewData on the main thread and end in
 * sendReviewRequest; nothing is returned, as the reply arrives later through the same relay.
 */
#include "tradehall/base/core/market/EXMarketReqVm.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketReqVm> EXMarketReqVm::shared() {
    return platform::AppContext::current().getShared<EXMarketReqVm>();
}

void EXMarketReqVm::requestReview() {
    PLATFORM_DCHECK_MAIN_THREAD();
    const EXMarketReview review = rx_wsReviewData.value();
    // A null review counts as empty, so it is asked for as well.
    if (review && !review->empty()) return;
    sendReviewRequest();
}

void EXMarketReqVm::requestReviewFor(const std::vector<std::string>& symbols) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const EXMarketReview review = rx_wsReviewData.value();
    const bool complete =
        review && !review->empty() && std::all_of(symbols.begin(), symbols.end(), [&](const std::string& s) {
            // Review keys are matched in lower case, so "BTCUSDT" is looked up as "btcusdt". With
            // no symbols, any non-empty review counts as complete.
            std::string key = s;
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
            return review->find(key) != nullptr;
        });
    if (!complete) sendReviewRequest();
}

void EXMarketReqVm::sendReviewRequest() {
    const std::string& companyId = EXAppConfigManager::shared()->cfgModel().companyId;
    platform::ValueObject params{{"channel", platform::Value(companyId.empty() ? "review" : "reviewV2")}};
    if (!companyId.empty()) params.set("cid", companyId);
    EXMarketService::shared()->requestOnce(params);
}

}  // namespace Tradehall
