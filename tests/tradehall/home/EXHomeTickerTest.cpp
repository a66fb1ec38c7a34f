#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/format/EXDecimalHandler.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

// Rows complete themselves from the shared store's catalogue.
class HomeTicker : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("hometicker");
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
              "marketSort": ["USDT"],
              "market": {"USDT": {
                "1": {"symbol": "BTCUSDT", "name": "BTC/USDT", "price": "2", "volume": 4},
                "2": {"symbol": "ghostusdt", "name": ""},
                "3": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "Ether/USDT", "price": "x"}}},
              "coinList": {"b": {"name": "BTC", "coinTag": "HOT"}, "e": {"name": "ETH", "coinTag": "OLD"}},
              "followCoinList": {"ETH": {"1": {"name": "ETH", "coinTag": "NEW", "mainChainName": "ERC20"}}}
            })")
                                                  ->object()));
        // Rows price themselves in the quote coin through the shared fiat formatter.
        EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "1.0002", "USDC": "0.9998"})")
                 ->object();
    }
    static EXHomeTicker row(const char* json) { return makeRecordFromJson<EXHomeTicker>(json).value(); }
};

enum class Tone { unchanged, flat, up, down };

std::shared_ptr<platform::UIColor> colourOf(Tone tone) {
    switch (tone) {
        case Tone::flat:
            return Keelbase::ThemeLabel::colorDark();
        case Tone::up:
            return Keelbase::ThemekLine::up();
        case Tone::down:
            return Keelbase::ThemekLine::down();
        case Tone::unchanged:
            break;
    }
    return Keelbase::ThemeLabel::colorMedium();
}

}  // namespace

TEST_F(HomeTicker, ChangeTextAfterFillAndAfterStreamUpdate) {
    struct Case {
        const char* raw;
        const char* filled;
        const char* updated;
        Tone tone;
        float value;
    };
    const std::vector<Case> cases{
        {"0.0153", "+1.53%", "+1.53%", Tone::up, 1.53f},        {"-0.0153", "-1.53%", "-1.53%", Tone::down, -1.53f},
        {"0.015", "+1.5%", "+1.50%", Tone::up, 1.5f},           {"0", "0.00%", "0.00%", Tone::flat, 0},
        {"-0.00001", "0.00%", "0.00%", Tone::flat, 0},          {"", "--", "--", Tone::unchanged, 7},
        {"1.23456", "+123.45%", "+123.45%", Tone::up, 123.45f},
    };
    for (const auto& c : cases) {
        EXHomeTicker filled;
        filled.rose1 = 7;
        filled.symbol = "btcusdt";
        filled.rose = c.raw;
        filled.afterFill();
        EXPECT_EQ(filled.rose, c.filled) << c.raw;
        EXPECT_EQ(filled.color, colourOf(c.tone)) << c.raw;
        EXPECT_EQ(filled.rose1, c.value) << c.raw;
        EXPECT_EQ(filled.backColor, c.tone == Tone::unchanged ? nullptr : colourOf(c.tone)) << c.raw;

        EXHomeTicker streamed;
        streamed.rose1 = 7;
        EXTickerModel t;
        t.rose = c.raw;
        streamed.updateModelWithTicker(t);
        EXPECT_EQ(streamed.rose, c.updated) << c.raw;
        EXPECT_EQ(streamed.color, colourOf(c.tone)) << c.raw;
    }
}

