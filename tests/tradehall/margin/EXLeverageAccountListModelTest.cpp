#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/mp11/algorithm.hpp>

#include "platform/foundation/Json.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {
namespace {

// The pair account as the mapper fills a record of text fields: what each
// reader of the list's records must give.
struct MappedLeverAccount {
    std::string quoteReturnPrecision, baseTotalBorrow, quoteCanBorrow, quoteBorrowBalance, quoteMinBorrow, riskRate,
        baseNormalBalance, baseTotalBalance, multiple, quoteNormalBalance, baseMinBorrow, burstPrice,
        quoteEXNormalBalance, quoteCoin, quoteMinPayment, name, baseCanBorrow, baseBorrowBalance, quoteLockBalance,
        baseLockBalance, symbol, baseReturnPrecision, baseMinPayment, quoteTotalBorrow, quoteTotalBalance, rate,
        baseCoin, baseExNormalBalance, symbolBalance;
};
BOOST_DESCRIBE_STRUCT(MappedLeverAccount, (),
                      (quoteReturnPrecision, baseTotalBorrow, quoteCanBorrow, quoteBorrowBalance, quoteMinBorrow,
                       riskRate, baseNormalBalance, baseTotalBalance, multiple, quoteNormalBalance, baseMinBorrow,
                       burstPrice, quoteEXNormalBalance, quoteCoin, quoteMinPayment, name, baseCanBorrow,
                       baseBorrowBalance, quoteLockBalance, baseLockBalance, symbol, baseReturnPrecision,
                       baseMinPayment, quoteTotalBorrow, quoteTotalBalance, rate, baseCoin, baseExNormalBalance,
                       symbolBalance))

void expectReadsAsMapped(const EXLeverageCoinMapItem& item, const platform::Value::Object& member) {
    const auto mapped = makeRecord<MappedLeverAccount>(member).value_or(MappedLeverAccount{});
    boost::mp11::mp_for_each<mapper::AllFields<MappedLeverAccount>>([&](auto d) {
        EXPECT_EQ(item.text(d.name), mapped.*d.pointer) << d.name;
    });
    // The named readers read the same members.
    EXPECT_EQ(item.name(), mapped.name);
    EXPECT_EQ(item.riskRate(), mapped.riskRate);
    EXPECT_EQ(item.quoteEXNormalBalance(), mapped.quoteEXNormalBalance);
    EXPECT_EQ(item.baseExNormalBalance(), mapped.baseExNormalBalance);
    EXPECT_EQ(item.symbolBalance(), mapped.symbolBalance);
}

// A catalogue pair with its name and sort value.
std::shared_ptr<CoinMapEntity> listed(std::string name, double sort) {
    auto pair = std::make_shared<CoinMapEntity>();
    pair->name = std::move(name);
    pair->doubleSort = sort;
    return pair;
}

}  // namespace
}  // namespace Tradehall

namespace Tradehall {

// The list follows the spot catalogue's sort; pairs it does not know sort
// last at 10000, equal values keep the reply's order, and a member that is
// no account is left out.
TEST(LeverAccountList, PairAccountsSortLikeTheCatalogueAndUnknownOnesLast) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    vm.marketList = {listed("ETH/USDT", 2), listed("BTC/USDT", 1), listed("LTC/USDT", 2), listed("", 0)};
    vm.rebuildIndexes();
    const auto reply = platform::json::parse(R"({"totalBalance": "3", "netAssetBalance": "2.5",
        "totalBalanceSymbol": "BTC", "leverMap": {
        "zzz": {"name": "DOGE/USDT", "symbol": "dogeusdt"},
        "ltc": {"name": "LTC/USDT", "riskRate": "150"},
        "bad": 7,
        "none": null,
        "eth": {"name": "ETH/USDT", "doubleSort": 3},
        "btc": {"name": "BTC/USDT"},
        "nameless": {"symbol": "x"}}})");
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    std::vector<std::string> names;
    std::vector<double> sorts;
    for (const auto& item : model.leverCoinMapListArr) {
        names.push_back(item.name());
        sorts.push_back(item.doubleSort);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BTC/USDT", "LTC/USDT", "ETH/USDT", "DOGE/USDT", ""}));
    EXPECT_EQ(sorts, (std::vector<double>{1, 2, 2, 10000, 10000}));
    EXPECT_EQ(model.leverCoinMapListArr[1].riskRate(), "150");
    EXPECT_EQ(model.netAssetBalance, "2.5");
    EXPECT_EQ(model.totalBalanceSymbol, "BTC");
}

}  // namespace Tradehall

