/*
 * Checks how coins are grouped by the first character of their name, how a search narrows those
 * groups, and how the hot-coin text is split and sizes its header. Coins go through groupCoins
 * into setGroups, and reloadList then decides what sections, rows and entry report. The coins are
 * built in memory, so no exchange has to run.
 */
#include "tradehall/assets/EXCoinSearchList.hpp"

#include <gtest/gtest.h>

namespace Tradehall {
namespace {

CoinListPtr searchCoin(const std::string& name, const std::string& showName = "") {
    auto c = std::make_shared<CoinListEntity>();
    c->name = name;
    c->showName = showName;
    return c;
}

// Reduces each group to its coin names, so that expectations compare text and order instead of
// pointers.
std::map<std::string, std::vector<std::string>> groupNames(const EXCoinGroups& groups) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [key, coins] : groups) {
        for (const auto& c : coins) out[key].push_back(c->name);
    }
    return out;
}

TEST(EXCoinSearchList, GroupsByCaseKeptInitialWithDigitsAndEmptyNamesFirst) {
    const CoinListList coins{searchCoin(""),  searchCoin("1INCH"), searchCoin("BTC"),
                             searchCoin("BNB"), searchCoin("USDT"), searchCoin("usdt")};
    EXCoinGroups groups = groupCoins(coins, {});
    EXCoinSearchList list;
    list.setGroups(groups);
    // Keys come in byte order: empty, digits, capitals, then small letters. With the case kept,
    // "usdt" gets a group of its own beside "USDT".
    EXPECT_EQ(list.alphaKeys(), (std::vector<std::string>{"", "1", "B", "U", "u"}));
    // Inside a group the input order stays: BTC was given before BNB, though the alphabet would
    // swap them.
    EXPECT_EQ(groupNames(groups)["B"], (std::vector<std::string>{"BTC", "BNB"}));

    // Allowed names keep exactly those; a name without catalogue entry adds nothing.
    const auto allowed = groupNames(groupCoins(coins, {"USDT", "DOGE", "bnb"}));
    // "bnb" does not let BNB through, as allowed names match by exact case.
    EXPECT_EQ(allowed, (std::map<std::string, std::vector<std::string>>{{"U", {"USDT"}}}));
}

TEST(EXCoinSearchList, SearchFindsTheListedTextAnywhereIgnoringCase) {
    EXCoinSearchList list;
    list.setGroups(groupCoins({searchCoin("BTC"), searchCoin("USDT1", "Tether USD"), searchCoin("UNI"),
                               searchCoin("XUS", "")},
                              {}));
    list.reloadList("us");
    // "us" is found inside "Tether USD" and at the end of XUS, whose empty showName leaves its
    // name to be searched.
    EXPECT_EQ(list.searchAlphas(), (std::vector<std::string>{"U", "X"}));
    EXPECT_EQ(list.sections(), list.searchAlphas());
    ASSERT_EQ(list.rows(0).size(), 1u);
    EXPECT_EQ(list.entry(0, 0)->name, "USDT1");
    EXPECT_EQ(list.entry(1, 0)->name, "XUS");
    // The code is not searched once a coin has a listed name.
    list.reloadList("usdt");
    EXPECT_TRUE(list.sections().empty());
    list.reloadList("");
    EXPECT_EQ(list.sections(), (std::vector<std::string>{"B", "U", "X"}));
    EXPECT_EQ(list.rows(1).size(), 2u);
    // A section past the end yields null.
    EXPECT_EQ(list.entry(5, 0), nullptr);
}

TEST(EXCoinSearchList, HotCoinPiecesKeepEmptyPlacesAndSizeTheHeader) {
    EXPECT_TRUE(hotCoinPieces("").empty());
    EXPECT_EQ(hotCoinPieces("BTC,,ETH"), (std::vector<std::string>{"BTC", "", "ETH"}));
    EXPECT_EQ(hotCoinRows(3), 1);
    // Three coins fill a row and a begun row counts whole, so 7 need 3. The two extra rows explain
    // 181 against 101, at 40 each.
    EXPECT_EQ(hotCoinRows(7), 3);
    EXPECT_DOUBLE_EQ(hotCoinHeaderHeight(7), 181);
    EXPECT_DOUBLE_EQ(hotCoinHeaderHeight(1), 101);
}

}  // namespace
}  // namespace Tradehall
