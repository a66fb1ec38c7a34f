/*
 * Checks the on-disk cache of texts, records and settings through its typed getters and setters.
 * Tests start on an empty data folder, write through the shared cache, and read back either
 * directly or after a FreshRun, which plays a restart so that the values must come from disk.
 * Entries that are missing or cannot be read give no value. One test builds a cache of its own on
 * a folder that cannot be opened.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

using namespace Tradehall;

namespace {

struct Advert : EXBaseModel {
    std::string imageUrl;
    std::string price;
};
// Boost.Describe sees just the members listed here, so a field added to the struct has to be added
// to this list too.
BOOST_DESCRIBE_STRUCT(Advert, (EXBaseModel), (imageUrl, price))

class DiskCache : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("appcache"); }
};

}  // namespace

TEST_F(DiskCache, FreshInstallationReadsNothing) {
    auto& cache = EXAppCache::shared();
    // An open store shows that the missing values below come from an empty cache and not from a
    // failed open.
    ASSERT_TRUE(cache.store);
    EXPECT_FALSE(cache.hotCoins());
    EXPECT_FALSE(cache.appAdGuideShowTime());
    EXPECT_FALSE(cache.record<Advert>("appAdHomeModelCache"));
    EXPECT_FALSE(cache.string("appGuideMarketShow"));
}

TEST_F(DiskCache, HotCoinsKeepEmptyPieces) {
    EXAppCache::shared().setString("appHotCoinCache", "BTC,ETH,,XRP");
    EXPECT_EQ(EXAppCache::shared().hotCoins(), (std::vector<std::string>{"BTC", "ETH", "", "XRP"}));
}

TEST_F(DiskCache, AdGuideShowTimeReadsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The whole text has to be a number: a leading space or a trailing letter gives no value,
    // while a fraction such as 1.5 is accepted.
    const std::vector<Case> cases = {{"100", 100.0},         {"", std::nullopt},     {"abc", std::nullopt},
                                     {" 100", std::nullopt}, {"100x", std::nullopt}, {"1.5", 1.5}};
    for (const auto& c : cases) {
        EXAppCache::shared().setString("appAdGuideShowTime", c.text);
        EXPECT_EQ(EXAppCache::shared().appAdGuideShowTime(), c.value) << c.text;
    }
    // The clock stands at a fraction of .9 so that the saved text shows the seconds being cut, not
    // rounded up.
    platform::RunLoop::useVirtualClock(1700000000.9);
    EXAppCache::shared().saveAdGuideShowTime();
    EXPECT_EQ(EXAppCache::shared().string("appAdGuideShowTime"), "1700000000");
}

TEST_F(DiskCache, EntriesSurviveAReopenAndKeysAreNeverSqlText) {
    // Pasted into a statement, the quote in this key would end the SQL literal. The entry must
    // come back after a restart under exactly this text.
    const std::string tricky = "k'); DROP TABLE entries; --";
    // As a double this price would equal 0.1 and lose its last digits, so it has to travel as
    // text.
    EXAppCache::shared().setRecord("appAdHomeModelCache", Advert{{}, "u", "0.10000000000000001"});
    EXAppCache::shared().setString(tricky, "v");
    const testsupport::FreshRun restarted;
    auto ad = EXAppCache::shared().record<Advert>("appAdHomeModelCache");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->price, "0.10000000000000001");
    EXPECT_EQ(EXAppCache::shared().string(tricky), "v");
    // A stored text that does not parse reads as no record.
    EXAppCache::shared().setString("appAdHomeModelCache", "not json");
    EXPECT_FALSE(EXAppCache::shared().record<Advert>("appAdHomeModelCache"));
}

TEST_F(DiskCache, ClearAllEmptiesDiskAndCompletesOnMain) {
    auto& cache = EXAppCache::shared();
    cache.setString("appGuideAssetShow", "1");
    cache.setString("appHotCoinCache", "BTC");
    std::optional<bool> result;
    bool onMain = false;
    cache.clearAll([&](bool ok) {
        result = ok;
        onMain = platform::DispatchQueue::isMainThread();
    });
    // The callback writes to locals by reference and has not necessarily run when clearAll
    // returns, so the test waits for it before reading them.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return result.has_value(); }, 10.0));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(cache.string("appGuideAssetShow"));
    const testsupport::FreshRun restarted;
    EXPECT_FALSE(EXAppCache::shared().hotCoins());
}

TEST_F(DiskCache, StoreThatFailsToOpenReadsNothingAndIgnoresWrites) {
    // On Linux no folder can be created under /proc, so the open fails whatever rights the test
    // runs with.
    EXAppCache cache(KeyValueCache::open("/proc/no-such-folder", EXAppCache::kName));
    EXPECT_FALSE(cache.store);
    cache.setString("appHotCoinCache", "BTC");
    EXPECT_FALSE(cache.hotCoins());
    std::optional<bool> result;
    cache.clearAll([&](bool ok) { result = ok; });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return result.has_value(); }, 10.0));
    // Completion is still called without a store, and reports false.
    EXPECT_FALSE(*result);
}

TEST(EXAppCacheRecords, ConfigurationAndMarketReplyComeBackThroughTheirHooks) {
    storetest::freshDataFolder("appcacherecords");
    auto& cache = Tradehall::EXAppCache::shared();
    EXPECT_FALSE(cache.appConfig());
    EXPECT_FALSE(cache.marketModel());
    cache.setString("appPbV5Cache", R"({"contractOpen": "1", "klineScale": ["1day"]})");
    cache.setString("appPbmarketCache", R"({"marketSort": ["USDT"], "market": {"USDT": {}}})");
    ASSERT_TRUE(cache.appConfig());
    EXPECT_EQ(cache.appConfig()->contractOpen, "1");
    // Only 1day was stored; 1min is put in front when the record is read.
    EXPECT_EQ(cache.appConfig()->klineScale, (std::vector<std::string>{"1min", "1day"}));
    EXPECT_EQ(cache.marketModel()->marketSort, (std::vector<std::string>{"USDT"}));
    // Valid JSON, but an array and not an object, so there is no configuration.
    cache.setString("appPbV5Cache", "[1, 2]");
    EXPECT_FALSE(cache.appConfig());
}

TEST(EXAppCacheRecords, StoredConfigurationReadsBackUnchangedAcrossRestarts) {
    storetest::freshDataFolder("appcacheconfig");
    auto config = Tradehall::makeRecordFromJson<Tradehall::EXAppConfigModel>(R"({"klineScale": ["5min", "1day"]})");
    ASSERT_TRUE(config);
    // Each round stores what the previous one read back. If reading put 1min in front without
    // looking for it first, the list would grow with every restart.
    for (int restart = 0; restart < 3; ++restart) {
        Tradehall::EXAppCache::shared().setAppConfig(*config);
        const testsupport::FreshRun restarted;
        config = Tradehall::EXAppCache::shared().appConfig();
        ASSERT_TRUE(config);
        EXPECT_EQ(config->klineScale, (std::vector<std::string>{"1min", "5min", "1day"})) << "restart " << restart;
    }
}
