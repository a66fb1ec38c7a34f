/*
 * Checks how contract replies become the home page's records: the header ticker, the recommended
 * lists with their tickers, and the two conversions between home tickers and the contract item
 * model. JSON literals go through parsed or makeRecordFromJson into a record, and the tests
 * compare its fields with what was sent. The fixture asks for a fresh data folder before each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/EXHomeContractRecords.hpp"

using namespace Tradehall;

namespace {

class HomeContractRecords : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homecontractrecords"); }
    // Dereferences the parse result unchecked, so the literal has to be valid JSON. Callers that
    // take object() or array() from the returned temporary use it only within the same full
    // expression.
    static platform::Value parsed(const char* json) { return *platform::json::parse(json); }
};

}  // namespace

TEST_F(HomeContractRecords, HeaderTickerTakesItsFiguresFromTheContractKeys) {
    const auto model = EXContractHomeTickerModel::fromObject(*parsed(R"({"list": [
        {"symbol": "E-BTC-USDT", "contract_name": "BTCUSDT perpetual", "price": "43000.5", "change_rate": "0.0123",
         "h_trades_vol": "12", "vol": "99"},
        "not a row"]})").object());
    ASSERT_EQ(model.list.size(), 1u);
    const auto& row = *model.list[0];
    EXPECT_EQ(row.close, "43000.5");
    EXPECT_EQ(row.name, "BTCUSDT perpetual");
    EXPECT_EQ(row.showName, "BTCUSDT perpetual");
    // The change is shown as a signed percentage with two decimals: 0.0123 becomes +1.23%.
    EXPECT_EQ(row.rose, "+1.23%");
    // The header's volume key wins over a plain "vol".
    EXPECT_EQ(row.vol, "12");
}

TEST_F(HomeContractRecords, RecommendedTickerReadsVolumeOnlyFromItsOwnKey) {
    struct Case {
        const char* json;
        const char* vol;
    };
    const Case cases[] = {
        {R"({"instrument_id": 10, "name_zh": "ETH", "price": "2300.10", "24h_trades_vol": "5"})", "5"},
        {R"({"instrument_id": 10, "name_zh": "ETH", "price": "2300.10", "h_trades_vol": "5", "vol": "7"})", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto row = makeRecordFromJson<EXContractRecommendTicker>(c.json).value();
        EXPECT_EQ(row.contract_id, 10);
        // The price as sent, not formatted.
        EXPECT_EQ(row.close, "2300.10");
        EXPECT_EQ(row.name, "ETH");
        // The second case sends both h_trades_vol and vol and still expects the placeholder, since
        // neither key feeds this record.
        EXPECT_EQ(row.vol, c.vol);
    }
}

TEST_F(HomeContractRecords, RecommendedListTitleFallsBackToEnglishThenNothing) {
    struct Case {
        std::map<std::string, std::string> language;
        const char* phone;
        const char* title;
    };
    // K is the phone's own language, Hot stands in when ja_Jp is missing, and a map with only
    // zh_CN gives an empty title.
    const Case cases[] = {
        {{{"en_US", "Hot"}, {"ko_KR", "K"}}, "ko_KR", "K"},
        {{{"en_US", "Hot"}}, "ja_Jp", "Hot"},
        {{{"zh_CN", "Z"}}, "ja_Jp", ""},
        {{}, "en_US", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(EXContractRecommendList::titleFor(c.language, c.phone), c.title);
    }
}

TEST_F(HomeContractRecords, RecommendedListsRankTheirContractsFromOne) {
    const auto lists = contractRecommendLists(*parsed(R"([
        {"key": "hot", "language": {"en_US": "Hot contracts"}, "contracts": [
          {"instrument_id": 1, "name_zh": "A"}, {"instrument_id": 2, "name_zh": "B"},
          {"instrument_id": 3, "name_zh": "C"}]},
        7,
        {"key": "deal", "language": {}, "contracts": []}])").array());
    // The bare 7 is skipped, while the entry without contracts is kept, so two of the three
    // remain.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].key, "hot");
    EXPECT_EQ(lists[0].title, "Hot contracts");
    ASSERT_EQ(lists[0].list.size(), 3u);
    // The rank comes from the position in the list. The contract_id of 3 below comes from
    // instrument_id and only happens to match.
    EXPECT_EQ(lists[0].list[2]->app_serial_number, 3);
    EXPECT_EQ(lists[0].list[2]->contract_id, 3);
    EXPECT_TRUE(lists[1].list.empty());
}

TEST_F(HomeContractRecords, ConversionsWithTheContractTickerItem) {
    Swap::EXSwapItemModel item;
    item.high = "11";
    item.low = "9";
    item.last_px = "10";
    item.qty24 = "300";
    item.change_rate = "-0.02";
    // Set so that the empty ticker.open below shows that the conversion leaves this field behind.
    item.open = "ignored";
    const auto ticker = tickerFromSwapItem(item);
    EXPECT_EQ(ticker.high, "11");
    EXPECT_EQ(ticker.low, "9");
    EXPECT_EQ(ticker.close, "10");
    EXPECT_EQ(ticker.vol, "300");
    EXPECT_EQ(ticker.rose, "-0.02");
    EXPECT_TRUE(ticker.open.empty());

    EXHomeTicker row;
    row.contract_id = 42;
    row.name = "BTC-USDT";
    row.close = "43000";
    const auto mapped = mapToBtItemModel(row);
    EXPECT_EQ(mapped.instrument_id, 42);
    EXPECT_EQ(mapped.symbol, "BTC-USDT");
    EXPECT_EQ(mapped.last_px, "43000");
    EXPECT_TRUE(mapped.change_rate.empty());
}