namespace Tradehall {

// A record reads every value as the mapper fills a text field: numbers keep
// their written text (exponents written out), a switch reads "1", an object
// its JSON, nulls and missing keys "", unknown keys nothing; the sort value
// fills the number.
TEST(LeverAccountList, APairAccountReadsAsTheMapperFillsIt) {
    const auto member = platform::json::parse(R"({
        "name": "BTC/USDT", "symbol": "btcusdt", "baseCoin": "BTC", "quoteCoin": "USDT",
        "riskRate": 150.50, "burstPrice": "1.2345", "baseNormalBalance": 0.10000000000000001,
        "quoteNormalBalance": "1000.5", "baseBorrowBalance": null, "quoteBorrowBalance": true,
        "symbolBalance": 1e-5, "rate": "0.0005", "multiple": 5, "doubleSort": "12",
        "quoteLockBalance": {"a": 1}, "baseLockBalance": [1, "x"], "unknown": "x", "baseCanBorrow": "",
        "quoteCanBorrow": false, "baseMinBorrow": -0, "quoteMinBorrow": 8E-1})");
    ASSERT_TRUE(member && member->object());
    const auto item = EXLeverageCoinMapItem::fromDictionary(*member->object());
    expectReadsAsMapped(item, *member->object());
    EXPECT_EQ(item.riskRate(), "150.50");
    EXPECT_EQ(item.baseNormalBalance(), "0.10000000000000001");
    EXPECT_EQ(item.symbolBalance(), "0.00001");
    EXPECT_EQ(item.quoteBorrowBalance(), "1");
    EXPECT_EQ(item.doubleSort, 12);
    EXPECT_EQ(item.baseBorrowBalance(), "");
    EXPECT_EQ(item.baseTotalBalance(), "");
    EXPECT_EQ(EXLeverageCoinMapItem{}.name(), "");
}

}  // namespace Tradehall

namespace Tradehall {

// Each account of the list reads what the mapper gives its member, whatever
// order its keys come in and however near a key is to a field's name.
TEST(LeverAccountList, EachListedAccountReadsWhatTheMapperGivesItsMember) {
    const auto reply = platform::json::parse(R"({"leverMap": {
        "a": {"name": "A/USDT", "multiple": "5", "riskRate": "150", "quoteCoin": "USDT", "burstPrice": "1.2",
              "symbolBalance": "0.5", "quoteMinBorrow": "10", "baseNormalBalance": "0.12345678",
              "quoteEXNormalBalance": "7", "quoteReturnPrecision": "8"},
        "c": {"name": "C/USDT", "multiplE": "x", "riskRatE": "x", "quoteCoiN": "x", "burstPricE": "x",
              "symbolBalancE": "x", "quoteMinBorroW": "x", "baseNormxlBalance": "x",
              "quoteEXNxrmalBalance": "x", "quoteReturnPrecisioN": "x", "rate": "0.1"},
        "a2": {"name": "A2/USDT", "multiple": "4", "riskRate": "160", "quoteCoin": "USDT", "burstPrice": "1.3",
               "symbolBalance": "0.6", "quoteMinBorrow": "11", "baseNormalBalance": "0.2",
               "quoteEXNormalBalance": "8", "quoteReturnPrecision": "6"},
        "d": {"name": "D/USDT", "mulxiple": "6", "riskRate": "1", "quoteCoin": "ETH", "burstPrice": "2",
              "symbolBalance": "3", "quoteMinBorrow": "4", "baseNormalBxlance": "5",
              "quoteEXNormxlBalance": "6", "quotEReturnPrecision": "7"},
        "b": {"quoteReturnPrecision": "6", "quoteEXNormalBalance": "3", "baseNormalBalance": "2",
              "quoteMinBorrow": "1", "symbolBalance": "9", "burstPrice": "4", "quoteCoin": "BTC",
              "riskRate": "200", "multiple": "3", "name": "B/BTC"},
        "e": {"name": 12, "symbol": "e", "riskRate": 150.50, "baseCoin": null}}})");
    ASSERT_TRUE(reply && reply->object());
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    const auto& members = *reply->object()->find("leverMap")->object();
    ASSERT_EQ(model.leverCoinMapListArr.size(), members.size());
    std::size_t at = 0;
    for (const auto& [key, member] : members) {
        SCOPED_TRACE(key);
        expectReadsAsMapped(model.leverCoinMapListArr[at], *member.object());
        EXPECT_EQ(model.leverCoinMapListArr[at].doubleSort, EXLeverageCoinMapItem::kUnlistedSort);
        ++at;
    }
    EXPECT_EQ(model.leverCoinMapListArr[1].rate(), "0.1");
    EXPECT_EQ(model.leverCoinMapListArr[1].multiple(), "");
    EXPECT_EQ(model.leverCoinMapListArr[3].riskRate(), "1");
    EXPECT_EQ(model.leverCoinMapListArr[5].name(), "12");
}

}  // namespace Tradehall

