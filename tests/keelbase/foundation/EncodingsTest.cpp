#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/JsonText.hpp"
#include "keelbase/foundation/URLQueryMap.hpp"
#include "platform/foundation/Json.hpp"

namespace Keelbase {
namespace {

TEST(AppServiceTest, Md5IsLowerHexOfTheBytesBeforeTheFirstNul) {
    EXPECT_EQ(AppService::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(AppService::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AppService::md5(std::string("abc\0def", 7)), AppService::md5("abc"));
    EXPECT_EQ(AppService::md5("\xe4\xbd\xa0\xe5\xa5\xbd"), "7eca689f0d3389d9dea66ae112e5cfd7");
}

TEST(JsonTextTest, WritesPrettyJsonInTheDictionarysOwnOrder) {
    platform::ValueObject params{{"channel", "market_btcusdt_ticker"}, {"cb_id", "1"}};
    platform::ValueObject message{
        {"event", "sub"}, {"params", params}, {"amount", platform::Value::numberFromText("0.10000000000000001")}};
    const std::string text = jsonDataFromDictToString(message);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find('\n'), std::string::npos);
    EXPECT_LT(text.find("\"event\""), text.find("\"params\""));
    EXPECT_LT(text.find("\"channel\""), text.find("\"cb_id\""));
    const auto back = platform::json::parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, platform::Value(message));
    EXPECT_NE(text.find("0.10000000000000001"), std::string::npos);
}

TEST(JsonTextTest, GivesEmptyTextForWhatJsonCannotHold) {
    EXPECT_EQ(jsonDataFromDictToString(platform::ValueObject{{"blob", platform::Value::data({1, 2, 3})}}), "");
    EXPECT_EQ(jsonDataFromDictToString(platform::ValueObject{{"n", platform::Value(std::nan(""))}}), "");
    EXPECT_EQ(jsonDataFromDictToString(platform::ValueObject{{"s", std::string("\xff\xfe")}}), "");
    EXPECT_EQ(jsonDataFromDictToString(platform::ValueObject{{"list", platform::Value::Array{1, std::string("\xc3")}}}),
              "");
    EXPECT_EQ(platform::json::parse(jsonDataFromDictToString(platform::ValueObject{})),
              platform::Value(platform::ValueObject{}));
}

TEST(URLQueryMapTest, LaterItemsWinAndItemsWithoutValueRemove) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string url;
        std::optional<Map> map;
    };
    const std::vector<Case> cases = {
        {"https://ex.com/p?a=1&a=2", Map{{"a", "2"}}},
        {"https://ex.com/p?a=1&a", Map{}},
        {"https://ex.com/p?a&a=1", Map{{"a", "1"}}},
        {"https://ex.com/p?a=&b=2", Map{{"a", ""}, {"b", "2"}}},
        {"https://ex.com/p?q=%20x", Map{{"q", " x"}}},
        {"https://ex.com/p?q=1+2", Map{{"q", "1+2"}}},
        {"https://ex.com/p?n%61me=v%3Dw", Map{{"name", "v=w"}}},
        {"https://ex.com/p?", Map{}},
        {"https://ex.com/p", std::nullopt},
        {"https://ex.com/p#frag?x=1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto url = platform::URL::parse(c.url);
        ASSERT_TRUE(url.has_value()) << c.url;
        EXPECT_EQ(queryMap(*url), c.map) << c.url;
    }
}

}  // namespace
}  // namespace Keelbase
