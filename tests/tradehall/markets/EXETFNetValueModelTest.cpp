/*
 * Checks how ETF net value, adjustment record and introduction replies become models, first from
 * literal JSON and then from a local simulated exchange. The plain tests call fromDictionary
 * directly and compare the texts it leaves in the model. The fixture starts the exchange, points
 * the shared network doctor's app host at it, and sends requests through the network service and
 * mapModel, running the run loop until a model or an error arrives. The host is shared state, so
 * it has to be set before the first request goes out.
 */
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"

#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/PairInfo.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

using namespace Tradehall;

namespace {

// Parse result and object are dereferenced unchecked, so the text must be valid JSON with an
// object at the top. The object is returned by value because the parsed document is a temporary
// that ends with this statement.
platform::Value::Object etfObject(const char* json) {
    return *platform::json::parse(json)->object();
}

TEST(EXETFRecords, MissingNetValueShowsDashesAndOtherTextsAsDelivered) {
    const auto plain = EXETFNetValueModel::fromDictionary(etfObject(R"({"marketName": "BTC3L/USDT"})"));
    EXPECT_EQ(plain.marketName, "BTC3L/USDT");
    EXPECT_EQ(plain.price, "--");
    EXPECT_EQ(plain.realLeverValue, "--");
    // The price is a bare JSON number here, yet its text keeps the trailing zeros. That holds only
    // while the number's spelling is carried through; a trip through a double would give 1.2345.
    const auto full = EXETFNetValueModel::fromDictionary(
        etfObject(R"({"price": 1.2345000, "realLeverValue": "3.02", "maxLeverValue": 3})"));
    EXPECT_EQ(full.price, "1.2345000");
    EXPECT_EQ(full.maxLeverValue, "3");
}

TEST(EXETFRecords, AdjustmentTimeInMillisecondsOrSecondsOrNone) {
    EXETFRecordListItem item;
    EXPECT_EQ(item.adjustDate(), "--");
    item.adjustTime = "1700000000123";
    // Of the thirteen digits only the first ten count: 1700000000123 gives the second 1700000000
    // and the 123 milliseconds are dropped. The expected text comes from the same formatter, so
    // the test holds in any time zone.
    EXPECT_EQ(item.adjustDate(), Keelbase::DateTools::strToTimeString("1700000000", "yyyy-MM-dd HH:mm:ss"));
    item.adjustTime = "1700000000";
    EXPECT_EQ(item.adjustDate(), Keelbase::DateTools::strToTimeString("1700000000", "yyyy-MM-dd HH:mm:ss"));
    // Not a number: the start of 1970 in the device's time zone.
    item.adjustTime = "soon";
    EXPECT_EQ(item.adjustDate(), Keelbase::DateTools::strToTimeString("0", "yyyy-MM-dd HH:mm:ss"));
}

TEST(EXETFRecords, PageListsEveryRecordAndAnEmptyListStaysEmpty) {
    // Count and adjustTime are unquoted numbers and still arrive as texts. The second record has
    // no adjustTime, so its date falls back to the dashes.
    const auto page = EXETFRecordModel::fromDictionary(etfObject(
        R"({"count": 2, "etfPositionRecordList": [
              {"symbol": "btc3lusdt", "beforeLever": "2.71", "afterLever": "3.00", "adjustTime": 1700000000123},
              {"symbol": "btc3lusdt", "type": "2"}]})"));
    EXPECT_EQ(page.count, "2");
    ASSERT_EQ(page.etfPositionRecordList.size(), 2u);
    EXPECT_EQ(page.etfPositionRecordList[0].beforeLever, "2.71");
    EXPECT_EQ(page.etfPositionRecordList[0].adjustTime, "1700000000123");
    EXPECT_EQ(page.etfPositionRecordList[1].type, "2");
    EXPECT_EQ(page.etfPositionRecordList[1].adjustDate(), "--");

    // The count is the reply's own figure, not the length of the list: 12 stays 12 although no
    // record came with it.
    const auto empty = EXETFRecordModel::fromDictionary(etfObject(R"({"count": "12", "etfPositionRecordList": []})"));
    EXPECT_EQ(empty.count, "12");
    EXPECT_TRUE(empty.etfPositionRecordList.empty());
}

// The three requests against the local exchange, mapped as the screens map them.
class PairInfoOnline : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, but TearDown still runs, so
    // exchange.stop() is also called after a start that failed.
    void SetUp() override {
        storetest::freshDataFolder("pairinfo");
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }
    // Turns the asynchronous request into a blocking call by running the run loop. The result is
    // empty both when the request fails and when kWait runs out, so callers assert on it before
    // reading the model.
    template <typename T>
    std::optional<T> fetch(const AppAPIEndPoint& endpoint) {
        std::optional<T> result;
        bool failed = false;
        mapModel<T>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
            .subscribe([&](const T& model) { result = model; }, [&](const rx::Error&) { failed = true; })
            .disposed(bag);
        platform::RunLoop::runUntil([&] { return result || failed; }, testsupport::kWait);
        return result;
    }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into the exchange, which therefore has to be declared before it.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    // Declared last and so destroyed first: the subscriptions end before the exchange and the
    // recorder go.
    rx::DisposeBag bag;
};

TEST_F(PairInfoOnline, NetValueRecordsAndIntroductionArriveMapped) {
    const auto value = fetch<EXETFNetValueModel>(AppAPIEndPoint::etfNetValue("BTC3L", "USDT"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->marketName, "BTC3L/USDT");
    // The dashes stand for a missing price, so anything else shows that the exchange delivered
    // one.
    EXPECT_NE(value->price, "--");
    EXPECT_EQ(value->maxLeverValue, "3");

    const auto first = fetch<EXETFRecordModel>(AppAPIEndPoint::etfActRecord("btc3lusdt", 20, 1));
    // At 20 records a page, the third page holds the rest: 20 + 20 + 5 makes 45 records.
    const auto last = fetch<EXETFRecordModel>(AppAPIEndPoint::etfActRecord("btc3lusdt", 20, 3));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->count, std::to_string(ExchangeSim::PairInfo::kAdjustmentCount));
    EXPECT_EQ(first->etfPositionRecordList.size(), 20u);
    EXPECT_EQ(last->etfPositionRecordList.size(), 5u);
    EXPECT_EQ(first->etfPositionRecordList[0].symbol, "btc3lusdt");
    // Cutting to ten characters mirrors what adjustDate does with milliseconds and leaves a time
    // in seconds as it is.
    EXPECT_EQ(first->etfPositionRecordList[0].adjustDate(),
              Keelbase::DateTools::strToTimeString(first->etfPositionRecordList[0].adjustTime.substr(0, 10),
                                                   "yyyy-MM-dd HH:mm:ss"));

    // The coin is asked for in lower case and comes back in upper case.
    const auto intro = fetch<EXIntroduceModel>(AppAPIEndPoint::coinIntroduce("btc"));
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->coinSymbol, "BTC");
    EXPECT_FALSE(intro->introduction.empty());
    EXPECT_FALSE(intro->id.empty());
}

}  // namespace
