/*
 * Checks how contract records are filled from JSON and how the contract store restores them
 * between runs. JSON text becomes a dictionary, the dictionary becomes a record through
 * fromDictionary, and the setters for close, price, leverage and market derive further fields from
 * what they are given. The price tests show that a setter works with the values held at that
 * moment, so the order of assignments matters. The store tests write bytes to the user defaults,
 * start a fresh run and then read the shared store. The last test joins both halves, with a reply
 * fetched from a simulated exchange.
 */
#include <gtest/gtest.h>

#include <optional>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/contract/ContractEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/models/contract/ContractPublicInfoManager.hpp"
#include "tradehall/base/core/models/contract/ContractWs24HourModel.hpp"
#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

using testsupport::rgba;

// Text that does not parse, or parses to something other than an object, marks the test as failed
// but does not stop it. The empty object returned in that case keeps the caller from dereferencing
// a missing value.
Value::Object object(std::string_view json) {
    auto parsed = platform::json::parse(json);
    EXPECT_TRUE(parsed && parsed->object()) << json;
    return parsed && parsed->object() ? *parsed->object() : Value::Object{};
}

// Turns a contract list into "type:symbol" texts, so one comparison checks the sort order, the
// contents and the order among contracts of equal type.
std::vector<std::string> kinds(const std::vector<ContractContentModel>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.contractType + ":" + c.symbol);
    return out;
}

}  // namespace

// The colour is down only for a number below zero. Zero, a missing change and unreadable text all
// leave the rise colour, which is also the colour a new tick starts with.
TEST(PriceTickTest, ChangeColourFollowsTheChangeWhenTheCloseIsSet) {
    const std::string up = rgba(Keelbase::ThemekLine::up());
    const std::string down = rgba(Keelbase::ThemekLine::down());
    // If the theme gave both directions one colour, each row below would pass whatever the tick
    // did, so the test stops here.
    ASSERT_NE(up, down);
    struct Case {
        const char* json;
        std::string colour;
    };
    // The change may arrive as text or as a JSON number with the same result. Text must be a
    // number from its first to its last character, so "-1%" does not count as -1 and the tick
    // stays in the rise colour.
    const std::vector<Case> cases = {
        {R"({"rose": "-0.0123", "close": "100"})", down},
        {R"({"rose": -0.0123, "close": 100})", down},
        {R"({"rose": "0", "close": "100"})", up},
        {R"({"rose": "0.05", "close": "100"})", up},
        {R"({"rose": "", "close": "100"})", up},
        {R"({"rose": " -1", "close": "100"})", up},    // leading blank: no number
        {R"({"rose": "-1%", "close": "100"})", up},    // trailing characters: no number
        {R"({"rose": "nan", "close": "100"})", up},    // not a number
        {R"({"rose": "-1"})", up},                     // no close, no recolouring
        {R"({"rose": "-1", "close": null})", up},      // a null sets nothing
        {R"({"rose": "-1e50", "close": "1"})", down},  // beyond a float still has a sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(rgba(PriceTick::fromDictionary(object(c.json)).rose_Color), c.colour);
    }
}

TEST(PriceTickTest, ChangingTheChangeAloneKeepsTheColourUntilTheNextClose) {
    auto tick = PriceTick::fromDictionary(object(R"({"rose": "-0.5", "close": "9"})"));
    ASSERT_EQ(rgba(tick.rose_Color), rgba(Keelbase::ThemekLine::down()));
    // rose is a plain field, so assigning it recolours nothing. The colour is worked out in
    // setClose, which reads rose at that moment: code that updates both has to set the change
    // first and the close second.
    tick.rose = "0.5";
    EXPECT_EQ(rgba(tick.rose_Color), rgba(Keelbase::ThemekLine::down()));
    tick.setClose("10");
    EXPECT_EQ(rgba(tick.rose_Color), rgba(Keelbase::ThemekLine::up()));
}

