/*
 * Checks that a spot container applies the first price review at once and holds later ones until
 * its flush period ends. Reviews arrive through a shared relay as one dictionary changed in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"

using namespace Tradehall;

namespace {

platform::Value::Object tickWithClose(const std::string& close) {
    return *platform::json::parse(R"({"close": ")" + close + R"(", "rose": "0.01", "vol": "1"})")->object();
}

EXMarketReview reviewWithClose(const std::string& close) {
    auto review = std::make_shared<platform::ValueObject>();
    review->set("btcusdt", platform::Value(tickWithClose(close)));
    return review;
}

TEST(SpotContainerReview, TickerRenewalsRefreshTheRowsOncePerFlushPeriodWithTheLatest) {
    markettest::loadCatalogue("spotcontainer", markettest::kTwoQuoteCatalogue);
    auto container = EXMarketListContainer::create();
    container->view()->setFrame({0, 0, 375, 700});
    EXAppMarketManager::shared()->onMarketPublish.onNext(true);
    // The lists are built some time after the publication. The row is then fetched once, and that
    // same record must show every later refresh.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return container->shownList() != nullptr; }, 5));
    const auto row = container->shownList()->model.rowSource().front();
    ASSERT_EQ(row->symbol, "btcusdt");

    // The reply refreshes at once; ticker frames then renew the same dictionary in place.
    auto& relay = EXMarketReqVm::shared()->rx_wsReviewData;
    const auto review = reviewWithClose("1");
    relay.accept(review);
    // Searching back from position 0 is a prefix test, so the number of decimals does not matter.
    EXPECT_EQ(row->close.rfind("1", 0), 0u) << row->close;
    for (const char* close : {"2", "3"}) {
        review->set("btcusdt", platform::Value(tickWithClose(close)));
        relay.accept(review);
    }
    // Still inside the period at 2.9 s. Another 0.2 s passes the three-second mark, and the row
    // takes 3, the later renewal.
    platform::RunLoop::advance(2.9);
    EXPECT_EQ(row->close.rfind("1", 0), 0u) << row->close;
    platform::RunLoop::advance(0.2);
    EXPECT_EQ(row->close.rfind("3", 0), 0u) << row->close;

    container.reset();
    // The relay outlives the container, so a review sent after the release must not reach it.
    relay.accept(std::make_shared<platform::ValueObject>());
}

}  // namespace