TEST_F(HomeTicker, FillTakesPrecisionsNamesAndTagFromTheCatalogue) {
    auto r = row(R"({"symbol": "btcusdt", "close": "43125.37", "vol": "1234567.891", "volume": "12.5",
                     "name": "server name", "rose": "0.01"})");
    EXPECT_EQ(r.precision, 2);
    EXPECT_EQ(r.volprecision, 4);
    EXPECT_EQ(r.name, "BTC/USDT");
    EXPECT_EQ(r.showName, "BTC/USDT");
    EXPECT_EQ(r.coinName, "BTC");
    EXPECT_DOUBLE_EQ(r.doubleClose, 43125.37);
    EXPECT_EQ(r.volume, "12.5000");
    EXPECT_EQ(r.vol, Keelbase::NumberHandler::dealDataFormate("1234567.891"));
    EXPECT_EQ(r.marketTag, "HOT");
    EXPECT_GT(r.marketTagWidth, 4.0);
    EXPECT_EQ(r.marketTagWidth, std::ceil(r.marketTagWidth));
    EXPECT_EQ(r.rmb, "$43,133.99");  // 43125.37 x 1.0002, cut to the fiat precision

    // A coin on several chains takes its tag from the chains; a bad precision keeps 2.
    auto eth = row(R"({"symbol": "ETHUSDT", "close": ""})");
    EXPECT_EQ(eth.marketTag, "NEW");
    EXPECT_EQ(eth.precision, 2);
    EXPECT_EQ(eth.showName, "Ether/USDT");
    EXPECT_EQ(eth.close, "--");
    EXPECT_EQ(eth.rmb, "--");
    EXPECT_EQ(eth.vol, "--");
}

TEST_F(HomeTicker, SymbolMissingFromTheCatalogueKeepsWhatTheServerSent) {
    for (const char* symbol : {"dogeusdt", "ghostusdt"}) {
        auto r = row((std::string(R"({"symbol": ")") + symbol +
                      R"(", "name": "DOGE/USDT", "showName": "Doge", "coinName": "DOGE", "marketTag": "T",
                         "marketTagWidth": 17, "rmb": "$0.08", "close": "0.0812345"})")
                         .c_str());
        EXPECT_EQ(r.precision, 2) << symbol;
        EXPECT_EQ(r.volprecision, 2) << symbol;
        EXPECT_EQ(r.name, "DOGE/USDT") << symbol;
        EXPECT_EQ(r.showName, "Doge") << symbol;
        EXPECT_EQ(r.coinName, "DOGE") << symbol;
        EXPECT_EQ(r.marketTag, "T") << symbol;
        EXPECT_EQ(r.marketTagWidth, 17) << symbol;
        EXPECT_EQ(r.rmb, "$0.08") << symbol;
    }
}

TEST_F(HomeTicker, ContractRowKeepsItsNamesAndPricesInTheMarginCoin) {
    // The contract framework's precision: one more zero, and the contracts asked about.
    class OneMoreZero final : public EXHomeTickerPrecision {
    public:
        std::vector<std::int64_t> contracts;
        std::string toPricePrecision(const std::string& price, std::int64_t id) override {
            contracts.push_back(id);
            return price + "0";
        }
    };
    auto precision = std::make_shared<OneMoreZero>();
    ScopedTickerPrecision scope(precision);
    const auto& contracts = precision->contracts;
    auto r = row(R"({"contract_id": 12, "symbol": "btcusdt", "name": "BTC-USDC", "showName": "BTC perpetual",
                     "coinName": "C", "close": "43000.1"})");
    EXPECT_EQ(r.name, "BTC-USDC");
    EXPECT_EQ(r.showName, "BTC perpetual");
    EXPECT_EQ(r.coinName, "C");
    EXPECT_EQ(r.close, "43000.10");
    EXPECT_EQ(r.rmb, "$42,991.49");  // priced in USDC at 0.9998

    EXTickerModel t;
    t.close = "43001.5";
    r.updateModelWithTicker(t);
    EXPECT_EQ(r.close, "43001.50");
    EXPECT_EQ(r.rmb, "$42,992.89");
    EXPECT_EQ(contracts, (std::vector<std::int64_t>{12, 12}));
}