namespace Tradehall {

// A reply's own sort value stands only for a pair the catalogue does not
// list, wherever it comes among the keys, before or after the name.
TEST(LeverAccountList, TheReplysOwnSortCountsOnlyForPairsTheCatalogueDoesNotList) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto btc = std::make_shared<CoinMapEntity>();
    btc->name = "BTC/USDT";
    btc->doubleSort = 1;
    vm.marketList = {btc};
    vm.rebuildIndexes();
    const auto reply = platform::json::parse(R"({"leverMap": {
        "a": {"doubleSort": 9000, "name": "BTC/USDT"},
        "b": {"name": "XRP/USDT", "doubleSort": "5"},
        "c": {"doubleSort": 3, "name": "ADA/USDT"},
        "d": {"doubleSort": 2},
        "e": {"name": "", "riskRate": "1", "doubleSort": 4},
        "f": {"name": 12, "doubleSort": 0}}})");
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    std::vector<std::string> names;
    std::vector<double> sorts;
    for (const auto& item : model.leverCoinMapListArr) {
        names.push_back(item.name());
        sorts.push_back(item.doubleSort);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"12", "BTC/USDT", "", "ADA/USDT", "", "XRP/USDT"}));
    EXPECT_EQ(sorts, (std::vector<double>{0, 1, 2, 3, 4, 5}));
}

}  // namespace Tradehall

namespace Tradehall {

// The records share the reply: a handed-over or shared reply is kept, not
// copied, and a record read after the model, the list and the reply's text
// are gone still reads its account; a copied reply reads the same.
TEST(LeverAccountList, RecordsKeepTheReplyTheyReadAlive) {
    const std::string text = R"({"totalBalance": "3", "leverMap": {
        "a": {"name": "A/USDT", "riskRate": "150", "symbolBalance": "0.123456789012345678"},
        "b": {"name": "B/USDT", "riskRate": 200, "quoteCoin": "USDT"}}})";
    auto reply = platform::json::parse(text);
    ASSERT_TRUE(reply && reply->object());
    const auto copied = EXLeverageAccountListModel::fromDictionary(*reply->object());
    EXLeverageCoinMapItem sharedKept;
    {
        auto shared = std::make_shared<const platform::Value::Object>(*reply->object());
        const auto* account = shared->find("leverMap")->find("b")->object();
        auto model = EXLeverageAccountListModel::fromDictionary(shared);
        ASSERT_EQ(model.leverCoinMapListArr.size(), 2u);
        EXPECT_EQ(model.totalBalance, "3");
        EXPECT_EQ(model.leverCoinMapListArr[1].fields.get(), account);
        shared.reset();
        sharedKept = model.leverCoinMapListArr[1];
    }
    EXPECT_EQ(sharedKept.riskRate(), "200");
    EXPECT_EQ(sharedKept.quoteCoin(), "USDT");
    EXPECT_EQ(EXLeverageAccountListModel::fromDictionary(std::shared_ptr<const platform::Value::Object>())
                  .leverCoinMapListArr.size(),
              0u);
    EXLeverageCoinMapItem kept;
    {
        auto model = EXLeverageAccountListModel::fromDictionary(std::move(*reply->object()));
        reply.reset();
        ASSERT_EQ(model.leverCoinMapListArr.size(), 2u);
        EXPECT_EQ(model.totalBalance, "3");
        kept = model.leverCoinMapListArr[0];
    }
    EXPECT_EQ(kept.name(), "A/USDT");
    EXPECT_EQ(kept.symbolBalance(), "0.123456789012345678");
    ASSERT_EQ(copied.leverCoinMapListArr.size(), 2u);
    EXPECT_EQ(copied.leverCoinMapListArr[0].symbolBalance(), kept.symbolBalance());
    EXPECT_EQ(copied.leverCoinMapListArr[1].riskRate(), "200");
    EXPECT_EQ(copied.leverCoinMapListArr[1].quoteCoin(), "USDT");
}

