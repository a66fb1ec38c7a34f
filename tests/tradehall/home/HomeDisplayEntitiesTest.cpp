/*
 * Checks the texts, numbers, colours and widths that ranking rows, recommended cards and asset
 * lines work out from raw values. Names, precisions and fiat rates come from the shared market
 * manager, so the fixture fills it with one pair, two coins and a rate table before each test. The
 * tests then set an entity from a dictionary or through its setter and compare the derived fields
 * with the expected ones.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/HomeDisplayEntities.hpp"

using namespace Tradehall;

namespace {

class HomeDisplayEntities : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("homedisplayentities");
        // The shared manager outlives a single test, so the model and the rates are both replaced
        // each time. The expected values below rest on these numbers: four places for BTC, two for
        // USDT, three for the pair.
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
              "marketSort": ["USDT"],
              "market": {"USDT": {"1": {"symbol": "BTCUSDT", "name": "BTC/USDT", "price": "3", "volume": 4}}},
              "coinList": {"b": {"name": "BTC", "showName": "Bitcoin", "showPrecision": "4"},
                           "u": {"name": "USDT", "showPrecision": "2"}}
            })")
                                                  ->object()));
        // Rates are keyed by coin name. Fiat amounts carry the "$" and two places, so 2 BTC are
        // worth "$80000.00".
        EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "1.5", "BTC": "40000"})")
                 ->object();
    }
    // Takes only text that parses to a JSON object, because the result is dereferenced without a
    // check.
    static HomeListEntity rankingRow(const char* json) {
        HomeListEntity row;
        row.setEntityWithDict(*platform::json::parse(json)->object());
        return row;
    }
};

// Stands for a colour in the case table, and the theme is asked for the real one when the case
// runs. With untouched, the colours are not compared.
enum class Tint { medium, up, down, untouched };

}  // namespace

TEST_F(HomeDisplayEntities, DealRoseCutsAtThePointOnlyPastSixCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // "12.345678" keeps its first six characters, point included. "1234567.89" has no point that
    // early, so all seven whole digits stay and only the fraction goes.
    const Case cases[] = {
        {"12.345678", "12.345"}, {"1234567.89", "1234567"}, {"0.1", "0.1"}, {"1234567", "1234567"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HomeListEntity::dealRose(c.in), c.out) << c.in;
        EXPECT_EQ(HomeRecommendedEntity::dealRose(c.in), c.out) << c.in;
    }
}

TEST_F(HomeDisplayEntities, RankingRowChangeTextColourAndNumber) {
    struct Case {
        const char* json;
        const char* rose;
        Tint tint;
        float rose1;
    };
    // The reply gives a ratio: -0.0123 times 100 is -1.23%. Trailing zeros are dropped, so 0.05
    // reads "+5%", while zero keeps both places.
    const Case cases[] = {
        {R"({"symbol": "btcusdt", "rose": "-0.0123"})", "-1.23%", Tint::down, -1.23f},
        {R"({"symbol": "btcusdt", "rose": "0.05"})", "+5%", Tint::up, 5.f},
        {R"({"symbol": "btcusdt", "rose": "0"})", "0.00%", Tint::medium, 0.f},
        // Two decimals of the fall read as zero: no minus sign is left.
        {R"({"symbol": "btcusdt", "rose": "-0.00001"})", "0.00%", Tint::medium, 0.f},
        {R"({"symbol": "btcusdt"})", "--", Tint::untouched, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto row = rankingRow(c.json);
        EXPECT_EQ(row.rose, c.rose);
        // For "-0.00001" the unrounded percentage is -0.001, which lies outside this tolerance, so
        // the number has to agree with the rounded text.
        EXPECT_NEAR(row.rose1, c.rose1, 1e-4);
        if (c.tint == Tint::untouched) continue;
        const auto expected = c.tint == Tint::up     ? Keelbase::ThemekLine::up()
                              : c.tint == Tint::down ? Keelbase::ThemekLine::down()
                                                     : Keelbase::ThemeLabel::colorMedium();
        EXPECT_EQ(row.color, expected);
        EXPECT_EQ(row.backColor, expected);
    }
}

TEST_F(HomeDisplayEntities, RankingRowNamesPrecisionAndWidths) {
    const auto plain = rankingRow(R"({"symbol": "btcusdt", "close": "1.23456"})");
    // The pair is found although the reply writes its symbol in lower case and the model in upper
    // case. The precision checked next is the pair's "price" entry, not the four places of the
    // coin.
    EXPECT_EQ(plain.name, "BTC/USDT");
    EXPECT_EQ(plain.precision, 3);
    // The fiat rate of the quote coin.
    EXPECT_EQ(plain.price, "1.5");
    EXPECT_GT(plain.nameAttrWidth, 36);
    EXPECT_GT(plain.symbolWidth, 36);

    const auto withVolume = rankingRow(R"({"symbol": "BTC", "volume": "1234.5"})");
    EXPECT_EQ(withVolume.name, "BTC");
    EXPECT_NE(withVolume.volume, "--");
    // The coin's shown name is measured, a longer text than the code.
    const auto bare = rankingRow(R"({"symbol": "XYZ"})");
    EXPECT_TRUE(bare.name.empty());
    EXPECT_GT(withVolume.symbolWidth, bare.symbolWidth);
}

TEST_F(HomeDisplayEntities, RecommendedCardTintFollowsTheChangeHeld) {
    struct Case {
        const char* rose;
        std::shared_ptr<platform::UIColor> tint;
    };
    const Case cases[] = {
        {"--", Keelbase::ThemekLine::up()},
        {"0", Keelbase::ThemeLabel::colorMedium()},
        {"1.5", Keelbase::ThemekLine::up()->withAlphaComponent(0.2)},
        {"-1.5", Keelbase::ThemekLine::down()->withAlphaComponent(0.2)},
        {" 1.5", Keelbase::ThemekLine::up()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rose);
        HomeRecommendedEntity card;
        // Set by hand before an empty dictionary is applied, so the tint can only come from the
        // change already held. "--" and " 1.5" do not count as numbers and get the full rising
        // colour, whereas "1.5" gets it at alpha 0.2.
        card.rose = c.rose;
        card.setEntityWithDict({});
        ASSERT_TRUE(card.backColor);
        // Compared by value through the pointers, as applying an alpha yields a separate colour
        // object for the card and for the table.
        EXPECT_TRUE(*card.backColor == *c.tint);
    }
}

TEST_F(HomeDisplayEntities, AssetLineFormatsAtTheCoinPrecisionAndValuesInFiat) {
    struct Case {
        const char* symbol;
        const char* count;
        const char* shown;
        const char* rmb;
    };
    // The worth follows the rounded count: 0.123456 becomes 0.1235, and times 40000 that is
    // 4940.00, where the unrounded count would give 4938.24. "1e400" is beyond the range of a
    // double and counts as not read.
    const Case cases[] = {
        // A count not read is unknown, and so is its worth.
        {"USDT", "", "--", "≈$--"},
        {"USDT", "1e400", "--", "≈$--"},
        // Rounded to the coin's four places, halves away from zero.
        {"BTC", "0.123456", "0.1235", "≈$4940.00"},
        {"BTC", "0.12345", "0.1235", "≈$4940.00"},
        {"BTC", "0.123449", "0.1234", "≈$4936.00"},
        {"BTC", "-0.12345", "-0.1235", "≈$-4940.00"},
        // Trailing zeros go after the rounding.
        {"BTC", "1.99996", "2", "≈$80000.00"},
        // A coin the store does not know: eight places, no rate.
        {"ABC", "1.123456789", "1.12345679", "≈--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        HomeAssetsEntity line;
        // The symbol goes first, because setting the count looks up precision and rate by it and
        // fills rmb at once.
        line.assetSymbol = c.symbol;
        line.setAssetsCount(c.count);
        EXPECT_EQ(line.assetsCount(), c.shown);
        EXPECT_EQ(line.rmb, c.rmb);
        ASSERT_TRUE(line.assetsAtt());
        EXPECT_EQ(line.assetsAtt()->string(), std::string(c.shown) + " " + c.symbol);
        // Set twice, the text holds only the last amount.
        line.setAssetsCount("2");
        // Searching backwards from position 0 can match only at the very start, so a leftover
        // "0.1235 BTC" in front would make this fail.
        EXPECT_EQ(line.assetsAtt()->string().rfind("2", 0), 0u);
    }
}