TEST(PriceTickTest, StreamMessageCarriesItsChannelAndTickTextsAsSent) {
    // Both long numbers carry more digits than a double can hold. They come out digit for digit,
    // so the fill must keep the text of the number and not pass it through floating point.
    auto model = ContractWs24HourModel::fromDictionary(object(
        R"({"channel": "market_e_btcusdt_ticker", "ts": 1, "tick": {"amount": 12345678901234567890.123, "open": "60000.1",
            "high": 61000, "vol": "12", "holdVolume": "3", "holdAmount": "4", "rose": "-0.01", "close": 0.10000000000000001}})"));
    EXPECT_EQ(model.channel, "market_e_btcusdt_ticker");
    ASSERT_TRUE(model.tick);
    EXPECT_EQ(model.tick->amount, "12345678901234567890.123");
    EXPECT_EQ(model.tick->high, "61000");
    EXPECT_EQ(model.tick->close, "0.10000000000000001");
    EXPECT_EQ(rgba(model.tick->rose_Color), rgba(Keelbase::ThemekLine::down()));
    // A tick that is not an object leaves the optional empty; it does not become a tick with blank
    // fields.
    EXPECT_FALSE(ContractWs24HourModel::fromDictionary(object(R"({"channel": "x", "tick": "none"})")).tick);
}

// Each text key is answered with the key itself in angle brackets, so the expected titles name
// keys and do not depend on a language.
class ContractContent : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        // The texts sit in an optional so that they are put in place here, after the UI recorder
        // is installed, and not when the fixture is constructed.
        texts.emplace([](const std::string& key) { return "<" + key + ">"; });
    }
    nettest::UIRecorder ui;
    std::optional<testsupport::ScopedTexts> texts;
};

