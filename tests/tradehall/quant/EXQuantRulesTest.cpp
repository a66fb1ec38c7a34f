/*
 * Feeds literal JSON and figures to the quant models and to the quant:: functions, and compares
 * the texts, keys and optionals that come back; no view is created here. The model tests turn a
 * reply into a record and then into a form, and the check tests change one valid form a little at
 * a time and look at the refusal. The profit estimates are held against a second calculation
 * written out step by step in decimals, first on chosen edge values and then on generated ones.
 * The screen headers are included for their page-size constants. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/net/Pager.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/quant/EXQuantHistoryListVC.hpp"
#include "tradehall/quant/EXQuantModels.hpp"
#include "tradehall/quant/EXQuantRules.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"

namespace {

using namespace Tradehall;

// Returns a copy of the object, because the parsed value is a temporary that ends with this
// statement. Nothing is checked before the dereferences, so the literal has to be valid JSON with
// an object at the top.
platform::Value::Object quantObject(const char* json) {
    return *platform::json::parse(json)->object();
}

TEST(EXQuantModels, StatusIsReadFromBothCodesAsExactTexts) {
    struct Case {
        const char* status;
        const char* meta;
        const char* key;
    };
    // The second code counts only beside status "3": "0" with "5" still gives the starting key.
    // Under "3" an unlisted code such as "9" falls back to the plain stop key, the same as an
    // empty one. "03" has no key although it equals 3 as a number, so the codes must be compared
    // as texts.
    const std::vector<Case> cases{
        {"0", "5", "quant_grid_order_status_start_ing"},
        {"1", "", "quant_grid_order_status_cmd_ing"},
        {"2", "", "quant_grid_order_status_stop_ing"},
        {"3", "1", "quant_grid_order_status_stop_user"},
        {"3", "8", "quant_grid_order_status_stop_grid_interval"},
        {"3", "", "quant_grid_order_status_stop"},
        {"3", "9", "quant_grid_order_status_stop"},
        {"03", "1", ""},
        {"4", "1", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXQuantStrategyListItem item;
        item.strategyStatus = c.status;
        item.shutdownMeta = c.meta;
        EXPECT_EQ(EXQuantStrategyListItem::statusKey(c.status, c.meta), c.key) << c.status << "/" << c.meta;
        // A status without a key must show as an empty text, so the language lookup is left out of
        // the expected value when the key is empty.
        EXPECT_EQ(item.getStatus(), *c.key ? LanguageTools::getString(c.key) : "") << c.status;
    }
}

TEST(EXQuantModels, RepliesFillTheirRecordsAndANullGridCopiesOnlyThePair) {
    const auto bare = EXQuantAIStrategyInfoDataModel::fromDictionary(
        quantObject(R"({"symbol":"BTC/USDT","makerFee":"0.001","limitTotalMin":"50","configParamMap":null})"));
    EXPECT_FALSE(bare.configParamMap);
    EXQuantSaveStrategyConfig fresh;
    EXPECT_EQ(fresh.quantType, "1");
    EXPECT_TRUE(fresh.symbol.empty() && fresh.fee.empty() && fresh.gridNumber.empty());
    auto config = fresh;
    // The reply does carry a fee and a limitTotalMin, yet with a null grid the form takes the
    // symbol and leaves those two empty. A half-filled form would look as if a proposal had
    // arrived.
    config.configWithAI(bare);
    EXPECT_EQ(config.symbol, "BTC/USDT");
    EXPECT_TRUE(config.fee.empty() && config.limitTotalMin.empty() && config.gridNumber.empty());

    const auto full = EXQuantAIStrategyInfoDataModel::fromDictionary(quantObject(
        R"({"symbol":"BTC/USDT","makerFee":"0.001","everyProfitMin":"0.5","configParamMap":
            {"gridNumber":10,"lowestPrice":"92.00","highestPrice":"108.00","useOwnBase":"0","gridLineType":"1"}})"));
    ASSERT_TRUE(full.configParamMap);
    // Stands for an amount already typed: filling the form from a reply with a grid must leave it
    // at "300", since the reply has no such figure.
    config.totalQuoteAmount = "300";
    config.configWithAI(full);
    // The grid count comes as a JSON number and is kept as the text "10"; the form holds its
    // figures as texts.
    EXPECT_EQ(config.gridNumber, "10");
    EXPECT_EQ(config.lowestPrice, "92.00");
    EXPECT_EQ(config.fee, "0.001");
    EXPECT_EQ(config.totalQuoteAmount, "300");
    EXQuantSaveStrategyConfig custom;
    custom.totalQuoteAmount = "1";
    custom.configWithCustom(full);
    EXPECT_EQ(custom.gridLineType, "1");
    EXPECT_EQ(custom.useOwnBase, "0");
    // The custom form takes the line type and the own-base flag but not the proposed prices. Those
    // stay empty for the user to type, and so the form still counts as incomplete on the next
    // line.
    EXPECT_TRUE(custom.lowestPrice.empty());
    EXPECT_TRUE(custom.isCustomHasEmpty());

    const auto list = EXQuantStrategyList::fromDictionary(
        quantObject(R"({"count":"2","strategyVoList":[{"id":"7","configParamMap":{"gridNumber":"5"}},{"id":"8"}]})"));
    ASSERT_EQ(list.strategyVoList.size(), 2u);
    ASSERT_TRUE(list.strategyVoList[0].configParamMap);
    EXPECT_EQ(list.strategyVoList[0].configParamMap->gridNumber, "5");
    // A row without the key has no grid at all, which differs from a grid whose fields are empty;
    // code that reads the grid has to test for it first.
    EXPECT_FALSE(list.strategyVoList[1].configParamMap);
    const auto grids = EXOrderingGridListModel::fromDictionary(quantObject(R"({"BUY":[99.5,"98"],"SELL":[]})"));
    ASSERT_EQ(grids.BUY.size(), 2u);
    // The buy list mixes a number and a text, so prices are kept as they came and turned into text
    // by priceText: 99.5 becomes "99.5".
    EXPECT_EQ(EXOrderingGridListModel::priceText(grids.BUY[0]), "99.5");
    const auto done = EXFinishedGridList::fromDictionary(
        quantObject(R"({"count":"1","list":[{"profit":"1","sellOrder":{"orderId":"5"}}]})"));
    ASSERT_EQ(done.list.size(), 1u);
    // The record has a sell order but no buy order. The missing side is an order with an empty
    // orderId, so the id is what tells whether a side is there.
    EXPECT_TRUE(done.list[0].buyOrder.orderId.empty());
    EXPECT_EQ(done.list[0].sellOrder.orderId, "5");
}

// The form a check table starts from: a custom grid 100..200 with 11 lines at P = 2, the close at 150.
struct QuantCheckRow {
    // Printed when the row fails, as the rows have no other name.
    const char* what;
    // Runs after the shared valid form is filled in, so a row states just its difference from that
    // form. It gets the input as well, because the close, the balance and the tab live there.
    std::function<void(EXQuantSaveStrategyConfig&, quant::CheckInput&)> change;
    // Compared through its translation, not as a key.
    const char* refusedWith;  // a key, or "" for taken
};

// The list walks each row's keys once; it must fill what the mapper's
// lookup per field fills, whatever order, gaps or kinds the rows come in.
TEST(EXQuantModels, StrategyListFillsAsTheMapperDoes) {
    // The rows cover reordered keys, numbers and booleans where texts are usual, nulls, unknown
    // keys, a grid sent as a JSON text, an empty object, and the elements 7 and null that are no
    // objects. "id2" beside "id" catches a match on the start of a key, and two replies have a
    // strategyVoList that is not a list.
    const std::vector<const char*> replies{
        R"({"count":"2","page":1,"pageSize":"20","strategyVoList":[)"
        R"({"id":"1","symbol":"BTC/USDT","totalProfit":"1.5","configParamMap":{"gridNumber":"20","fee":"0.001"}},)"
        R"({"configParamMap":null,"totalProfit":-2,"symbol":"ETH/USDT","id":2,"extra":"x","endTime":null},)"
        R"(7,null,{"id":"3","configParamMap":"{\"gridNumber\":\"5\"}","strategyStatus":"1","uid":true},)"
        R"({},{"id":"4","symbol":"A/B","uid":"9","quantType":"2","strategyStatus":"3","shutdownMeta":"2"}]})",
        R"({"count":"0","strategyVoList":"none"})",
        R"({"page":"3","strategyVoList":null})",
        R"({"strategyVoList":[{"id":"5","id2":"6","symbol":"C/D"},{"symbol":"E/F","id":"6"}]})",
    };
    for (const auto* reply : replies) {
        const auto object = quantObject(reply);
        const auto walked = EXQuantStrategyList::fromDictionary(object);
        // The generic mapper serves as the reference, so no expected values are written down:
        // whatever it makes of an odd row, the walk has to make the same.
        const auto mapped = platform::makeRecord<EXQuantStrategyList>(object).value();
        EXPECT_EQ(walked.count, mapped.count) << reply;
        EXPECT_EQ(walked.page, mapped.page) << reply;
        EXPECT_EQ(walked.pageSize, mapped.pageSize) << reply;
        // Has to stop the test when the sizes differ, as the loop below uses one index for both
        // lists.
        ASSERT_EQ(walked.strategyVoList.size(), mapped.strategyVoList.size()) << reply;
        for (std::size_t i = 0; i < walked.strategyVoList.size(); ++i) {
            const auto& a = walked.strategyVoList[i];
            const auto& b = mapped.strategyVoList[i];
            EXPECT_EQ(platform::exportRecord(a), platform::exportRecord(b)) << reply << " row " << i;
            // The grids are compared on their own, and both must be present or both absent before
            // either is dereferenced.
            ASSERT_EQ(a.configParamMap.has_value(), b.configParamMap.has_value()) << reply << " row " << i;
            if (a.configParamMap) {
                EXPECT_EQ(platform::exportRecord(*a.configParamMap), platform::exportRecord(*b.configParamMap));
            }
        }
    }
}

TEST(EXQuantRules, ChecksRunInOrderAndShowOnlyTheFirstFailure) {
    // Refusals carry translated text, so the expected keys are translated the same way and the
    // table holds in whatever language is set.
    const auto key = [](const char* k) { return LanguageTools::getString(k); };
    // The unchanged form passes: 11 lines make 10 steps, so the floor is max(10 x 10, 50) = 100,
    // and 500 lies above that and within the balance of 1000. A row that breaks one rule must keep
    // the others satisfied, or an earlier refusal would hide the one it is after.
    const std::vector<QuantCheckRow> rows{
        {"a whole form", [](auto&, auto&) {}, ""},
        {"no investment", [](auto& c, auto&) { c.totalQuoteAmount = ""; }, "otc_mustWrite_tex"},
        {"range x1.02 above the top",
         [](auto& c, auto& in) {
             // 100 x 1.02 = 102 is above 101.9, so the range is too narrow. The next row has its
             // top at exactly 102 and is taken, so the bound itself is allowed. Both move the
             // close to 101, because 150 would lie outside such a range.
             c.lowestPrice = "100";
             c.highestPrice = "101.9";
             in.closePrice = "101";
         },
         "quant_range_error"},
        {"range x1.02 on the top",
         [](auto& c, auto& in) {
             c.lowestPrice = "100";
             c.highestPrice = "102";
             in.closePrice = "101";
         },
         ""},
        {"1 grid", [](auto& c, auto&) { c.gridNumber = "1"; }, "quant_gridLineNumber_error"},
        {"2 grids", [](auto& c, auto&) { c.gridNumber = "2"; }, ""},
        {"100 grids",
         [](auto& c, auto&) {
             // With 100 lines the floor is 99 steps times the minimum per grid. At 10 that would
             // be 990, above the 500 invested, so the minimum drops to 1 and the floor to 99;
             // otherwise the row would fail for money and say nothing about the grid count.
             c.gridNumber = "100";
             c.everyGridLimitMin = "1";
         },
         ""},
        {"101 grids", [](auto& c, auto&) { c.gridNumber = "101"; }, "quant_gridLineNumber_error"},
        {"stop-low at the lowest", [](auto& c, auto&) { c.stopLowPrice = "100"; }, ""},
        {"stop-high at the highest", [](auto& c, auto&) { c.stopHighPrice = "200"; }, "quant_stop_high_error"},
        {"no close skips the range to the close",
         [](auto& c, auto& in) {
             // A lowest price of 160 is refused against the usual close of 150, as a later row
             // shows. With an empty close there is nothing to compare with, and the form passes.
             in.closePrice = "";
             c.lowestPrice = "160";
             c.highestPrice = "200";
         },
         ""},
        {"no close refuses a stop-low",
         [](auto& c, auto& in) {
             in.closePrice = "";
             c.stopLowPrice = "90";
         },
         "quant_stopMinPrice_error"},
        {"the close under the lowest", [](auto& c, auto&) { c.lowestPrice = "160"; }, "quant_grid_closeLessThanLow"},
        {"the close over the highest", [](auto&, auto& in) { in.closePrice = "201"; },
         "quant_grid_closeGreaterThanHigh"},
        {"a negative profit per grid and no money: the profit first",
         [](auto& c, auto& in) {
             // Breaks two rules at once, a negative profit and 500 asked from a balance of 0. The
             // message tells which check ran first, so swapping the two checks would fail here.
             c.everyProfitMin = "-0.1";
             in.marketBalance = "0";
         },
         "quant_everyProfitMin_error"},
        {"below the minimum order", [](auto& c, auto&) { c.minimumOrderQuantity = "600"; },
         "quant_minimumOrderQuantity_error"},
        {"an AI form without the server's grid",
         [](auto& c, auto& in) {
             // The AI tab takes its grid from the server, so an empty grid count there gets the
             // required-field refusal.
             in.tab = EXQuantStrategyType::aiStrategy;
             c.gridNumber = "";
         },
         "otc_mustWrite_tex"},
    };
    for (const auto& row : rows) {
        // Built anew for each row, so one row's change cannot reach the next.
        EXQuantSaveStrategyConfig c;
        c.lowestPrice = "100";
        c.highestPrice = "200";
        c.gridNumber = "11";
        c.totalQuoteAmount = "500";
        c.everyProfitMin = "5.06";
        c.limitTotalMin = "50";
        c.everyGridLimitMin = "10";
        quant::CheckInput in;
        in.tab = EXQuantStrategyType::customStrategy;
        in.closePrice = "150";
        in.marketBalance = "1000";
        in.pricePrecision = 2;
        in.marketName = "USDT";
        in.quoteDisplayName = "USDT";
        row.change(c, in);
        const auto refusal = quant::checkStrategyConfig(c, in);
        // Looks at the first character: an empty key means the form must be taken.
        if (*row.refusedWith) {
            ASSERT_TRUE(refusal) << row.what;
            EXPECT_EQ(refusal->message, key(row.refusedWith)) << row.what;
        } else {
            EXPECT_FALSE(refusal) << row.what << ": " << (refusal ? refusal->message : "");
        }
    }
}

TEST(EXQuantRules, FloorBalanceAndBaseAmountMessagesCarryTheirFigures) {
    EXQuantSaveStrategyConfig c;
    c.lowestPrice = "100";
    c.highestPrice = "200";
    c.gridNumber = "5";
    c.totalQuoteAmount = "50";
    c.limitTotalMin = "100";
    c.everyGridLimitMin = "10";
    quant::CheckInput in;
    in.tab = EXQuantStrategyType::customStrategy;
    in.closePrice = "150";
    in.marketBalance = "1000";
    in.pricePrecision = 2;
    in.marketName = "USDT";
    // Differs from marketName on purpose. The floor message names the coin as "Tether" and the
    // balance message further down names it "USDT", so mixing up the two fields would show.
    in.quoteDisplayName = "Tether";
    // max(10 x 4, 100) = 100 above 50, written at P with the quote coin's name.
    auto refusal = quant::checkStrategyConfig(c, in);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->message.find("100.00 Tether"), std::string::npos) << refusal->message;
    // The refusal also tells the screen to leave the keyboard up.
    EXPECT_TRUE(refusal->keepKeyboard);
    // An empty grid count skips the floor.
    c.gridNumber = "";
    in.tab = EXQuantStrategyType::aiStrategy;
    // This text is what the check reads. It is not empty, so the AI tab's required-field rule lets
    // it through, and as it is no number the floor is not applied: 50 passes here although it was
    // refused under 100 before.
    c.gridNumber = "x";
    EXPECT_FALSE(quant::checkStrategyConfig(c, in));
    c.gridNumber = "5";
    // Well above the floor, now max(10 x 4, 0) = 40, and above the balance of 1000, so the balance
    // check is the one that answers.
    c.totalQuoteAmount = "2000";
    c.limitTotalMin = "0";
    refusal = quant::checkStrategyConfig(c, in);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "USDT" + LanguageTools::getString("quant_balance_error"));
    in.coinBalance = "0.4";
    in.baseDisplayName = "BTC";
    // The figure in the message is the amount asked for, 0.5, not the 0.4 that is held.
    EXPECT_EQ(quant::checkBaseAmount("0.5", in)->message,
              LanguageTools::getString("quant_baseBalance_error") + " 0.5 BTC");
    // An amount equal to the balance is allowed; the refusal starts above it.
    EXPECT_FALSE(quant::checkBaseAmount("0.4", in));
}

TEST(EXQuantRules, TheFloorTextIsNeverAFormatOfItsOwn) {
    // A downloaded text with stray directives keeps them as written and fills only its placeholder.
    EXPECT_EQ(quant::floorMessage("%n at least %@, 100%", "100.00 USDT"), "%n at least 100.00 USDT, 100%");
    // Placeholders that do not match the one argument leave the text as it came.
    EXPECT_EQ(quant::floorMessage("%@ or %@", "100.00 USDT"), "%@ or %@");
    // A percent sign that starts no directive, as in "(5%)", must come through unharmed beside a
    // real placeholder.
    EXPECT_EQ(quant::floorMessage("Invest at least %@ (5%)", "100.00 USDT"), "Invest at least 100.00 USDT (5%)");
    // The numbered form of the placeholder is filled as well, since a translation may use either.
    EXPECT_EQ(quant::floorMessage("%1$@ minimum", "7 USDT"), "7 USDT minimum");
}

// Figures are read as the whole text or as 0: plain digits the short way,
// every other form as the decimal reads the whole text.
TEST(EXQuantRules, FiguresReadAsTheirWholeTextOrAsZero) {
    struct Case {
        const char* text;
        const char* same;  // a plain text of the value it must read as
    };
    // A space on either side, a second point or a second sign makes the whole text 0, so "5 " is
    // not 5. "5.", ".5", "+5" and "1e3" do count as numbers. The exponent 99999 gives 0 and not
    // some huge figure.
    const std::vector<Case> cases{
        {"7.25", "7.25"}, {"-0012.50", "-12.5"}, {"-0", "0"},      {"+5", "5"},
        {"1e3", "1000"},  {"5.", "5"},           {".5", "0.5"},    {" 5", "0"},
        {"5 ", "0"},      {"abc", "0"},          {"", "0"},        {"1.2.3", "0"},
        {"--1", "0"},     {"0x10", "0"},         {"1e99999", "0"}, {"12345678901234567890.5", "12345678901234567890.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(quant::compare(c.text, c.same), 0) << c.text;
    // Past the short reader's 19 digits the order still holds to the last digit.
    EXPECT_EQ(quant::compare("12345678901234567890.5", "12345678901234567890.4"), 1);
    // Twenty decimals and still below zero: the comparison must not pass through a double or cut
    // the figure first.
    EXPECT_EQ(quant::compare("-0.00000000000000000001", "0"), -1);
}

TEST(EXQuantRules, CustomEstimateOfBothGridTypes) {
    const auto note = quant::profitPlaceholder();
    struct Case {
        const char* high;
        const char* low;
        const char* count;
        bool geometric;
        std::string text;
        // The lowest rate, without its percent sign, that the estimate hands on; no value where
        // there is none to hand on.
        std::optional<std::string> published;
    };
    // First row: the step is (200 - 100) / 10 = 10. Over the top price less one step that is 10 /
    // 190 = 5.26%, and over the lowest price 10 / 100 = 10%; twice the fee takes off 0.20, which
    // leaves 5.06 and 9.80. With one line the step divides by zero and counts as 0, so just the
    // fee remains, -0.20 on both sides. A lowest price of zero shows the placeholder, even when
    // written "0.00".
    const std::vector<Case> cases{
        {"200", "100", "11", false, "5.06%～9.80%", "5.06"},
        {"200", "100", "11", true, "6.97%", "6.97"},
        {"200", "100", "1", false, "-0.20%～-0.20%", "-0.20"},
        {"200", "100", "1", true, "", std::nullopt},
        {"200", "0", "11", false, note, std::nullopt},
        {"200", "0.00", "11", true, note, std::nullopt},
        // Percents past whole 64-bit hundredths, one or both, are written as the decimal's text.
        {"1e30", "1", "2", false, "99999999999999999999999999999899.80%～99999999999999999999999999999899.80%",
         "99999999999999999999999999999899.80"},
        {"1e18", "1", "3", false, "99.79%～49999999999999999949.80%", "99.79"},
    };
    for (const auto& c : cases) {
        const auto e = c.geometric ? quant::geometricProfit(c.high, c.low, c.count, "0.001")
                                   : quant::arithmeticProfit(c.high, c.low, c.count, "0.001");
        EXPECT_EQ(e.text, c.text) << c.high << "/" << c.low << "/" << c.count;
        EXPECT_EQ(e.published, c.published) << c.high << "/" << c.low << "/" << c.count;
    }
    // The tenth root of 2 behind the 6.97 above: 1.0717734625362931 less 1 and less 0.002 is
    // 0.0697734625362931, cut to 6.97%.
    EXPECT_EQ(quant::shortestText(std::pow(2.0, 0.1)), "1.0717734625362931");
}

// The estimates as the formula reads them, in the kit's decimals: a division
// by zero gives 0, and the geometric root's shortest text is read back.
Keelbase::Decimal quotientOrZero(const Keelbase::Decimal& a, const Keelbase::Decimal& b) {
    return b.isZero() ? Keelbase::Decimal() : a.divide(b);
}

std::string arithmeticByTheFormula(const char* high, const char* low, const char* count, const char* fee) {
    using Keelbase::Decimal;
    const auto h = Decimal::parse(high);
    const auto l = Decimal::parse(low);
    // The fee is taken off twice, so 0.001 lowers both rates by 0.002.
    const auto fee2 = Decimal::parse(fee).multiply(Decimal::fromInt64(2));
    const auto step = quotientOrZero(h.subtract(l), Decimal::parse(count).subtract(Decimal::fromInt64(1)));
    // A step weighs most on the lowest price, so this is the upper end of the range shown: 10 /
    // 100 for 100..200 with 11 lines.
    const auto highRate = quotientOrZero(step, l).subtract(fee2);
    // The last step starts at the top less one step, 190 in the same grid, where the gain is
    // smallest. A step equal to the top price would divide by zero, which quotientOrZero turns
    // into 0.
    const auto lowRate = quotientOrZero(step, h.subtract(step)).subtract(fee2);
    return quant::percentText(lowRate) + "%～" + quant::percentText(highRate) + "%";
}

std::string geometricByTheFormula(const char* high, const char* low, const char* count, const char* fee) {
    using Keelbase::Decimal;
    // Decimals divide first and the quotient is then rounded to a double, because the root is
    // taken with std::pow. Turning both prices into doubles before dividing could round
    // differently in the last digit.
    const double q = Decimal::parse(high).divide(Decimal::parse(low)).toDouble();
    const double n = Decimal::parse(count).subtract(Decimal::fromInt64(1)).toDouble();
    const auto ratio = Decimal::parse(quant::shortestText(std::pow(q, 1.0 / n)));
    // Happens for a range such as -2 to 2 with 3 lines, where the root is the square root of -1.
    if (ratio.isNaN()) return "";  // a root that is not a number shows no estimate
    const auto rate =
        ratio.subtract(Decimal::parse(fee).multiply(Decimal::fromInt64(2))).subtract(Decimal::fromInt64(1));
    return quant::percentText(rate) + "%";
}

void expectEstimatesByTheFormula(const char* high, const char* low, const char* count, const char* fee) {
    const auto arithmetic = quant::arithmeticProfit(high, low, count, fee);
    const auto arithmeticText = arithmeticByTheFormula(high, low, count, fee);
    EXPECT_EQ(arithmetic.text, arithmeticText) << high << "/" << low << "/" << count << "/" << fee;
    // The published figure is the text before the first percent sign, so "5.06%～9.80%" publishes
    // "5.06".
    EXPECT_EQ(arithmetic.published, arithmeticText.substr(0, arithmeticText.find('%')));
    const std::string n = count;
    // Returns before the geometric formula, which would divide by zero for "1". The count must not
    // be empty, as its first character is read.
    if (n == "0" || n == "1" || n.front() == '-') return;  // the geometric estimate is empty there
    const auto geometric = quant::geometricProfit(high, low, count, fee);
    const auto geometricText = geometricByTheFormula(high, low, count, fee);
    EXPECT_EQ(geometric.text, geometricText) << high << "/" << low << "/" << count << "/" << fee;
    // Drops the closing percent sign, and an empty estimate must publish no value, not an empty
    // text.
    EXPECT_EQ(geometric.published,
              geometricText.empty() ? std::nullopt : std::optional(geometricText.substr(0, geometricText.size() - 1)));
}

TEST(EXQuantRules, CustomEstimatesAreTheFormulaOnAndNearWholeHundredths) {
    struct Case {
        const char* high;
        const char* low;
        const char* count;
        const char* fee;
    };
    // Rates that land on a whole hundredth of a percent, or within a hair of one either side.
    const std::vector<Case> cases{
        {"2", "1", "2", "0.001"},
        {"1.0022", "1", "2", "0.001"},
        {"1.0122", "1", "2", "0.001"},
        {"1.01220000001", "1", "2", "0.001"},
        {"1.012200000001", "1", "2", "0.001"},
        {"1.0121999999999", "1", "2", "0.001"},
        {"1.0201", "1", "3", "0.001"},
        {"1.00219", "1", "2", "0.001"},
        {"0.5", "1", "2", "0.001"},
        {"0.99", "1", "2", "0"},
        {"1.0001", "1", "2", "0"},
        {"1.000100000001", "1", "2", "0"},
        {"1.0000999999999999999999", "1", "2", "0"},
        {"200", "100", "11", "0.001"},
        {"200", "100", "1", "0.001"},
        {"200", "100", "0", "0.001"},
        {"2", "-2", "3", "0.001"},
        {"19", "1", "10", "0.0000000000000000000000000000000000001"},
        {"1e12", "1", "2", "0.001"},
        {"1e30", "1", "2", "0.001"},
        {"1", "1e30", "2", "0.001"},
        {"1", "1e-30", "2", "0.001"},
        {"3", "1", "2", "0.00000000000000000000000000000000001"},
        {"1.5", "1", "2", "1e20"},
        {"1.5", "1", "2", "-0.001"},
        {"1.5", "1", "2", "1e-40000"},
    };
    // An example of a near miss: 1.0122 over 1 with two lines gives 0.0122 - 0.002 = 0.0102,
    // exactly 1.02%, while 1.0121999999999 gives 0.0101999999999 and has to be cut to 1.01%. A
    // calculation in plain doubles could land on the wrong side of such a line.
    for (const auto& c : cases) expectEstimatesByTheFormula(c.high, c.low, c.count, c.fee);
    // Generated ranges, counts and fees as a user types them.
    const char* const fees[] = {"0.001", "0.002", "0.0015", "0", "0.00075", "0.1", "0.000333"};
    // A fixed start makes the sequence the same on each run, so a failing input comes back. The
    // multiplication wraps at 64 bits, which is defined for unsigned numbers.
    std::uint64_t bits = 0x2545F4914F6CDD1Dull;
    const auto next = [&bits](std::uint64_t below) {
        bits = bits * 6364136223846793005ull + 1442695040888963407ull;
        // Uses the upper 31 bits, because the low bits of such a generator repeat after short
        // periods.
        return (bits >> 33) % below;
    };
    for (int k = 0; k < 20000; ++k) {
        // From 0 to 8 decimals, chosen once per round so that both prices have the same number.
        const int places = static_cast<int>(next(9));
        const auto price = [&](std::uint64_t below) {
            // Starts at 1 so that a price is never zero and the estimate never turns into the
            // placeholder.
            auto digits = std::to_string(1 + next(below));
            if (places > 0) {
                // Pads short numbers so that a digit stands before the point: 7 with 3 places
                // becomes "0007" and then "0.007".
                if (digits.size() <= static_cast<std::size_t>(places))
                    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
                digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
            }
            return digits;
        };
        const auto low = price(1'000'000);
        // In every third round the top stays at 10,000 units or fewer while the bottom may reach a
        // million, so many ranges are upside down and give negative rates.
        const auto high = price(k % 3 == 0 ? 10'000 : 100'000'000);
        // At least 2 lines, so the geometric estimate is compared in each round too.
        const auto count = std::to_string(2 + next(k % 2 == 0 ? 10 : 300));
        expectEstimatesByTheFormula(high.c_str(), low.c_str(), count.c_str(), fees[next(std::size(fees))]);
        // Stops at the first bad input, as thousands of rounds could otherwise repeat the same
        // failure.
        if (HasFailure()) return;
    }
}

TEST(EXQuantRules, PercentTextIsTheRateTimes100CutAsItsText) {
    // Against the decimal's own text of the shifted rate, cut the general way.
    const auto same = [](const Keelbase::Decimal& rate) {
        // The expected text takes the long way: shift the rate by two places, write it all out,
        // then cut the text at two decimals. For 0.0506 that is 5.06.
        EXPECT_EQ(quant::percentText(rate), quant::decimalString(rate.multiplyByPowerOf10(2).toString(), 2, true))
            << rate.toString();
    };
    // Besides ordinary rates these hold values that vanish in the cut, such as 0.00009999, and
    // signs on both sides of it. As percents, 90071992547409.91 and 90071992547409.92 are 2^53 - 1
    // and 2^53, where doubles stop holding every whole number.
    for (const char* rate : {"0.0506",
                             "0.098",
                             "-0.002",
                             "0",
                             "-0.00001",
                             "0.00009999",
                             "0.0001",
                             "-0.0001",
                             "5",
                             "-5",
                             "0.0526315789473684210526315789473684210526",
                             "-0.0526315789473684210526315789473684210526",
                             "90071992547409.91",
                             "90071992547409.92",
                             "-90071992547409.92",
                             "1e20",
                             "-1e20",
                             "1e-40",
                             "12345678901234567890123456789.99999999",
                             "0.0697734625362931"})
        same(Keelbase::Decimal::parse(rate));
    // Mostly fractions that do not end, such as 6 / 14, so the cut has to work on a coefficient of
    // full length. The steps of 7 from -50 pass from -1 to 6, so zero is not among them.
    for (int a = -50; a <= 50; a += 7)
        for (int b = 1; b <= 400; b += 13)
            same(Keelbase::Decimal::fromInt64(a).divide(Keelbase::Decimal::fromInt64(b)));
}

TEST(EXQuantRules, ShortestDecimalIsTheDecimalOfTheShortestText) {
    // Sign, exponent and digits are compared one by one, because two decimals can be equal in
    // value and still be written differently, such as 100 and 1E+2. The text is the reference, and
    // the direct conversion has to match its form as well.
    const auto same = [](double d) {
        const auto fast = quant::shortestDecimal(d);
        const auto text = Keelbase::Decimal::parse(quant::shortestText(d));
        EXPECT_EQ(fast.isNaN(), text.isNaN()) << quant::shortestText(d);
        EXPECT_EQ(fast.isNegative(), text.isNegative()) << quant::shortestText(d);
        EXPECT_EQ(fast.exponent(), text.exponent()) << quant::shortestText(d);
        EXPECT_EQ(fast.coefficientDigits(), text.coefficientDigits()) << quant::shortestText(d);
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Includes both zeros, the smallest and largest doubles, the neighbours of 1, and values
    // around the point where the shortest text changes to an exponent. 9007199254740993 has no
    // double of its own and is already rounded when it gets here.
    for (const double d : {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           100.0,
                           0.1,
                           0.5,
                           2.5,
                           1e-7,
                           1e21,
                           1e22,
                           1e23,
                           123456789012345680000.0,
                           1234567890123456.0,
                           12345678901234567.0,
                           9007199254740993.0,
                           0.30000000000000004,
                           std::pow(2.0, 0.1),
                           std::pow(2.0, 1.0 / 3),
                           std::pow(1.5, 0.01),
                           std::nextafter(1.0, 2.0),
                           std::nextafter(1.0, 0.0),
                           5e-324,
                           2.2250738585072014e-308,
                           1.7976931348623157e308,
                           -1.7976931348623157e308,
                           -0.0697734625362931,
                           0.000123,
                           1e-5,
                           1e16,
                           1e17,
                           inf,
                           -inf,
                           std::numeric_limits<double>::quiet_NaN()})
        same(d);
    // Bit patterns across the whole range, and ratios as the estimate takes them.
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (int k = 0; k < 4000; ++k) {
        bits = bits * 6364136223846793005ull + 1442695040888963407ull;
        double d;
        // Copying the bytes is the defined way to read a bit pattern as a double. Some patterns
        // are not numbers, and those are compared as well.
        std::memcpy(&d, &bits, sizeof d);
        same(d);
        // The shift leaves 24 bits, so the base runs from 1 to about 17.8, and the root from the
        // 1st to the 200th: price ratios and step counts of ordinary grids.
        same(std::pow(1.0 + static_cast<double>(bits >> 40) / 1e6, 1.0 / static_cast<double>(1 + k % 200)));
    }
}

TEST(EXQuantRules, FormatsCutTowardZeroWithTheirColours) {
    EXPECT_EQ(quant::yieldText(""), "0.00%");
    // The colour depends on the text and not just the value: empty, "0" and "0.00" give three
    // different colours, although two of them are zero.
    EXPECT_EQ(quant::yieldColor(""), Keelbase::ThemeState::success());
    EXPECT_EQ(quant::yieldColor("0"), Keelbase::ThemeLabel::colorLite());
    EXPECT_EQ(quant::yieldColor("0.00"), Keelbase::ThemekLine::up());
    // Cut toward zero, so -1.239 becomes -1.23 and not -1.24.
    EXPECT_EQ(quant::yieldText("-1.239"), "-1.23%");
    EXPECT_EQ(quant::yieldColor("-1.239"), Keelbase::ThemekLine::down());
    EXPECT_EQ(quant::profitText("12.3456", 2), "+12.34");
    // Zero gets no sign, whereas a figure above zero gets a plus.
    EXPECT_EQ(quant::profitText("0", 2), "0.00");
    EXPECT_EQ(quant::profitText("0.123456", 4), "+0.1234");
    EXPECT_EQ(quant::profitText("-0.5", 2), "-0.50");
    EXPECT_EQ(quant::decimalString("10.9", 0), "10");
    EXPECT_EQ(quant::decimalString("0.1", 4), "0.1000");
    EXPECT_EQ(quant::formatAmount("", 2), "");
    // An empty text and the dashes for a missing figure pass through unformatted; they do not
    // become 0.00.
    EXPECT_EQ(quant::formatAmount("--", 2), "--");
    // A pair the store lacks formats at 8 decimals.
    EXPECT_EQ(quant::decimalString("1", CoinMapEntity{}.priceDecimal()), "1.00000000");
}

// A row reads the side of zero from the cut itself: the same colour and sign
// as reading the cut text back, for values that cut to zero from either side.
TEST(EXQuantRules, ACutCarriesTheColourAndSignItsTextReadsAs) {
    const std::vector<std::pair<const char*, int>> cases{
        {"12.3456", 2}, {"-12.3456", 2}, {"0", 2},      {"", 2},        {"abc", 2},   {"-0.001", 2},
        {"0.009", 2},   {"-0.5", 0},     {"0.5", 0},    {"1e3", 2},     {"-1E-9", 8}, {"--", 2},
        {"100", 0},     {"-7", 4},       {"0.0000", 4}, {"3.14159", 8}, {" 1", 2},    {"1.", 2}};
    for (const auto& [value, places] : cases) {
        // Both settings of the flag are tried, since it is an argument of the cut as well as of
        // the text and the two must agree for either.
        for (const bool hold : {true, false}) {
            const auto text = quant::decimalString(value, places, hold);
            const auto cut = quant::cutValue(value, places, hold);
            EXPECT_EQ(cut.text, text) << value;
            // One overload reads the sign from the cut and the other from the text. A value such
            // as "-0.001" at 2 places is where they could part, as it is below zero before the cut
            // and zero after it.
            EXPECT_EQ(quant::signedText(cut), quant::signedText(text)) << value;
            EXPECT_EQ(quant::cutColor(cut), Keelbase::getValueColor(text)) << value;
        }
    }
}

TEST(EXQuantRules, GridOrdersAgainstThePrice) {
    // Buys stay up to the price and sells stay from it on, with the price itself included: 101
    // goes, and 100 stays on both sides.
    const auto sides = quant::filterGrids({"99", "100", "101"}, {"100", "102"}, "100");
    EXPECT_EQ(sides.buys, (std::vector<std::string>{"99", "100"}));
    EXPECT_EQ(sides.sells, (std::vector<std::string>{"100", "102"}));
    // The four orders are what the pending screen reports as its count, and the longer side, 2, is
    // its number of rows.
    EXPECT_EQ(sides.buys.size() + sides.sells.size(), 4u);
    EXPECT_EQ(std::max(sides.buys.size(), sides.sells.size()), 2u);
    // No price yet: no positive buy stays, every sell does.
    EXPECT_TRUE(quant::filterGrids({"99"}, {"1"}, "").buys.empty());
    EXPECT_EQ(quant::buyDistance("98", "100"), "-2.00%");
    EXPECT_EQ(quant::sellDistance("102.5", "100"), "+2.50%");
    // The sign belongs to the side and not to the figure, so a buy at the price itself still reads
    // as minus zero.
    EXPECT_EQ(quant::buyDistance("100", "100"), "-0.00%");
    EXPECT_EQ(quant::sellDistance("100", "100"), "+0.00%");
    EXPECT_EQ(quant::buyDistance("98", "0"), "-100.00%");
    // Without a price there is no distance at all, whereas a price of "0" does give a text.
    EXPECT_FALSE(quant::buyDistance("98", ""));
    EXPECT_DOUBLE_EQ(quant::progressValue("100", "90", "110"), 0.5);
    // At the lower bound the result is a tiny positive number and not 0, while a range without
    // width, 90 to 90, gives 0. In the middle it is (100 - 90) / (110 - 90) = 0.5.
    EXPECT_DOUBLE_EQ(quant::progressValue("90", "90", "110"), 0.00001);
    EXPECT_DOUBLE_EQ(quant::progressValue("95", "90", "90"), 0);
    EXPECT_DOUBLE_EQ(quant::progressValue("95", "90", ""), 1);
    EXPECT_DOUBLE_EQ(quant::progressValue("95", "", "90"), 0.00001);
    struct Norm {
        double in, out;
    };
    // Above 1 the value is taken as a percentage, so 45 becomes 0.45 and 1.5 becomes 0.015, while
    // exactly 1 stays full. The sign is dropped, and 150 is capped at 1.
    for (const auto& n : std::vector<Norm>{{0.45, 0.45}, {45, 0.45}, {150, 1}, {-0.3, 0.3}, {1.5, 0.015}, {1, 1}})
        EXPECT_NEAR(quant::normalisedProgress(n.in), n.out, 1e-6) << n.in;
}

TEST(EXQuantRules, RunningTimeNeverGoesBelowZero) {
    EXQuantStrategyListItem stopped;
    stopped.strategyStatus = "3";
    stopped.startTime = "1700000000000";
    // 26 hours and 3 minutes are 93,780 seconds, or the 93,780,000 milliseconds used below. A span
    // of more than a day makes the text carry days too.
    stopped.endTime = std::to_string(1700000000000LL + (26LL * 3600 + 3 * 60) * 1000);
    // The text for no time is made by the same helper from two equal moments, so the test does not
    // depend on its wording or language.
    const auto zero = Keelbase::DateTools::updateTimeToCurrennTime(1700000000000.0, true, 1700000000000.0, true);
    // A stopped strategy is measured up to its endTime; if the present were used, this would
    // change from run to run.
    EXPECT_EQ(quant::runningTime(stopped),
              Keelbase::DateTools::updateTimeToCurrennTime(1700000000000.0, true, 1700000000000.0 + 93780000, true));
    EXPECT_NE(quant::runningTime(stopped), zero);
    // A server clock ahead of this one: the span is no time, never a negative one.
    auto ahead = stopped;
    ahead.endTime = "1600000000000";
    EXPECT_EQ(quant::runningTime(ahead), zero);
    EXPECT_EQ(quant::runningTime(ahead).find('-'), std::string::npos);
}

TEST(EXQuantRules, PagesGoOnOnlyAfterAFullPageAndAnEmptyLaterPageKeepsTheRows) {
    // Applies a single first page of the given length and asks whether it was the last. The
    // contents do not matter, so all rows are 1.
    const auto lastAfter = [](std::size_t rows, int pageSize) {
        Keelbase::PagedRows<int> pages{pageSize};
        EXPECT_TRUE(pages.apply(pages.refresh(), std::vector<int>(rows, 1)));
        return pages.lastPageKnown();
    };
    // A page one row short must be the last, while a full one may have another behind it; only the
    // next request can tell.
    EXPECT_TRUE(lastAfter(19, EXQuantHistoryListVC::kPageSize));
    EXPECT_FALSE(lastAfter(20, EXQuantHistoryListVC::kPageSize));
    // The running list asks for 100: 20 rows are all there is.
    EXPECT_TRUE(lastAfter(20, EXQuantTradeVC::kListPageSize));
    // The badge shows up to two digits, and 100 already turns into "99+".
    EXPECT_EQ(quant::countText(99), "99");
    EXPECT_EQ(quant::countText(100), "99+");
    Keelbase::PagedRows<int> pages{2};
    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>{1, 2}));
    // The result goes in with the request it answers. more() gives an optional, which can be
    // dereferenced here because the page before it was full.
    ASSERT_TRUE(pages.apply(*pages.more(), std::vector<int>{3, 4}));
    EXPECT_EQ(pages.rows, (std::vector<int>{1, 2, 3, 4}));
    // An empty later page adds nothing and removes nothing.
    ASSERT_TRUE(pages.apply(*pages.more(), std::vector<int>{}));
    EXPECT_EQ(pages.rows, (std::vector<int>{1, 2, 3, 4}));
    // A tick asks page 1 again and replaces what pages appended.
    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>{9}));
    EXPECT_EQ(pages.rows, (std::vector<int>{9}));
    // An empty first page does clear the list, unlike an empty later one: here the server says
    // there are no rows at all.
    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>{}));
    EXPECT_TRUE(pages.rows.empty());
}

}  // namespace
