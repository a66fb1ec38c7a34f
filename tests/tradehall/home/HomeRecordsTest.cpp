/*
 * Covers what the home page reads and where it leads. An index reply is turned into sorted
 * adverts, open ranking lists and function entries, with defaults for values that do not fit. A
 * native target or a web address becomes a common jump, which a recording navigator catches
 * instead of opening a screen. The custom configuration is restored from the stored text when its
 * view model is built, and later replaced by published text that converts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/home/EXCustomConfigVm.hpp"
#include "tradehall/home/HomeEntity.hpp"
#include "tradehall/home/HomeGOTO.hpp"

namespace Tradehall {
namespace {

platform::Value::Object homeRecordsDict(const char* json) {
    auto value = platform::json::parse(json);
    // Text that does not parse, or is not an object, gives an empty dictionary, so a slip in a
    // test's JSON shows up as default values and not as a crash. The object is copied out because
    // value ends with this function.
    return value && value->object() ? *value->object() : platform::Value::Object{};
}

std::vector<std::string> advertIds(const std::vector<CmsAppAdvertEntity>& list) {
    std::vector<std::string> ids;
    for (const auto& item : list) ids.push_back(item.id);
    return ids;
}

TEST(HomeIndexRecords, AdvertsSortByTheNumberOfTheirSortKeepingTiesAndNonNumbersInReplyOrder) {
    struct Case {
        const char* adverts;
        std::vector<std::string> ids;
    };
    // A sort that is not a number ties with whatever it is compared to. With "10", "" and "2",
    // neither neighbouring pair is out of order, so 10 stays ahead of 2. Such ties do not carry
    // over from one pair to the next, so another sorting method could give another order here.
    const std::vector<Case> cases = {
        // Numeric, not textual.
        {R"([{"id":"a","sort":"10"},{"id":"b","sort":"9"},{"id":"c","sort":"2"}])", {"c", "b", "a"}},
        // Ties keep their reply order.
        {R"([{"id":"a","sort":"3"},{"id":"b","sort":"1"},{"id":"c","sort":"3"},{"id":"d","sort":"1"}])",
         {"b", "d", "a", "c"}},
        // An empty sort stays where it stood among its neighbours.
        {R"([{"id":"a","sort":"10"},{"id":"b","sort":""},{"id":"c","sort":"2"}])", {"a", "b", "c"}},
        {R"([{"id":"a","sort":"1.5"},{"id":"b","sort":"-1"}])", {"b", "a"}},
        {R"([{"id":"a","sort":"x"},{"id":"b","sort":"2"},{"id":"c","sort":"1"}])", {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        HomeEntity home;
        // The same adverts go in under both keys, since both lists have to follow the same
        // ordering rule.
        home.setEntityWithDict(homeRecordsDict(
            (std::string(R"({"cmsAppAdvertList":)") + c.adverts + R"(,"cmsAppDataListOther":)" + c.adverts + "}")
                .c_str()));
        EXPECT_EQ(advertIds(home.cmsAppAdvertList), c.ids) << c.adverts;
        EXPECT_EQ(advertIds(home.cmsAppDataListOther), c.ids) << c.adverts;
    }
}

TEST(HomeIndexRecords, OnlyTheExactTextOneOpensARankingList) {
    HomeEntity home;
    home.setEntityWithDict(
        homeRecordsDict(R"({"risingListIsOpen":"1","fallingListIsOpen":"true","dealListIsOpen":"1"})"));
    // "true" does not open the falling list. The entry for the rising list is spelled "rasing",
    // and code that compares against it has to use that spelling.
    EXPECT_EQ(home.switchArray, (std::vector<std::string>{"rasing", "deal"}));
    home.setEntityWithDict(homeRecordsDict(R"({"fallingListIsOpen":"1"})"));
    // A second reply on the same object replaces the array: "rasing" and "deal" are gone because
    // their keys are absent this time.
    EXPECT_EQ(home.switchArray, (std::vector<std::string>{"falling"}));
}

TEST(HomeIndexRecords, MissingNullAndWrongShapedValuesGiveDefaults) {
    HomeEntity home;
    home.setEntityWithDict(homeRecordsDict(R"({
        "noticeInfoList":[{"id":"n1","title":null,"content":"null","httpUrl":"https://a.invalid/n"}],
        "cmsAppAdvertList":"not a list",
        "cmsAppDataListOther":[{"id":"x"}, 7]})"));
    ASSERT_EQ(home.noticeInfoList.size(), 1u);
    EXPECT_EQ(home.noticeInfoList[0].title, "");
    // The four-letter text "null" is treated like a JSON null and comes out empty, so it cannot
    // appear on screen as a word.
    EXPECT_EQ(home.noticeInfoList[0].content, "");
    EXPECT_EQ(home.noticeInfoList[0].httpUrl, "https://a.invalid/n");
    EXPECT_TRUE(home.cmsAppAdvertList.empty());
    // One element that is not an object empties the whole list; the valid entry "x" before it is
    // not kept.
    EXPECT_TRUE(home.cmsAppDataListOther.empty());
    EXPECT_TRUE(home.homeFunctionEntityList.empty());
}

TEST(HomeIndexRecords, FunctionEntrySortTakesASignedIntegerOrKeepsItsValue) {
    struct Case {
        const char* sort;
        std::int64_t expected;
    };
    // Each sort is pasted into the JSON as it stands, so the escaped quotes make it a string and
    // the bare 12 a number. The whole text has to convert: "7a" is not read as 7, and the
    // twenty-digit value does not fit 64 bits, so both leave the initial 0.
    const std::vector<Case> cases = {{"\"+7\"", 7}, {"\"-3\"", -3}, {"\"7a\"", 0},
                                     {"\"\"", 0},   {"12", 12},     {"\"99999999999999999999\"", 0},
                                     {"\"+-1\"", 0}};
    for (const auto& c : cases) {
        HomeEntity home;
        home.setEntityWithDict(
            homeRecordsDict((std::string(R"({"cmsAppDataList":[{"title":"Earn","sort":)") + c.sort + "}]}").c_str()));
        ASSERT_EQ(home.homeFunctionEntityList.size(), 1u) << c.sort;
        EXPECT_EQ(home.homeFunctionEntityList[0].sort, c.expected) << c.sort;
        // A filled entry never keeps the placeholder texts.
        EXPECT_EQ(home.homeFunctionEntityList[0].subhead, "") << c.sort;
    }
}

// Keeps the common jumps asked for.
class HomeJumpRecorder final : public QuietScreenNavigator {
public:
    struct Jump {
        std::string action, extra, title;
    };
    std::vector<Jump> jumps;
    // Copies the three texts, as the references need not outlive the call.
    void openCommonJump(const std::string& action, const std::string& extra, const std::string& title) override {
        jumps.push_back({action, extra, title});
    }
};

TEST(HomeJumpHandler, SplitsTheNativeTargetAtItsFirstQuestionMarkAndPassesNoTitle) {
    struct Case {
        std::string nativeUrl;
        std::string action, extra;
    };
    // Only the piece between the first and second question mark becomes extra, so "ignored" is
    // dropped. The web address and title passed below are valid too, yet a native target takes
    // precedence and its jump carries an empty title.
    const std::vector<Case> cases = {
        {"coinmap_trading?btcusdt", "coinmap_trading", "btcusdt"},
        {"coinmap_details", "coinmap_details", ""},
        {"coinmap_trading?ethusdt?ignored", "coinmap_trading", "ethusdt"},
    };
    auto from = BaseVC::create();
    for (const auto& c : cases) {
        // A new recorder for each case, so the count checked is that of this case alone.
        auto jumps = std::make_shared<HomeJumpRecorder>();
        ScopedScreenNavigator scoped{jumps};
        HomeGOTO{}.open(from, c.nativeUrl, "https://www.exchange.invalid/x", "A title");
        ASSERT_EQ(jumps->jumps.size(), 1u) << c.nativeUrl;
        EXPECT_EQ(jumps->jumps[0].action, c.action);
        EXPECT_EQ(jumps->jumps[0].extra, c.extra);
        EXPECT_EQ(jumps->jumps[0].title, "");
    }
}

TEST(HomeJumpHandler, OpensOnlyHttpAddressesAndKnownActionsAndNothingWithoutAScreen) {
    struct Case {
        std::string nativeUrl, webUrl;
        bool opens;
    };
    // With an empty native target the web address decides: its scheme must be http or https in
    // either case of letters, and a raw space rules it out. A native target that is present
    // decides alone, so "no_such_route" opens nothing even though a good web address stands beside
    // it.
    const std::vector<Case> cases = {
        {"", "https://www.exchange.invalid/a?b=1&c=%20", true},
        {"", "HTTP://www.exchange.invalid/", true},
        {"", "", false},
        {"", "javascript:alert(1)", false},
        {"", "file:///etc/passwd", false},
        {"", "https://www.exchange.invalid/a page", false},
        {"", "vorrelCommand://commonJump?action=web", false},
        {"no_such_route?x", "https://www.exchange.invalid/", false},
        {"web?https://evil.invalid", "", true},
    };
    auto from = BaseVC::create();
    for (const auto& c : cases) {
        auto jumps = std::make_shared<HomeJumpRecorder>();
        ScopedScreenNavigator scoped{jumps};
        HomeGOTO{}.open(from, c.nativeUrl, c.webUrl, "Page");
        EXPECT_EQ(jumps->jumps.size(), c.opens ? 1u : 0u) << c.nativeUrl << " " << c.webUrl;
        // The same recorder is used again, so an unchanged count shows that the call without a
        // screen added no jump.
        HomeGOTO{}.open(nullptr, c.nativeUrl, c.webUrl, "Page");
        EXPECT_EQ(jumps->jumps.size(), c.opens ? 1u : 0u) << "without a screen";
    }
}

TEST(HomeJumpHandler, AWebAddressTravelsAsOneValueAndDecodesToItself) {
    // The second address already contains percent escapes. Their "%" has to be escaped once more,
    // because otherwise decoding would turn "%26" into "&" and give back a different address.
    const std::vector<std::string> addresses = {
        "https://www.exchange.invalid/activity?id=7&lang=en_US#top",
        "https://www.exchange.invalid/%E4%B8%AD?q=a%26b",
    };
    auto from = BaseVC::create();
    for (const auto& address : addresses) {
        auto jumps = std::make_shared<HomeJumpRecorder>();
        ScopedScreenNavigator scoped{jumps};
        HomeGOTO{}.open(from, "", address, "Title");
        ASSERT_EQ(jumps->jumps.size(), 1u) << address;
        const auto& extra = jumps->jumps[0].extra;
        // These characters would split or end a value inside a larger address. "%" is not among
        // them, since the encoding itself produces it.
        for (const char c : std::string(":/?=&# ")) EXPECT_EQ(extra.find(c), std::string::npos) << extra;
        // A failed decode becomes an empty text, which then differs from the address and fails the
        // check.
        EXPECT_EQ(platform::percentDecode(extra).value_or(""), address);
        EXPECT_EQ(jumps->jumps[0].action, "web");
        EXPECT_EQ(jumps->jumps[0].title, "Title");
    }
}

class HomeCustomConfig : public ::testing::Test {
protected:
    // A fresh folder keeps the text stored by one test from being restored in the next.
    void SetUp() override { storetest::freshDataFolder("homecustomconfig"); }
    // Puts the text into the shared config manager only; a view model takes it up when
    // loadCustomConfig() is called.
    static void publish(const std::string& customConfig) {
        EXAppConfigModel config;
        config.custom_config = customConfig;
        EXAppConfigManager::shared()->applyConfig(config, false);
    }
};

TEST_F(HomeCustomConfig, RestoresTheLastTextThenTakesEachPublishedValueThatConverts) {
    // Stored before the view model exists, because the constructor is what restores it.
    ASSERT_TRUE(
        XUserDefault::setObject(platform::Value(R"({"appIndex_assets_open":"1"})"), EXCustomConfigVm::kStoreKey).ok());
    EXCustomConfigVm vm;
    EXPECT_EQ(vm.customModel.appIndex_assets_open, "1");

    // The uneven spacing is deliberate: writing the parsed values out again would lose it, so the
    // later comparison shows that the raw text is stored.
    const std::string sent = R"({ "appIndex_assets_open" : "0", "home_tool_vertical":"1" })";
    publish(sent);
    vm.loadCustomConfig();
    EXPECT_EQ(vm.customModel.home_tool_vertical, "1");
    EXPECT_EQ(XUserDefault::string(EXCustomConfigVm::kStoreKey), sent) << "kept exactly as received";

    // Text that does not convert changes neither the model nor the store, so the last good
    // configuration is still there for the next start.
    publish("not json");
    vm.loadCustomConfig();
    EXPECT_EQ(vm.customModel.home_tool_vertical, "1");
    EXPECT_EQ(XUserDefault::string(EXCustomConfigVm::kStoreKey), sent);
}

TEST_F(HomeCustomConfig, AnUnreadableStoredTextLeavesTheModelEmptyAndTheStoreUnwritten) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("{broken"), EXCustomConfigVm::kStoreKey).ok());
    EXCustomConfigVm vm;
    EXPECT_EQ(vm.customModel.appIndex_assets_open, "");
    // The failed restore neither clears nor rewrites the stored text; it stays until a published
    // value that converts replaces it.
    EXPECT_EQ(XUserDefault::string(EXCustomConfigVm::kStoreKey), "{broken");
}

}  // namespace
}  // namespace Tradehall
