#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <mutex>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;

namespace {

std::string textAt(const platform::Value& entry, const char* key) {
    const auto* value = entry.find(key);
    return value && value->string() ? *value->string() : std::string("<none>");
}

struct Seen {
    std::vector<EXHomeIndexModel> models;
    bool completed = false;
    bool failed = false;
};

// The service against the local exchange, its index reply scripted.
class HomeService : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("homeservice");
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        api->add(server, "common/index_v6", [this](const ExchangeSim::Request& r) {
            {
                std::lock_guard lock(bodyMutex);
                lastBody = boost::json::parse(r.body).as_object();
            }
            return ExchangeSim::success(boost::json::parse(R"({
                "header_symbol": [{"symbol": "btcusdt", "close": "43000.1", "rose": "0.01"}],
                "home_recommend_list": [{"key": "hot", "list": [{"symbol": "btcusdt"}]}],
                "noticeInfoList": [{"id": "n1", "title": "network"}],
                "cmsAppDataStyle": "2"})"));
        });
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }

    Seen load(EXHomePageService& service) {
        Seen seen;
        auto sub = service.loadHomeIndex().subscribe([&](const EXHomeIndexModel& m) { seen.models.push_back(m); },
                                                     [&](const rx::Error&) { seen.failed = true; },
                                                     [&] { seen.completed = true; });
        platform::RunLoop::runUntil([&] { return seen.completed || seen.failed; }, 10.0);
        return seen;
    }

    std::string sent(const char* key) {
        std::lock_guard lock(bodyMutex);
        const auto* value = lastBody.if_contains(key);
        return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
    }

    std::mutex bodyMutex;
    boost::json::object lastBody;
    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.seed = 1, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
};

}  // namespace

TEST_F(HomeService, CachedFirstThenNetworkAndOnlyTheFirstLoadOfAServiceShowsTheCache) {
    ASSERT_TRUE(XUserDefault::setObject(
        platform::Value(std::string(R"({"noticeInfoList": [{"id": "c1", "title": "cached"}]})")),
        EXHomeCache::kCacheKey));
    auto service = EXHomePageService::create();
    auto first = load(*service);
    ASSERT_TRUE(first.completed);
    ASSERT_EQ(first.models.size(), 2u);
    EXPECT_EQ(textAt(first.models[0].noticeInfoList().at(0), "title"), "cached");
    EXPECT_EQ(textAt(first.models[1].noticeInfoList().at(0), "title"), "network");

    auto second = load(*service);
    ASSERT_EQ(second.models.size(), 1u) << "a later load goes straight to the network";
    EXPECT_EQ(second.models[0].cmsAppDataStyle, "2");
}

TEST_F(HomeService, CacheCopyHoldsNoPricesNorRankings) {
    auto service = EXHomePageService::create();
    ASSERT_TRUE(load(*service).completed);
    const auto stored = XUserDefault::string(EXHomeCache::kCacheKey);
    ASSERT_TRUE(stored);
    const auto cached = EXHomeCache::shared().cachedIndexModel();
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->home_recommend_list().empty());
    ASSERT_EQ(cached->header_symbol().size(), 1u);
    const auto& pair = cached->header_symbol()[0];
    EXPECT_EQ(textAt(pair, "symbol"), "btcusdt");
    EXPECT_EQ(textAt(pair, "close"), "");
    EXPECT_EQ(textAt(pair, "rose"), "");
    EXPECT_EQ(stored->find("43000.1"), std::string::npos);
}

TEST_F(HomeService, AFailingNetworkAfterTheCacheEndsWithTheError) {
    EXHomeCache::shared().saveIndexModel(
        EXHomeIndexModel::fromDictionary(*platform::json::parse(R"({"cmsAppDataStyle": "1"})")->object()));
    api->forceCode("500", "broken", "common/index_v6");
    auto service = EXHomePageService::create();
    auto seen = load(*service);
    EXPECT_TRUE(seen.failed);
    ASSERT_EQ(seen.models.size(), 1u);
    EXPECT_EQ(seen.models[0].cmsAppDataStyle, "1");
    EXPECT_FALSE(service->tmpModel);
}

TEST_F(HomeService, RequestBodyFollowsTheThemeAndTheLayout) {
    struct Case {
        bool night;
        int layout;
        const char* timeType;
        const char* type;
    };
    for (const auto& c : std::vector<Case>{
             {false, 0, "1", "<none>"}, {true, 0, "2", "<none>"}, {false, 3, "1", "2"}, {true, 2, "2", "<none>"}}) {
        ui.night = c.night;
        ui.homeLayout = c.layout;
        auto service = EXHomePageService::create();
        ASSERT_TRUE(load(*service).completed);
        EXPECT_EQ(sent("timeType"), c.timeType) << c.night << " " << c.layout;
        EXPECT_EQ(sent("type"), c.type) << c.night << " " << c.layout;
        EXPECT_EQ(sent("coVersion"), "1");
    }
}