TEST_F(HomeTicker, StreamUpdateRoundsTowardZeroAndPadsTheClose) {
    auto r = row(R"({"symbol": "btcusdt", "close": "1"})");
    EXTickerModel t;
    t.amount = "1234.56789";
    t.high = "43200.129";
    t.low = "-1.019";
    t.open = "43000";
    t.vol = "";
    t.close = "43100.1";
    r.updateModelWithTicker(t);
    EXPECT_EQ(r.amountText(), "1234.5678");
    EXPECT_EQ(r.highText(), "43200.12");
    EXPECT_EQ(r.lowText(), "-1.01");
    EXPECT_EQ(r.openText(), "43000");
    EXPECT_EQ(r.volText(), "--");
    EXPECT_EQ(r.close, "43100.10");
    EXPECT_DOUBLE_EQ(r.doubleClose, 43100.1);
    EXPECT_EQ(r.rmb, "$43,108.72");
    EXPECT_EQ(r.name, "BTC/USDT");
}

TEST_F(HomeTicker, FiatTextNeedsTwoPartsAndAClose) {
    EXHomeTicker r;
    r.close = "";
    r.handleRmbDisplay({"BTC"});
    EXPECT_EQ(r.close, "");
    EXPECT_EQ(r.rmb, "");
    r.handleRmbDisplay({"BTC", "USDT"});
    EXPECT_EQ(r.close, "--");
    EXPECT_EQ(r.rmb, "--");
    // Only contract rows take the contract ways.
    r.name = "BTC-USDT";
    r.close = "5";
    r.handleDataNewContractWay();
    EXPECT_EQ(r.rmb, "--");
    r.contract_id = 3;
    r.handleDataNewContractWay();
    EXPECT_EQ(r.rmb, "$5.00");
}

TEST(HomeTickerText, DealRoseCutsToSixCharactersWhileAPointRemains) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const auto& c : std::vector<Case>{{"123.4567", "123.45"},
                                           {"1234567.89", "1234567"},
                                           {"0.123456", "0.1234"},
                                           {"1234567", "1234567"},
                                           {"12.5", "12.5"},
                                           {"12345.6", "12345"},
                                           {"", ""}}) {
        EXPECT_EQ(EXHomeTicker::dealRose(c.in), c.out) << c.in;
    }
}

TEST_F(HomeTicker, FiatTextIsTheSharedFormattersForTinyPricesAndCoinsWithoutARate) {
    auto& rates = EXAppMarketManager::shared()->marketVm->currentRateMap;
    rates = *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "7.1"})")->object();
    struct Case {
        const char* name;
        const char* close;
        const char* rmb;
    };
    const std::vector<Case> cases{
        {"BTC/USDT", "43125.37", "$306,190.12"},
        // Two significant digits of the converted value, never the raw price.
        {"PEPE/USDT", "0.0000123456", "$0.000087"},
        // A quote coin without a rate is worth nothing in fiat, and shows so without a sign.
        {"BTC/EUR", "43000.5", "0.00"},
    };
    for (const auto& c : cases) {
        EXHomeTicker r;
        r.name = c.name;
        r.close = c.close;
        r.handleDataCommonWay();
        EXPECT_EQ(r.rmb, c.rmb) << c.name << " " << c.close;
    }
}

namespace {

struct TickStep {
    const char* close;
    const char* rose;
    const char* high;
    const char* vol;
    int precision;
};

EXTickerModel stepTick(const TickStep& s) {
    EXTickerModel t;
    t.close = s.close;
    t.rose = s.rose;
    t.high = s.high;
    t.vol = s.vol;
    t.amount = "12.3456789";
    t.low = s.close;
    t.open = s.high;
    return t;
}

}  // namespace

