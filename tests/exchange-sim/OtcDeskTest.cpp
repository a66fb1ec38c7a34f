#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <set>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/SignedCall.hpp"

namespace ojson = boost::json;
using ExchangeSim::OtcDesk;

namespace {

OtcDesk::SearchQuery otcQuery(const char* side, const char* coin = "USDT", const char* payCoin = "CNY") {
    return {.side = side, .coin = coin, .payCoin = payCoin};
}

}  // namespace

TEST(OtcDeskModel, ASearchListsTheOtherSidesOpenAdvertsByPageAndFilter) {
    OtcDesk desk;
    // The buyer's page lists selling adverts, cheapest first; the seller's buying ones, dearest first.
    const auto buying = desk.search(otcQuery("BUY"));
    ASSERT_EQ(buying.count, 25) << "27 selling adverts, 2 of them block trades";
    ASSERT_EQ(buying.adverts.size(), 20u);
    for (std::size_t i = 0; i < buying.adverts.size(); ++i) {
        EXPECT_EQ(buying.adverts[i].side, "sell");
        EXPECT_FALSE(buying.adverts[i].blockTrade);
        if (i > 0) {
            EXPECT_LE(Keelbase::Decimal::parse(buying.adverts[i - 1].price),
                      Keelbase::Decimal::parse(buying.adverts[i].price));
        }
    }
    auto second = otcQuery("BUY");
    second.page = 2;
    EXPECT_EQ(desk.search(second).adverts.size(), 5u);
    second.page = 3;
    EXPECT_TRUE(desk.search(second).adverts.empty());
    const auto selling = desk.search(otcQuery("SELL"));
    ASSERT_FALSE(selling.adverts.empty());
    EXPECT_EQ(selling.adverts.front().side, "buy");
    EXPECT_GE(Keelbase::Decimal::parse(selling.adverts.front().price),
              Keelbase::Decimal::parse(selling.adverts.back().price));

    struct Case {
        const char* what;
        OtcDesk::SearchQuery query;
        std::function<bool(const OtcDesk::Advert&)> holds;
    };
    auto payment = otcQuery("BUY");
    payment.payment = "otc.payment.imps";
    auto block = otcQuery("BUY");
    block.blockTrade = true;
    auto price = otcQuery("BUY");
    price.price = "7.19";
    auto sellerPrice = otcQuery("SELL");
    sellerPrice.price = "7.19";
    auto country = otcQuery("BUY");
    country.country = "91";
    const Case cases[] = {
        {"payment", payment,
         [](const auto& a) {
             return std::find(a.payments.begin(), a.payments.end(), "otc.payment.imps") != a.payments.end();
         }},
        {"block trades", block, [](const auto& a) { return a.blockTrade; }},
        {"a buyer's highest price", price,
         [](const auto& a) { return Keelbase::Decimal::parse(a.price) <= Keelbase::Decimal::parse("7.19"); }},
        {"a seller's lowest price", sellerPrice,
         [](const auto& a) { return Keelbase::Decimal::parse(a.price) >= Keelbase::Decimal::parse("7.19"); }},
        {"another fiat", otcQuery("BUY", "USDT", "USD"), [](const auto& a) { return a.payCoin == "USD"; }},
        {"a coin in any case", otcQuery("BUY", "btc"), [](const auto& a) { return a.coin == "BTC"; }},
    };
    for (const auto& c : cases) {
        const auto found = desk.search(c.query);
        EXPECT_GT(found.count, 0) << c.what;
        EXPECT_LT(found.count, 50) << c.what;
        for (const auto& a : found.adverts) EXPECT_TRUE(c.holds(a)) << c.what << " advert " << a.id;
    }
    const auto byCountry = desk.search(country);
    ASSERT_GT(byCountry.count, 0);
    for (const auto& a : byCountry.adverts) EXPECT_EQ(desk.merchant(a.owner).country, "91");
    EXPECT_EQ(desk.search(otcQuery("BUY", "DOGE")).count, 0);
}

