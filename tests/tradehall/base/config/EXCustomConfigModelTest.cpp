#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/config/EXCustomConfigModel.hpp"

using namespace Tradehall;

TEST(EXCustomConfigModel, SwitchesAndAdvertsDecodeByNameWithMissingFieldsEmpty) {
    auto model = EXCustomConfigModel::fromJsonText(
        R"({"kyc_singapore_open": "1", "extra": 3,
            "appIndex_ad": [{"url": "https://a.example", "img": "https://a.example/1.png"},
                            {"img": "https://a.example/2.png", "alt": "x"}]})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->kyc_singapore_open, "1");
    EXPECT_EQ(model->appIndex_assets_open, "");
    EXPECT_EQ(model->home_tool_vertical, "");
    ASSERT_EQ(model->appIndex_ad.size(), 2u);
    EXPECT_EQ(model->appIndex_ad[0].url, "https://a.example");
    EXPECT_EQ(model->appIndex_ad[1].url, "");
    EXPECT_EQ(model->appIndex_ad[1].img, "https://a.example/2.png");

    auto noAdverts = EXCustomConfigModel::fromJsonText(R"({"home_tool_vertical": "1"})");
    ASSERT_TRUE(noAdverts);
    EXPECT_TRUE(noAdverts->appIndex_ad.empty());
    EXPECT_EQ(noAdverts->home_tool_vertical, "1");
}

TEST(EXCustomJsonModel, DecodesItsTextAndKeepsTheEmptyRecordForTextThatIsNoObject) {
    struct Case {
        const char* text;
        const char* kyc;
    };
    const std::vector<Case> cases{
        {R"({\"kyc_singapore_open\":\"1\"})", "1"}, {"", ""}, {"[1,2]", ""}, {"not json", ""}, {R"(\"text\")", ""},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"custom_congfig": ")") + c.text + R"("})";
        auto parsed = platform::json::parse(json);
        ASSERT_TRUE(parsed) << json;
        auto record = makeRecord<EXCustomJsonModel>(*parsed);
        ASSERT_TRUE(record) << json;
        EXPECT_EQ(record->customModel.kyc_singapore_open, c.kyc) << c.text;
        EXPECT_TRUE(record->customModel.appIndex_ad.empty());
    }
}