TEST_F(ContractContent, CurrentPriceIsCutToThePricePrecision) {
    struct Case {
        std::string precision;
        std::string price;
        std::string shown;
    };
    // Digits past the precision are dropped, not rounded: 123.456789 at 2 places gives 123.45
    // where rounding would give 123.46, and -1.239 goes towards zero to -1.23. Short prices are
    // padded, so 7 at 4 places becomes 7.0000. An empty or unreadable precision means four places
    // here, and "--" passes through as it is.
    const std::vector<Case> cases = {
        {"2", "123.456789", "123.45"},
        {"", "123.456789", "123.4567"},
        {"x", "123.456789", "123.4567"},
        {"2", "--", "--"},
        {"4", "7", "7.0000"},
        {"0", "9.99", "9"},
        {"2", "-1.239", "-1.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.precision + " " + c.price);
        ContractContentModel model;
        // The precision has to be in place before the price, because setCurrentPrice stores the
        // text already cut.
        model.pricePrecision = c.precision;
        model.setCurrentPrice(c.price);
        EXPECT_EQ(model.currentPrice, c.shown);
    }
    // Filled from a dictionary, the precision of the same record applies.
    auto filled =
        ContractContentModel::fromDictionary(object(R"({"currentPrice": 123.456789, "pricePrecision": "2"})"));
    // The JSON names the price ahead of its precision, and the price is still cut at 2 places, so
    // the fill may not depend on the order in which the keys were sent.
    EXPECT_EQ(filled.currentPrice, "123.45");
    // Without a price the field holds the placeholder "--" and not an empty text.
    EXPECT_EQ(ContractContentModel::fromDictionary(object("{}")).currentPrice, "--");
}

// A precision not sent falls back to eight places; a number sent that is no
// whole count is kept as none, which every formatter draws "--" at.
TEST_F(ContractContent, PriceDecimalFallsBackToEight) {
    // "abc" holds no number and counts as not sent, while "2.5" is a number but not a whole one.
    // "0" is a real precision and must not be mistaken for a missing one, and 50 is passed on
    // without a cap. The fallback of eight differs from the four places setCurrentPrice uses.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2", 2}, {"", 8}, {"2.5", Keelbase::kNoFigureCount}, {"abc", 8}, {"0", 0}, {"50", 50}};
    for (const auto& [text, decimals] : cases) {
        ContractContentModel model;
        model.pricePrecision = text;
        EXPECT_EQ(model.getPriceDecimal(), decimals) << text;
    }
}

TEST_F(ContractContent, TitleNamesTheKindAndDatedKindsTheirSettlementDay) {
    struct Case {
        std::string type;
        std::string settle;
        std::string title;
    };
    // Types 1 to 4 append the month and day of the settlement time, so "2024-07-05 16:00:00" ends
    // in 0705. A time in another form, such as "20240628", adds no day but leaves the space after
    // the name. Type 0 ignores the settlement time, and unknown or empty types are titled as
    // perpetual.
    const std::vector<Case> cases = {
        {"0", "2024-06-28 16:00:00", "<contract_text_perpetual>"},
        {"1", "2024-06-28 16:00:00", "<contract_text_currentWeek> 0628"},
        {"2", "2024-07-05 16:00:00", "<contract_text_nextWeek> 0705"},
        {"3", "2024-07-26 16:00:00", "<noun_date_month> 0726"},
        {"4", "2024-09-27 16:00:00", "<noun_date_quarter> 0927"},
        {"1", "20240628", "<contract_text_currentWeek> "},
        {"9", "2024-06-28 16:00:00", "<contract_text_perpetual>"},
        {"", "", "<contract_text_perpetual>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.settle);
        ContractContentModel model;
        model.contractType = c.type;
        model.settleTime = c.settle;
        model.baseSymbol = "BTC";
        model.quoteSymbol = "USDT";
        EXPECT_EQ(model.getContractTitle(), c.title);
        EXPECT_EQ(model.getContractName(), "BTCUSDT " + c.title);
    }
}

TEST_F(ContractContent, LeverageChoicesSplitAtCommas) {
    // Nothing is trimmed or skipped: "10,,20," gives four items, two of them empty, and an empty
    // text gives one empty item.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"10,20,50", {"10", "20", "50"}}, {"", {""}}, {"5", {"5"}}, {"10,,20,", {"10", "", "20", ""}}};
    for (const auto& [text, list] : cases) {
        ContractContentModel model;
        model.setLeverTypes(text);
        EXPECT_EQ(model.leverTypes_arr, list) << text;
    }
    EXPECT_EQ(ContractContentModel::fromDictionary(object(R"({"leverTypes": "10,20,50"})")).leverTypes_arr,
              (std::vector<std::string>{"10", "20", "50"}));
    // When the key is absent the list stays empty, unlike the single empty item that an empty text
    // gives. Code that takes the first choice has to check for this.
    EXPECT_TRUE(ContractContentModel::fromDictionary(object("{}")).leverTypes_arr.empty());
}

TEST(ContractPublicInfoTest, SwitchesCoinsAndScenesFillTheirRecords) {
    // The sample mixes good entries with values of the wrong kind. "BAD" is a text where an object
    // is expected and is dropped, while "NONE" is an empty object and still makes a coin with an
    // empty precision.
    auto info = ContractPublicInfo::fromDictionary(object(R"({
        "marketSymbol": "USDT",
        "switch": {"is_more_position": "1"},
        "coinList": {"BTC": {"showPrecision": 8}, "ETH": {"showPrecision": "6"}, "BAD": "x", "NONE": {}},
        "sceneList": [{"item": "a", "langTxt": "A", "childItem": [{"item": "a1", "langTxt": "A1"}, 3]}, "skip", {"item": "b"}],
        "lan": {"defLan": "en_US", "lanList": [{"name": "English", "id": "en_US"}]}
    })"));
    EXPECT_EQ(info.marketSymbol, "USDT");
    EXPECT_EQ(info.switchModel.is_more_position, "1");
    EXPECT_EQ(info.switch1.size(), 1u);

    // Collected into a map by key, so the check does not depend on the order of the coin list.
    std::map<std::string, std::string> coins;
    for (const auto& c : info.coinListModel) coins[c.key] = c.showPrecision;
    EXPECT_EQ(coins, (std::map<std::string, std::string>{{"BTC", "8"}, {"ETH", "6"}, {"NONE", ""}}));

    // "skip" and the 3 among the child items are left out without losing their neighbours. The
    // sizes are asserted first because the lines after them index into the lists.
    ASSERT_EQ(info.sceneList.size(), 2u);
    EXPECT_EQ(info.sceneList[0].item, "a");
    ASSERT_EQ(info.sceneList[0].childItem.size(), 1u);
    EXPECT_EQ(info.sceneList[0].childItem[0].langTxt, "A1");
    EXPECT_EQ(info.sceneList[1].item, "b");
    ASSERT_TRUE(info.lan);
    EXPECT_EQ(info.lan->defLan, "en_US");
    ASSERT_EQ(info.lan->lanList.size(), 1u);
    EXPECT_EQ(info.lan->lanList[0].id, "en_US");

    // From an empty object the switch record still exists with blank texts, whereas the language
    // and market parts are absent and must be tested before use.
    auto bare = ContractPublicInfo::fromDictionary(object("{}"));
    EXPECT_EQ(bare.switchModel.is_more_position, "");
    EXPECT_FALSE(bare.lan);
    EXPECT_FALSE(bare.market);
}

TEST(ContractPublicInfoTest, MarketsSortContractsByKindAsTextAndMarketsByKey) {
    ContractPublicInfo info;
    info.setMarket(object(R"({
        "USDT": [{"contractType": "2", "symbol": "a"}, {"contractType": "0", "symbol": "b"},
                 {"contractType": "1", "symbol": "c"}, {"contractType": "0", "symbol": "d"}],
        "BTC": [{"contractType": "2", "symbol": "e"}, {"contractType": "10", "symbol": "f"}],
        "MIXED": [{"contractType": "0"}, 5]
    })"));
    // The kind is compared as text, which puts "10" before "2" in the BTC list. Contracts of equal
    // kind keep the order they were sent in, b before d, so the sort has to be stable.
    EXPECT_EQ(kinds(info.marketModels["USDT"]), (std::vector<std::string>{"0:b", "0:d", "1:c", "2:a"}));
    EXPECT_EQ(kinds(info.marketModels["BTC"]), (std::vector<std::string>{"10:f", "2:e"}));
    // One entry that is not an object empties the whole list, even though the first contract is
    // well formed. The scene list is more lenient and drops just the bad entry. The market's key
    // is kept either way.
    EXPECT_TRUE(info.marketModels["MIXED"].empty());
    std::vector<std::string> keys;
    for (const auto& [key, list] : info.resultMarketModels) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"BTC", "MIXED", "USDT"}));

    // A later value replaces its own keys and keeps the others; none changes nothing.
    info.setMarket(object(R"({"USDT": [{"contractType": "4", "symbol": "z"}]})"));
    EXPECT_EQ(kinds(info.marketModels["USDT"]), (std::vector<std::string>{"4:z"}));
    EXPECT_EQ(kinds(info.marketModels["BTC"]), (std::vector<std::string>{"10:f", "2:e"}));
    info.setMarket(std::nullopt);
    // Still BTC, MIXED and USDT: replacing the USDT list did not add a second entry for its key.
    EXPECT_EQ(info.resultMarketModels.size(), 3u);
}