// A row that keeps texts whose raw figures did not change shows what a row
// formatting every figure of every ticker shows, over repeats, blanks and a
// new precision.
TEST_F(HomeTicker, KeptTextsMatchFormattingEveryTickerAfresh) {
    const std::vector<TickStep> steps{
        {"43100.1", "0.0153", "43200.129", "1234.5", 2},
        {"43100.1", "0.0153", "43200.129", "1234.5", 2},
        {"", "", "", "", 2},
        {"", "", "", "", 2},
        {"43100.1", "-0.02", "43200.129", "", 2},
        {"43100.1", "-0.02", "43200.129", "", 4},
        {"0.5", "0", "1", "7", 4},
        {"0.5", "0", "1", "7", 4},
    };
    for (const std::int64_t contract : {std::int64_t{0}, std::int64_t{12}}) {
        EXHomeTicker kept;
        kept.name = contract ? "BTC-USDT" : "BTC/USDT";
        kept.contract_id = contract;
        // Every text scribbled over before each ticker, so each is made afresh.
        EXHomeTicker fresh = kept;
        // Its undrawn figures read only now and then.
        EXHomeTicker seldom = kept;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            fresh.precision = kept.precision = steps[i].precision;
            for (auto* text : {&fresh.close, &fresh.rose, &fresh.high, &fresh.low, &fresh.open, &fresh.vol,
                               &fresh.amount, &fresh.rmb})
                *text = "~";
            fresh.updateModelWithTicker(stepTick(steps[i]));
            kept.updateModelWithTicker(stepTick(steps[i]));
            seldom.precision = steps[i].precision;
            seldom.updateModelWithTicker(stepTick(steps[i]));
            const auto at = "contract " + std::to_string(contract) + " step " + std::to_string(i);
            if (i % 3 == 2) {
                EXPECT_EQ(seldom.highText(), fresh.highText()) << at;
                EXPECT_EQ(seldom.lowText(), fresh.lowText()) << at;
                EXPECT_EQ(seldom.volText(), fresh.volText()) << at;
                EXPECT_EQ(seldom.amountText(), fresh.amountText()) << at;
            }
            EXPECT_EQ(kept.close, fresh.close) << at;
            EXPECT_EQ(kept.rmb, fresh.rmb) << at;
            EXPECT_EQ(kept.rose, fresh.rose) << at;
            EXPECT_EQ(kept.rose1, fresh.rose1) << at;
            EXPECT_EQ(kept.color, fresh.color) << at;
            EXPECT_EQ(kept.highText(), fresh.highText()) << at;
            EXPECT_EQ(kept.lowText(), fresh.lowText()) << at;
            EXPECT_EQ(kept.openText(), fresh.openText()) << at;
            EXPECT_EQ(kept.volText(), fresh.volText()) << at;
            EXPECT_EQ(kept.amountText(), fresh.amountText()) << at;
            EXPECT_DOUBLE_EQ(kept.doubleClose, fresh.doubleClose) << at;
        }
    }
    // A text set by anything else since is made again from the same ticker.
    EXHomeTicker r;
    r.name = "BTC/USDT";
    r.updateModelWithTicker(stepTick(steps[0]));
    r.close = "1";
    r.rose = "x";
    r.updateModelWithTicker(stepTick(steps[0]));
    EXPECT_EQ(r.close, "43100.10");
    EXPECT_EQ(r.rose, "+1.53%");
    // The rate can change under the same price: the fiat value follows it.
    EXAppMarketManager::shared()->marketVm->currentRateMap =
        *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "2"})")->object();
    r.updateModelWithTicker(stepTick(steps[0]));
    EXPECT_EQ(r.rmb, "$86,200.20");
    // So do its sign, its precision, the quote coin and a value set since.
    struct FiatCase {
        const char* rates;
        const char* name;
        const char* rmb;
    };
    for (const auto& c : std::vector<FiatCase>{
             {R"({"lang_logo": "€", "coin_precision": "2", "USDT": "2"})", "BTC/USDT", "€86,200.20"},
             {R"({"lang_logo": "€", "coin_precision": "4", "USDT": "2"})", "BTC/USDT", "€86,200.2000"},
             {R"({"lang_logo": "€", "coin_precision": "4", "USDT": "2", "USDC": "3"})", "BTC/USDC", "€129,300.3000"},
             {R"({"lang_logo": "€", "coin_precision": "4", "USDT": "2", "USDC": "3"})", "BTC/USDC", "€129,300.3000"},
             {R"({"lang_logo": "€", "coin_precision": "4", "USDT": "2"})", "BTC/USDC", "0.00"},
             {R"({"lang_logo": "€", "coin_precision": "4", "USDT": "2"})", "BTC", "~"},
         }) {
        EXAppMarketManager::shared()->marketVm->currentRateMap = *platform::json::parse(c.rates)->object();
        r.name = c.name;
        r.rmb = "~";
        r.updateModelWithTicker(stepTick(steps[0]));
        EXPECT_EQ(r.rmb, c.rmb) << c.rates << " " << c.name;
    }
    // Rates read by an earlier pass are kept, yet a write to one rate, an
    // erased rate and a table put back all reach the next settle.
    auto& rates = EXAppMarketManager::shared()->marketVm->currentRateMap;
    rates = *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "2"})")->object();
    r.name = "BTC/USDT";
    r.updateModelWithTicker(stepTick(steps[0]));
    EXPECT_EQ(r.rmb, "$86,200.20");
    const auto saved = rates;
    struct RateStep {
        const char* what;
        std::function<void()> change;
        const char* rmb;
    };
    for (const auto& step : std::vector<RateStep>{
             {"one rate written", [&] { rates["USDT"] = platform::Value("3"); }, "$129,300.30"},
             {"the sign written", [&] { rates["lang_logo"] = platform::Value("€"); }, "€129,300.30"},
             {"the rate erased", [&] { rates.erase("USDT"); }, "0.00"},
             {"the table put back", [&] { rates = saved; }, "$86,200.20"},
         }) {
        step.change();
        r.updateModelWithTicker(stepTick(steps[0]));
        EXPECT_EQ(r.rmb, step.rmb) << step.what;
    }
}