// The list finds each pair's sort value as the catalogue's own name lookup
// does: the first of equal names, never an empty one, names that share their
// length and first and last bytes told apart, and a changed catalogue seen
// at once.
TEST(LeverAccountList, TheListFindsPairsAsTheCatalogueLookupDoes) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    std::vector<std::string> asked = {"BTC/USDT", "B", "AAAAAAAA1ZZZZZZZZ", "AAAAAAAA2ZZZZZZZZ",
                                            "AAAAAAAA3ZZZZZZZZ", "AAAAAAAAZZZZZZZZ", "AAAAAAAA", "ETH/USDT",
                                            "BTC/USD", "btc/usdt", "BTC/USDT ", "X/Y"};
    const auto sortsFor = [&] {
        std::string text = R"({"leverMap": {)";
        for (std::size_t i = 0; i < asked.size(); ++i)
            text += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":{\"name\":\"" + asked[i] + "\"}";
        const auto reply = platform::json::parse(text + "}}");
        const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
        std::map<std::string, double> out;
        for (const auto& item : model.leverCoinMapListArr) out[item.name()] = item.doubleSort;
        return out;
    };
    const auto lookedUp = [&] {
        std::map<std::string, double> out;
        for (const auto& name : asked) {
            const auto* pair = vm.pairNamed(name);
            out[name] = pair && *pair ? (*pair)->doubleSort : EXLeverageCoinMapItem::kUnlistedSort;
        }
        return out;
    };
    vm.marketList = {listed("BTC/USDT", 1), listed("BTC/USDT", 9), listed("", 0), listed("B", 2),
                     listed("AAAAAAAA1ZZZZZZZZ", 3), listed("AAAAAAAA2ZZZZZZZZ", 4), listed("AAAAAAAAZZZZZZZZ", 5),
                     listed("AAAAAAAA", 6), listed("BTC/USD", 7)};
    vm.rebuildIndexes();
    EXPECT_EQ(sortsFor(), lookedUp());
    EXPECT_EQ(sortsFor().at("BTC/USDT"), 1);
    EXPECT_EQ(sortsFor().at("AAAAAAAA3ZZZZZZZZ"), EXLeverageCoinMapItem::kUnlistedSort);
    // The same names again in another order, and one place named anew: the
    // list remembers each place's name of the reply before.
    std::reverse(asked.begin(), asked.end());
    EXPECT_EQ(sortsFor(), lookedUp());
    asked[3] = "ETH/USDT";
    asked[4] = "B";
    EXPECT_EQ(sortsFor(), lookedUp());
    asked.push_back("BTC/USDT");
    asked.erase(asked.begin());
    EXPECT_EQ(sortsFor(), lookedUp());

    vm.marketList = {listed("ETH/USDT", 8), listed("AAAAAAAA3ZZZZZZZZ", 3)};
    vm.rebuildIndexes();
    EXPECT_EQ(sortsFor(), lookedUp());
    EXPECT_EQ(sortsFor().at("BTC/USDT"), EXLeverageCoinMapItem::kUnlistedSort);
    EXPECT_EQ(sortsFor().at("ETH/USDT"), 8);
}

}  // namespace Tradehall

namespace Tradehall {

// Generated replies against a catalogue full of equal sort values: the list
// holds what a stable sort of the accounts by their looked-up values gives,
// member for member, and reads each account's own values.
TEST(LeverAccountList, GeneratedRepliesSortAsAStableSortOfTheLookedUpValues) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    vm.marketList.clear();
    for (int i = 0; i < 60; ++i) {
        auto pair = std::make_shared<CoinMapEntity>();
        pair->name = "P" + std::to_string(i) + "/USDT";
        pair->doubleSort = static_cast<double>(next(5));
        vm.marketList.push_back(pair);
    }
    vm.rebuildIndexes();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::string text = R"({"leverMap": {)";
        const int members = static_cast<int>(next(120));
        for (int i = 0; i < members; ++i) {
            if (i) text += ",";
            text += "\"m" + std::to_string(i) + "\":";
            if (next(10) == 0) {
                text += "7";
                continue;
            }
            // Some pairs the catalogue does not list, some with a sort value of their own.
            const auto pair = next(80);
            text += "{\"name\":\"P" + std::to_string(pair) + "/USDT\",\"riskRate\":\"" + std::to_string(i) + "\"";
            if (next(3) == 0) text += ",\"doubleSort\":" + std::to_string(next(4) * 5000);
            text += "}";
        }
        const auto reply = platform::json::parse(text + "}}");
        ASSERT_TRUE(reply);
        struct Expected {
            double sort;
            std::string riskRate;
        };
        std::vector<Expected> expected;
        for (const auto& [key, member] : *reply->find("leverMap")->object()) {
            const auto* fields = member.object();
            if (!fields) continue;
            double sort = EXLeverageCoinMapItem::kUnlistedSort;
            const auto* pair = vm.pairNamed(*fields->find("name")->string());
            if (pair && *pair) {
                sort = (*pair)->doubleSort;
            } else if (const auto* own = fields->find("doubleSort")) {
                sort = own->toDouble();
            }
            expected.push_back({sort, *fields->find("riskRate")->string()});
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Expected& a, const Expected& b) { return a.sort < b.sort; });
        const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
        ASSERT_EQ(model.leverCoinMapListArr.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(model.leverCoinMapListArr[i].doubleSort, expected[i].sort) << i;
            EXPECT_EQ(model.leverCoinMapListArr[i].riskRate(), expected[i].riskRate) << i;
        }
    }
}