// Saves raw bytes under the key the manager restores from, so a test can plant good, broken or
// foreign data.
class ContractStore : public ::testing::Test {
protected:
    static void save(std::string_view text) {
        platform::UserDefaults::standard().setData(ContractPublicInfoManager::kContractPublicInfo,
                                                   Value::Data(text.begin(), text.end()));
    }
};

TEST_F(ContractStore, SceneCodesJoinWithCommas) {
    struct Case {
        std::optional<std::string> saved;
        bool restored;
        std::string codes;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false, ""},
        {R"({"sceneList": [{"item": "a"}, {"item": "b"}, {"item": "c"}]})", true, "a,b,c"},
        {R"({"sceneList": [{"item": "a"}]})", true, "a"},
        {R"({"sceneList": []})", true, ""},
        {"not json", false, ""},
        {"[1, 2]", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(nothing)"));
        // The rows share the standard defaults. Without this removal, a row that saves nothing
        // would read whatever was stored before it.
        platform::UserDefaults::standard().removeObject(ContractPublicInfoManager::kContractPublicInfo);
        if (c.saved) save(*c.saved);
        // Must follow the save and come before shared(), because the store reads the defaults when
        // it is created.
        const testsupport::FreshRun restarted;
        auto& store = ContractPublicInfoManager::shared();
        // Checked apart from the codes because an empty text has two causes: a record with no
        // scenes, which is restored, and data that gives no record at all. The array "[1, 2]" is
        // valid JSON but no object, so it restores nothing.
        EXPECT_EQ(store.publicinfo.has_value(), c.restored);
        EXPECT_EQ(store.allSceneItems(), c.codes);
    }
}