TEST_F(HomeTicker, ATakenTickerShowsOnlyOnceSettled) {
    EXHomeTicker r;
    r.name = "BTC/USDT";
    r.updateModelWithTicker(stepTick({"1", "0.01", "", "", 2}));
    r.takeTicker(stepTick({"2", "0.02", "", "", 2}));
    EXPECT_FALSE(r.isSettled());
    EXPECT_EQ(r.close, "1.00");
    r.takeTicker(stepTick({"3", "0.03", "", "", 2}));
    r.settle();
    EXPECT_TRUE(r.isSettled());
    EXPECT_EQ(r.close, "3.00") << "the last taken wins";
    EXPECT_EQ(r.rose, "+3.00%");
    EXPECT_FLOAT_EQ(r.rose1, 3);
}

namespace {

// Plain unsigned texts of up to 22 digits, with and without decimals.
std::vector<std::string> generatedFigures(int count) {
    std::uint64_t seed = 99;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    const auto digits = [&next](std::uint64_t n) {
        std::string text;
        for (std::uint64_t i = 0; i < n; ++i) text += static_cast<char>('0' + next() % 10);
        return text;
    };
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        std::string text = digits(1 + next() % 12);
        if (next() % 4 != 0) text += "." + digits(1 + next() % 10);
        out.push_back(std::move(text));
    }
    return out;
}

// Odd texts the kit reads its own way, then 3,000 plain ones.
std::vector<std::string> kitFigures() {
    std::vector<std::string> figures{
        "", "0", "00", "0.0", "100", "100.000", "0.000", "120.50", "1000000.5317", "0.00001", "0.0001", "0.009",
        "0.0153", "-0.02", "-0", "+1", "1.", ".5", "1e3", " 1", "1 ", "1,5", "abc", "--", "NaN", "007.50", "1", "10",
        "99.999", "43200.129", "0.5", "123456789012345678", "1234567890123456789", "12345678901234567.8",
        "0.000000000000000001", "1.2.3", "５",
        // About the text cut's limits: 18 digits in all, leading zeros and all-zero wholes, longer fractions.
        "000000000000000001", "0000000000000000001", "00000000000000000.1", "0.00000000000000001", "999999999999999999",
        "9999999999999999.99", "1.000000000000000000", "0000", "0.0000", "00.05", "000.0050", "0.9999999999999999",
        "1..2", ".", "-.", "0.-1", "1.-"};
    const auto generated = generatedFigures(3000);
    figures.insert(figures.end(), generated.begin(), generated.end());
    return figures;
}

}  // namespace

