#include "tradehall/assets/EXAssetRowFilter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tradehall {
namespace {

struct FilterRow {
    std::string code;
    std::string value;
};

CoinListPtr filterCoin(const std::string& name, const std::string& showName) {
    auto c = std::make_shared<CoinListEntity>();
    c->name = name;
    c->showName = showName;
    return c;
}

EXAssetRowFilter<FilterRow> makeRowFilter() {
    return EXAssetRowFilter<FilterRow>([](const FilterRow& r) -> const std::string& { return r.code; },
                                 [](const FilterRow& r) -> const std::string& { return r.value; });
}

std::vector<std::string> filteredCodes(const std::vector<FilterRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.code);
    return out;
}

TEST(EXAssetRowFilter, SearchesDisplayNamesThenHidesSmallRowsOfTheCurrentList) {
    EXAppMarketVM vm;
    vm.coinList = {filterCoin("BTC", "BTC"), filterCoin("USDT1", "Tether"), filterCoin("ETH", "ETH"), filterCoin("XRP", "")};
    vm.rebuildIndexes();
    auto filter = makeRowFilter();
    filter.setRows({{"BTC", "0.0001"},
                    {"USDT1", "0.00010001"},
                    {"ETH", "2"},
                    {"XRP", "5"},
                    {"DOGE", "1"},
                    {"", "3"}});

    struct Case {
        std::string key;
        bool hide;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"", false, {"BTC", "USDT1", "ETH", "XRP", "DOGE", ""}},
        // Exactly the threshold is small; just above it is not.
        {"", true, {"USDT1", "ETH", "XRP", "DOGE", ""}},
        // The catalogue's name is searched, not the code, in any case.
        {"tether", false, {"USDT1"}},
        {"usdt", false, {}},
        {"T", false, {"BTC", "USDT1", "ETH"}},
        {"t", true, {"USDT1", "ETH"}},
        // A coin missing from the catalogue is searched by its code; an
        // empty catalogue name matches no text.
        {"dog", false, {"DOGE"}},
        {"xrp", false, {}},
        // A search that matches nothing stays empty when small rows are hidden.
        {"zzz", true, {}},
        {"btc", true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filteredCodes(filter.filter(vm, c.key, c.hide)), c.expected) << "key '" << c.key << "' hide " << c.hide;
    }
}

TEST(EXAssetRowFilter, NewRowsAndANewCatalogueAreSearchedAsTheyAreNow) {
    EXAppMarketVM vm;
    vm.coinList = {filterCoin("BTC", "Bitcoin")};
    vm.rebuildIndexes();
    auto filter = makeRowFilter();
    filter.setRows({{"BTC", "1"}});
    EXPECT_EQ(filteredCodes(filter.filter(vm, "bit", false)), std::vector<std::string>{"BTC"});

    vm.coinList = {filterCoin("BTC", "BTC")};
    vm.rebuildIndexes();
    EXPECT_TRUE(filter.filter(vm, "bit", false).empty());

    // A reply while a search is active: the search runs over the new rows.
    filter.setRows({{"ETH", "1"}, {"BTC", "0"}});
    EXPECT_EQ(filteredCodes(filter.filter(vm, "btc", false)), std::vector<std::string>{"BTC"});
    EXPECT_TRUE(filter.filter(vm, "btc", true).empty());
}

}  // namespace
}  // namespace Tradehall
