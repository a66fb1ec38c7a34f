/*
 * Pins down how one edit of an input field is judged. The decision takes a rule, the current text,
 * the replaced range, the new text and a precision lookup, and answers with a verdict for the
 * whole edit, never with a shortened text. How many decimals are allowed comes from the rule's own
 * setting first, then from the coin or fiat lookup. Most tests pass a fake lookup; the last one
 * leaves it out and reads the shared market store, which it must fill first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXInputRule.hpp"

using namespace Tradehall;
using platform::NSRange;
using platform::UIKeyboardType;
using V = EXInputVerdict;

namespace {

// A store that knows BTC at 6 places, a coin with a broken precision, and a
// fiat precision the test sets.
struct FakeStore {
    // Can be changed after the lookup is made, which the test of the rate table uses.
    int fiat = 2;
    // The second function keeps a pointer to this store and reads the value at each call, so the
    // store must outlive the lookup.
    EXPrecisionLookup lookup() {
        return {[](std::string_view coin) {
                    if (coin == "BTC") return 6;
                    if (coin == "BAD") return -1;
                    return 8;  // the store's fallback for coins it does not list
                },
                [this] { return fiat; }};
    }
};

// One edit and its verdict. The last two members have defaults, so rows that are not about length
// can leave them out.
struct RuleRow {
    const char* what;
    UIKeyboardType keyboard;
    DecimalType type;
    const char* symbol;
    const char* decimal;
    std::string current;
    // Position and length in UTF-16 units of the part that is replaced. A length of 0 inserts, and
    // an empty replacement deletes.
    NSRange range;
    std::string replacement;
    V expected;
    int maxLenth = 32;
    // Puts the length limit on a default keyboard too; without it the limit holds on the two pads
    // but not there.
    bool force = false;
};

constexpr auto decimalPad = UIKeyboardType::decimalPad;
constexpr auto numberPad = UIKeyboardType::numberPad;
constexpr auto keyboard = UIKeyboardType::defaultType;
constexpr auto coin = DecimalType::coin;
// For this type the places come from the lookup's fiat function, not from the coin's precision.
constexpr auto fiat = DecimalType::cny;

// Appends `typed` at the end of `current`.
NSRange atEnd(const std::string& current) {
    // size() counts bytes, which equal UTF-16 units for plain ASCII only. Two emoji are 8 bytes
    // but 4 units, so the emoji rows pass "xxxx" to get position 4.
    return {current.size(), 0};
}

}  // namespace

TEST(EXInputRule, TypingTableDecidesEveryEditAsAWhole) {
    // A text exactly at the default limit, so one more character is the 33rd.
    const std::string d32(32, '1');
    // Some rows turn on details. "+1" as decimal is read as 1, so 0.12 is refused. A lone dot is
    // refused while a lone comma is accepted. The length is not applied to a first paste into an
    // empty field, so 40 digits pass a limit of 32. Replacing one of five characters keeps five
    // and passes. In "a" plus an emoji, the emoji takes units 1 and 2, so range {2, 1} cuts it in
    // half and is refused when the length is forced. CR LF counts as one, so a, CR LF and b make
    // three.
    const std::vector<RuleRow> rows = {
        // Explicit two decimals: dot and comma separators, the third decimal, leading zero.
        {"two places", decimalPad, coin, "", "2", "12.3", atEnd("12.3"), "4", V::accept},
        {"comma separator", decimalPad, coin, "", "2", "12", atEnd("12"), ",3", V::accept},
        {"zero point five", decimalPad, coin, "", "2", "0.", atEnd("0."), "5", V::accept},
        {"third decimal", decimalPad, coin, "", "2", "12.34", atEnd("12.34"), "5", V::refuse},
        {"leading zero", decimalPad, coin, "", "2", "0", atEnd("0"), "5", V::refuse},
        {"lone dot", decimalPad, coin, "", "2", "", {0, 0}, ".", V::refuse},
        {"lone comma", decimalPad, coin, "", "2", "", {0, 0}, ",", V::accept},
        {"two separators", decimalPad, coin, "", "2", "1.", atEnd("1."), ",", V::refuse},
        {"delete everything", decimalPad, coin, "", "2", "12.34", {0, 5}, "", V::accept},
        // Zero decimals: only a positive whole number without a leading zero.
        {"zero places, lone zero", decimalPad, coin, "", "0", "", {0, 0}, "0", V::refuse},
        {"zero places, ten", decimalPad, coin, "", "0", "1", atEnd("1"), "0", V::accept},
        {"zero places, fraction", decimalPad, coin, "", "0", "1", atEnd("1"), ".5", V::refuse},
        // An explicit precision that is no whole number or negative behaves as 8.
        {"letters as decimal", decimalPad, coin, "", "ab", "0.1234567", atEnd("0.1234567"), "8", V::accept},
        {"letters, ninth place", decimalPad, coin, "", "ab", "0.12345678", atEnd("0.12345678"), "9", V::refuse},
        {"negative decimal", decimalPad, coin, "", "-3", "0.1234567", atEnd("0.1234567"), "8", V::accept},
        {"signed decimal", decimalPad, coin, "", "+1", "0.1", atEnd("0.1"), "2", V::refuse},
        // The explicit decimal wins over the coin.
        {"decimal beats coin", decimalPad, coin, "BTC", "1", "0.1", atEnd("0.1"), "2", V::refuse},
        // Coin precision from the store; unknown coins and broken precisions give 8.
        {"known coin, sixth place", decimalPad, coin, "BTC", "", "0.12345", atEnd("0.12345"), "6", V::accept},
        {"known coin, seventh place", decimalPad, coin, "BTC", "", "0.123456", atEnd("0.123456"), "7", V::refuse},
        {"unknown coin, eighth", decimalPad, coin, "XYZ", "", "0.1234567", atEnd("0.1234567"), "8", V::accept},
        {"unknown coin, ninth", decimalPad, coin, "XYZ", "", "0.12345678", atEnd("0.12345678"), "9", V::refuse},
        {"negative coin precision", decimalPad, coin, "BAD", "", "0.1234567", atEnd("0.1234567"), "8", V::accept},
        // Fiat precision from the rate table (the fake answers 2).
        {"fiat second place", decimalPad, fiat, "USDT", "", "1.2", atEnd("1.2"), "3", V::accept},
        {"fiat third place", decimalPad, fiat, "USDT", "", "1.23", atEnd("1.23"), "4", V::refuse},
        // No symbol and no decimal: no amount rule, only the length.
        {"no rule, two zeros", decimalPad, coin, "", "", "0", atEnd("0"), "0", V::accept},
        {"no rule, two dots", decimalPad, coin, "", "", ".", atEnd("."), ".", V::accept},
        // Length: 33rd character on the pads; a default keyboard only when forced.
        {"33rd on decimal pad", decimalPad, coin, "", "", d32, atEnd(d32), "1", V::refuse},
        {"33rd on number pad", numberPad, coin, "", "", d32, atEnd(d32), "1", V::refuse},
        {"33rd on keyboard", keyboard, coin, "", "", d32, atEnd(d32), "1", V::accept},
        {"33rd on forced keyboard", keyboard, coin, "", "", d32, atEnd(d32), "a", V::refuse, 32, true},
        {"32nd on forced keyboard", keyboard, coin, "", "", d32.substr(1), atEnd(d32.substr(1)), "a", V::accept, 32,
         true},
        {"first paste into empty field", decimalPad, coin, "", "", "", {0, 0}, std::string(40, '1'), V::accept},
        {"replacing one of five", keyboard, coin, "", "", "12345", {2, 1}, "x", V::accept, 5, true},
        {"sixth of five", keyboard, coin, "", "", "12345", atEnd("12345"), "x", V::refuse, 5, true},
        // Number pad: digits only, a paste with a letter refused whole, deleting the last digit.
        {"digits", numberPad, coin, "", "", "138", atEnd("138"), "0", V::accept},
        {"paste with letter", numberPad, coin, "", "", "1", atEnd("1"), "23a4", V::refuseNotDigits},
        {"delete last digit", numberPad, coin, "", "", "1", {0, 1}, "", V::accept},
        // Paste of an amount is judged whole: never cut to fit.
        {"amount paste too precise", decimalPad, coin, "", "2", "", {0, 0}, "3.14159", V::refuse},
        {"amount paste", decimalPad, coin, "", "2", "", {0, 0}, "3.14", V::accept},
        // Emoji: lengths count whole characters, ranges are UTF-16 units.
        {"emoji counted as one", keyboard, coin, "", "", "\U0001F600\U0001F600", atEnd("xxxx"), "a", V::accept, 3,
         true},
        {"emoji over the limit", keyboard, coin, "", "", "\U0001F600\U0001F600", atEnd("xxxx"), "\U0001F600", V::refuse,
         2, true},
        {"range splitting an emoji", keyboard, coin, "", "", "a\U0001F600", {2, 1}, "", V::refuse, 32, true},
        {"range past the end", keyboard, coin, "", "", "ab", {5, 0}, "c", V::refuse, 32, true},
        {"unforced keyboard takes any range", keyboard, coin, "", "", "a\U0001F600", {2, 1}, "", V::accept},
        {"CR LF counted as one", keyboard, coin, "", "", "a\r\n", atEnd("a\r\n"), "b", V::accept, 3, true},
        {"letters on a keyboard", keyboard, coin, "", "2", "", {0, 0}, "abc", V::accept},
    };
    FakeStore store;
    const auto lookup = store.lookup();
    for (const auto& row : rows) {
        // A fresh rule for each row, so no row depends on the one before it.
        EXInputRule rule{row.keyboard, row.type, row.symbol, row.decimal, row.maxLenth, row.force};
        EXPECT_EQ(decideInput(rule, row.current, row.range, row.replacement, lookup), row.expected) << row.what;
    }
}

TEST(EXInputRule, FiatPrecisionComesFromTheRateTableAtEachDecision) {
    FakeStore store;
    const auto lookup = store.lookup();
    EXInputRule rule{decimalPad, fiat, "", "", 32, false};
    rule.symbol = "USDT";
    EXPECT_EQ(allowedDecimals(rule, lookup), 2);
    // Changed after both rule and lookup were built: the new value must count at once, so
    // precision may not be stored in either. 1.1234 has four places and now passes.
    store.fiat = 4;
    EXPECT_EQ(allowedDecimals(rule, lookup), 4);
    EXPECT_EQ(decideInput(rule, "1.123", atEnd("1.123"), "4", lookup), V::accept);
}

// An explicit decimal goes by the same reading in the table: "+1" counts as 1, while "ab" gives no
// number and falls back to 8. A negative number does parse, so refusing it as a precision is a
// separate step.
TEST(EXInputRule, WholeNumbersParseOnlyWhenNothingElseIsInTheText) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    // One sign is allowed, but no space, fraction or second sign. The last text has 20 digits,
    // more than a long long can hold, and must give no value instead of a wrapped one.
    for (const auto& c : std::vector<Case>{{"2", 2},
                                           {"+3", 3},
                                           {"-1", -1},
                                           {"", std::nullopt},
                                           {"2.0", std::nullopt},
                                           {" 2", std::nullopt},
                                           {"++2", std::nullopt},
                                           {"99999999999999999999", std::nullopt}})
        EXPECT_EQ(parseWholeNumber(c.text), c.value) << c.text;
}

TEST(EXInputRule, SharedLookupReadsTheMarketStore) {
    auto store = EXAppMarketManager::shared();
    // The coin is listed under the key "a" and found by its name, BTC. Its precision arrives as
    // text and has to be turned into a number.
    store->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "coinList": {"a": {"name": "BTC", "showPrecision": "6"}}
        })")
                                                                          ->object()));
    // The fiat precision lies in the rate map, apart from the coin list, and is text as well.
    store->marketVm->currentRateMap = *platform::json::parse(R"({"coin_precision": "3"})")->object();
    EXInputRule coinRule{decimalPad, coin, "BTC", "", 32, false};
    EXPECT_EQ(allowedDecimals(coinRule), 6);
    // A coin missing from the list gets 8 places, not 0 and not an error.
    coinRule.symbol = "NONE";
    EXPECT_EQ(allowedDecimals(coinRule), 8);
    EXInputRule fiatRule{decimalPad, fiat, "USDT", "", 32, false};
    EXPECT_EQ(allowedDecimals(fiatRule), 3);
    // 1.234 uses up the three places from the rate map; 1.2345 in the next check is one too many.
    EXPECT_EQ(decideInput(fiatRule, "1.23", atEnd("1.23"), "4"), V::accept);
    EXPECT_EQ(decideInput(fiatRule, "1.234", atEnd("1.234"), "5"), V::refuse);
}