TEST(HomeTickerText, PlainChangesPricesAndFiguresCutAsTheKitCutsThem) {
    for (const auto& f : kitFigures()) {
        ASSERT_EQ(EXHomeTicker::changeTimes100(f), Keelbase::stringByMultiplyingBy(f, "100", 2, true)) << f;
        for (const int precision : {-1, 0, 1, 2, 4, 8, 18, 19}) {
            ASSERT_EQ(EXHomeTicker::priceText(f, precision), Keelbase::DecimalString1(f, precision))
                << f << " at " << precision;
            ASSERT_EQ(EXHomeTicker::figureText(f, precision), Keelbase::DecimalString(f, precision))
                << f << " at " << precision;
        }
    }
}

// The kit's figures and long ones about the cut's limits, each settled at
// every precision a row meets, in turn on one row.
template <typename Check>
void settleEveryPrice(EXHomeTicker& r, const Check& check) {
    auto figures = kitFigures();
    figures.insert(figures.end(),
                   {"999999999999999", "9999999999999999", "0.000000000000001", "0.00001", "12345678.12345678",
                    "123456789012345", "9007199254740993", "0.1", "0.3", "2.675", "1.005"});
    for (const auto& f : figures) {
        for (const int precision : {0, 1, 2, 4, 8, 15, 18, 19}) {
            r.precision = precision;
            EXTickerModel t;
            t.close = f;
            r.updateModelWithTicker(t);
            check(f, precision);
        }
    }
}

// A settled price's value is what reading its text gives, whichever way the
// text was cut: plain prices take theirs from the cut's digits.
TEST_F(HomeTicker, SettledPriceValueIsItsTextReadAsANumber) {
    EXHomeTicker r;
    r.name = "BTC/USDT";
    settleEveryPrice(r, [&r](const std::string& f, int precision) {
        const double read = Swap::doubleText(r.close).value_or(0);
        if (std::isnan(read)) {
            ASSERT_TRUE(std::isnan(r.doubleClose)) << f << " at " << precision;
            return;
        }
        ASSERT_EQ(r.doubleClose, read) << f << " at " << precision << " shown " << r.close;
        ASSERT_EQ(std::signbit(r.doubleClose), std::signbit(read)) << f << " at " << precision;
    });
}

// A settled fiat value is what the shared formatter makes of the shown price,
// whether the settle took the price's digits from its own cut or read the
// text, and whatever price, rate and precision the row showed before.
TEST_F(HomeTicker, SettledFiatValueIsTheFormattersOfTheShownPrice) {
    EXHomeTicker r;
    r.name = "BTC/USDT";
    for (const char* rate : {"1.0002", "7.1", "0.00000001", "9999.9999", "99999999.99", "123456789.123456789", "x"}) {
        EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(std::string(R"({"lang_logo": "$", "coin_precision": "2", "USDT": ")") + rate + "\"}")
                 ->object();
        settleEveryPrice(r, [&r, rate](const std::string& f, int precision) {
            // A price that shows nothing shows no value either.
            if (r.close == "--" && r.rmb == "--") return;
            ASSERT_EQ(r.rmb, EXDecimalHandler::fiatValueText("USDT", true, true, r.close))
                << f << " at " << precision << " by " << rate << " shown " << r.close;
        });
    }
}

