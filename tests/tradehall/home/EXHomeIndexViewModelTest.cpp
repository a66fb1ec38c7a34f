/*
 * Exercises the path from an index reply to what the home page shows: JSON becomes an
 * EXHomeIndexModel, applyConfig turns that into tabs, rows and layout choices in the view model,
 * and copyable or copyableJson yields the reduced form kept for the next start. The fixture swaps
 * in a host whose variant the test sets, and a text lookup that echoes its key. The last part
 * compares the model with a plain record mapped from the same reply, first on fixed replies and
 * then on generated ones, down to the exact cache text.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <random>

#include "platform/foundation/Json.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

// Builds the model from JSON whose top level has to be a dictionary. EXPECT_TRUE only records a
// failure and does not stop the dereference after it. The parsed value is a local that dies on
// return, so the model has to own what it keeps when it is built through this overload.
EXHomeIndexModel indexReply(const std::string& json) {
    auto parsed = platform::json::parse(json);
    EXPECT_TRUE(parsed) << json;
    return EXHomeIndexModel::fromDictionary(*parsed->object());
}

// Writes a reply whose tabs use the key as the title too: {"hot", "deal"} gives two entries parted
// by one comma, and no keys give an empty array. Keys are pasted in without escaping, so they must
// not contain quotes or backslashes.
std::string tabsReply(const std::vector<std::string>& keys) {
    std::string tabs;
    for (const auto& k : keys)
        tabs += std::string(tabs.empty() ? "" : ",") + R"({"key": ")" + k + R"(", "title": ")" + k + "\"}";
    return R"({"home_recommend_list": [)" + tabs + "]}";
}

class HomeIndex : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homeindex"); }
    // The host below keeps a reference to this member, so a test can change the variant after
    // set-up and the next homeViewStatus call sees it. It has to stay declared before host:
    // members are destroyed in reverse order, so it outlives the reference.
    int variant = 0;
    // The build's variant is the test's; contracts keep the bundle host's names.
    class VariantHost final : public BundleHomeIndexHost {
    public:
        explicit VariantHost(const int& variant) : variant_(variant) {}
        int homeViewStatus() override { return variant_; }

    private:
        // A reference and not a copy, because the host is built together with the fixture, before
        // a test body has chosen its variant.
        const int& variant_;
    };
    ScopedHomeIndexHost host{std::make_shared<VariantHost>(variant)};
    // Echoing the key behind "L:" lets the tests tell which text was looked up without depending
    // on a translation.
    testsupport::ScopedTexts texts{[](const std::string& key) { return "L:" + key; }};
};

}  // namespace

TEST_F(HomeIndex, FavouritesTabInFrontAndHotTabOpensFirst) {
    struct Case {
        std::vector<std::string> sent;
        std::vector<std::string> shown;
        int defaultTab;
    };
    // The default index counts the favourites tab: in {"deal", "hot"} hot moves from 1 to 2.
    // Without a hot tab the index is 1, the first tab sent. An empty reply gets no favourites tab
    // either, yet the index is still 1, so it need not point at an existing tab.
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
        // The empty case has no tab at index 0 to look at.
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
    // Missing styles give the single layouts, and so does the unknown style "3". The scan entry
    // shows when its switch is missing, but an empty text hides it just as "0" does.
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
    // The conversions themselves return an empty result for an unknown or empty style. Falling
    // back to a single row is left to applyConfig, as the "3" case above shows.
    EXPECT_EQ(homeKingKongType("2"), HomeKingKongType::doubleRow);
    EXPECT_FALSE(homeKingKongType("3"));
    EXPECT_FALSE(homeSubBannerType(""));
}

TEST_F(HomeIndex, ListsBecomeRecordsAndRankingTabsKeepTenNumberedRows) {
    std::string rows;
    // Builds twelve rows s0 to s11, two more than a ranking tab keeps. The reply below puts a
    // string in front of them, which must not use up the first rank.
    for (int i = 0; i < 12; ++i) rows += (i ? "," : "") + std::string(R"({"symbol": "s)") + std::to_string(i) + "\"}";
    EXHomeIndexViewModel vm;
    vm.applyConfig(indexReply(R"({"noticeInfoList": [{"id": 1, "title": "n"}, "junk"],
        "cmsAppDataList": [{"title": "a"}, {"title": "b", "isOutsideUrl": "1"}],
        "header_symbol": ["junk", {"symbol": "xusdt", "close": "1"}, 7],
        "home_recommend_list": [{"key": "hot", "list": ["junk", )" +
                              rows +
                              R"(]}, {"key": "deal", "list": [{"symbol": "a"}, {"symbol": "b"}, {"symbol": "c"}]}]})"));
    ASSERT_EQ(vm.noticeInfoList.size(), 1u);
    EXPECT_EQ(vm.noticeInfoList[0].id, "1");
    ASSERT_EQ(vm.cmsAppDataList.size(), 2u);
    // The entry titled "a" was sent without the flag, so this is the field's default.
    EXPECT_EQ(vm.cmsAppDataList[0].isOutsideUrl, "0");
    // Rows that are no dictionaries are left out and take no place among the ten.
    ASSERT_EQ(vm.header_symbol.size(), 1u);
    EXPECT_EQ(vm.header_symbol[0]->symbol, "xusdt");
    EXPECT_EQ(vm.header_symbol[0]->close, "1");
    // Two tabs were sent and the favourites tab was put in front, so hot is found at index 1 and
    // deal at index 2.
    ASSERT_EQ(vm.home_recommend_list.size(), 3u);
    const auto& hot = vm.home_recommend_list[1].list;
    ASSERT_EQ(hot.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(hot[i]->app_serial_number, i + 1);
        EXPECT_EQ(hot[i]->symbol, "s" + std::to_string(i));
    }
    // A list shorter than ten is numbered to its end and not padded.
    EXPECT_EQ(vm.home_recommend_list[2].list.back()->app_serial_number, 3);
}

TEST_F(HomeIndex, ContractVariantMakesOneTabPerAreaInTheFrameworkOrder) {
    // Must be set before applyConfig, which picks the contract layout from the host's answer. The
    // default of 0 leads to the ordinary tabs.
    variant = EXHomeIndexViewModel::kContractVariant;
    EXHomeIndexViewModel vm;
    vm.applyConfig(indexReply(R"({"header_symbol": [{"symbol": "btcusdt"}], "home_recommend_list": [{"key": "hot"}],
      "contract_home_symbol_list": [
        {"area": 2, "instrument_id": 7, "symbol": "BTC-USD", "subSymbol": "e_btcusd", "contractOtherName": "BTC inverse"},
        {"area": 1, "instrument_id": 1, "symbol": "BTC-USDT", "subSymbol": "e_btcusdt"},
        {"area": 5, "instrument_id": 9, "symbol": "ALL"},
        {"area": 1, "instrument_id": 2, "symbol": "ETH-USDT", "subSymbol": "e_ethusdt"}]})"));
    // The reply does send a header pair and a hot tab; in this variant neither reaches the view
    // model.
    EXPECT_TRUE(vm.header_symbol.empty());
    EXPECT_EQ(vm.defaultTabIndex, 1);
    // Four contracts in areas 2, 1, 5 and 1 make two tabs. Area 1 comes first although area 2 was
    // sent first, and area 5 gets no tab here.
    ASSERT_EQ(vm.home_recommend_list.size(), 2u);
    const auto& usdt = vm.home_recommend_list[0];
    EXPECT_EQ(usdt.title, "L:cp_contract_data_text13");
    EXPECT_EQ(usdt.key, "");
    ASSERT_EQ(usdt.list.size(), 2u);
    // The row's symbol is the reply's subSymbol, while the reply's symbol becomes the name. Mixing
    // them up would break the match with live prices, which look rows up by symbol.
    EXPECT_EQ(usdt.list[0]->symbol, "e_btcusdt");
    EXPECT_EQ(usdt.list[0]->name, "BTC-USDT");
    // Without a contractOtherName the shown name falls back to the contract's symbol; the inverse
    // row below has one and shows it.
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
    // The flag's text is percent-encoded, so "1&token=x" stays one value, 1%26token%3Dx, and
    // cannot add a second query item. An address that already has a query is joined with "&" and
    // not a second "?". An empty or unparsable address gives an empty text, with no flag appended.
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
    // A record sent without the flag uses its default of "0" and still gets the query item.
    EXPECT_EQ(makeRecordFromJson<CmsAppDataItem>(R"({"httpUrl": "https://x.test/"})")->fmtUrl(),
              "https://x.test/?exIsOutsideUrl=0");
}

TEST_F(HomeIndex, CopyForTheNextStartClearsPricesAndDropsRankings) {
    const auto m = indexReply(R"({"cmsAppDataList": [{"title": "a"}], "cmsAppDataStyle": "2", "qrCodeLoginOpen": "0",
        "home_recommend_list": [{"key": "hot"}], "contract_home_symbol_list": [{"area": 1}],
        "header_symbol": [{"symbol": "btcusdt", "close": "1", "rose": "0.1", "vol": "5"}, {"symbol": "ethusdt"}]})");
    const auto copy = m.copyable();
    EXPECT_EQ(copy.cmsAppDataList(), m.cmsAppDataList());
    EXPECT_EQ(copy.cmsAppDataStyle, "2");
    // The reply says "0", but the copy does not carry the switch over, so it reads as the default
    // "1".
    EXPECT_EQ(copy.qrCodeLoginOpen, "1");
    EXPECT_TRUE(copy.home_recommend_list().empty());
    EXPECT_TRUE(copy.contract_home_symbol_list().empty());
    ASSERT_EQ(copy.header_symbol().size(), 2u);
    // Blanked fields keep their place among the keys, and vol is left alone. The second pair had
    // neither field, so both are added at its end. The order matters because the cache text is
    // compared byte for byte.
    EXPECT_EQ(platform::json::serialize(copy.header_symbol()[0]),
              R"({"symbol":"btcusdt","close":"","rose":"","vol":"5"})");
    EXPECT_EQ(platform::json::serialize(copy.header_symbol()[1]), R"({"symbol":"ethusdt","close":"","rose":""})");
    EXPECT_EQ(copy.copyableJson(), m.copyableJson()) << "a copy's copy is itself";

    // One entry that is no dictionary empties the whole header list of the copy, including the
    // valid pair before it.
    const auto junk = indexReply(R"({"header_symbol": [{"symbol": "btcusdt"}, "not a pair"]})");
    EXPECT_TRUE(junk.copyable().header_symbol().empty());
}

TEST_F(HomeIndex, TheModelSharesTheReplyAndOutlivesTheRequestsHoldOfIt) {
    auto reply = std::make_shared<const platform::Value>(*platform::json::parse(
        R"({"data": {"cmsAppDataList": [{"title": "kept"}], "header_symbol": [{"symbol": "btcusdt"}]}})"));
    const auto* data = reply->find("data");
    // This shared pointer owns the whole reply but points at the dictionary inside it, so a model
    // that holds it keeps the entire reply alive and not just the data part.
    auto model =
        EXHomeIndexModel::fromDictionary(std::shared_ptr<const platform::Value::Object>(reply, data->object()));
    // Compares addresses, not contents: a copied list would be equal but would lie somewhere else.
    EXPECT_EQ(&model.cmsAppDataList(), data->find("cmsAppDataList")->array()) << "the list is read where it lies";

    // From here the reply lives only through the models. Assigning an empty model then drops one
    // of the two holders, so the reads through kept show that a copied model holds the reply on
    // its own.
    reply.reset();
    std::optional<EXHomeIndexModel> kept = model;
    model = EXHomeIndexModel{};
    EXPECT_TRUE(model.cmsAppDataList().empty());
    ASSERT_EQ(kept->cmsAppDataList().size(), 1u);
    EXPECT_EQ(kept->cmsAppDataList()[0].find("title")->toText(), "kept");
    EXPECT_EQ(kept->header_symbol()[0].find("symbol")->toText(), "btcusdt");
    // A null pointer is accepted and reads as a model with empty lists.
    EXPECT_TRUE(
        EXHomeIndexModel::fromDictionary(std::shared_ptr<const platform::Value::Object>()).header_symbol().empty());
}

namespace {

// The index record as the mapper used to fill and export it, field by field:
// the cache text a start-up reads back is its export of the copy.
struct IndexRecord : EXBaseModel {
    platform::Value::Array cmsAppAdvertList;
    platform::Value::Array noticeInfoList;
    platform::Value::Array cmsAppDataList;
    platform::Value::Array cmsAppDataListOther;
    platform::Value::Array home_recommend_list;
    platform::Value::Array header_symbol;
    platform::Value::Object co_header_symbols;
    platform::Value::Array co_home_symbol_list;
    platform::Value::Array contract_home_symbol_list;
    std::string cmsAppDataStyle;
    std::string cmsAppDataOtherStyle;
    // Matches the model's default, so a reply without the switch compares equal on both sides, and
    // so does the cache copy, which never takes the switch over.
    std::string qrCodeLoginOpen = "1";
};
// Boost.Describe exposes just the members named here to generic code, so a field added to the
// struct has to be added to this list as well.
BOOST_DESCRIBE_STRUCT(IndexRecord, (EXBaseModel),
                      (cmsAppAdvertList, noticeInfoList, cmsAppDataList, cmsAppDataListOther, home_recommend_list,
                       header_symbol, co_header_symbols, co_home_symbol_list, contract_home_symbol_list,
                       cmsAppDataStyle, cmsAppDataOtherStyle, qrCodeLoginOpen))

std::string referenceCacheText(const IndexRecord& full) {
    // Starts from defaults and copies only what the cache keeps. The tab, co_ and contract lists
    // stay empty, and qrCodeLoginOpen stays "1" whatever full holds.
    IndexRecord copy;
    copy.cmsAppAdvertList = full.cmsAppAdvertList;
    copy.noticeInfoList = full.noticeInfoList;
    copy.cmsAppDataList = full.cmsAppDataList;
    copy.cmsAppDataListOther = full.cmsAppDataListOther;
    copy.cmsAppDataStyle = full.cmsAppDataStyle;
    copy.cmsAppDataOtherStyle = full.cmsAppDataOtherStyle;
    for (const auto& entry : full.header_symbol) {
        // Clears the pairs gathered so far and stops, where merely skipping the entry would leave
        // a partial list.
        if (!entry.object()) {
            copy.header_symbol.clear();
            break;
        }
        // Works on a copy, so full keeps its prices for the comparisons the caller makes.
        auto cleared = *entry.object();
        cleared.set("close", platform::Value(""));
        cleared.set("rose", platform::Value(""));
        copy.header_symbol.push_back(platform::Value(std::move(cleared)));
    }
    return exportJson(copy);
}

// Reads one reply through both the record and the model and compares them field by field, then
// compares their cache texts. A reply the mapper rejects counts as a default record, so the model
// has to read it as empty too.
void expectSameAsTheRecord(const platform::Value::Object& reply) {
    const auto record = makeRecord<IndexRecord>(reply).value_or(IndexRecord{});
    const auto model = EXHomeIndexModel::fromDictionary(reply);
    EXPECT_EQ(model.cmsAppAdvertList(), record.cmsAppAdvertList);
    EXPECT_EQ(model.noticeInfoList(), record.noticeInfoList);
    EXPECT_EQ(model.cmsAppDataList(), record.cmsAppDataList);
    EXPECT_EQ(model.cmsAppDataListOther(), record.cmsAppDataListOther);
    EXPECT_EQ(model.home_recommend_list(), record.home_recommend_list);
    EXPECT_EQ(model.header_symbol(), record.header_symbol);
    EXPECT_EQ(model.co_header_symbols(), record.co_header_symbols);
    EXPECT_EQ(model.co_home_symbol_list(), record.co_home_symbol_list);
    EXPECT_EQ(model.contract_home_symbol_list(), record.contract_home_symbol_list);
    EXPECT_EQ(model.cmsAppDataStyle, record.cmsAppDataStyle);
    EXPECT_EQ(model.cmsAppDataOtherStyle, record.cmsAppDataOtherStyle);
    EXPECT_EQ(model.qrCodeLoginOpen, record.qrCodeLoginOpen);
    const auto text = model.copyableJson();
    EXPECT_EQ(text, referenceCacheText(record));
    // What the next start reads back is the same copy.
    const auto back = EXHomeIndexModel::fromJson(text);
    // A fatal assertion leaves only this helper, not the test that called it, which is why the
    // generated rounds ask HasFailure themselves.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->copyableJson(), text);
}

// A value of every kind the mapper and writer tell apart, texts with bytes
// that need escapes, that are past ASCII or not UTF-8 at all.
platform::Value randomValue(std::mt19937& rng, int depth) {
    // Gives 0 to n - 1, so n must be above zero.
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto text = [&] {
        static const char* const parts[] = {"a",
                                            "Item ",
                                            "\"",
                                            "\\",
                                            "\n",
                                            "\x01",
                                            "\x1f",
                                            "/",
                                            "é",
                                            "€",
                                            "\xff",
                                            "\xc3",
                                            "https://img.example/x.png",
                                            "0.10",
                                            " ",
                                            "\x7f",
                                            "中"};
        std::string s;
        // Glues zero to five parts together. The lone \xc3 opens a two-byte UTF-8 sequence, so the
        // part that follows it decides what kind of malformed text comes out.
        for (int n = pick(6); n > 0; --n) s += parts[pick(static_cast<int>(std::size(parts)))];
        return s;
    };
    // Past depth 2 only cases 0 to 4 can come up, and these hold no further values, so the
    // recursion ends: from depth 0, containers can appear at depths 0, 1 and 2, and depth 3 is
    // always a plain value.
    switch (depth > 2 ? pick(5) : pick(7)) {
        case 0:
            return platform::Value();
        case 1:
            return platform::Value(pick(2) == 0);
        case 2: {
            static const char* const numbers[] = {"0", "-0", "12", "1.50", "1e5", "-2.5E-3", "12345678901234567890"};
            // Numbers are parsed from text and not built from a double, so spellings such as 1.50,
            // -0 or a twenty-digit integer enter as they would from a reply.
            return *platform::json::parse(numbers[pick(static_cast<int>(std::size(numbers)))]);
        }
        case 3:
        case 4:
            return platform::Value(text());
        case 5: {
            platform::Value::Array items;
            for (int n = pick(4); n > 0; --n) items.push_back(randomValue(rng, depth + 1));
            return platform::Value(std::move(items));
        }
        default: {
            platform::Value::Object object;
            // About a third of the keys are "close", so blanking often meets a field that already
            // exists, at times with a list or dictionary as its value.
            for (int n = pick(5); n > 0; --n) object.set(pick(3) == 0 ? "close" : text(), randomValue(rng, depth + 1));
            return platform::Value(std::move(object));
        }
    }
}

}  // namespace

TEST_F(HomeIndex, TheCacheTextIsTheRecordExportOfOldByteForByte) {
    const char* replies[] = {
        R"({"cmsAppAdvertList": [{"title": "Quote \" and \\ and é and \n", "sort": 3, "extra": [1, {"a": null}]}],
            "noticeInfoList": [{"title": "n", "ctime": 1700000000000}], "cmsAppDataList": [{"title": "a"}],
            "cmsAppDataListOther": [], "cmsAppDataStyle": "2", "cmsAppDataOtherStyle": "1", "qrCodeLoginOpen": "0",
            "home_recommend_list": [{"key": "hot"}], "co_header_symbols": {"a": 1},
            "contract_home_symbol_list": [{"area": 1}],
            "header_symbol": [{"symbol": "btcusdt", "close": "1", "rose": "0.1", "vol": "5"}, {"symbol": "ethusdt"}]})",
        R"({"header_symbol": [{"symbol": "btcusdt"}, "not a pair"], "cmsAppDataList": [{"title": "b"}]})",
        R"({"header_symbol": [{"symbol": "btcusdt", "rose": null}, {"close": {"deep": [1]}}]})",
        R"({})",
        // Lists of another kind read as empty; texts from numbers, switches and containers.
        R"({"cmsAppAdvertList": "x", "noticeInfoList": {"a": 1}, "cmsAppDataList": null, "header_symbol": 5,
            "co_header_symbols": [1], "cmsAppDataStyle": 2, "cmsAppDataOtherStyle": true, "qrCodeLoginOpen": null})",
        R"({"cmsAppDataStyle": 1.50, "cmsAppDataOtherStyle": [1, "a"], "qrCodeLoginOpen": {"x": 8E-1}})",
        R"({"cmsAppDataStyle": "1", "cmsAppDataStyle": "2", "cmsAppDataList": [1], "cmsAppDataList": [{"t": "later"}]})",
        R"({"cmsAppDataList": [{"title": "\u0000\u001f\u2028 \ud83d\ude00", "n": -0, "e": 1E+2}], "extra": [1, 2]})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        const auto parsed = platform::json::parse(reply);
        ASSERT_TRUE(parsed && parsed->object());
        expectSameAsTheRecord(*parsed->object());
    }

    // Generated replies: each of the record's keys present or not, with a
    // value of any kind, lists mostly of dictionaries.
    static const char* const keys[] = {"cmsAppAdvertList",
                                       "noticeInfoList",
                                       "cmsAppDataList",
                                       "cmsAppDataListOther",
                                       "home_recommend_list",
                                       "header_symbol",
                                       "co_header_symbols",
                                       "co_home_symbol_list",
                                       "contract_home_symbol_list",
                                       "cmsAppDataStyle",
                                       "cmsAppDataOtherStyle",
                                       "qrCodeLoginOpen",
                                       "other"};
    // A fixed seed, so a failing round comes up again on the next run.
    std::mt19937 rng(53);
    for (int round = 0; round < 300; ++round) {
        platform::Value::Object reply;
        for (const char* key : keys) {
            // Leaves out about a third of the keys. Of the rest, a quarter get a value of any
            // kind, which may not suit the field, and the others get a list of zero to three
            // items.
            if (rng() % 3 == 0) continue;
            if (rng() % 4 == 0) {
                reply.set(key, randomValue(rng, 0));
                continue;
            }
            platform::Value::Array items;
            for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
                auto item = randomValue(rng, 1);
                // Three in four items that are no dictionary are wrapped in one. The remaining
                // quarter stay bare, so header lists that must be emptied come up without
                // dominating. Moving the draw before the object test would change the random
                // sequence.
                if (!item.object() && rng() % 4 != 0) item = platform::Value(platform::Value::Object{{"close", item}});
                items.push_back(std::move(item));
            }
            reply.set(key, platform::Value(std::move(items)));
        }
        SCOPED_TRACE(platform::json::serialize(platform::Value(reply)));
        expectSameAsTheRecord(reply);
        // Stops at the first reply that fails, so the output shows one reply and not hundreds.
        if (HasFailure()) break;
    }
}
