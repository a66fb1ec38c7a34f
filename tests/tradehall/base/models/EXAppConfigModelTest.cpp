/*
 * Feeds JSON replies to the app configuration record and checks what the fill makes of them:
 * normalised interval, language and coin lists, defaults, and nested records. Replies go through
 * config(), so the tests see a record after its fill has finished. The last test closes the loop
 * by writing a record with cacheJson() and reading that text back through the same fill, which
 * must change nothing.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

using namespace Tradehall;

namespace {

// value() throws when the text gives no record, so a malformed literal ends the test with an
// exception instead of comparing an empty record.
EXAppConfigModel config(const std::string& json) {
    return makeRecordFromJson<EXAppConfigModel>(json).value();
}

}  // namespace

// The fill puts "1min" in front of whatever intervals the reply lists, so ["5min", "1day"] becomes
// three entries and ["1min"] becomes two. A missing key, an empty list and a plain text all fall
// back to the defaults.
TEST(EXAppConfigModel, NormalisationTable) {
    struct Case {
        std::string json;
        std::vector<std::string> klineScale;
        std::vector<std::string> langSorts;
        std::vector<int> coinSorts;
    };
    // "1min" stands twice here: eight intervals plus the same extra entry in front that a listed
    // reply gets.
    const std::vector<std::string> nineDefaults{"1min",  "1min", "5min",  "15min", "30min",
                                                "60min", "1day", "1week", "1month"};
    const std::vector<Case> cases{
        {R"({})", nineDefaults, {}, {}},
        {R"({"klineScale": []})", nineDefaults, {}, {}},
        {R"({"klineScale": "5min"})", nineDefaults, {}, {}},
        {R"({"klineScale": ["5min", "1day"]})", {"1min", "5min", "1day"}, {}, {}},
        {R"({"klineScale": ["1min"]})", {"1min", "1min"}, {}, {}},
        // Packs sort by their text: "10" before "2"; equal texts keep their order.
        {R"({"klineScale": ["1day"], "langList": [{"sort": "2", "langKey": "a"}, {"sort": "10"}, {"sort": "1"},
            {"sort": "2", "langKey": "b"}, 7]})",
         {"1min", "1day"},
         {"1", "10", "2", "2"},
         {}},
        // Coins sort by their number; a value that is no dictionary is skipped.
        {R"({"coinList": {"x": {"name": "C", "sort": 3}, "y": {"name": "A", "sort": "1"}, "z": "bad",
            "w": {"name": "B", "sort": 2}}})",
         nineDefaults,
         {},
         {1, 2, 3}},
    };
    // The lists are reduced to their sort values before comparing, so a failure shows the order at
    // once. The entry 7 in langList is no dictionary and leaves no trace: five entries give four
    // packs.
    for (const auto& c : cases) {
        auto m = config(c.json);
        EXPECT_EQ(m.klineScale, c.klineScale) << c.json;
        std::vector<std::string> langSorts;
        for (const auto& l : m.langList) langSorts.push_back(l.sort);
        EXPECT_EQ(langSorts, c.langSorts) << c.json;
        std::vector<int> coinSorts;
        for (const auto& coin : m.coinModelList) coinSorts.push_back(coin.sort);
        EXPECT_EQ(coinSorts, c.coinSorts) << c.json;
    }
    // Sort texts alone cannot tell two equal packs apart, so the stable order is checked here
    // through langKey: "b" came second and must stay second.
    EXPECT_EQ(
        config(R"({"langList": [{"sort": "2", "langKey": "a"}, {"sort": "2", "langKey": "b"}]})").langList[1].langKey,
        "b");
}

TEST(EXAppConfigModel, FreshRecordHasItsZeroSwitchesAndEmptyRest) {
    EXAppConfigModel fresh;
    // Pointers to the members let one loop check the switches that start as "0"; the fields
    // checked after it start as empty text instead.
    for (const auto* s :
         {&fresh.coAgentStatus, &fresh.open_order_collect, &fresh.is_enforce_google_auth, &fresh.app_upload_img_type,
          &fresh.appPushSwitch, &fresh.interfaceSwitch, &fresh.fiat_trade_open, &fresh.coCouponSwitch.status}) {
        EXPECT_EQ(*s, "0");
    }
    EXPECT_EQ(fresh.contractOpen, "");
    EXPECT_EQ(fresh.usdt_open_omni, "");
    EXPECT_TRUE(fresh.lan.lanList.empty());
    EXPECT_TRUE(fresh.app_personal_icon.allIconFileName().empty());
}

TEST(EXAppConfigModel, NestedRecordsLanguagesAndIncrementConfigFill) {
    auto m = config(R"({
      "contractOpen": 1, "usdt_open_omni": "1",
      "lan": {"defLan": "en_US", "lanList": [{"name": "English", "id": 1}, "junk", {"name": "Türkçe", "id": "tr_TR"}]},
      "incrementConfig": {"status": 1, "isNew": null, "name": "grid"},
      "kycLimitConfig": {"withdraw_kyc_open": "1"},
      "app_personal_icon": {"tabbar_fiat_selected": "https://img.test/a.png", "tabbar_home_selected": "https://img.test/b.png"},
      "locales": {"en_US": "English"}
    })");
    // The reply holds the number 1, and the text field receives "1".
    EXPECT_EQ(m.contractOpen, "1");
    EXPECT_EQ(m.lan.defLan, "en_US");
    // The list has three entries, but "junk" is no dictionary and is dropped, which moves "Türkçe"
    // to index 1.
    ASSERT_EQ(m.lan.lanList.size(), 2u);
    EXPECT_EQ(m.lan.lanList[0].id, "1");
    EXPECT_EQ(m.lan.lanList[1].name, "Türkçe");
    EXPECT_EQ(m.incrementConfig.status, "1");
    // A null leaves the field at its default, here the empty text.
    EXPECT_EQ(m.incrementConfig.isNew, "");
    EXPECT_EQ(m.incrementConfig.name, "grid");
    EXPECT_EQ(m.kycLimitConfig.withdraw_kyc_open, "1");

    // Two icon addresses are set, so two names come back; icons without an address add none.
    const auto files = m.app_personal_icon.allIconFileName();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(m.app_personal_icon.allIcons()[0], "https://img.test/b.png");  // field order, not key order
    // regex_match must cover the whole name: 32 lowercase hex digits, then "@2x", with no path or
    // extension.
    for (const auto& f : files) EXPECT_TRUE(std::regex_match(f, std::regex("[0-9a-f]{32}@2x"))) << f;
    // Different addresses must give different names, or one icon would take the other's place.
    EXPECT_NE(files[0], files[1]);
}

// The cache keeps the record as JSON and reads it back through the same fill;
// the list must not grow by one "1min" on every restart.
TEST(EXAppConfigModel, CacheRoundTripKeepsTheIntervalListUnchanged) {
    struct Case {
        std::string reply;
        std::vector<std::string> klineScale;
    };
    const std::vector<Case> cases{
        {R"({})", {"1min", "1min", "5min", "15min", "30min", "60min", "1day", "1week", "1month"}},
        {R"({"klineScale": []})", {"1min", "1min", "5min", "15min", "30min", "60min", "1day", "1week", "1month"}},
        {R"({"klineScale": ["5min", "1day"]})", {"1min", "5min", "1day"}},
        {R"({"klineScale": ["1min"]})", {"1min", "1min"}},
        {R"({"klineScale": ["1min", "1min"]})", {"1min", "1min", "1min"}},
    };
    for (const auto& c : cases) {
        auto m = config(c.reply);
        ASSERT_EQ(m.klineScale, c.klineScale) << c.reply;
        // m is replaced by each record read back, so the second pass reads a cache written from an
        // already restored record. A list that gained one entry per restart would fail on the
        // first pass and drift further on the second.
        for (int restart = 0; restart < 2; ++restart) {
            m = config(m.cacheJson());
            EXPECT_EQ(m.klineScale, c.klineScale) << c.reply << " after restart " << restart + 1;
        }
    }
    auto m = config(R"({"contractOpen": "1", "klineScale": ["1day"], "lan": {"defLan": "en_US"}})");
    const auto again = config(m.cacheJson());
    EXPECT_EQ(again.contractOpen, "1");
    EXPECT_EQ(again.lan.defLan, "en_US");
    // Comparing the exports covers every exported field at once, beyond the two named above.
    EXPECT_EQ(exportRecord(again), exportRecord(m));
}
