#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {
namespace {

enum class RiskTint { neutral, fail, success };

std::shared_ptr<platform::UIColor> tintOf(RiskTint tint) {
    switch (tint) {
        case RiskTint::fail:
            return Keelbase::ThemeState::fail();
        case RiskTint::success:
            return Keelbase::ThemeState::success();
        default:
            return Keelbase::ThemeLabel::colorMedium();
    }
}

platform::Value::Object leverObject(const std::string& key, const std::string& value) {
    return *platform::json::parse("{\"" + key + "\": \"" + value + "\"}")->object();
}

void listMarginCatalogue() {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto pair = std::make_shared<CoinMapEntity>();
    pair->symbol = "btcusdt";
    pair->name = "BTC/USDT";
    pair->showName = "BTC/USDT";
    pair->price = "2";
    auto loose = std::make_shared<CoinMapEntity>();
    loose->symbol = "ethusdt";
    loose->name = "ETH/USDT";
    loose->price = "";
    vm.marketList = {pair, loose};
    auto btc = std::make_shared<CoinListEntity>();
    btc->name = "BTC";
    btc->showName = "Bitcoin";
    vm.coinList = {btc};
    vm.followCoinList = {};
    vm.rebuildIndexes();
}

}  // namespace

// Every margin view judges risk by the same rate: shown from 110, full bar
// from 150, the success colour from 200; no number is neither shown nor risky.
TEST(LeverRiskMaths, TheRateDecidesWhatEveryRiskViewShows) {
    struct Case {
        std::string rate;
        bool hidden;
        double length;
        RiskTint tint;
        int step;
        std::string text;
    };
    const std::vector<Case> cases{
        {"109.99", true, 0, RiskTint::neutral, 4, "--"},
        {"110", false, 0, RiskTint::fail, 4, "110%"},
        {"130", false, 172.5, RiskTint::fail, 3, "130%"},
        {"150", false, 345, RiskTint::fail, 2, "150%"},
        {"200", false, 345, RiskTint::success, 1, "200%"},
        {"0", true, 0, RiskTint::neutral, 1, "--"},
        {"-5", true, 0, RiskTint::neutral, 1, "--"},
        {"", false, 0, RiskTint::neutral, 1, "--"},
        {"abc", false, 0, RiskTint::neutral, 1, "--"},
        {" 130", false, 0, RiskTint::neutral, 1, "--"},
        // The server's text is kept as it came.
        {"120.500", false, (120.5 - 110) * 345 / 40, RiskTint::fail, 3, "120.500%"},
        // A rate past what a figure shows is unknown.
        {"1e400", false, 345, RiskTint::success, 1, "--"},
    };
    for (const auto& c : cases) {
        EXLeverFinanceBalanceModel model;
        model.riskRate = c.rate;
        EXPECT_EQ(model.hiddenRisk(), c.hidden) << c.rate;
        EXPECT_DOUBLE_EQ(model.riskLengthAt(375), c.length) << c.rate;
        EXPECT_TRUE(testsupport::sameColor(model.riskColor(), tintOf(c.tint))) << c.rate;
        EXPECT_EQ(model.riskStep(), c.step) << c.rate;
        EXPECT_EQ(model.fmsRiskRate(), c.text) << c.rate;
    }
}

TEST(LeverRiskMaths, LiquidationPriceTakesThePairsPricePrecisionFromTheCatalogue) {
    listMarginCatalogue();
    struct Case {
        std::string symbol;
        std::string price;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"BTCUSDT", "12345.678", "12345.67"},  // cut, not rounded, whatever the symbol's case
        {"btcusdt", "7", "7.00"},
        {"btcusdt", "", "--"},
        {"ethusdt", "12345.678", "12345.678"},  // a pair without a precision keeps the value
        {"xrpusdt", "1E-2", "0.01"},
    };
    for (const auto& c : cases) {
        EXLeverFinanceBalanceModel model;
        model.symbol = c.symbol;
        model.burstPrice = c.price;
        EXPECT_EQ(model.fmsburstPrice(), c.shown) << c.symbol << " " << c.price;
    }
}

TEST(LeverRiskMaths, PairTitleAndBalancesUseTheCoinCatalogue) {
    listMarginCatalogue();
    EXLeverFinanceBalanceModel model;
    EXPECT_EQ(model.getSymbolCoin(), "/");
    model.baseCoin = "BTC";
    model.quoteCoin = "USDT";
    EXPECT_EQ(model.getSymbolCoin(), "Bitcoin/USDT");
    model.baseCoin = "btc";  // coins match by exact name
    EXPECT_EQ(model.getSymbolCoin(), "btc/USDT");
    model.baseNormalBalance = "1.5";
    model.quoteNormalBalance = "0.123456789";
    EXPECT_EQ(model.fmsBaseNormalBalance(), "1.50000000");
    EXPECT_EQ(model.fmsQuoteNormalBalance(), "0.12345678");
}

