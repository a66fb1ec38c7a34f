/*
 * Pins down how the mapper turns JSON dictionaries into records, and what SuperEntity adds on top.
 * Small local records declare their fields through Boost.Describe; makeRecordFromJson() parses a
 * text, assigns each declared field from its key and then runs the record's afterFill() hook. The
 * tests cover text and number conversion, ranges, missing and wrong values, renamed keys, nesting
 * and export, and one compares the fill with a plain lookup per field on random dictionaries. The
 * SuperEntity tests then cover its kept dictionary, access to fields by name and cheap moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

using platform::Value;
using namespace Tradehall;

namespace {

struct Inner : EXBaseModel {
    std::string name;
    int count = 0;
};
// The mapper sees the fields named here and no others; a new member must be added to this list
// before a reply can set it.
BOOST_DESCRIBE_STRUCT(Inner, (), (name, count))

struct Sample : EXBaseModel {
    std::string price;
    // The defaults differ from empty text and zero, so a test can tell a field left alone from one
    // that was overwritten with nothing.
    std::string status = "0";
    std::string uid;
    int sort = 7;
    bool open = false;
    Inner inner;
    std::vector<Inner> items;
    Value::Object extra;
    // hookRuns and derived are absent from the describe list, which keeps them out of reach of any
    // key in a reply.
    int hookRuns = 0;
    std::string derived;

    // The pair is field name first, JSON key second: uid is read from "id" and written back as
    // "id".
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"uid", "id"}};
    // The result joins two fields, one of them nested, so it comes out right only if the hook runs
    // after every field has been filled.
    void afterFill() {
        ++hookRuns;
        derived = price + "/" + inner.name;
    }
};
BOOST_DESCRIBE_STRUCT(Sample, (EXBaseModel), (price, status, uid, sort, open, inner, items, extra))

class Abc : public SuperEntityOf<Abc> {
public:
    std::string a;
    // The value "keep" shows whether an entry was skipped, since an assignment of any kind would
    // replace it.
    std::string b = "keep";
    std::string c = "keep";
    BOOST_DESCRIBE_CLASS(Abc, (SuperEntityOf<Abc>), (a, b, c), (), ())
};

// A text that makes no record is reported here, and the test goes on with a record of defaults.
Sample fromJson(std::string_view text) {
    auto r = makeRecordFromJson<Sample>(text);
    EXPECT_TRUE(r.has_value());
    return r.value_or(Sample{});
}

}  // namespace

// A text field takes a JSON number by its digits. 0.10000000000000001 would print as 0.1 after a
// trip through a double, and the 28-digit price would lose its tail. For exponents the point is
// moved instead: 1.2345678901234567890123E+3 shifts three places to 1234.5678901234567890123.
TEST(EXBaseModel, NumbersReachTextFieldsAsTheirWrittenDecimalText) {
    struct Case {
        const char* json;
        const char* price;
    };
    const std::vector<Case> cases = {
        {R"({"price": 1})", "1"},
        {R"({"price": 0.5})", "0.5"},
        {R"({"price": 0.10000000000000001})", "0.10000000000000001"},
        {R"({"price": 123456789012345678901234.5678})", "123456789012345678901234.5678"},
        {R"({"price": true})", "1"},
        {R"({"price": "12.30"})", "12.30"},
        // Exponent form is written out digit for digit, never through a double.
        {R"({"price": 8E-1})", "0.8"},
        {R"({"price": 1E+2})", "100"},
        {R"({"price": 1.2345678901234567890123E+3})", "1234.5678901234567890123"},
        {R"({"price": -2.5e-7})", "-0.00000025"},
        // Text stays as the server wrote it.
        {R"({"price": "8E-1"})", "8E-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(fromJson(c.json).price, c.price) << c.json;
}

TEST(EXBaseModel, MissingNullAndUndeclaredKeysKeepDefaults) {
    auto s = fromJson(R"({"status": null, "unknown": 5, "hookRuns": 9, "derived": "x"})");
    // A null counts as missing, so the default "0" stays.
    EXPECT_EQ(s.status, "0");
    EXPECT_EQ(s.sort, 7);
    EXPECT_EQ(s.price, "");
    // Fields that are not declared to the mapper cannot be set from outside.
    EXPECT_EQ(s.hookRuns, 1);
    // price and inner.name are both empty, which leaves the bare separator; the "x" from the reply
    // is ignored.
    EXPECT_EQ(s.derived, "/");
}

TEST(EXBaseModel, RenamedKeysNestedRecordsListsAndHookRunOnce) {
    auto s = fromJson(R"({"id": 1001, "uid": "ignored", "sort": "12", "open": "1", "price": "3",
        "inner": {"name": "n", "count": 2}, "items": [{"name": "x"}, 5, null, {}, {"name": "y", "count": "4"}],
        "extra": {"k": [1, 2]}})");
    // With the rename in place the key "uid" means nothing, so its "ignored" must not win over the
    // number under "id".
    EXPECT_EQ(s.uid, "1001");
    // Numbers and switches may arrive as text: "12" becomes 12, and "1" becomes true.
    EXPECT_EQ(s.sort, 12);
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.inner.name, "n");
    EXPECT_EQ(s.inner.count, 2);
    // A list keeps its dictionaries in order, an empty one as a record of defaults.
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[0].name, "x");
    EXPECT_EQ(s.items[1].name, "");
    EXPECT_EQ(s.items[1].count, 0);
    EXPECT_EQ(s.items[2].name, "y");
    EXPECT_EQ(s.items[2].count, 4);
    EXPECT_TRUE(s.extra.contains("k"));
    EXPECT_EQ(s.hookRuns, 1);
    // The hook saw the price and the nested name already filled.
    EXPECT_EQ(s.derived, "3/n");
}

TEST(EXBaseModel, WrongTypesLeaveTheFieldAsItWas) {
    auto s = fromJson(R"({"sort": "12a", "inner": "text", "items": {"a": 1}, "extra": [1]})");
    // "12a" is refused as a whole; reading its leading digits would have given 12.
    EXPECT_EQ(s.sort, 7);
    EXPECT_EQ(s.inner.name, "");
    EXPECT_TRUE(s.items.empty());
    EXPECT_TRUE(s.extra.empty());
}

struct Ranges : EXBaseModel {
    // Every number starts at 7, so a refused value is visible as 7, where a wrapped or zeroed one
    // would show something else.
    int small = 7;
    std::uint8_t tiny = 7;
    std::int64_t wide = 7;
    std::uint64_t unsignedWide = 7;
    bool flag = true;
    float single = 7;
    double real = 7;
};
BOOST_DESCRIBE_STRUCT(Ranges, (EXBaseModel), (small, tiny, wide, unsignedWide, flag, single, real))

// A dictionary or a list where a text belongs ({"a":1} for a name or a price)
// is no text a screen may show: the field is empty, never its JSON.
TEST(EXBaseModel, ADictionaryOrListForATextFieldLeavesItEmpty) {
    const auto s = fromJson(R"({"price": {"a": 1}, "status": [1, 2], "uid": {}})");
    EXPECT_EQ(s.price, "");
    // Unlike a null, which keeps the default "0", a value of the wrong shape empties the field.
    EXPECT_EQ(s.status, "");
    EXPECT_EQ(s.uid, "");
    Abc e;
    e.setEntityWithDict(*platform::json::parse(R"({"status": {"a": 1}})")->object());
    // The dictionary is kept as it came, and the lookup treats a nested dictionary as absent, so
    // the caller's fallback is returned.
    EXPECT_EQ(e.dictContains("status", "none"), "none");
    e.setValueOfDict(*platform::json::parse(R"({"b": {"a": 1}, "c": [1]})")->object(), {});
    EXPECT_EQ(e.b, "");
    EXPECT_EQ(e.c, "");
}

// Fractions are cut towards zero, so 2.9 gives 2 and -0.5 gives 0, and text such as "1e2" is read
// as 100. Past the range nothing is stored: 4294967297 would wrap to 1 in 32 bits, and 256 would
// wrap to 0 in a byte.
TEST(EXBaseModel, ValuesOutsideAFieldsRangeReadAsMissingNeverWrapped) {
    struct Case {
        const char* json;
        int small;
        int tiny;
        std::int64_t wide;
        std::uint64_t unsignedWide;
        bool flag;
    };
    const std::vector<Case> cases = {
        // In range, as numbers, text and fractions.
        {R"({"small":-5,"tiny":"255","wide":"-9223372036854775808","unsignedWide":18446744073709551615,"flag":2})", -5,
         255, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), true},
        {R"({"small":2.9,"tiny":"1e2","wide":-0.5,"unsignedWide":"0","flag":0})", 2, 100, 0, 0, false},
        // Past the range: each field keeps its default.
        {R"({"small":4294967297,"tiny":256,"wide":9223372036854775808,"unsignedWide":-1,"flag":1e300})", 7, 7, 7, 7,
         true},
        {R"({"small":"4294967297","tiny":"-1","wide":"99999999999999999999","unsignedWide":"-1","flag":"1e300"})", 7, 7,
         7, 7, true},
        {R"({"small":1e300,"tiny":"1e300","wide":-1e300,"unsignedWide":1e20,"flag":-1e300})", 7, 7, 7, 7, true},
        {R"({"small":"nan","tiny":"inf","wide":"-inf","unsignedWide":"nan","flag":"nan"})", 7, 7, 7, 7, true},
    };
    for (const auto& c : cases) {
        const auto r = makeRecordFromJson<Ranges>(c.json);
        ASSERT_TRUE(r) << c.json;
        EXPECT_EQ(r->small, c.small) << c.json;
        EXPECT_EQ(r->tiny, c.tiny) << c.json;
        EXPECT_EQ(r->wide, c.wide) << c.json;
        EXPECT_EQ(r->unsignedWide, c.unsignedWide) << c.json;
        EXPECT_EQ(r->flag, c.flag) << c.json;
    }
    // The same 1e300 fits a double but is far beyond the largest float, about 3.4e38, so one field
    // takes it and the other keeps its 7.
    const auto floats = makeRecordFromJson<Ranges>(R"({"single":1e300,"real":1e300})");
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->single, 7.0f) << "past float's range";
    EXPECT_EQ(floats->real, 1e300);
}

// A figure that came as no number is no number, never a 0 the screens would
// show as a real one; a null or a missing key keeps the default.
TEST(EXBaseModel, AFigureThatIsNoNumberStaysNoNumber) {
    struct Case {
        const char* json;
        bool noNumber;
        double real;
    } cases[] = {
        {R"({"real": "abc"})", true, 0},
        {R"({"real": ["10000"]})", true, 0},
        {R"({"real": {"a": 1}})", true, 0},
        {R"({"real": ""})", true, 0},
        {R"({"real": "12.5"})", false, 12.5},
        {R"({"real": 0})", false, 0},
        {R"({"real": null})", false, 7},
        {R"({})", false, 7},
    };
    for (const auto& c : cases) {
        const auto r = makeRecordFromJson<Ranges>(c.json);
        ASSERT_TRUE(r) << c.json;
        // NaN compares unequal to everything, itself included, so it has to be detected with
        // isnan; the real column is meaningless in those rows.
        EXPECT_EQ(std::isnan(r->real), c.noNumber) << c.json;
        if (!c.noNumber) {
            EXPECT_EQ(r->real, c.real) << c.json;
        }
        // A bad figure in one field must leave its neighbours alone.
        EXPECT_EQ(r->small, 7) << c.json;
    }
}

// Two fields read "coin"; several keys share a length, and some their
// first and last letters.
struct Mixed : EXBaseModel {
    std::string side, type, coin = "none", alias;
    int count = 3;
    std::int64_t id = 0;
    bool open = true;
    double rate = 1.5;
    std::vector<std::string> tags;
    Inner inner;
    int hookRuns = 0;
    // alias has no key of its own name: "coin" fills both coin and alias, and a key "alias" fills
    // nothing.
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"alias", "coin"}};
    void afterFill() { ++hookRuns; }
};
BOOST_DESCRIBE_STRUCT(Mixed, (EXBaseModel), (side, type, coin, alias, count, id, open, rate, tags, inner))

auto fieldsOf(const Mixed& m) {
    // No number equals no number here, as it reads on a screen.
    const auto rate = std::isnan(m.rate) ? std::optional<double>() : std::optional<double>(m.rate);
    // hookRuns is left out because the test checks it separately, and the inner record is compared
    // through its two fields.
    return std::tuple(m.side, m.type, m.coin, m.alias, m.count, m.id, m.open, rate, m.tags, m.inner.name,
                      m.inner.count);
}

// The fill as one lookup per field: what the mapper must give for any dictionary.
template <typename T>
bool fillFieldByField(T& record, const Value::Object& dict) {
    // Becomes true once any assign() reports that it took a value, which is the result
    // mapper::fill() is compared against.
    bool any = false;
    boost::mp11::mp_for_each<mapper::AllFields<T>>([&](auto d) {
        // assign() stands on the left of the || so that it runs for every field found; the other
        // way round, the first success would skip all later assignments.
        if (const auto* v = dict.find(mapper::keyFor<T>(d.name))) any = mapper::assign(record.*d.pointer, *v) || any;
    });
    // The lookup above bypasses mapper::fill(), so the hook has to be called by hand here.
    record.afterFill();
    return any;
}

// Both fills start from equal default records and get the same dictionary, so any difference in
// fields or result points at the mapper's lookup. A failure prints the dictionary that caused it.
TEST(EXBaseModel, FillGivesWhatAFieldByFieldLookupGivesForAnyDictionary) {
    // Beside the real field names stand near misses that a shortcut by length or by outer letters
    // could confuse: "cion" for "coin", "tyre" for "type", "sid" for "side". The empty key and an
    // overlong one test both ends.
    const std::vector<std::string> keys = {
        "side", "type", "coin", "alias", "count", "id",  "open",  "rate", "tags",     "inner",
        "",     "cion", "tyre", "typ",   "types", "sid", "sides", "x",    "hookRuns", "a key longer than any field's"};
    // The fixed seed gives the same 600 dictionaries on each run, so a failure can be repeated.
    std::mt19937 random(64);
    // Yields 0 to n - 1; n must not be 0, because it is the divisor.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // One kind of value is drawn without regard to the key, so fields often meet types they cannot
    // take.
    const auto anyValue = [&]() -> Value {
        switch (pick(9)) {
            case 0:
                return Value();
            case 1:
                // The cast to a signed type comes before the subtraction; in size_t, 5 - 1000
                // would wrap to a huge number. The range is -1000 to 999.
                return Value(static_cast<long long>(pick(2000)) - 1000);
            case 2:
                // Division by 64 is exact in binary, so these doubles carry no rounding error.
                return Value(static_cast<double>(pick(100000)) / 64);
            case 3:
                return Value(std::to_string(pick(500)));
            case 4:
                return Value("BTC");
            case 5:
                return Value(pick(2) == 0);
            case 6:
                return Value(Value::Array{Value("a"), Value(2), Value()});
            case 7:
                return Value(Value::Object{{"name", "n"}, {"count", "4"}});
            default:
                // One more than 2 to the power 32, so it fits the 64-bit id but not a 32-bit
                // count.
                return Value("4294967297");
        }
    };
    for (int round = 0; round < 600; ++round) {
        Value::Object dict;
        // The + 1 makes a draw of all 20 keys possible, and 0 gives an empty dictionary in rounds
        // that add no extra keys.
        const std::size_t wanted = pick(keys.size() + 1);
        for (std::size_t i = 0; i < wanted; ++i) dict.set(keys[pick(keys.size())], anyValue());
        // Some dictionaries far larger than the record: the fill asks those per field.
        if (round % 4 == 0)
            for (std::size_t i = 0, extra = 20 + pick(60); i < extra; ++i)
                dict.set("k" + std::to_string(i), anyValue());
        Mixed filled, expected;
        const bool any = mapper::fill(filled, dict);
        EXPECT_EQ(any, fillFieldByField(expected, dict)) << platform::json::serialize(Value(dict));
        EXPECT_EQ(fieldsOf(filled), fieldsOf(expected)) << platform::json::serialize(Value(dict));
        // The hook runs once in every round, even when no field took a value.
        EXPECT_EQ(filled.hookRuns, 1);
    }
    Mixed both;
    mapper::fill(both, Value::Object{{"coin", "ETH"}, {"alias", "ignored"}});
    // One key feeds two fields here; a lookup that stopped at the first field matching "coin"
    // would leave alias empty.
    EXPECT_EQ(both.coin, "ETH");
    EXPECT_EQ(both.alias, "ETH");
}

TEST(EXBaseModel, NonDictionaryInputMakesNoRecord) {
    EXPECT_FALSE(makeRecordFromJson<Sample>("[1,2]"));
    EXPECT_FALSE(makeRecordFromJson<Sample>("not json"));
    EXPECT_FALSE(makeRecord<Sample>(Value("text")));
    // An entry that is no dictionary is dropped without failing the list, while a value that is no
    // list at all gives no result, as the last check shows.
    auto list = makeRecords<Inner>(*platform::json::parse(R"([{"name":"a"}, 1, {"name":"b"}])"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_FALSE(makeRecords<Inner>(Value::Object{}));
}

TEST(EXBaseModel, ExportUsesRenamedKeysAndRoundTrips) {
    auto s =
        fromJson(R"({"id": "u1", "price": 0.10000000000000001, "inner": {"name": "n"}, "items": [{"name": "x"}]})");
    // The export goes back through fromJson(), so the renamed key must be used in both directions
    // or uid would come back empty.
    auto json = exportJson(s);
    auto back = fromJson(json);
    EXPECT_EQ(back.uid, "u1");
    // The 17 decimals survive because the field holds text from start to end.
    EXPECT_EQ(back.price, "0.10000000000000001");
    EXPECT_EQ(back.inner.name, "n");
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_TRUE(exportRecord(s).contains("id"));
    EXPECT_FALSE(exportRecord(s).contains("uid"));
}

TEST(SuperEntity, DictContainsTable) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // A null and the exact text "null" both count as absent and give the fallback, but "NULL" is
    // ordinary text. Other values are returned as text: false as "0", 1E+2 as "100".
    const std::vector<Case> cases = {
        {R"({"status": 2})", "2"},         {R"({"status": null})", ""},   {R"({"status": "null"})", ""},
        {R"({"status": "NULL"})", "NULL"}, {R"({"other": 1})", ""},       {R"({})", ""},
        {R"({"status": 0.5})", "0.5"},     {R"({"status": false})", "0"}, {R"({"status": 1E+2})", "100"},
        {R"({"status": 8E-1})", "0.8"},
    };
    for (const auto& c : cases) {
        Abc e;
        e.setEntityWithDict(*platform::json::parse(c.json)->object());
        EXPECT_EQ(e.dictContains("status", ""), c.expected) << c.json;
        EXPECT_EQ(e.dictContains("missing", "dflt"), "dflt");
    }
}

TEST(SuperEntity, SetValueOfDictSkipsListedUndeclaredAndNullEntries) {
    Abc e;
    // "c" is on the skip list, "b" is null, and "dict" and "key" name members of the base, so "a"
    // is the one entry that is applied.
    e.setValueOfDict(*platform::json::parse(R"({"a": 1, "b": null, "c": "s", "dict": {"x": 1}, "key": "k"})")->object(),
                     {"c"});
    EXPECT_EQ(e.a, "1");
    EXPECT_EQ(e.b, "keep");
    EXPECT_EQ(e.c, "keep");
    // Base state is never reachable from a dictionary.
    EXPECT_TRUE(e.dict.empty());
    EXPECT_EQ(e.key, "");
    // config() works on the same entity: "b" changes from "keep" to "2", the null leaves "c"
    // alone, and "value" is again a base member out of reach.
    e.config(*platform::json::parse(R"({"b": 2, "value": "v", "c": null})")->object());
    EXPECT_EQ(e.b, "2");
    EXPECT_EQ(e.c, "keep");
    EXPECT_EQ(e.value, "");
}

TEST(SuperEntity, PropertyAccessCoversOnlyOwnFields) {
    Abc e;
    // The names come in declaration order and without those of the base class.
    EXPECT_EQ(e.getAllPropertys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(e.setValueOfProperty("a", Value(3)));
    EXPECT_EQ(e.a, "3");
    // A name that belongs to the base is refused just like one that does not exist.
    EXPECT_FALSE(e.setValueOfProperty("dict", Value("x")));
    EXPECT_FALSE(e.setValueOfProperty("nope", Value("x")));
    // The number 3 was converted on the way in, so it is read back as text.
    EXPECT_EQ(e.getValueOfProperty("a"), Value("3"));
    EXPECT_FALSE(e.getValueOfProperty("key"));
    EXPECT_TRUE(e.getDicWithKeys(Value::Object{{"a", 1}}).empty());
}

TEST(SuperEntity, ARecordMovedIntoAGrowingListTakesItsDictionaryAlong) {
    // A list grows by moving its rows only when the move cannot throw; else it copies each kept dictionary.
    static_assert(std::is_nothrow_move_constructible_v<Abc>);
    std::vector<Abc> rows;
    std::vector<const void*> kept;
    // The list is not reserved, so reaching 40 rows forces it to move its contents to larger
    // storage several times.
    for (int i = 0; i < 40; ++i) {
        Abc row;
        // 64 characters do not fit the inline buffer of the usual std::string implementations, so
        // the text lies on the heap. A move then hands over the same address, whereas a copy would
        // have a new one.
        row.setEntityWithDict(*platform::json::parse(R"({"a": ")" + std::string(64, 'x') + R"("})")->object());
        // The address is taken before the row is moved into the list.
        kept.push_back(row.dict.find("a")->string()->data());
        rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].dict.find("a")->string()->data(), kept[i]) << "row " << i << " was copied";
}
