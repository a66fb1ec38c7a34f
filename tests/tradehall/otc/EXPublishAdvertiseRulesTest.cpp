/*
 * Calls the advert form's rules directly on plain values, with no exchange, view model or run
 * loop. The rules keep nothing between calls: what was typed is passed in, and the choice of
 * payments lives in the option objects, which toggleChoice changes and paymentsJson reads. The
 * pricing rule makes the total that the limit rows and the final check compare against. Most tests
 * walk a table of cases, and the numbers are shared: a reference of 100 at 1.5 % for an amount of
 * 2 gives the 203 used throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"

namespace Tradehall {
namespace {

using Rules = EXPublishAdvertiseRules;

// Each option is an object of its own and starts unchosen, so a toggle through one pointer is seen
// by whoever holds the same option.
std::vector<EXOTCPaymentListPtr> advertOptions(const std::vector<std::string>& kinds) {
    std::vector<EXOTCPaymentListPtr> out;
    for (const auto& kind : kinds) {
        auto option = std::make_shared<EXOTCPaymentListModel>();
        option->payment = kind;
        out.push_back(option);
    }
    return out;
}

// A form that passes every check; each case breaks one thing.
Rules::Form passingAdvertForm() {
    // The values fit together: amount 2 is within the balance of 5, 1.5 is under 50 per cent, and
    // 10 < 100 < 203. The total is written in and not computed, so a case that changes the amount
    // or the percentage leaves it at 203.
    Rules::Form form;
    form.sell = true;
    form.isMarket = true;
    form.amount = "2";
    form.percentOrPrice = "1.5";
    form.min = "10";
    form.max = "100";
    form.payTime = "15";
    form.trades = "0";
    form.total = "203.00";
    form.advance = "5";
    form.currency = "CNY";
    form.anyPaymentChosen = true;
    return form;
}

}  // namespace

TEST(PublishAdvertiseRules, ChipGridGrowsByRowsOfThree) {
    // One row is 34 high and each further row adds 39. Seven chips need three rows: 34 + 2 x 39 =
    // 112. No chips still take the height of one row.
    const std::vector<std::pair<std::size_t, double>> cases{{0, 34}, {1, 34}, {3, 34}, {4, 73}, {6, 73}, {7, 112}};
    for (const auto& [count, height] : cases) EXPECT_EQ(Rules::chipsHeight(count), height) << count;
}

TEST(PublishAdvertiseRules, AtMostThreePaymentsAreChosenAndAChosenOneCanBeDropped) {
    auto options = advertOptions({"a", "b", "c", "d"});
    // The whole list is passed along with the option because the limit of three is counted over
    // it.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Rules::toggleChoice(options, *options[i]));
    EXPECT_FALSE(Rules::toggleChoice(options, *options[3]));
    EXPECT_FALSE(options[3]->isChoose);
    // True means that the toggle was carried out, not that the option is now chosen: dropping one
    // returns true as well, and frees the place that the fourth then takes.
    EXPECT_TRUE(Rules::toggleChoice(options, *options[1]));
    EXPECT_FALSE(options[1]->isChoose);
    EXPECT_TRUE(Rules::toggleChoice(options, *options[3]));
    EXPECT_TRUE(options[3]->isChoose);
}

TEST(PublishAdvertiseRules, OnlyTheFirstDomesticBankTransferIsOffered) {
    const auto options = advertOptions({"wechat", Rules::kDomesticBank, "alipay", Rules::kDomesticBank});
    const auto kept = Rules::withOneDomesticBank(options);
    // Of the four options only the second bank transfer, the last, goes. The comparisons below are
    // of pointers, so the kept options are the same objects in their old order.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1], options[1]);
    EXPECT_EQ(kept[2], options[2]);
}

// The amount row and the percentage row compute through the same routine, so
// a percentage above 50 is taken as 50 whichever row was typed in last.
TEST(PublishAdvertiseRules, UnitPriceAndTotalFollowOneComputationCappedAtFiftyPercent) {
    // up is the direction of the percentage and typed is what the row holds, a percentage for a
    // floating price or the price itself for a fixed one. overCap tells that the percentage typed
    // was above 50.
    struct Case {
        bool isMarket, up;
        std::string reference, typed, amount, decimals;
        std::string unit, total;
        bool overCap;
    };
    // 60 is computed as 50, so 100 becomes 150 or 50, and overCap is set; exactly 50 gives the
    // same 150 without it. Text that is no number gives 0 for both results. 7.123 x 1.01 = 7.19423
    // comes out as 7.19 at two decimals. A fixed 8.5 x 3 = 25.5 ignores the reference.
    const std::vector<Case> cases{
        {true, true, "100", "1.5", "2", "2", "101.5", "203", false},
        {true, false, "100", "1.5", "2", "2", "98.5", "197", false},
        {true, true, "100", "60", "1", "2", "150", "150", true},
        {true, false, "100", "60", "1", "2", "50", "50", true},
        {true, true, "100", "50", "1", "2", "150", "150", false},
        {true, true, "100", "abc", "1", "2", "0", "0", false},
        {true, true, "100", "0.00", "3", "", "100", "300", false},
        {true, true, "7.123", "1", "1", "2", "7.19", "7.19", false},
        {false, true, "100", "8.5", "3", "2", "8.5", "25.5", false},
        {false, true, "100", "", "3", "2", "0", "0", false},
    };
    for (const auto& c : cases) {
        const auto priced = Rules::price({c.isMarket, c.up, c.reference, c.typed, c.amount, c.decimals});
        EXPECT_EQ(priced.unitPrice, c.unit) << c.typed;
        EXPECT_EQ(priced.total, c.total) << c.typed;
        EXPECT_EQ(priced.overCap, c.overCap) << c.typed;
    }
    // The factor is 1 plus or minus the percentage over 100, here 1 + 0.015 and 1 - 0.015.
    EXPECT_EQ(Rules::factor("1.5", true), "1.015");
    EXPECT_EQ(Rules::factor("1.5", false), "0.985");
}

TEST(PublishAdvertiseRules, PayTimeTakesFiveToSixtyWrittenPlainly) {
    // Both ends are valid. "05" is refused although its value is 5, because the way it is written
    // counts too.
    const std::vector<std::pair<std::string, bool>> cases{{"5", true},   {"60", true},  {"15", true}, {"4", false},
                                                          {"61", false}, {"05", false}, {"0", false}, {"", false}};
    for (const auto& [text, valid] : cases) EXPECT_EQ(Rules::payTimeValid(text), valid) << text;
    // An empty pay time is not valid, yet gets no note while typing; the final check is what
    // refuses it.
    EXPECT_FALSE(Rules::payTimeLook("").noteKey.has_value());
    EXPECT_EQ(*Rules::payTimeLook("61").noteKey, "otc_payMoney_timeLimit");
}

// The first flag is whether the price floats, the second whether it lies above the reference. A
// fixed price gives "0" for either direction.
TEST(PublishAdvertiseRules, PriceRateTypeNamesFixedAboveAndBelow) {
    EXPECT_EQ(Rules::priceRateType(true, true), "2");
    EXPECT_EQ(Rules::priceRateType(true, false), "3");
    EXPECT_EQ(Rules::priceRateType(false, true), "0");
    EXPECT_EQ(Rules::priceRateType(false, false), "0");
}

// Written by the serialiser: a kind with quotes stays one JSON string.
TEST(PublishAdvertiseRules, PaymentsAreAJsonArrayOfTheChosenKindsInOrder) {
    auto options = advertOptions({"bank", "wechat", "al\"ipay"});
    // With nothing chosen the text is still a JSON array, not an empty string.
    EXPECT_EQ(Rules::paymentsJson(options), "[]");
    // The last option is chosen first, yet the bank comes first in the text: the order is that of
    // the list, not that of the choosing.
    options[2]->isChoose = true;
    options[0]->isChoose = true;
    const auto text = Rules::paymentsJson(options);
    EXPECT_EQ(text, R"([{"payment":"bank"},{"payment":"al\"ipay"}])");
    // Parsed back to show that the quote inside the kind neither ends its string early nor splits
    // the array.
    const auto parsed = platform::json::parse(text);
    ASSERT_TRUE(parsed && parsed->array());
    EXPECT_EQ(parsed->array()->size(), 2u);
}

TEST(PublishAdvertiseRules, LimitRowsMarkWhatIsWrongWhileTyping) {
    // minTyped says which of the two rows was typed in last, and so which rule runs. Either rule
    // can answer for both rows, because a good value in one may clear the note on the other.
    struct Case {
        bool minTyped;
        std::string min, max, total;
        std::optional<std::string> minNote, maxNote;  // "" cleared, nullopt untouched
    };
    // A minimum of 300 is over the total of 203. A minimum equal to the maximum is marked just
    // like a larger one, and "5" against "5.0" counts as equal because values are compared, not
    // texts. When both limits fit, both notes are cleared; an empty row gets no look at all.
    const std::vector<Case> cases{
        {true, "300", "", "203", "otc_min_smallTotal", std::nullopt},
        {true, "10", "", "203", "", std::nullopt},
        {true, "100", "100", "203", "otc_min_smallMaxLimit", std::nullopt},
        {true, "100", "99.99", "203", "otc_min_smallMaxLimit", std::nullopt},
        {true, "10", "100", "203", "", ""},
        {true, "", "100", "203", std::nullopt, std::nullopt},
        {false, "10", "300", "203", std::nullopt, "otc_maxLimit_smallTotal"},
        {false, "", "100", "203", std::nullopt, ""},
        {false, "5", "5.0", "203", std::nullopt, "otc_MaxLimit_bigMinLimit"},
        {false, "5", "6", "203", "", ""},
    };
    for (const auto& c : cases) {
        const auto limits = c.minTyped ? Rules::minChanged(c.min, c.max, c.total)
                                       : Rules::maxChanged(c.min, c.max, c.total);
        // Turns a look into the table's three states. EXPECT is possible inside it, while a fatal
        // ASSERT would not compile in a lambda that returns a value.
        const auto noteOf = [](const std::optional<Rules::Look>& look) -> std::optional<std::string> {
            if (!look) return std::nullopt;
            // A row is in error exactly when its note has text, so a cleared note must also clear
            // the error.
            EXPECT_EQ(look->error, !look->noteKey->empty());
            return *look->noteKey;
        };
        EXPECT_EQ(noteOf(limits.min), c.minNote) << c.min << "/" << c.max;
        EXPECT_EQ(noteOf(limits.max), c.maxNote) << c.min << "/" << c.max;
    }
}

TEST(PublishAdvertiseRules, AmountAndPercentRowsWhileTyping) {
    // The balance of 5 binds the sell side only: 6 is an error there and none when buying, and 5
    // itself still fits.
    EXPECT_TRUE(Rules::amountLook(true, "6", "5").error);
    EXPECT_FALSE(Rules::amountLook(true, "5", "5").error);
    EXPECT_FALSE(Rules::amountLook(false, "6", "5").error);
    // An amount over the balance is marked as an error without a note of its own.
    EXPECT_FALSE(Rules::amountLook(true, "6", "5").noteKey.has_value());
    EXPECT_EQ(*Rules::percentLook(true, "50.01").noteKey, "otc_outPrice_percentMax");
    EXPECT_TRUE(Rules::percentLook(true, "50.01").error);
    EXPECT_FALSE(Rules::percentLook(true, "50").error);
    // For a fixed price the row holds a price, so the limit of 50 does not apply to 500.
    EXPECT_FALSE(Rules::percentLook(false, "500").error);
}

// The checks run in order and the first failing one speaks.
TEST(PublishAdvertiseRules, PublishChecksRefuseInTheirOrder) {
    const auto mustWrite = LanguageTools::getString("otc_mustWrite_tex");
    const auto nonconformity = LanguageTools::getString("otc_writeContent_nonconformity");
    using Row = Rules::Row;
    // Row::none means that the refusal shows its toast and marks no row.
    struct Case {
        const char* what;
        std::function<void(Rules::Form&)> change;
        Row row;
        std::string toast;
    };
    const std::vector<Case> cases{
        {"everything empty",
         [](Rules::Form& f) {
             // Form{} would also reset the side, so it is put back. With every field empty the
             // amount is named, which shows that its check runs first.
             const bool sell = f.sell;
             f = Rules::Form{};
             f.sell = sell;
         },
         Row::amount, mustWrite},
        {"no percentage", [](Rules::Form& f) { f.percentOrPrice.clear(); }, Row::percent, mustWrite},
        {"no min", [](Rules::Form& f) { f.min.clear(); }, Row::min, mustWrite},
        {"no max", [](Rules::Form& f) { f.max.clear(); }, Row::max, mustWrite},
        {"no pay time", [](Rules::Form& f) { f.payTime.clear(); }, Row::payTime, mustWrite},
        {"no fixed price",
         [](Rules::Form& f) {
             // The same empty field is reported on the price row here and on the percentage row
             // for a floating price.
             f.isMarket = false;
             f.percentOrPrice.clear();
         },
         Row::price, mustWrite},
        {"no trades", [](Rules::Form& f) { f.trades.clear(); }, Row::none, mustWrite},
        {"above the balance", [](Rules::Form& f) { f.amount = "5.01"; }, Row::none, nonconformity},
        {"above 50 per cent", [](Rules::Form& f) { f.percentOrPrice = "50.01"; }, Row::none, nonconformity},
        {"min above the total", [](Rules::Form& f) { f.min = "203.01"; }, Row::none, nonconformity},
        {"min equal to max", [](Rules::Form& f) { f.min = f.max = "100"; }, Row::none, nonconformity},
        {"min above max",
         [](Rules::Form& f) {
             f.min = "100";
             f.max = "99.99";
         },
         Row::none, nonconformity},
        {"max of the same value as min",
         [](Rules::Form& f) {
             // Different texts of equal value: a comparison of the strings would let this pair
             // through.
             f.min = "5";
             f.max = "5.0";
         },
         Row::none, nonconformity},
        {"max above the total", [](Rules::Form& f) { f.max = "204"; }, Row::none, nonconformity},
        {"pay time 4", [](Rules::Form& f) { f.payTime = "4"; }, Row::none, nonconformity},
        {"pay time 61", [](Rules::Form& f) { f.payTime = "61"; }, Row::none, nonconformity},
        {"pay time 05", [](Rules::Form& f) { f.payTime = "05"; }, Row::none, nonconformity},
        {"no payment on the sell side", [](Rules::Form& f) { f.anyPaymentChosen = false; }, Row::none,
         LanguageTools::getString("otc_choose_getMoneyMethod")},
        {"no payment on the buy side",
         [](Rules::Form& f) {
             // The side picks the message: a buyer is asked how to pay, a seller how to be paid.
             f.sell = false;
             f.anyPaymentChosen = false;
         },
         Row::none, LanguageTools::getString("otc_choose_payMoneyMethod")},
        {"no currency", [](Rules::Form& f) { f.currency.clear(); }, Row::none,
         LanguageTools::getString("filter_Input_placeholder") + LanguageTools::getString("otc_coin_type")},
    };
    // The unchanged form must pass, or the refusals below could not be put down to the one change
    // each case makes.
    EXPECT_FALSE(Rules::check(passingAdvertForm()).has_value());
    for (const auto& c : cases) {
        auto form = passingAdvertForm();
        c.change(form);
        const auto refusal = Rules::check(form);
        // Stops before the refusal is read; an empty optional must not be dereferenced.
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->row, c.row) << c.what;
        EXPECT_EQ(refusal->toast, c.toast) << c.what;
    }
    // The buy side has no balance to stay under; pay times 5 and 60 pass.
    auto buy = passingAdvertForm();
    // The balance stays at 5 while the amount is 500, so the form passes only because buying skips
    // that check. The total follows as 500 x 101.5 = 50750, well above the new maximum of 1000.
    buy.sell = false;
    buy.amount = "500";
    buy.total = "50750";
    buy.max = "1000";
    EXPECT_FALSE(Rules::check(buy).has_value());
    // The two ends of the range; 4 and 61 are refused in the table above.
    for (const char* time : {"5", "60"}) {
        auto form = passingAdvertForm();
        form.payTime = time;
        EXPECT_FALSE(Rules::check(form).has_value()) << time;
    }
}

}  // namespace Tradehall
