/*
 * Pins down how a Value converts between text, numbers, booleans and objects, and how its object
 * type stores keys. Two ways of reading text are kept apart: conversions on a text Value are
 * lenient and take the numeric prefix they find, while numberFromText wants the whole text to be a
 * number and gives null otherwise. A number made from text keeps its source digits, so its text
 * can hold more than a double does. Object order, lookup and equality must hold while entries are
 * replaced and erased.
 */
#include "platform/foundation/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using platform::Value;

namespace {

struct BoolCase {
    Value value;
    bool expected;
};

// Text does not follow its numeric value here: "0.5" is false although the number 0.25 is true. An
// array is false even when it holds an element.
TEST(ValueTest, LooseBoolReadsTextFlagsAsSettingsDo) {
    const std::vector<BoolCase> cases = {
        {Value("1"), true},   {Value("true"), true}, {Value("YES"), true},
        {Value("y"), true},   {Value(" 2"), true},   {Value("0009"), true},
        {Value("-1"), true},  {Value("0"), false},   {Value("false"), false},
        {Value("no"), false}, {Value(""), false},    {Value("0.5"), false},
        {Value(1), true},     {Value(0), false},     {Value(0.25), true},
        {Value(true), true},  {Value(), false},      {Value(Value::Array{Value(1)}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toBool(), c.expected) << c.value.toText();
}

TEST(ValueTest, NumberReadsAsItsSourceTextAndTextAsNumber) {
    const Value precise = Value::numberFromText("0.10000000000000001");
    ASSERT_TRUE(precise.isNumber());
    EXPECT_EQ(precise.toText(), "0.10000000000000001");
    EXPECT_DOUBLE_EQ(precise.toDouble(), 0.1);

    // Above the int64 maximum of 9223372036854775807, so it is not flagged as an integer, yet no
    // digit of its text is lost.
    const Value big = Value::numberFromText("12345678901234567890");
    ASSERT_TRUE(big.isNumber());
    EXPECT_EQ(big.toText(), "12345678901234567890");
    EXPECT_FALSE(big.number()->isInteger);

    EXPECT_EQ(Value(42).toText(), "42");
    EXPECT_EQ(Value(0.1).toText(), "0.1");
    EXPECT_EQ(Value(1e-7).toText(), "1e-07");
    EXPECT_EQ(Value(true).toText(), "1");
    EXPECT_EQ(Value().toText(), "");

    EXPECT_EQ(Value("12.5").toDouble(), 12.5);
    EXPECT_EQ(Value(" 12.5abc").toDouble(), 12.5);
    // Reading stops at the x and leaves the 0 before it.
    EXPECT_EQ(Value("0x1A").toDouble(), 0.0);
    EXPECT_EQ(Value("1e400").toDouble(), HUGE_VAL);
    EXPECT_EQ(Value("-17").toInt64(), -17);
    EXPECT_EQ(Value("abc").toInt64(), 0);
}

TEST(ValueTest, NumberFromTextRejectsNonNumbers) {
    for (const char* text : {"", "abc", "1.2.3", "12a", " 1", "1 ", "--1"})
        EXPECT_TRUE(Value::numberFromText(text).isNull()) << text;
    EXPECT_EQ(Value::numberFromText("+5").toInt64(), 5);
    EXPECT_EQ(Value::numberFromText("1e400").toDouble(), HUGE_VAL);
    EXPECT_EQ(Value::numberFromText("-1e400").toDouble(), -HUGE_VAL);
    // The magnitude is one more than the int64 maximum, so parsing the digits as positive and
    // negating afterwards would not fit.
    EXPECT_EQ(Value::numberFromText("-9223372036854775808").toInt64(), std::numeric_limits<std::int64_t>::min());
}

// Casting an out-of-range double to an integer is undefined in C++, so the read clamps to the
// nearest limit and turns NaN into 0. Fractions are cut towards zero: -7.9 gives -7.
TEST(ValueTest, IntegerReadOfHugeOrNonFiniteNumberSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Value(1e300).toInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value(-1e300).toInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Value::numberFromText("12345678901234567890").toInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value(std::nan("")).toInt64(), 0);
    EXPECT_EQ(Value(-7.9).toInt64(), -7);
}

TEST(ValueTest, ObjectsKeepInsertionOrderAndCompareByContent) {
    Value v;
    // Indexing a null Value by key turns it into an object.
    v["b"] = 1;
    v["a"] = 2;
    v["b"] = 3;  // replaces in place
    ASSERT_TRUE(v.isObject());
    std::vector<std::string> keys;
    for (const auto& [key, value] : *v.object()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(v.find("b")->toInt64(), 3);
    EXPECT_EQ(v.find("missing"), nullptr);

    const Value reordered(Value::Object{{"a", Value(2)}, {"b", Value(3)}});
    EXPECT_EQ(v, reordered);
    EXPECT_TRUE(v.object()->erase("a"));
    EXPECT_FALSE(v.object()->erase("a"));
    EXPECT_FALSE(v == reordered);
}

TEST(ValueTest, ShortestTextRoundTrips) {
    for (double d : {0.1, 1e-7, 123456789.0, 1.0 / 3.0, -2.5e300, 5e-324}) {
        const std::string text = platform::shortestText(d);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
    }
    EXPECT_EQ(platform::shortestText(1e-7), "1e-07");
    EXPECT_EQ(platform::shortestText(100.0), "100");
}

}  // namespace

TEST(ValueTest, LargeObjectKeepsOrderLastValueAndLookupsThroughInsertsAndErases) {
    // Past the size where the object starts hashing its keys.
    Value::Object o;
    for (int i = 0; i < 1000; ++i) o.set("k" + std::to_string(i), Value(i));
    // Overwriting must not move a key: k3 goes from 3 to -3 but stays fourth.
    for (int i = 0; i < 1000; i += 3) o["k" + std::to_string(i)] = Value(-i);
    EXPECT_EQ(o.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        const Value* v = o.find("k" + std::to_string(i));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->toInt64(), i % 3 == 0 ? -i : i);
    }
    for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(o.erase("k" + std::to_string(i)));
    EXPECT_EQ(o.size(), 500u);
    EXPECT_EQ(o.find("k0"), nullptr);
    // 997 is odd, so it outlived the erases, and not a multiple of 3, so it kept its positive
    // value.
    EXPECT_EQ(o.find("k997")->toInt64(), 997);
    int expected = 1;
    for (const auto& [key, value] : o) {
        EXPECT_EQ(key, "k" + std::to_string(expected));
        expected += 2;
    }
    Value::Object copy = o;
    EXPECT_EQ(copy.find("k503")->toInt64(), 503);
    EXPECT_EQ(copy, o);
}