TEST(OtcDeskModel, AnAddedAdvertIsFoundByOthersUntilItsOwnerClosesIt) {
    OtcDesk desk;
    OtcDesk::Advert mine;
    mine.owner = "777";
    mine.side = "sell";
    mine.coin = "USDT";
    mine.payCoin = "CNY";
    mine.price = "6.50";
    mine.volume = "300";
    mine.minTrade = "100";
    mine.maxTrade = "1950";
    mine.payments = {"otc.payment.domestic.bank.transfer"};
    const auto id = desk.add(mine);
    EXPECT_EQ(desk.advert(id)->volumeBalance, "300");

    auto asOther = otcQuery("BUY");
    asOther.viewer = "888";
    const auto found = desk.search(asOther);
    ASSERT_FALSE(found.adverts.empty());
    EXPECT_EQ(found.adverts.front().id, id) << "the cheapest advert comes first";
    auto asOwner = asOther;
    asOwner.viewer = "777";
    EXPECT_EQ(desk.search(asOwner).count, found.count - 1) << "nobody is offered their own advert";
    EXPECT_EQ(desk.personAds("777", "sell", 1, true).adverts.size(), 1u);
    EXPECT_TRUE(desk.personAds("777", "buy", 1, true).adverts.empty());

    EXPECT_EQ(desk.close("888", id).code, OtcDesk::kNotOwnerCode);
    EXPECT_EQ(desk.close("777", 1).code, OtcDesk::kUnknownAdvertCode);
    EXPECT_EQ(desk.close("777", id).code, "");
    EXPECT_EQ(desk.close("777", id).code, OtcDesk::kAlreadyClosedCode);
    EXPECT_EQ(desk.search(asOther).count, found.count - 1);
    EXPECT_TRUE(desk.personAds("777", "sell", 1, true).adverts.empty());
    ASSERT_EQ(desk.personAds("777", "sell", 1, false).adverts.size(), 1u) << "closed ones stay in the owner's list";
    EXPECT_EQ(desk.personAds("777", "sell", 1, false).adverts[0].state, OtcDesk::State::closed);
}

TEST(OtcDeskModel, MerchantsPricesAndPaymentMethodsAreTheSameForASeed) {
    OtcDesk one{3}, two{3};
    const auto a = one.merchant("30001"), b = two.merchant("30001");
    EXPECT_EQ(a.completion, b.completion);
    EXPECT_EQ(a.completeOrders, b.completeOrders);
    EXPECT_EQ(one.search(otcQuery("BUY")).adverts.front().price, two.search(otcQuery("BUY")).adverts.front().price);
    // Someone who never advertised still has a profile, with nothing done.
    const auto stranger = one.merchant("12345");
    EXPECT_EQ(stranger.completeOrders, 0);
    EXPECT_EQ(stranger.completion, "0");
    EXPECT_EQ(one.referencePrice("USDT", "CNY")->toString(), "7.19");
    EXPECT_EQ(one.referencePrice("btc", "usd")->toString(), "43125.37");
    EXPECT_FALSE(one.referencePrice("USDT", "XYZ"));
    EXPECT_TRUE(one.paymentMethods("42", false).empty());
    one.seedUser("42");
    one.seedUser("42");
    ASSERT_EQ(one.paymentMethods("42", true).size(), 1u);
    EXPECT_EQ(one.paymentMethods("42", true)[0].payment, "otc.payment.domestic.bank.transfer");
}

// Whoever an advert is paid to holds a method of every kind it takes, with
// the details a payer needs, so a buyer of any advert can pay and see whom.
TEST(OtcDeskModel, EveryAdvertIsPaidIntoMethodsItsOwnerHolds) {
    OtcDesk desk;
    desk.seedCounterparty("10002", "Pat Payee");
    std::set<std::string> owners;
    for (const char* side : {"BUY", "SELL"}) {
        for (int page = 1; page <= 2; ++page) {
            auto query = otcQuery(side);
            query.page = page;
            for (const auto& advert : desk.search(query).adverts) {
                owners.insert(advert.owner);
                const auto held = desk.paymentMethods(advert.owner, true);
                for (const auto& key : advert.payments) {
                    const auto method = std::find_if(held.begin(), held.end(),
                                                     [&](const OtcDesk::PaymentMethod& m) { return m.payment == key; });
                    ASSERT_NE(method, held.end()) << advert.owner << " is not paid by " << key;
                    EXPECT_FALSE(method->userName.empty() || method->account.empty()) << key;
                    if (key == "otc.payment.domestic.bank.transfer") {
                        EXPECT_FALSE(method->bankName.empty() || method->bankOfDeposit.empty());
                    }
                    if (key == "otc.payment.imps") {
                        EXPECT_FALSE(method->ifscCode.empty());
                    }
                }
            }
        }
    }
    EXPECT_TRUE(owners.contains("10002")) << "the counterparty sells and buys on the default market";
    EXPECT_EQ(desk.merchant("10002").nickName, "Pat Payee");
    EXPECT_EQ(desk.search(otcQuery("BUY")).count, 25) << "its adverts were seeded ones: the market is as large";
}