// Sort values of every kind sort as numbers: negatives, both zeros as one,
// the smallest and largest doubles, infinities, and NaN after all of them;
// equal values stay in the map's order. Lists pass 256 accounts, so a byte's
// count can reach past one digit.
TEST(LeverAccountList, SortValuesOfEveryKindSortAsNumbersEqualOnesInMapOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {-inf,   -1e300, -2.5, -1,  -0.0, 0.0,  5e-324,  1e-300, 0.5,  1,
                                        2,      3,      255,  256, 257,  4096, 65536.5, 1e15,   1e300, inf,
                                        -nan,   nan,    7,    7,   -7,   1e-5, 123456789.125};
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    vm.marketList.clear();
    for (std::size_t i = 0; i < values.size(); ++i)
        vm.marketList.push_back(listed("V" + std::to_string(i) + "/USDT", values[i]));
    vm.rebuildIndexes();
    // Numeric order with NaN last; a stable sort by it is what the list must give.
    const auto before = [](double a, double b) { return std::isnan(a) ? false : std::isnan(b) || a < b; };
    std::uint32_t seed = 777;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Some lists draw from a few values only, so that all keys share bytes.
        const auto kinds = round % 3 == 0 ? 2u : static_cast<std::uint32_t>(values.size());
        const int members = round < 2 ? round : static_cast<int>(next(400));
        std::string text = R"({"leverMap": {)";
        std::vector<std::pair<double, int>> expected;
        for (int i = 0; i < members; ++i) {
            const auto pick = (round % 3 == 0 ? 4 : 0) + next(kinds);
            text += (i ? ",\"m" : "\"m") + std::to_string(i) + R"(":{"name":"V)" + std::to_string(pick) +
                    R"(/USDT","riskRate":")" + std::to_string(i) + "\"}";
            expected.emplace_back(values[pick], i);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const auto& a, const auto& b) { return before(a.first, b.first); });
        const auto reply = platform::json::parse(text + "}}");
        ASSERT_TRUE(reply);
        const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
        ASSERT_EQ(model.leverCoinMapListArr.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const double sort = model.leverCoinMapListArr[i].doubleSort;
            EXPECT_TRUE(sort == expected[i].first || (std::isnan(sort) && std::isnan(expected[i].first))) << i;
            EXPECT_EQ(model.leverCoinMapListArr[i].riskRate(), std::to_string(expected[i].second)) << i;
        }
    }
}

