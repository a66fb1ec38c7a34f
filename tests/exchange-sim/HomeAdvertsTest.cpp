/*
 * Checks the home page advert from setting it to fetching its picture. The advert is set directly
 * on the exchange, read back through the signed route, and its picture is then requested from the
 * router without a signature.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/home/HomeAdverts.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace ajson = boost::json;

class HomeAdvertRoute : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    // The host is fixed because the reply builds the picture's address from it.
    ajson::object post(ajson::object params) {
        return simtest::signedObject(
            exchange.server(),
            {.path = "homepage_Elastic_Layer", .params = std::move(params), .host = "127.0.0.1:4321"});
    }
    ExchangeSim::Reply picture() {
        ExchangeSim::Request request;
        request.method = "GET";
        request.path = std::string("/") + ExchangeSim::HomeAdverts::kPicturePath;
        return exchange.server().router().route(request);
    }

    ExchangeSim::Exchange exchange{{.seed = 5}};
};

}  // namespace

TEST_F(HomeAdvertRoute, AnswersTheAdvertSetWithItsWindowCodeAndAPictureOfItsOwn) {
    // With no advert set the call still succeeds, and its data may be null or an empty object.
    auto none = post({{"terminalType", "2"}});
    ASSERT_EQ(none.at("code"), "0");
    EXPECT_TRUE(none.at("data").is_null() || none.at("data").as_object().empty());

    // The window is counted in milliseconds from this moment: it opens one day (86,400,000) before
    // and closes thirty days after. The LL suffix below matters, as 30 * 86,400,000 =
    // 2,592,000,000 does not fit a 32-bit int.
    const std::int64_t now = 1'797'690'600'000;
    exchange.homeAdverts().set(ExchangeSim::HomeAdverts::springAdvert(now));
    const auto reply = post({{"terminalType", "2"}});
    ASSERT_EQ(reply.at("code"), "0");
    const auto& ad = reply.at("data").as_object();
    EXPECT_EQ(ad.at("isLogin"), "3");
    EXPECT_EQ(ad.at("startTime").as_string(), std::to_string(now - 86'400'000));
    EXPECT_EQ(ad.at("endTime").as_string(), std::to_string(now + 30 * 86'400'000LL));
    EXPECT_EQ(ad.at("picturePath"), "http://127.0.0.1:4321/home/ad_picture.png?id=ad-1");

    const auto png = picture();
    EXPECT_EQ(png.contentType, "image/png");
    ASSERT_GT(png.body.size(), 8u);
    // A PNG's first byte is not a letter, so the name is read from offset 1.
    EXPECT_EQ(png.body.substr(1, 3), "PNG");
    // The one picture() call above is counted, and setting or reading the advert adds nothing.
    EXPECT_EQ(exchange.homeAdverts().pictureDownloads(), 1);
}

TEST_F(HomeAdvertRoute, RefusesATerminalNoClientSends) {
    // The cases are a wrong number, an empty value and a word. Just the refusal is checked, not
    // its code.
    for (const char* terminal : {"1", "", "ios"}) {
        EXPECT_NE(post({{"terminalType", terminal}}).at("code"), "0") << terminal;
    }
}