TEST_F(ContractStore, UnreadableDataKeepsTheInformationAlreadyHeld) {
    save(R"({"sceneList": [{"item": "kept"}]})");
    auto& store = ContractPublicInfoManager::shared();
    // The broken data below proves something only if the store already holds a record it could
    // lose.
    ASSERT_TRUE(store.publicinfo);
    save("{broken");
    store.loadCachedPublicInfo();
    EXPECT_EQ(store.allSceneItems(), "kept");
}

// Follows the public information from request to reply, through the defaults, and into a store of
// a new run.
TEST_F(ContractStore, PublicInformationFromTheContractHostRestoresWhole) {
    nettest::UIRecorder ui;
    ui.install();
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    // Directs contract requests to the simulated exchange, so it has to happen before the request
    // below is made.
    EXNetworkDoctor::shared()->contractApiV2 = server.httpUrl("/");

    struct Raw {
        Value::Object dict;
        static Raw fromDictionary(const Value::Object& d) { return {d}; }
    };
    std::optional<Raw> reply;
    auto sub =
        mapModel<Raw>(NetWorkService<ContractAPIEndPoint>::shared()->request(ContractAPIEndPoint::contractPublicInfo()))
            .subscribe([&](const Raw& r) { reply = r; });
    // The reply is delivered while the run loop turns, so the wait has to drive the loop. It gives
    // up at the limit of 10.0, and the assertion then ends the test before the empty reply is
    // read.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return reply.has_value(); }, 10.0));
    EXPECT_EQ(exchange.api().refusedCount(), 0u);

    // Saved as an earlier run would have, then restored by a fresh store.
    save(platform::json::serialize(Value(reply->dict)));
    const testsupport::FreshRun restarted;
    const auto& info = ContractPublicInfoManager::shared().publicinfo;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->marketSymbol, "USDT");
    EXPECT_EQ(info->switchModel.is_more_position, "1");
    EXPECT_EQ(ContractPublicInfoManager::shared().allSceneItems(), "transfer,fee,funding,pnl");
    // Markets are ordered by key, and "USD" sorts ahead of "USDT" because it is a prefix of it.
    // The fixed indexes below rely on that.
    ASSERT_EQ(info->resultMarketModels.size(), 2u);
    EXPECT_EQ(info->resultMarketModels[0].first, "USD");
    const auto& usdt = info->resultMarketModels[1].second;
    ASSERT_FALSE(usdt.empty());
    // Compares each contract with the one before it, hence the start at 1. The types are texts, so
    // this is the same text order the market sort uses.
    for (std::size_t i = 1; i < usdt.size(); ++i) EXPECT_LE(usdt[i - 1].contractType, usdt[i].contractType);
    EXPECT_EQ(usdt.front().leverTypes_arr.front(), "10");
    EXPECT_EQ(usdt.front().pricePrecision, "1");  // a number arrives as its text
    bool btcEight = false;
    // Searches the list instead of indexing it, since the position of a coin is not part of what
    // is tested.
    for (const auto& coin : info->coinListModel)
        btcEight = btcEight || (coin.key == "BTC" && coin.showPrecision == "8");
    EXPECT_TRUE(btcEight);
    exchange.stop();
}
