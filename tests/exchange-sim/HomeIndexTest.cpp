/*
 * Tests the home page index twice over: through the signed route of a running exchange, and on the
 * model alone with a price source and clock the test controls. The route tests check the lists,
 * the ranking tabs, the language and which request bodies are accepted. They also add deals to the
 * market and compare rates and turnover with the new price. The model tests pin down exact
 * figures, picture addresses and feature switches, which need fixed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/home/HomeIndex.hpp"
#include "exchange-sim/pictures/Pictures.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace hjson = boost::json;

// A set drops the order, so two tabs that rank the same pairs differently compare equal.
std::set<std::string> symbolsOf(const hjson::array& rows) {
    std::set<std::string> out;
    for (const auto& row : rows) out.insert(std::string(row.at("symbol").as_string()));
    return out;
}

class HomeIndexRoute : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    // An empty language stands for a request that asks for none, which the title test compares
    // with en_US.
    hjson::object post(hjson::object params, const std::string& language = "") {
        return simtest::signedObject(
            exchange.server(),
            {.path = "common/index_v6", .params = std::move(params), .host = "127.0.0.1:1", .language = language});
    }

    ExchangeSim::Exchange exchange{{.seed = 5}};
};

}  // namespace

// The index holds every list the home page shows, its pairs priced at the
// stream's walk, and each ranking tab ordered as its key says.
TEST_F(HomeIndexRoute, IndexHoldsEveryListAndRanksTheTabsByTheirKeys) {
    const auto reply = post({{"coVersion", "1"}, {"timeType", "1"}});
    ASSERT_EQ(reply.at("code"), "0");
    const auto& data = reply.at("data").as_object();
    for (const char* list : {"cmsAppAdvertList", "noticeInfoList", "cmsAppDataList", "header_symbol"}) {
        EXPECT_FALSE(data.at(list).as_array().empty()) << list;
    }
    // The tabs are used by position below: 0 is hot, 1 the gainers, 2 the losers and 3 the
    // turnover.
    const auto& tabs = data.at("home_recommend_list").as_array();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs[0].at("key"), "hot");
    EXPECT_EQ(tabs[3].at("key"), "deal");
    // Turnover ranks base coins by their day's turnover, largest first, each
    // by the name the coin list knows it by, its turnover written short.
    const auto& coins = tabs[3].at("list").as_array();
    ASSERT_FALSE(coins.empty());
    // Turns a shortened figure back into a number so that rows can be compared: "1.25M" gives 1.25
    // * 1e6 = 1250000. The suffix comes off before the length check, so the seven characters
    // allowed are digits, point and sign alone.
    const auto turnover = [](const boost::json::value& coin) {
        std::string text(coin.at("volume").as_string());
        double unit = 1;
        if (!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'B')) {
            unit = text.back() == 'K' ? 1e3 : text.back() == 'M' ? 1e6 : 1e9;
            text.pop_back();
        }
        EXPECT_LE(text.size(), 7u) << "a turnover too long for its column: " << coin.at("volume").as_string();
        return std::stod(text) * unit;
    };
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const std::string symbol(coins[i].at("symbol").as_string());
        EXPECT_NE(symbol, "USDT");
        // The parameter is unsigned char because islower is undefined for negative values other
        // than EOF, which a plain char may hold.
        EXPECT_TRUE(std::none_of(symbol.begin(), symbol.end(), [](unsigned char c) { return std::islower(c); }))
            << symbol;
        if (i > 0) {
            // Equal neighbours are allowed, since two different turnovers can read the same once
            // shortened.
            EXPECT_GE(turnover(coins[i - 1]), turnover(coins[i]));
        }
    }
    EXPECT_EQ(data.at("cmsAppDataListOther").as_array().size(), 2u) << "the coin-plan banner's pictures";
    // Just the first three tabs hold trading pairs and share one set of symbols. The fourth lists
    // coins such as BTC, so it is left out.
    for (const auto& tab : std::vector<boost::json::value>(tabs.begin(), tabs.begin() + 3)) {
        EXPECT_LE(tab.at("list").as_array().size(), 10u);
        EXPECT_EQ(symbolsOf(tab.at("list").as_array()), symbolsOf(tabs[0].at("list").as_array()));
    }
    // Reads one row's change as a number. It arrives as text, and comparing it as text would order
    // negative values wrongly.
    const auto roseAt = [&](std::size_t tab, std::size_t row) {
        return std::stod(std::string(tabs[tab].at("list").as_array()[row].at("rose").as_string()));
    };
    // The same pass checks both tabs, so it relies on their lists having equal length, as the
    // symbol check above expects.
    for (std::size_t i = 1; i < tabs[1].at("list").as_array().size(); ++i) {
        EXPECT_GE(roseAt(1, i - 1), roseAt(1, i)) << "gainers fall";
        EXPECT_LE(roseAt(2, i - 1), roseAt(2, i)) << "losers rise";
    }
    const auto& btc = data.at("header_symbol").as_array()[0].as_object();
    EXPECT_EQ(btc.at("symbol"), "btcusdt");
    EXPECT_GT(std::stod(std::string(btc.at("close").as_string())), 0);
    EXPECT_FALSE(data.contains("contract_home_symbol_list")) << "only the contract layout asks for contracts";
}

// The exchange's fiat rates follow its market, as the turnover page's prices
// do, and that page gives each coin's day in BTC, as its heading says.
TEST_F(HomeIndexRoute, RatesFollowTheMarketAndTurnoverIsCountedInBitcoin) {
    // The deal sets the bitcoin price that the rest of the test counts with.
    exchange.market().addDeal("btcusdt", "buy", "45000.00", "0.5");
    // This call goes around post(), which is tied to the index path.
    const auto rate = simtest::signedObject(exchange.server(), {.path = "common/rate", .params = {{"fiat", "EUR"}}});
    ASSERT_EQ(rate.at("code"), "0");
    const auto& tables = rate.at("data").at("rate").as_object();
    EXPECT_EQ(tables.at("en_US").at("BTC"), "45000.00");
    // 45000.00 * 0.92 = 41400.00, so the euro price follows the deal and not a stored figure.
    EXPECT_EQ(tables.at("EUR").at("BTC"), "41400.00");

    const auto reply = post({{"coVersion", "1"}, {"timeType", "1"}});
    const auto& tabs = reply.at("data").at("home_recommend_list").as_array();
    // Zero marks a pair that was not found, and the assertion after the loop stops the test in
    // that case.
    double amount = 0;
    for (const auto& row : tabs[0].at("list").as_array())
        if (row.at("symbol") == "btcusdt") amount = std::stod(std::string(row.at("amount").as_string()));
    ASSERT_GT(amount, 0);
    const auto& coins = tabs[3].at("list").as_array();
    const auto btc = std::find_if(coins.begin(), coins.end(), [](const auto& c) { return c.at("symbol") == "BTC"; });
    // The iterator is read below, so a missing BTC row must end the test here.
    ASSERT_NE(btc, coins.end());
    char expected[32];
    // The pair's amount is in USDT. Dividing by the price gives bitcoins, and by 1000 the K
    // figure: an amount of 90,000,000 would be 2000 BTC, written "2.00K". The expected text always
    // ends in K, so the day's turnover has to fall in that range.
    std::snprintf(expected, sizeof expected, "%.2fK", amount / 45000.0 / 1000.0);
    EXPECT_EQ(btc->at("volume"), expected);
}

// The index's titles come in the language the program shows: English unless
// it asks for Simplified Chinese.
TEST_F(HomeIndexRoute, TitlesFollowTheLanguageAsked) {
    // Collects the titles of four lists in a fixed order, so the same position means the same
    // entry in either language.
    const auto titles = [](const hjson::object& data) {
        std::vector<std::string> out;
        for (const char* list : {"cmsAppDataList", "cmsAppAdvertList", "noticeInfoList", "home_recommend_list"})
            for (const auto& item : data.at(list).as_array()) out.emplace_back(item.at("title").as_string());
        return out;
    };
    // The variable holds an object of its own, so it stays valid after the temporary reply is
    // gone.
    const auto english = post({{"coVersion", "1"}, {"timeType", "1"}}, "en_US").at("data").as_object();
    EXPECT_EQ(titles(english), titles(post({{"coVersion", "1"}, {"timeType", "1"}}).at("data").as_object()));
    const auto chinese = post({{"coVersion", "1"}, {"timeType", "1"}}, "zh_CN").at("data").as_object();
    const auto zh = titles(chinese), en = titles(english);
    // The sizes must agree before the loop reads both vectors by one index.
    ASSERT_EQ(zh.size(), en.size());
    // Each title has to differ between the languages, so an entry whose title is the same in both
    // would fail here.
    for (std::size_t i = 0; i < zh.size(); ++i) EXPECT_NE(zh[i], en[i]) << "left in English";
    EXPECT_EQ(chinese.at("cmsAppDataList").as_array()[0].at("title"), "充币");
    EXPECT_EQ(chinese.at("cmsAppDataList").as_array()[0].at("lang"), "zh_CN");
    EXPECT_EQ(chinese.at("home_recommend_list").as_array()[0].at("key"), "hot") << "keys stay as they are";
}

// Only what the client sends is answered: "coVersion" "1", a day or night
// theme, and "type" "2" for the contract layout alone.
TEST_F(HomeIndexRoute, RefusesBodiesNoClientSends) {
    struct Case {
        hjson::object body;
        bool answered;
    };
    // Two bodies pass and four are refused, among them one without coVersion. A type of "1" is
    // refused although leaving type out is accepted.
    const Case cases[] = {
        {{{"coVersion", "1"}, {"timeType", "2"}}, true},
        {{{"coVersion", "1"}, {"timeType", "1"}, {"type", "2"}}, true},
        {{{"coVersion", "2"}, {"timeType", "1"}}, false},
        {{{"coVersion", "1"}, {"timeType", "3"}}, false},
        {{{"coVersion", "1"}, {"timeType", "1"}, {"type", "1"}}, false},
        {{{"timeType", "1"}}, false},
    };
    for (const auto& c : cases) {
        // post() takes its own copy of the body, so the original can still be printed if the check
        // fails.
        const auto reply = post(c.body);
        EXPECT_EQ(reply.at("code") == "0", c.answered) << hjson::serialize(c.body);
    }
    // The reply repeats the theme asked for, and type "2" adds the contract list that the plain
    // layout leaves out.
    const auto night = post({{"coVersion", "1"}, {"timeType", "2"}, {"type", "2"}});
    EXPECT_EQ(night.at("data").at("timeType"), "2");
    EXPECT_TRUE(night.at("data").as_object().contains("contract_home_symbol_list"));
}

// Each function entry, banner and notice has a picture of the exchange's own,
// on the address the request came to, and titles in the request's language;
// a feature switched off leaves the index.
TEST(HomeIndexModel, EntriesLeadIntoEachFeatureWithPicturesOfTheirOwn) {
    // Builds a model with no pairs, so the missing price source is not needed, and a clock that
    // stands still. The result is dereferenced unchecked, which relies on these arguments being
    // accepted, and is returned as a copy that outlives the model.
    const auto index = [](ExchangeSim::Features features, bool inChinese) {
        ExchangeSim::HomeIndex model({}, nullptr, features, [] { return std::int64_t{1'800'000'000'000}; });
        return *model.index("1", "1", "", "http://127.0.0.1:7", inChinese);
    };
    const auto english = index({}, false);
    std::set<std::string> targets;
    for (const char* list : {"cmsAppDataList", "cmsAppAdvertList", "cmsAppDataListOther", "noticeInfoList"}) {
        for (const auto& item : english.at(list).as_array()) {
            const std::string picture(item.at("imageUrl").as_string());
            constexpr std::string_view kServed = "http://127.0.0.1:7/pictures/";
            // The prefix contains the host passed to index(), so this also proves that addresses
            // follow the request. It must hold before the prefix is cut off below.
            ASSERT_EQ(picture.rfind(kServed, 0), 0u) << list << " " << picture;
            // "KIND/NAME.svg": a picture the exchange draws.
            const std::string named = picture.substr(kServed.size());
            const auto slash = named.find('/');
            // Without a slash the two substr calls below would work from npos.
            ASSERT_NE(slash, std::string::npos) << picture;
            // The 5 removed is the slash plus ".svg". In "KIND/NAME.svg" the size is 13 and the
            // slash is at 4, so 13 - 4 - 5 = 4 characters remain: "NAME".
            EXPECT_TRUE(
                ExchangeSim::Pictures::draw(named.substr(0, slash), named.substr(slash + 1, named.size() - slash - 5)))
                << list << " " << picture;
            // Not every entry needs a nativeUrl. Those found are gathered over all four lists, so
            // a target may sit in whichever one holds it.
            if (item.as_object().contains("nativeUrl")) targets.insert(std::string(item.at("nativeUrl").as_string()));
        }
    }
    for (const char* target : {"account_freeStaking", "reward_center", "personal_invitation", "credit_card_deposit",
                               "otc_buy?USDT", "coinmap_market", "digital_currency_deposits"})
        EXPECT_TRUE(targets.contains(target)) << target;
    const auto& notice = english.at("noticeInfoList").as_array()[0];
    EXPECT_LT(std::stoll(std::string(notice.at("ctime").as_string())), 1'800'000'000'000)
        << "notices are dated before now";

    const auto chinese = index({}, true);
    EXPECT_EQ(chinese.at("cmsAppDataList").as_array()[0].at("title"), "充币");
    EXPECT_EQ(chinese.at("cmsAppDataList").as_array()[0].at("lang"), "zh_CN");

    // Only staking is changed, and the other features keep their defaults.
    ExchangeSim::Features noStaking;
    noStaking.staking = false;
    const auto without = index(noStaking, false);
    for (const auto& item : without.at("cmsAppDataList").as_array())
        EXPECT_NE(item.at("nativeUrl"), "account_freeStaking");
}

// A pair's change is measured from the listing price, so a walk up shows a gain.
TEST(HomeIndexModel, PricesFollowTheWalk) {
    std::map<std::string, ExchangeSim::PairQuote> pairs;
    // The price of 100 is the base the change is measured from, and the precision sets the
    // decimals of the close, hence "110.00".
    pairs["btcusdt"] = {.price = 100, .precision = 2, .base = "BTC", .quote = "USDT"};
    double walk = 110;
    // The lambda captures walk by reference, so assigning to the variable later changes what the
    // model reads next.
    ExchangeSim::HomeIndex index(pairs, [&](const std::string&) { return walk; });
    auto first = index.index("1", "1", "");
    ASSERT_TRUE(first);
    const auto& btc = first->at("header_symbol").as_array()[0].as_object();
    EXPECT_EQ(btc.at("close"), "110.00");
    // The change is a fraction, not a percentage: (110 - 100) / 100 = 0.1000.
    EXPECT_EQ(btc.at("rose"), "0.1000");
    EXPECT_EQ(btc.at("name"), "BTC/USDT");
    walk = 95;
    // (95 - 100) / 100 = -0.0500. It is measured from 100 again and not from the previous 110.
    EXPECT_EQ(index.index("1", "1", "")->at("header_symbol").as_array()[0].at("rose"), "-0.0500");
}