// A reply's own sort values of unlisted pairs fall among the catalogue's:
// equal to one of them, between two, below or above all, or missing (10000,
// itself listed or not), and every kind of double on either side. The list
// holds a stable sort by value, for a small catalogue and for one of more
// than 65536 values, whose ranks take more than two sort passes.
TEST(LeverAccountList, OwnSortValuesOfUnlistedPairsSortAmongTheCataloguesValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> kinds = {-inf, -1e300, -2.5, -0.0, 0.0, 5e-324, 0.5, 1,   1.5, 2,
                                       255,  256,    257,  4096, 1e4, 1e300,  inf, nan, -7,  10001};
    const auto before = [](double a, double b) { return std::isnan(a) ? false : std::isnan(b) || a < b; };
    std::uint32_t seed = 4242;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    for (const int listedCount : {12, 90000}) {
        SCOPED_TRACE(listedCount);
        vm.marketList.clear();
        std::vector<double> listedSorts;
        for (int i = 0; i < listedCount; ++i) {
            // A small catalogue draws from the kinds, a large one adds many values of its own.
            const double sort = listedCount < 100 || i % 4 == 0 ? kinds[next(static_cast<std::uint32_t>(kinds.size()))]
                                                                : static_cast<double>(i) * 0.25 - 3000;
            listedSorts.push_back(sort);
            vm.marketList.push_back(listed("L" + std::to_string(i) + "/USDT", sort));
        }
        vm.rebuildIndexes();
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(round);
            const int members = static_cast<int>(next(350));
            std::string text = R"({"leverMap": {)";
            std::vector<std::pair<double, int>> expected;
            for (int i = 0; i < members; ++i) {
                text += (i ? ",\"m" : "\"m") + std::to_string(i) + R"(":{"name":")";
                double sort = EXLeverageCoinMapItem::kUnlistedSort;
                const auto kind = next(3);
                if (kind == 0) {
                    const auto pick = next(static_cast<std::uint32_t>(listedCount));
                    text += "L" + std::to_string(pick) + "/USDT\"";
                    sort = listedSorts[pick];
                } else {
                    text += "U" + std::to_string(i) + "/USDT\"";
                    if (kind == 1) {
                        // As a number where JSON has one, else as text; the
                        // value is what the mapper reads from it.
                        const double own = kinds[next(static_cast<std::uint32_t>(kinds.size()))];
                        const std::string written = platform::shortestText(own);
                        const bool plain = std::isfinite(own) && next(2) == 0;
                        text += ",\"doubleSort\":" + (plain ? written : "\"" + written + "\"");
                        (void)mapper::assign(sort, plain ? platform::Value(own) : platform::Value(written));
                    }
                }
                text += R"(,"riskRate":")" + std::to_string(i) + "\"}";
                expected.emplace_back(sort, i);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const auto& a, const auto& b) { return before(a.first, b.first); });
            const auto reply = platform::json::parse(text + "}}");
            ASSERT_TRUE(reply) << text;
            const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
            ASSERT_EQ(model.leverCoinMapListArr.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const double sort = model.leverCoinMapListArr[i].doubleSort;
                EXPECT_TRUE(sort == expected[i].first || (std::isnan(sort) && std::isnan(expected[i].first)))
                    << i << ": " << sort << " against " << expected[i].first;
                EXPECT_EQ(model.leverCoinMapListArr[i].riskRate(), std::to_string(expected[i].second)) << i;
            }
        }
    }
}

std::shared_ptr<const platform::Value> parsedMap(std::string_view text) {
    auto map = platform::json::parse(text);
    return map ? std::make_shared<const platform::Value>(std::move(*map)) : nullptr;
}

// A map assigned to a record that holds accounts already adds its own: the
// list is sorted as a whole, an equal value of the earlier map first, and a
// copy of the list or a record taken out of it reads its account after the
// model and both replies are gone.
TEST(LeverAccountList, ASecondMapJoinsTheListAndCopiesOutliveTheModel) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    vm.marketList = {listed("A/USDT", 1), listed("B/USDT", 2), listed("C/USDT", 3)};
    vm.rebuildIndexes();
    EXLeverageCoinMapList copy;
    EXLeverageCoinMapItem last;
    {
        EXLeverageAccountListModel model;
        model.setLeverMap(parsedMap(R"({"x": {"name": "B/USDT", "rate": "first"},
            "y": {"name": "Z/USDT", "rate": "first"}, "z": {"name": "C/USDT", "rate": "first"}})"));
        model.setLeverMap(parsedMap(R"({"x": {"name": "C/USDT", "rate": "second"},
            "y": {"name": "A/USDT", "rate": "second"}, "z": {"name": "B/USDT", "rate": "second"},
            "w": {"name": "Q/USDT", "rate": "second"}})"));
        copy = model.leverCoinMapListArr;
        last = model.leverCoinMapListArr[model.leverCoinMapListArr.size() - 1];
    }
    std::vector<std::string> seen;
    for (const auto& item : copy) seen.push_back(item.name() + " " + item.rate());
    EXPECT_EQ(seen, (std::vector<std::string>{"A/USDT second", "B/USDT first", "B/USDT second", "C/USDT first",
                                              "C/USDT second", "Z/USDT first", "Q/USDT second"}));
    EXPECT_EQ(last.name(), "Q/USDT");
    EXPECT_EQ(copy[0].doubleSort, 1);
    EXPECT_EQ(copy[6].doubleSort, EXLeverageCoinMapItem::kUnlistedSort);
}

}  // namespace Tradehall
