#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/BehaviorRelay.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The market review: symbol -> latest ticker dictionary of every spot pair.
// The stream's router updates the one dictionary in place and hands it back
// to the relay, so a review of hundreds of pairs is not copied for every
// ticker frame; a review reply comes as a new dictionary, which is how the
// lists tell a reply from a ticker's renewal. Used on the main thread only.
using EXMarketReview = std::shared_ptr<platform::ValueObject>;

// Holder of the market review, one shared instance.
class EXMarketReqVm {
public:
    static std::shared_ptr<EXMarketReqVm> shared();

    rx::BehaviorRelay<EXMarketReview> rx_wsReviewData{std::make_shared<platform::ValueObject>()};

    // While the review is empty, asks the shared stream for it ("reviewV2"
    // with the company id, else "review"). Not recorded: a reconnection does
    // not repeat it, a later call does while the review is still empty.
    void requestReview();
    // The same while the review lacks any of these pairs: other screens'
    // tickers fill parts of it, so a list's rows may miss prices though it
    // is not empty.
    void requestReviewFor(const std::vector<std::string>& symbols);

private:
    void sendReviewRequest();
};

}  // namespace Tradehall