namespace {

// The desk over HTTP, through the declared table's gate.
class OtcRoutes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }

    ojson::object send(const std::string& path, ojson::object params) {
        return simtest::signedObject(exchange.server(),
                                     {.path = path, .params = std::move(params), .host = "127.0.0.1:9"});
    }
    static std::string code(const ojson::object& reply) { return std::string(reply.at("code").as_string()); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
};

}  // namespace

TEST_F(OtcRoutes, TheMarketsReadsAnswerAsTheClientDecodesThemAndRefuseWhatNoCallerSends) {
    const auto info = send("otc/public_info", {});
    ASSERT_EQ(code(info), "0");
    const auto& data = info.at("data").as_object();
    EXPECT_EQ(data.at("defaultCoin"), "usdt");
    EXPECT_EQ(data.at("otcDefaultPaycoin"), "CNY");
    std::set<std::string> hides;
    for (const auto& p : data.at("paycoins").as_array()) hides.insert(std::string(p.at("hide").as_string()));
    EXPECT_EQ(hides, (std::set<std::string>{"0", "1"})) << "some fiats folded";
    // The pictures the desk names are its own, served on the exchange's address.
    const std::string icon(data.at("payments").as_array()[0].at("icon").as_string());
    const std::string prefix = exchange.httpUrl("/");
    ASSERT_EQ(icon.rfind(prefix, 0), 0u) << icon;
    ExchangeSim::Request picture;
    picture.method = "GET";
    picture.path = icon.substr(prefix.size() - 1);
    const auto served = exchange.server().router().route(picture);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.contentType, "image/svg+xml");

    const ojson::object search{{"side", "BUY"},    {"symbol", "USDT"}, {"page", 2},
                               {"pageSize", "20"}, {"payCoin", "CNY"}, {"isBlockTrade", "0"}};
    const auto page2 = send("otc/search", search);
    ASSERT_EQ(code(page2), "0");
    EXPECT_EQ(page2.at("data").at("advertList").as_array().size(), 5u);
    const auto& advert = page2.at("data").at("advertList").as_array()[0].as_object();
    for (const char* key : {"advertId", "userId", "otcNickName", "price", "minTrade", "maxTrade", "volumeBalance",
                            "paySymbol", "creditGrade", "payments"})
        EXPECT_TRUE(advert.contains(key)) << key;

    struct Refused {
        const char* what;
        const char* path;
        ojson::object params;
    };
    auto textPage = search;
    textPage["page"] = "2";
    auto noSide = search;
    noSide.erase("side");
    auto lowerSide = search;
    lowerSide["side"] = "buy";
    const Refused refused[] = {
        {"a page as text", "otc/search", textPage},
        {"no side", "otc/search", noSide},
        {"a side in lower case", "otc/search", lowerSide},
        {"an advert type in upper case",
         "otc/v4/person_ads",
         {{"uid", "30001"}, {"pageSize", "20"}, {"page", "1"}, {"adType", "BUY"}}},
        {"an own list without a login",
         "otc/v4/person_ads",
         {{"uid", "30001"}, {"pageSize", "20"}, {"page", "1"}, {"adType", "buy"}, {"closeHide", "1"}}},
        {"payment methods without a login", "otc/payment/find", {{"isOpen", "1"}}},
    };
    for (const auto& r : refused) EXPECT_NE(code(send(r.path, r.params)), "0") << r.what;

    const auto ads =
        send("otc/v4/person_ads", {{"uid", "30001"}, {"pageSize", "20"}, {"page", "1"}, {"adType", "sell"}});
    ASSERT_EQ(code(ads), "0");
    ASSERT_FALSE(ads.at("data").at("adList").as_array().empty());
    for (const auto& a : ads.at("data").at("adList").as_array()) EXPECT_EQ(a.at("side"), "SELL");
    const auto home = send("otc/person_home_page", {{"uid", "30001"}});
    ASSERT_EQ(code(home), "0");
    EXPECT_EQ(home.at("data").at("otcNickName"), "Harbour Desk");
    EXPECT_TRUE(home.at("data").at("trustScore").is_number());
}
