#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/stores/StoreTestSupport.hpp"
#include "tradehall/home/EXHomeIndexViewModel.hpp"
#include "tradehall/stores/EXAppCache.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

EXHomeIndexModel indexReply(const std::string& json) {
    auto parsed = platform::json::parse(json);
    EXPECT_TRUE(parsed) << json;
    return EXHomeIndexModel::fromDictionary(*parsed->object());
}

std::string tabsReply(const std::vector<std::string>& keys) {
    std::string tabs;
    for (const auto& k : keys)
        tabs += std::string(tabs.empty() ? "" : ",") + R"({"key": ")" + k + R"(", "title": ")" + k + "\"}";
    return R"({"home_recommend_list": [)" + tabs + "]}";
}

class HomeIndex : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homeindex"); }
    int variant = 0;
    // The build's variant is the test's; contracts keep the bundle host's names.
    class VariantHost final : public BundleHomeIndexHost {
    public:
        explicit VariantHost(const int& variant) : variant_(variant) {}
        int homeViewStatus() override { return variant_; }

    private:
        const int& variant_;
    };
    ScopedHomeIndexHost host{std::make_shared<VariantHost>(variant)};
    testsupport::ScopedTexts texts{[](const std::string& key) { return "L:" + key; }};
};

}  // namespace

TEST_F(HomeIndex, FavouritesTabInFrontAndHotTabOpensFirst) {
    struct Case {
        std::vector<std::string> sent;
        std::vector<std::string> shown;
        int defaultTab;
    };
    const std::vector<Case> cases{
        {{"hot", "rasing", "falling"}, {"favorite", "hot", "rasing", "falling"}, 1},
        {{"deal", "hot"}, {"favorite", "deal", "hot"}, 2},
        {{"rasing", "deal"}, {"favorite", "rasing", "deal"}, 1},
        {{"deal", "falling", "rasing", "hot"}, {"favorite", "deal", "falling", "rasing", "hot"}, 4},
        {{}, {}, 1},
    };
    for (const auto& c : cases) {
        EXHomeIndexViewModel vm;
        vm.applyConfig(indexReply(tabsReply(c.sent)));
        std::vector<std::string> keys;
        for (const auto& tab : vm.home_recommend_list) keys.push_back(tab.key);
        EXPECT_EQ(keys, c.shown) << testing::PrintToString(c.sent);
        EXPECT_EQ(vm.defaultTabIndex, c.defaultTab) << testing::PrintToString(c.sent);
        if (!keys.empty()) {
            EXPECT_EQ(vm.home_recommend_list[0].title, "L:market_text_customZone");
            EXPECT_TRUE(vm.home_recommend_list[0].list.empty());
        }
    }
}

TEST_F(HomeIndex, LayoutChoicesAndScanEntry) {
    struct Case {
        const char* json;
        HomeKingKongType kingkong;
        HomeSubBannerType subBanner;
        bool showScan;
    };
    const std::vector<Case> cases{
        {R"({})", HomeKingKongType::singleRow, HomeSubBannerType::singleColoum, true},
        {R"({"cmsAppDataStyle": "2", "cmsAppDataOtherStyle": "2", "qrCodeLoginOpen": "1"})",
         HomeKingKongType::doubleRow, HomeSubBannerType::doubleColoum, true},
        {R"({"cmsAppDataStyle": "3", "cmsAppDataOtherStyle": 1, "qrCodeLoginOpen": "0"})", HomeKingKongType::singleRow,
         HomeSubBannerType::singleColoum, false},
        {R"({"cmsAppDataStyle": "1", "qrCodeLoginOpen": ""})", HomeKingKongType::singleRow,
         HomeSubBannerType::singleColoum, false},
    };
    for (const auto& c : cases) {
        EXHomeIndexViewModel vm;
        vm.applyConfig(indexReply(c.json));
        EXPECT_EQ(vm.kingkongType, c.kingkong) << c.json;
        EXPECT_EQ(vm.subBannerType, c.subBanner) << c.json;
        EXPECT_EQ(vm.showScan, c.showScan) << c.json;
    }
    EXPECT_EQ(homeKingKongType("2"), HomeKingKongType::doubleRow);
    EXPECT_FALSE(homeKingKongType("3"));
    EXPECT_FALSE(homeSubBannerType(""));
}