// A plain change is cut as text: every text, plain, signed or odd, and
// whatever the row held before, must come out as the general way makes it.
TEST(HomeTickerText, ChangeTextCutAsTextIsTheGeneralWays) {
    std::vector<std::string> raws{"",
                                  "-5",
                                  "+5",
                                  "5.",
                                  ".5",
                                  "1e3",
                                  "--",
                                  "-",
                                  "-.5",
                                  "-5.",
                                  "--5",
                                  "5-",
                                  "-0",
                                  "-0.00",
                                  "0.00001",
                                  "-0.00001",
                                  "0.00005",
                                  "-0.0153",
                                  "nan",
                                  "NaN",
                                  "-nan",
                                  "inf",
                                  "123456789012345678",
                                  "-123456789012345678",
                                  "1234567890123456789",
                                  "-1234567890123456789",
                                  "99999999999999999.9",
                                  "-0.000000000000000001",
                                  " -1"};
    for (const auto& f : kitFigures()) {
        raws.push_back(f);
        raws.push_back("-" + f);
    }
    for (const auto& raw : raws) {
        for (const std::string before : {"", "+12345678901234567890.00%"}) {
            std::string cut = before;
            std::string general = before;
            const auto value = EXHomeTicker::writeChangeText(cut, raw);
            const auto expected = EXHomeTicker::changeTextByDecimal(general, raw);
            ASSERT_EQ(cut, general) << raw;
            ASSERT_EQ(value.has_value(), expected.has_value()) << raw;
            if (!value) continue;
            ASSERT_EQ(*value, *expected) << raw;
            ASSERT_EQ(std::signbit(*value), std::signbit(*expected)) << raw;
        }
    }
}

// A change that is no figure reads "--", never a change of none.
TEST_F(HomeTicker, AChangeThatIsNoFigureReadsAsADoubleDash) {
    for (const std::string raw : {"NaN", "inf", "1e400", "-1e400", "abc"}) {
        std::string text;
        EXPECT_FALSE(EXHomeTicker::changeTextByDecimal(text, raw).has_value()) << raw;
        EXPECT_EQ(text, "--") << raw;
        EXPECT_FALSE(EXHomeTicker::writeChangeText(text, raw).has_value()) << raw;
        EXPECT_EQ(text, "--") << raw;
    }
}

// The figures no cell draws are made when read: what a reader gets is what
// formatting them at the settle gave, whatever came between.
TEST_F(HomeTicker, UndrawnFiguresReadAsTheyWereMadeAtTheSettle) {
    const auto eager = [](const std::string& raw, int precision) { return EXHomeTicker::figureText(raw, precision); };
    const auto eagerVol = [&](const std::string& raw, int precision) {
        return raw.empty() ? std::string("--") : Keelbase::NumberHandler::dealDataFormate(eager(raw, precision));
    };
    const auto tickOf = [](const std::string& f, const std::string& g) {
        EXTickerModel t;
        t.amount = t.vol = f;
        t.high = t.low = t.open = g;
        t.close = "1";
        return t;
    };
    const auto figures = kitFigures();
    EXHomeTicker r;
    r.name = "BTC/USDT";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto& f = figures[i];
        const auto& g = figures[(i * 7 + 3) % figures.size()];
        r.precision = static_cast<int>(i % 9);
        r.volprecision = static_cast<int>((i / 3) % 6);
        r.updateModelWithTicker(tickOf(f, g));
        // Some tickers are settled and never read, some read twice.
        if (i % 4 == 1) continue;
        // A ticker taken but not settled changes nothing read, nor does a
        // precision set after the settle.
        if (i % 4 == 2) {
            r.takeTicker(tickOf(g, f));
            r.precision = 3;
        }
        ASSERT_EQ(r.amountText(), eager(f, static_cast<int>((i / 3) % 6))) << f;
        ASSERT_EQ(r.volText(), eagerVol(f, static_cast<int>((i / 3) % 6))) << f;
        ASSERT_EQ(r.highText(), eager(g, static_cast<int>(i % 9))) << g;
        ASSERT_EQ(r.lowText(), eager(g, static_cast<int>(i % 9))) << g;
        ASSERT_EQ(r.openText(), eager(g, static_cast<int>(i % 9))) << g;
        if (i % 4 == 3) {
            ASSERT_EQ(r.amountText(), eager(f, static_cast<int>((i / 3) % 6))) << f;
        }
        if (i % 4 == 2) r.settle();
    }
    // A copy of the fields and an export see them made.
    r.precision = 2;
    r.volprecision = 2;
    r.updateModelWithTicker(tickOf("1000000.5317", "43200.129"));
    // A cell showing the row makes them only if it reads them, and reads
    // what the row would, whatever it made before.
    EXHomeTicker shown;
    shown.updateModelWithTicker(tickOf("5", "6"));
    EXPECT_EQ(shown.amountText(), "5");
    shown.showFrom(r);
    EXPECT_EQ(shown.amountText(), "1000000.53");
    EXPECT_EQ(shown.highText(), "43200.12");
    EXPECT_EQ(shown.volText(), Keelbase::NumberHandler::dealDataFormate("1000000.53"));
    EXPECT_EQ(r.amountText(), "1000000.53");
    EXHomeTicker shownMade;
    shownMade.showFrom(r);
    EXPECT_EQ(shownMade.amount, "1000000.53");
    EXPECT_EQ(shownMade.openText(), "43200.12");
    r.updateModelWithTicker(tickOf("7", "8"));
    r.settleFigures();
    const auto exported = platform::exportRecord(r);
    EXPECT_EQ(*exported.find("amount")->string(), "7");
    EXPECT_EQ(*exported.find("open")->string(), "8");
}

