/*
 * Checks two static helpers of the captcha page without opening it: the filter on addresses and
 * the reading of a body value into a result model. Both tests are plain input and output with no
 * shared state.
 */
#include <gtest/gtest.h>

#include "tradehall/account/login/EXCapchaView.hpp"

using namespace Tradehall;

namespace {

TEST(SlideCaptchaPage, OnlyHttpsOrTheLocalSimulatorMayBeLoaded) {
    // The look-alike host begins with the loopback address, so a prefix match on the text would
    // let it in.
    const std::vector<std::pair<std::string, bool>> rows{
        {"https://captcha.trovane.example/nc?appkey=a", true},
        {"http://captcha.trovane.example/nc?appkey=a", false},
        {"http://127.0.0.1:8080/captcha/nc?appkey=a", true},
        {"http://localhost:8080/captcha/nc", true},
        {"http://127.0.0.1.evil.example/nc", false},
        {"javascript:alert(1)", false},
        {"?appkey=a", false},
        {"", false},
    };
    for (const auto& [address, allowed] : rows) EXPECT_EQ(EXCapchaView::mayLoad(address), allowed) << address;
}

TEST(SlideCaptchaPage, OnlyTheFourTextKeysOfADictionaryMakeAResult) {
    platform::Value::Object body;
    body.set("token", platform::Value("t"));
    body.set("sig", platform::Value::numberFromText("5"));  // not text: keeps its start value
    body.set("csessionid", platform::Value("not-the-key"));
    const auto model = EXCapchaView::modelFromBody(platform::Value(body));
    // Stops the test on an empty result, since the next line dereferences it.
    ASSERT_TRUE(model);
    // No scene was given, so "other" is its start value.
    EXPECT_EQ(*model, (EXAliCaptchaModel{.token = "t", .sig = "", .scene = "other", .sessionId = ""}));
    EXPECT_FALSE(EXCapchaView::modelFromBody(platform::Value("token")));
    EXPECT_FALSE(EXCapchaView::modelFromBody(platform::Value(platform::Value::Array{})));
}

}  // namespace
