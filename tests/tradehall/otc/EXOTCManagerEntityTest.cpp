/*
 * Builds own-advert records from JSON or by hand and checks the values a row would show: defaults
 * for missing keys, the text that follows a status code, and the remaining volume at the coin's
 * precision. Two helpers feed the tests: one parses a reply into a page of adverts, the other
 * replaces the coin lists in the shared market manager. The volume test has to fill those lists
 * before it formats anything, because the precision is looked up there and not carried by the
 * advert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"

namespace Tradehall {
namespace {

// The text must be a JSON object, since the parsed result is dereferenced without a check.
EXOTCManagerEntity ownAdvertsFrom(const std::string& json) {
    return EXOTCManagerEntity::fromDictionary(*platform::json::parse(json)->object());
}

// Each pair is a coin's name and its precision as text. The manager is shared, so both lists are
// cleared first and no coin from an earlier call remains.
void listOwnAdvertCoins(const std::vector<std::pair<std::string, std::string>>& coins,
                        const std::vector<std::pair<std::string, std::string>>& followed = {}) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    const auto make = [](const std::pair<std::string, std::string>& entry) {
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = entry.first;
        coin->showPrecision = entry.second;
        return coin;
    };
    vm.coinList.clear();
    vm.followCoinList.clear();
    for (const auto& c : coins) vm.coinList.push_back(make(c));
    for (const auto& c : followed) vm.followCoinList.push_back(make(c));
    // Has to come after both lists are filled, so that the indexes cover the coins just added.
    vm.rebuildIndexes();
}

}  // namespace

// Numbers and strings are both accepted for text fields: the count 2 becomes "2" and the advertId
// 7 becomes "7". A missing closeHide reads as "0".
TEST(OwnAdvertRecords, AReplyFillsNestedAdvertsAndPaymentsWithDefaultsForMissingKeys) {
    const auto page = ownAdvertsFrom(R"({"count": 2, "adList": [
        {"advertId": 7, "side": "SELL", "status": "2", "payments": [{"key": "bank", "icon": "https://x/b.png", "used": true}]},
        {"advertId": "8", "status": "9"}]})");
    EXPECT_EQ(page.count, "2");
    EXPECT_EQ(page.closeHide, "0");
    ASSERT_EQ(page.adList.size(), 2u);
    EXPECT_EQ(page.adList[0].advertId, "7");
    ASSERT_EQ(page.adList[0].payments.size(), 1u);
    EXPECT_EQ(page.adList[0].payments[0].icon, "https://x/b.png");
    EXPECT_TRUE(page.adList[0].payments[0].used);
    EXPECT_TRUE(ownAdvertsFrom("{}").adList.empty());
}

// The status text follows the code the moment it is set, also while filling;
// an unknown code keeps whatever text was there.
TEST(OwnAdvertRecords, StatusCodesSetTheirTextAndUnknownCodesLeaveIt) {
    struct Case {
        std::string json;
        std::string text;
    };
    // Codes 1 to 4 have a text. Any other code tried here leaves the field alone: empty if the
    // reply had no status_str, "kept" if it had one.
    const std::vector<Case> cases{
        {R"({"status": "1"})", LanguageTools::getString("otc_text_releaseing")},
        {R"({"status": "2"})", LanguageTools::getString("otc_text_trading")},
        {R"({"status": "3"})", LanguageTools::getString("otc_text_expired")},
        {R"({"status": "4"})", LanguageTools::getString("otc_have_closed")},
        {R"({"status": "5"})", ""},
        {R"({"status": ""})", ""},
        {R"({"status": "0", "status_str": "kept"})", "kept"},
    };
    for (const auto& c : cases) {
        const auto page = ownAdvertsFrom(R"({"adList": [)" + c.json + "]}");
        ASSERT_EQ(page.adList.size(), 1u);
        EXPECT_EQ(page.adList[0].status_str, c.text) << c.json;
    }
    // The same rule without a reply: "2" sets the trading text, then the unknown "7" changes the
    // code and leaves that text standing.
    EXOTCManagerAdListEntity advert;
    advert.setStatus("2");
    advert.setStatus("7");
    EXPECT_EQ(advert.status, "7");
    EXPECT_EQ(advert.status_str, LanguageTools::getString("otc_text_trading"));
}

TEST(OwnAdvertRecords, RemainingVolumeTakesTheCoinsPrecisionElseEighteen) {
    // The precision is text and may be unusable: ETH's is empty and XRP's is not a number, so both
    // fall back to 18 decimals, while "+2" is read as 2 and shows 3.1 as 3.10.
    listOwnAdvertCoins({{"USDT", "4"}, {"ETH", ""}, {"XRP", "abc"}, {"DOGE", "+2"}}, {{"USDT", "1"}});
    struct Case {
        std::string coin, left, shown;
    };
    // Names match by case, so "usdt" gets 18 decimals like the unlisted BTC. An empty volume stays
    // empty, and one that is not a number shows "--".
    const std::vector<Case> cases{
        {"USDT", "1.5", "1.5000"},
        // The coin list's entry wins over the followed coin's of the same name.
        {"USDT", "2", "2.0000"},
        {"usdt", "1.5", "1.500000000000000000"},
        {"BTC", "1.5", "1.500000000000000000"},
        {"ETH", "3", "3.000000000000000000"},
        {"XRP", "3", "3.000000000000000000"},
        {"DOGE", "3.1", "3.10"},
        {"USDT", "", ""},
        {"USDT", "abc", "--"},
    };
    for (const auto& c : cases) {
        EXOTCManagerAdListEntity advert;
        advert.coin = c.coin;
        advert.leftVolume = c.left;
        EXPECT_EQ(advert.fmsResidue(), c.shown) << c.coin << " " << c.left;
    }
}

}  // namespace Tradehall