// Rows settled in one pass share the looked-up rates and colours; what they
// show is what each row looking them up itself shows.
TEST_F(HomeTicker, RowsSettledWithSharedLookupsShowWhatEachRowShowsAlone) {
    const std::vector<TickStep> steps{
        {"43100.1", "0.0153", "43200.129", "1234.5", 2},
        {"43100.1", "-0.02", "43200.129", "", 4},
        {"0.5", "0", "1", "7", 4},
        {"", "", "", "", 2},
        {"0.00001", "-0.00001", "1", "7", 2},
        {"12", "abc", "1", "7", 2},
    };
    for (const char* name : {"BTC/USDT", "BTC/USDC", "BTC/NONE", "BTC"}) {
        EXHomeRowLookups lookups;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXHomeTicker alone, shared;
            alone.name = shared.name = name;
            alone.precision = shared.precision = steps[i].precision;
            alone.updateModelWithTicker(stepTick(steps[i]));
            shared.updateModelWithTicker(stepTick(steps[i]), &lookups);
            const auto at = std::string(name) + " step " + std::to_string(i);
            EXPECT_EQ(shared.close, alone.close) << at;
            EXPECT_EQ(shared.rmb, alone.rmb) << at;
            EXPECT_EQ(shared.rose, alone.rose) << at;
            EXPECT_EQ(shared.color, alone.color) << at;
            EXPECT_EQ(shared.backColor, alone.backColor) << at;
            // A cell shows the row's fields without its kept texts.
            EXHomeTicker shown;
            shown.close = "~";
            shown.showFrom(shared);
            shown.settleFigures();
            shared.settleFigures();
            EXPECT_EQ(platform::exportJson(shown), platform::exportJson(shared)) << at;
            EXPECT_EQ(shown.color, shared.color) << at;
            EXPECT_TRUE(shown.isSettled()) << at;
        }
    }
}

// A pass reads each theme colour once: every key answers its own colour,
// the same the theme gives, however the keys come in turn.
TEST_F(HomeTicker, SharedLookupsAnswerEachThemeKeyWithTheThemesOwnColour) {
    EXHomeRowLookups lookups;
    for (const char* key : {"bText1", "bText2", "kline.up", "bText1", "bBg1", "kline.up", "bText2", "bBg1"}) {
        EXPECT_EQ(lookups.themeColor(key), Keelbase::themeColor(key)) << key;
    }
    EXPECT_NE(lookups.themeColor("bText1"), lookups.themeColor("bText2"));
}