TEST(LeverRates, ARateAboveZeroBecomesAPercentageOnceAndOnlyOnce) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0.00012345", "0.02%"}, {"0.0005", "0.05%"}, {"0.00001", "0.01%"},
        {"0.001", "0.1%"},       {"0", "0"},          {"", ""},
        {"-0.1", "--"},          {"0.05%", "0.05%"},  {"NaN", "--"},
        {"1e400", "--"},         {"NaN%", "--"},      {"-1%", "--"},
    };
    for (const auto& [sent, stored] : cases) {
        auto record = EXLeverCoinBorrowRecord::fromDictionary(leverObject("rate", sent));
        EXPECT_EQ(record.rate, stored) << sent;
        record.setRate(record.rate);
        EXPECT_EQ(record.rate, stored) << "assigned again: " << sent;
        auto loan = EXCurrentBorrowListModel::fromDictionary(leverObject("interestRate", sent));
        EXPECT_EQ(loan.interestRate, stored) << sent;
    }
}

TEST(LeverRequests, MarginRequestsNameThePairWithoutItsSlashInUpperCase) {
    EXPECT_EQ(leverRequestSymbol("btc/usdt"), "BTCUSDT");
    EXPECT_EQ(leverRequestSymbol("BTC/USDT"), "BTCUSDT");
    EXPECT_EQ(leverRequestSymbol(""), "");
}

}  // namespace Tradehall

#include "keelbase/foundation/DateTools.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace Tradehall {
namespace {

struct LeverClockScope {
    ~LeverClockScope() {
        platform::TimeZone::setCurrent(std::nullopt);
        platform::Locale::setCurrent(std::nullopt);
    }
};

}  // namespace

// The kept day never shows in a row it does not hold: each stamp, read
// twice in a row so the second reading takes the kept day, writes what
// the kit writes, in zones with half-hour offsets and summer time, across
// midnights and changes of offset, with digits of other scripts, and for
// stamps that are no whole second.
TEST(LeverTimeText, WritesWhatTheKitWritesForEveryStamp) {
    LeverClockScope restore;
    const std::vector<std::string> stamps = {
        "1765000000000", "1765000001000", "1765003599000", "1765036799000", "1765036800000", "1765000000",
        // Berlin's spring and autumn changes, a second either side.
        "1743296399", "1743296400", "1743296401", "1761440399", "1761440400", "1761440401", "1765000000.5",
        "1765000000500", "", "abc", "-1", "0", "99999999999999", "１７６５０００００００", "1765000000 ", "+1765000000",
        "1e9", "253402300800", "-62135596801",
        // Plain digits around the length where a stamp turns into milliseconds.
        "000000000001", "123456789012", "1234567890123", "0001765000000", "17650000009999999", "7",
        // Longer than 12 bytes but not than 12 characters; digits then other text.
        "1234567890\u00e9\u00e9", "1765000000abc", "1765000000000\u00e9"};
    // Written over the text of the stamp before, as a reused row does; it
    // starts longer than any time text.
    std::string kept(64, 'x');
    for (const char* zone : {"GMT", "Asia/Shanghai", "Europe/Berlin", "America/St_Johns", "Asia/Kathmandu"}) {
        platform::TimeZone::setCurrent(platform::TimeZone::named(zone));
        for (const char* locale : {"en_US", "ar_EG", "zh_Hans_CN"}) {
            platform::Locale::setCurrent(platform::Locale::named(locale));
            for (const auto& stamp : stamps) {
                SCOPED_TRACE(std::string(zone) + " " + locale + " " + stamp);
                const auto expected = Keelbase::DateTools::strToTimeString(stamp, "yyyy-MM-dd HH:mm:ss");
                EXPECT_EQ(leverTimeText(stamp), expected);
                EXPECT_EQ(leverTimeText(stamp), expected);
                writeLeverTimeText(kept, stamp);
                EXPECT_EQ(kept, expected);
            }
        }
    }
}

// Rows of a list come a few seconds or days apart, forwards and back; each
// reads as the kit writes it, in a zone of summer time.
TEST(LeverTimeText, ListsOfNearbyStampsWriteWhatTheKitWrites) {
    LeverClockScope restore;
    platform::TimeZone::setCurrent(platform::TimeZone::named("Europe/Berlin"));
    platform::Locale::setCurrent(platform::Locale::named("en_US"));
    std::vector<std::string> stamps;
    for (long long at = 1761400000000LL; at < 1761500000000LL; at += 997003) stamps.push_back(std::to_string(at));
    for (long long at = 1761500000; at > 1761300000; at -= 7207) stamps.push_back(std::to_string(at));
    std::string kept;
    for (const auto& stamp : stamps) {
        const auto expected = Keelbase::DateTools::strToTimeString(stamp, "yyyy-MM-dd HH:mm:ss");
        ASSERT_EQ(leverTimeText(stamp), expected) << stamp;
        writeLeverTimeText(kept, stamp);
        ASSERT_EQ(kept, expected) << stamp;
    }
}

}  // namespace Tradehall
