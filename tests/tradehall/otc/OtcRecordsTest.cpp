/*
 * Checks how OTC replies turn into records, and how those records yield filter sections, search
 * parameters and the texts a screen shows. JSON literals go through the fromDictionary functions,
 * or a record is filled by hand, and the results are compared with tables of expected values. The
 * public info and the coin market are shared singletons, so what one test stores is still there
 * for the next. The first test therefore needs a process in which no public info has been applied
 * and no OTC coin listed yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXMerchantModel.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

using namespace Tradehall;

namespace {

// The text must be valid JSON with an object at the top, since both the parse result and object()
// are dereferenced unchecked. The object is returned by value because the parse result is gone
// once the statement ends.
platform::Value::Object otcObject(const char* text) {
    return *platform::json::parse(text)->object();
}

// Keeps the order of the items, so comparing the result with a list also checks that ALL comes
// first. The visible texts are not covered by it.
std::vector<std::string> otcValues(const EXFilterDataModelPtr& section) {
    std::vector<std::string> out;
    for (const auto& item : section->items) out.push_back(item->valueKey);
    return out;
}

// Replaces the shared coin list rather than adding to it, and an empty argument leaves no coin at
// all. Order matters to the callers: without a configured default, the first name is the one
// expected back.
void otcCoins(std::vector<std::string> names) {
    auto market = EXAppMarketManager::shared()->marketVm;
    market->otcCoinList.clear();
    for (const auto& name : names) {
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = name;
        market->otcCoinList.push_back(coin);
    }
}

}  // namespace

TEST(OtcPublicInfo, SectionsAndTheDefaultCoinBeforeAndAfterTheFirstReply) {
    auto manager = OTCPulbicManager::shared();
    const auto all = LanguageTools::getString("common_action_sendall");
    // Before any reply: only the all options, no pay coin, the first OTC coin or none.
    EXPECT_EQ(otcValues(manager->paymentFilterSection()), (std::vector<std::string>{"ALL"}));
    EXPECT_EQ(manager->paymentFilterSection()->items[0]->text, all);
    EXPECT_EQ(otcValues(manager->countryFilterSection()), (std::vector<std::string>{"ALL"}));
    // Unlike the payment and country sections, the pay coin section has no ALL entry, so it is
    // empty until a reply brings coins.
    EXPECT_TRUE(manager->payCoinFilterSection()->items.empty());
    EXPECT_EQ(manager->defaultOtcCoin().name, "");
    otcCoins({"BTC", "USDT"});
    EXPECT_EQ(manager->defaultOtcCoin().name, "BTC");

    // One reply feeds all the checks below. The default coin is in lower case to differ from the
    // listed USDT, and numberCode is a JSON number that must come out as the text 91.
    manager->applyPublicInfo(EXOTCPublicInfo::fromDictionary(otcObject(R"({
        "defaultCoin": "usdt", "otcDefaultPaycoin": "CNY", "open": true,
        "payments": [{"key": "otc.payment.swift", "title": "SWIFT", "icon": "https://x.test/s.png"}],
        "countryNumberInfo": [{"title": "India", "numberCode": 91}],
        "paycoins": [{"key": "CNY", "title": "CNY", "hide": "0"}, {"key": "EUR", "title": "EUR", "hide": "1"}]})")));
    EXPECT_EQ(manager->defaultOtcCoin().name, "USDT") << "matched without case";
    const auto payments = manager->paymentFilterSection();
    EXPECT_EQ(payments->leftKey, "payments");
    EXPECT_EQ(payments->filterType, AppFilterStyle::fold);
    EXPECT_EQ(otcValues(payments), (std::vector<std::string>{"ALL", "otc.payment.swift"}));
    EXPECT_EQ(otcValues(manager->countryFilterSection()), (std::vector<std::string>{"ALL", "91"}));
    EXPECT_EQ(manager->countryFilterSection()->leftKey, "numberCode");
    // EUR has hide set to 1 and is still offered here: the flag does not remove a coin from the
    // filter section.
    EXPECT_EQ(otcValues(manager->payCoinFilterSection()), (std::vector<std::string>{"CNY", "EUR"}));
    EXPECT_EQ(manager->payCoinFilterSection()->leftKey, "payCoin");
    EXPECT_TRUE(manager->publicInfo.open);
    // The record still names usdt as default, but with no listed coin to match it the result is a
    // coin with an empty name.
    otcCoins({});
    EXPECT_EQ(manager->defaultOtcCoin().name, "");
}

TEST(OtcPublicInfo, ObserversOfTheUpdateReadTheNewRecord) {
    auto manager = OTCPulbicManager::shared();
    std::vector<std::string> seen;
    // The handler ignores the event's payload and reads the manager instead, so the new record
    // must be stored before observers run. It writes to seen by reference, which is why seen is
    // declared first and destroyed last.
    auto subscription = eventbus::EventBus::shared().subscribe(
        AppEvent::onOtcPublicInfoUpdated, eventbus::Delivery::Main,
        [&](const std::any&) { seen.push_back(manager->publicInfo.defaultCoin); });
    for (const char* coin : {"BTC", "ETH"}) {
        EXOTCPublicInfo info;
        info.defaultCoin = coin;
        manager->applyPublicInfo(info);
        // Turning the loop inside the round lets a delivery queued for the main loop land before
        // the next record replaces this one. Handlers that ran after both rounds would read ETH
        // twice.
        platform::RunLoop::advance(0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BTC", "ETH"}));
}

TEST(OtcPublicInfo, PayCoinsAreMixedWhenSomeButNotAllAreShownAtOnce) {
    struct Case {
        std::vector<std::string> hides;
        bool mixed;
    };
    // Mixed means at least one hide equals 0 and at least one does not. A single coin can
    // therefore never be mixed, and an empty hide counts as not shown at once: 0 beside an empty
    // text gives true.
    const Case cases[] = {{{}, false},         {{"0"}, false},      {{"1"}, false},     {{"0", "0"}, false},
                          {{"0", "1"}, true},  {{"1", "0"}, true},  {{"1", "1"}, false}, {{"0", ""}, true}};
    for (const auto& c : cases) {
        EXOTCPublicInfo info;
        for (const auto& h : c.hides) {
            OTCPaymentModel coin;
            coin.hide = h;
            info.paycoins.push_back(coin);
        }
        EXPECT_EQ(info.payCoinsMixed(), c.mixed) << c.hides.size();
    }
}

TEST(OtcSearchRequest, TheFilterBecomesTheSearchParameters) {
    struct Case {
        const char* what;
        OTCTradeType side;
        std::string payCoin;
        OTCSearchParams params;
        const char* sent;  // the parameters as JSON
    };
    // The fiat comes from the filter if it names one, otherwise from the page. ALL turns into CNY
    // whatever the page holds, which only the case with a USD page can prove. The page number is
    // expected as a JSON number while pageSize and isBlockTrade are strings, and isBlockTrade is
    // sent as 0 when the filter lacks it.
    const Case cases[] = {
        {"the page's own fiat", OTCTradeType::otcbuy, "USD", {},
         R"({"side":"BUY","symbol":"USDT","page":2,"pageSize":"20","payCoin":"USD","isBlockTrade":"0"})"},
        {"the filter's fiat wins", OTCTradeType::otcsell, "USD", {{"payCoin", "EUR"}},
         R"({"side":"SELL","symbol":"USDT","page":2,"pageSize":"20","payCoin":"EUR","isBlockTrade":"0"})"},
        {"ALL and empty keys are left out", OTCTradeType::otcbuy, "CNY",
         {{"payCoin", "ALL"}, {"payments", "ALL"}, {"numberCode", "ALL"}, {"price", ""}},
         R"({"side":"BUY","symbol":"USDT","page":2,"pageSize":"20","payCoin":"CNY","isBlockTrade":"0"})"},
        {"ALL is sent as CNY", OTCTradeType::otcbuy, "USD", {{"payCoin", "ALL"}},
         R"({"side":"BUY","symbol":"USDT","page":2,"pageSize":"20","payCoin":"CNY","isBlockTrade":"0"})"},
        {"every restriction", OTCTradeType::otcbuy, "CNY",
         {{"payments", "otc.payment.swift"}, {"numberCode", "91"}, {"price", "7.1"}, {"isBlockTrade", "1"}},
         R"({"side":"BUY","symbol":"USDT","page":2,"pageSize":"20","payCoin":"CNY","price":"7.1",)"
         R"("payments":"otc.payment.swift","numberCode":"91","isBlockTrade":"1"})"},
    };
    for (const auto& c : cases) {
        const auto request = otcSearchRequest(c.side, "USDT", 2, c.payCoin, c.params);
        EXPECT_EQ(request.path, "otc/search") << c.what;
        EXPECT_EQ(request.params, otcObject(c.sent)) << c.what << ": " << platform::json::serialize(platform::Value(request.params));
    }
}

TEST(OtcRecords, RatesAndTextsAreKeptAsTheScreensShowThem) {
    struct Grade {
        const char* reply;
        const char* shown;
    };
    // The advert's completion rate: the fraction itself, cut to whole percents.
    for (const auto& g : {Grade{R"({"creditGrade": 0.9567})", "95%"}, Grade{R"({"creditGrade": "0.999"})", "99%"},
                          Grade{R"({"creditGrade": 1})", "100%"}, Grade{R"({"creditGrade": "0"})", "0%"},
                          Grade{R"({"creditGrade": "0.5"})", "50%"}, Grade{R"({})", ""},
                          Grade{R"({"creditGrade": "abc"})", ""}}) {
        // 0.9567 is 95.67 percent and shows as 95%, not 96%. The rate may arrive as a number or as
        // text; a missing or unreadable one leaves the text empty instead of showing 0%.
        EXPECT_EQ(EXOTCWantedModel::fromDictionary(otcObject(g.reply)).creditGrade, g.shown) << g.reply;
    }
    // The merchant's: its complement.
    for (const auto& g : {Grade{R"({"trustScore": 0.05})", "95%"}, Grade{R"({"trustScore": ""})", "100%"},
                          Grade{R"({})", "100%"}, Grade{R"({"trustScore": "0.999"})", "0%"},
                          Grade{R"({"trustScore": 1})", "0%"}, Grade{R"({"trustScore": "0.005"})", "99%"},
                          Grade{R"({"trustScore": "0"})", "100%"}}) {
        // 0.005 leaves 99.5 percent, cut to 99%, and 0.999 leaves 0.1 percent, cut to 0%. A
        // missing or empty score counts as zero and so shows 100%, unlike the advert's rate, which
        // stays empty.
        EXPECT_EQ(EXMerchantModel::fromDictionary(otcObject(g.reply)).trustScore, g.shown) << g.reply;
    }

    // The lower-case key fills the Description field even when a capitalised key is present as
    // well, and an unknown key does no harm.
    const auto wanted = EXOTCWantedModel::fromDictionary(otcObject(R"({"description": "fast", "Description": "no",
        "status": "2", "payments": [{"key": "a"}, {"key": "b"}, {"key": "c"}], "extra": 1})"));
    EXPECT_EQ(wanted.Description, "fast");
    ASSERT_EQ(wanted.payments.size(), 3u);
    EXPECT_EQ(wanted.payments[2].key, "c");
    for (const auto& [status, open] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"2", true}, {"0", false}, {"3", false}, {"", false}}) {
        EXOTCWantedModel w;
        w.status = status;
        EXPECT_EQ(w.isOpen(), open) << status;
    }

    // Fiat amounts at the fiat's decimals, zero-filled, 4 without a rate entry.
    auto market = EXAppMarketManager::shared()->marketVm;
    // This replaces the whole rate table in the shared store. Its keys are in lower case, while
    // the adverts below name their fiat in capitals.
    market->appCoinRate = otcObject(R"({"cny": {"lang_coin": "CNY", "coin_fiat_precision": "2"},
                                        "jpy": {"lang_coin": "JPY", "coin_fiat_precision": "0"}})");
    struct Fiat {
        const char* payCoin;
        const char* amount;
        const char* shown;
    };
    // Surplus decimals are cut, not rounded: 7.199 at two decimals gives 7.19, and 150.9 at none
    // gives 150. An empty price stays empty rather than becoming 0.00.
    for (const auto& f : {Fiat{"CNY", "7.1", "7.10"}, Fiat{"CNY", "7.199", "7.19"}, Fiat{"XYZ", "7.1", "7.1000"},
                          Fiat{"JPY", "150.9", "150"}, Fiat{"CNY", "", ""}}) {
        EXAdListItem item;
        item.payCoin = f.payCoin;
        item.price = f.amount;
        EXPECT_EQ(item.fmtPrice(), f.shown) << f.payCoin << " " << f.amount;
    }
    // A numeric id is kept as text, and a missing payments or adList key gives an empty list.
    const auto ads = EXMerchantAdListModel::fromDictionary(otcObject(R"({"adList": [{"advertId": 5}]})"));
    ASSERT_EQ(ads.adList.size(), 1u);
    EXPECT_EQ(ads.adList[0].advertId, "5");
    EXPECT_TRUE(ads.adList[0].payments.empty());
    EXPECT_TRUE(EXMerchantAdListModel::fromDictionary(otcObject("{}")).adList.empty());

    // The remaining quantity at the coin's shown decimals, 8 for a coin the store does not list.
    auto listed = std::make_shared<CoinListEntity>();
    listed->name = "USDT";
    listed->showPrecision = "2";
    market->coinList = {listed};
    // Comes after the new list is in place, so that the indexes cover the coin just added.
    market->rebuildIndexes();
    struct Volume {
        const char* coin;
        const char* balance;
        const char* shown;
    };
    // Quantities are cut like fiat amounts but not zero-filled: 12.30 at two decimals shows as
    // 12.3.
    for (const auto& v : {Volume{"USDT", "12.3456", "12.34"}, Volume{"USDT", "12.30", "12.3"},
                          Volume{"NOPE", "0.123456789", "0.12345678"}}) {
        OTCSearchListItem item;
        item.volumeBalance = v.balance;
        // The call also writes the shown text back into volumeBalance, so a second call starts
        // from the shortened value. It must then return the same text, or a row drawn twice would
        // change.
        EXPECT_EQ(item.formatVolumeBalance(v.coin), v.shown) << v.coin << " " << v.balance;
        EXPECT_EQ(item.formatVolumeBalance(v.coin), v.shown) << "again";
        EXPECT_EQ(item.volumeBalance, v.shown);
    }
}
