#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <functional>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/otc/OtcAdvertEndpoints.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::OtcAdvertEndpoints;
using ExchangeSim::OtcDesk;
using Keelbase::Decimal;

namespace {

constexpr const char* kAdvertBank = "otc.payment.domestic.bank.transfer";

// A selling advert the demo form would send: 100 USDT at 7.25 CNY, 10 to 700 an order.
OtcAdvertEndpoints::Publish sellingAdvert() {
    OtcAdvertEndpoints::Publish p;
    p.coin = "USDT";
    p.side = "SELL";
    p.payCoin = "CNY";
    p.volume = "100";
    p.price = "7.25";
    p.priceRate = "0";
    p.priceRateType = "0";
    p.minTrade = "10";
    p.maxTrade = "700";
    p.limitTime = "15";
    p.dealVolume = "0";
    p.days = "30";
    p.payments = std::string(R"([{"payment":")") + kAdvertBank + R"("}])";
    return p;
}

class OtcAdvertDesk : public ::testing::Test {
protected:
    void SetUp() override { desk.seedUser("seller"); }
    OtcAdvertEndpoints::Published publish(const OtcAdvertEndpoints::Publish& p, const char* held = "2000") {
        return OtcAdvertEndpoints::publish(desk, "seller", p, Decimal::parse(held));
    }
    OtcDesk desk;
};

}  // namespace

TEST_F(OtcAdvertDesk, APublishThatPassesIsUpForOthersAndInItsOwnersList) {
    auto p = sellingAdvert();
    p.description = "Pay within the time, please";
    const auto published = publish(p);
    ASSERT_TRUE(published.code.empty()) << published.msg;
    const auto advert = desk.advert(published.advertId);
    ASSERT_TRUE(advert.has_value());
    EXPECT_EQ(advert->owner, "seller");
    EXPECT_EQ(advert->side, "sell");
    EXPECT_EQ(advert->volumeBalance, "100");
    EXPECT_EQ(advert->description, "Pay within the time, please");
    EXPECT_EQ(advert->payments, std::vector<std::string>{kAdvertBank});
    const auto own = desk.personAds("seller", "sell", 1, true);
    ASSERT_EQ(own.count, 1);
    OtcDesk::SearchQuery buyer{.side = "BUY", .coin = "USDT", .payCoin = "CNY", .viewer = "buyer"};
    bool found = false;
    for (int page = 1; page < 5 && !found; ++page) {
        buyer.page = page;
        for (const auto& a : desk.search(buyer).adverts) found = found || a.id == published.advertId;
    }
    EXPECT_TRUE(found);
    // Closing takes it off the market for good; a second close is refused.
    EXPECT_EQ(desk.close("buyer", published.advertId).code, OtcDesk::kNotOwnerCode);
    EXPECT_TRUE(desk.close("seller", published.advertId).code.empty());
    EXPECT_EQ(desk.close("seller", published.advertId).code, OtcDesk::kAlreadyClosedCode);
    EXPECT_EQ(desk.personAds("seller", "sell", 1, true).count, 0);
    EXPECT_EQ(desk.personAds("seller", "sell", 1, false).count, 1);
}

TEST_F(OtcAdvertDesk, APublishIsRefusedForEachFaultOfItsKeys) {
    struct Case {
        const char* what;
        std::function<void(OtcAdvertEndpoints::Publish&)> change;
        const char* held = "2000";
        const char* code = "10001";
    };
    const std::vector<Case> cases{
        {"a coin the desk does not trade", [](auto& p) { p.coin = "DOGE"; }},
        {"a side in lower case", [](auto& p) { p.side = "sell"; }},
        {"an unknown currency", [](auto& p) { p.payCoin = "XYZ"; }},
        {"a volume of nothing", [](auto& p) { p.volume = "0"; }},
        {"a volume in exponent form", [](auto& p) { p.volume = "1e2"; }},
        {"a negative price", [](auto& p) { p.price = "-7"; }},
        {"price rate type 1", [](auto& p) { p.priceRateType = "1"; }},
        {"a fixed price with a rate", [](auto& p) { p.priceRate = "1.5"; }},
        {"a floating rate above 50",
         [](auto& p) {
             p.priceRateType = "2";
             p.priceRate = "50.01";
         }},
        {"min equal to max", [](auto& p) { p.minTrade = p.maxTrade = "100"; }},
        {"max above the total", [](auto& p) { p.maxTrade = "725.01"; }},
        {"pay time 4", [](auto& p) { p.limitTime = "4"; }},
        {"pay time 61", [](auto& p) { p.limitTime = "61"; }},
        {"pay time 05", [](auto& p) { p.limitTime = "05"; }},
        {"trades as a decimal", [](auto& p) { p.dealVolume = "1.5"; }},
        {"three days", [](auto& p) { p.days = "3"; }},
        {"a remark past 500 characters", [](auto& p) { p.description = std::string(501, 'a'); }},
        {"payments as plain text", [](auto& p) { p.payments = kAdvertBank; }},
        {"no payment", [](auto& p) { p.payments = "[]"; }},
        {"four payments",
         [](auto& p) {
             p.side = "BUY";
             p.payments =
                 R"([{"payment":"a"},{"payment":"b"},{"payment":"c"},{"payment":"d"}])";
         }},
        {"a payment with another key", [](auto& p) { p.payments = R"([{"payment":"x","extra":"y"}])"; }},
        {"a seller paid into a method they do not hold",
         [](auto& p) { p.payments = R"([{"payment":"otc.payment.swift"}])"; }},
        {"more than the OTC account holds", [](auto&) {}, "99.99", "40011"},
    };
    for (const auto& c : cases) {
        auto p = sellingAdvert();
        c.change(p);
        const auto published = publish(p, c.held);
        EXPECT_EQ(published.code, c.code) << c.what;
    }
    EXPECT_EQ(desk.personAds("seller", "sell", 1, false).count, 0) << "nothing refused went up";
    // Pay times 5 and 60 pass; a buyer names any desk payment kind.
    for (const char* time : {"5", "60"}) {
        auto p = sellingAdvert();
        p.limitTime = time;
        EXPECT_TRUE(publish(p).code.empty()) << time;
    }
    auto buying = sellingAdvert();
    buying.side = "BUY";
    buying.priceRateType = "3";
    buying.priceRate = "1.5";
    buying.payments = R"([{"payment":"otc.payment.swift"},{"payment":"otc.payment.imps"}])";
    EXPECT_TRUE(publish(buying, "0").code.empty());
}

TEST(OtcAdvertRoutes, EveryAdvertRouteAsksForALogin) {
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ASSERT_TRUE(exchange.start());
    for (const char* path : {"otc/v4/wanted_detail_check", "otc/v4/wanted_detail", "otc/close_wanted"}) {
        boost::json::object params;
        if (std::string(path) != "otc/v4/wanted_detail_check") params["advertId"] = "1001";
        const auto reply = simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params)});
        EXPECT_NE(reply.at("code").as_string(), "0") << path;
    }
}