TEST_F(HomeIndex, ListsBecomeRecordsAndRankingTabsKeepTenNumberedRows) {
    std::string rows;
    for (int i = 0; i < 12; ++i) rows += (i ? "," : "") + std::string(R"({"symbol": "s)") + std::to_string(i) + "\"}";
    EXHomeIndexViewModel vm;
    vm.applyConfig(indexReply(R"({"noticeInfoList": [{"id": 1, "title": "n"}, "junk"],
        "cmsAppDataList": [{"title": "a"}, {"title": "b", "isOutsideUrl": "1"}],
        "header_symbol": [{"symbol": "xusdt", "close": "1"}],
        "home_recommend_list": [{"key": "hot", "list": [)" +
                              rows +
                              R"(]}, {"key": "deal", "list": [{"symbol": "a"}, {"symbol": "b"}, {"symbol": "c"}]}]})"));
    ASSERT_EQ(vm.noticeInfoList.size(), 1u);
    EXPECT_EQ(vm.noticeInfoList[0].id, "1");
    ASSERT_EQ(vm.cmsAppDataList.size(), 2u);
    EXPECT_EQ(vm.cmsAppDataList[0].isOutsideUrl, "0");
    ASSERT_EQ(vm.header_symbol.size(), 1u);
    ASSERT_EQ(vm.home_recommend_list.size(), 3u);
    const auto& hot = vm.home_recommend_list[1].list;
    ASSERT_EQ(hot.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(hot[i]->app_serial_number, i + 1);
        EXPECT_EQ(hot[i]->symbol, "s" + std::to_string(i));
    }
    EXPECT_EQ(vm.home_recommend_list[2].list.back()->app_serial_number, 3);
}

TEST_F(HomeIndex, ContractVariantMakesOneTabPerAreaInTheFrameworkOrder) {
    variant = EXHomeIndexViewModel::kContractVariant;
    EXHomeIndexViewModel vm;
    vm.applyConfig(indexReply(R"({"header_symbol": [{"symbol": "btcusdt"}], "home_recommend_list": [{"key": "hot"}],
      "contract_home_symbol_list": [
        {"area": 2, "instrument_id": 7, "symbol": "BTC-USD", "subSymbol": "e_btcusd", "contractOtherName": "BTC inverse"},
        {"area": 1, "instrument_id": 1, "symbol": "BTC-USDT", "subSymbol": "e_btcusdt"},
        {"area": 5, "instrument_id": 9, "symbol": "ALL"},
        {"area": 1, "instrument_id": 2, "symbol": "ETH-USDT", "subSymbol": "e_ethusdt"}]})"));
    EXPECT_TRUE(vm.header_symbol.empty());
    EXPECT_EQ(vm.defaultTabIndex, 1);
    ASSERT_EQ(vm.home_recommend_list.size(), 2u);
    const auto& usdt = vm.home_recommend_list[0];
    EXPECT_EQ(usdt.title, "L:cp_contract_data_text13");
    EXPECT_EQ(usdt.key, "");
    ASSERT_EQ(usdt.list.size(), 2u);
    EXPECT_EQ(usdt.list[0]->symbol, "e_btcusdt");
    EXPECT_EQ(usdt.list[0]->name, "BTC-USDT");
    EXPECT_EQ(usdt.list[0]->showName, "BTC-USDT");
    EXPECT_EQ(usdt.list[0]->contract_id, 1);
    EXPECT_EQ(usdt.list[0]->precision, 2);
    EXPECT_EQ(usdt.list[1]->contract_id, 2);
    const auto& inverse = vm.home_recommend_list[1];
    EXPECT_EQ(inverse.title, "L:cp_contract_data_text12");
    EXPECT_EQ(inverse.list[0]->showName, "BTC inverse");
}

TEST_F(HomeIndex, OutsidePageFlagJoinsTheAddressAsOneQueryItem) {
    struct Case {
        const char* url;
        const char* flag;
        const char* out;
    };
    const std::vector<Case> cases{
        {"https://help.tradehall.test/a", "1", "https://help.tradehall.test/a?exIsOutsideUrl=1"},
        {"https://help.tradehall.test/a?id=3", "1", "https://help.tradehall.test/a?id=3&exIsOutsideUrl=1"},
        {"https://help.tradehall.test/a", "0", "https://help.tradehall.test/a?exIsOutsideUrl=0"},
        {"https://help.tradehall.test/a", "1&token=x", "https://help.tradehall.test/a?exIsOutsideUrl=1%26token%3Dx"},
        {"", "1", ""},
        {"not an address", "1", ""},
    };
    for (const auto& c : cases) {
        CmsAppDataItem item;
        item.httpUrl = c.url;
        item.isOutsideUrl = c.flag;
        EXPECT_EQ(item.fmtUrl(), c.out) << c.url;
    }
    EXPECT_EQ(makeRecordFromJson<CmsAppDataItem>(R"({"httpUrl": "https://x.test/"})")->fmtUrl(),
              "https://x.test/?exIsOutsideUrl=0");
}

TEST_F(HomeIndex, CopyForTheNextStartClearsPricesAndDropsRankings) {
    auto m = indexReply(R"({"cmsAppDataList": [{"title": "a"}], "cmsAppDataStyle": "2", "qrCodeLoginOpen": "0",
        "home_recommend_list": [{"key": "hot"}], "contract_home_symbol_list": [{"area": 1}],
        "header_symbol": [{"symbol": "btcusdt", "close": "1", "rose": "0.1", "vol": "5"}, {"symbol": "ethusdt"}]})");
    const auto copy = m.copyable();
    EXPECT_EQ(copy.cmsAppDataList, m.cmsAppDataList);
    EXPECT_EQ(copy.cmsAppDataStyle, "2");
    EXPECT_EQ(copy.qrCodeLoginOpen, "1");
    EXPECT_TRUE(copy.home_recommend_list.empty());
    EXPECT_TRUE(copy.contract_home_symbol_list.empty());
    ASSERT_EQ(copy.header_symbol.size(), 2u);
    EXPECT_EQ(platform::json::serialize(copy.header_symbol[0]),
              R"({"symbol":"btcusdt","close":"","rose":"","vol":"5"})");
    EXPECT_EQ(platform::json::serialize(copy.header_symbol[1]), R"({"symbol":"ethusdt","close":"","rose":""})");

    m.header_symbol.push_back(platform::Value("not a pair"));
    EXPECT_TRUE(m.copyable().header_symbol.empty());
}

TEST_F(HomeIndex, TheCacheTextIsTheExportOfTheCopyWithoutMakingIt) {
    const char* replies[] = {
        R"({"cmsAppAdvertList": [{"title": "Quote \" and \\ and é and \n", "sort": 3, "extra": [1, {"a": null}]}],
            "noticeInfoList": [{"title": "n", "ctime": 1700000000000}], "cmsAppDataList": [{"title": "a"}],
            "cmsAppDataListOther": [], "cmsAppDataStyle": "2", "cmsAppDataOtherStyle": "1", "qrCodeLoginOpen": "0",
            "home_recommend_list": [{"key": "hot"}], "co_header_symbols": {"a": 1},
            "contract_home_symbol_list": [{"area": 1}],
            "header_symbol": [{"symbol": "btcusdt", "close": "1", "rose": "0.1", "vol": "5"}, {"symbol": "ethusdt"}]})",
        R"({"header_symbol": [{"symbol": "btcusdt"}, "not a pair"], "cmsAppDataList": [{"title": "b"}]})",
        R"({})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        const auto m = indexReply(reply);
        EXPECT_EQ(m.copyableJson(), exportJson(m.copyable()));
    }
}
