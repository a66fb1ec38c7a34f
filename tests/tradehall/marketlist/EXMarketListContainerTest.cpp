#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/market/MarketTestSupport.hpp"
#include "tradehall/market/EXMarketReqVm.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/marketlist/EXMarketListContainer.hpp"
#include "tradehall/marketlist/EXMarketListVc.hpp"

using namespace Tradehall;

namespace {

EXMarketReview reviewWithClose(const std::string& close) {
    return std::make_shared<platform::ValueObject>(
        *platform::json::parse(R"({"btcusdt": {"close": ")" + close + R"(", "rose": "0.01", "vol": "1"}})")->object());
}

TEST(SpotContainerReview, SnapshotsRefreshTheRowsOncePerFlushPeriodWithTheLatest) {
    markettest::loadCatalogue("spotcontainer", markettest::kTwoQuoteCatalogue);
    auto container = EXMarketListContainer::create();
    container->view()->setFrame({0, 0, 375, 700});
    EXAppMarketManager::shared()->onMarketPublish.onNext(true);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return container->shownList() != nullptr; }, 5));
    const auto row = container->shownList()->model.rowSource().front();
    ASSERT_EQ(row->symbol, "btcusdt");

    auto& relay = EXMarketReqVm::shared()->rx_wsReviewData;
    for (const char* close : {"1", "2", "3"}) relay.accept(reviewWithClose(close));
    platform::RunLoop::advance(2.9);
    EXPECT_EQ(row->close, "--");
    platform::RunLoop::advance(0.2);
    EXPECT_EQ(row->close.rfind("3", 0), 0u) << row->close;

    container.reset();
    relay.accept(std::make_shared<platform::ValueObject>());
}

}  // namespace
