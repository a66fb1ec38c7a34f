/*
 * Pins down the JSON reader and writer: which texts parse, how numbers and key order survive, what
 * is written byte for byte, and how bounds cut lists during reading. Most tests walk a table or
 * generated inputs and compare with expected text put together here, and many parse the output
 * again to show that both directions agree. Nothing is shared between tests, and the random input
 * has a fixed seed, so a failure repeats.
 */
#include "platform/foundation/Json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using platform::Value;
namespace json = platform::json;

namespace {

TEST(JsonTest, NumbersKeepTheirSourceText) {
    // Numbers that a conversion would alter: the first has more digits than a double keeps apart
    // from 0.1, "big" does not fit 64 bits, "u" is the largest unsigned 64-bit value, and "-0"
    // would lose its sign as an integer.
    const auto v = json::parse(R"({"p":0.10000000000000001,"big":12345678901234567890123,"u":18446744073709551615,)"
                               R"("i":-42,"e":1.5E+3,"z":-0})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->find("p")->toText(), "0.10000000000000001");
    EXPECT_EQ(v->find("big")->toText(), "12345678901234567890123");
    EXPECT_EQ(v->find("u")->toText(), "18446744073709551615");
    EXPECT_EQ(v->find("i")->toText(), "-42");
    EXPECT_EQ(v->find("i")->toInt64(), -42);
    EXPECT_TRUE(v->find("i")->number()->isInteger);
    EXPECT_EQ(v->find("e")->toText(), "1.5E+3");
    // Conversion happens on request and leaves the kept text alone: the same member reads as
    // "1.5E+3" and as 1500.
    EXPECT_EQ(v->find("e")->toDouble(), 1500.0);
    EXPECT_EQ(v->find("z")->toText(), "-0");
    // Written back unchanged.
    EXPECT_EQ(json::serialize(*v), R"({"p":0.10000000000000001,"big":12345678901234567890123,)"
                                   R"("u":18446744073709551615,"i":-42,"e":1.5E+3,"z":-0})");
}

TEST(JsonTest, FragmentsParseAtTopLevel) {
    struct Case {
        std::string text;
        Value expected;
    };
    // A bare value is a whole document, and quotes decide its type: "1" in quotes stays a string
    // while 2 is a number.
    const std::vector<Case> cases = {
        {R"("1")", Value("1")},        {"2", Value(2)},
        {" true ", Value(true)},       {"null", Value()},
        {"[]", Value(Value::Array{})}, {"\n{}\n", Value(Value::Object{})},
        {"-0.5", Value(-0.5)},
    };
    for (const auto& c : cases) {
        const auto v = json::parse(c.text);
        // Stops the test before the dereference below, which needs a value.
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.expected) << c.text;
    }
    EXPECT_TRUE(json::parse(R"("1")")->isString());
    EXPECT_TRUE(json::parse("2")->isNumber());
}

TEST(JsonTest, MalformedInputGivesAnErrorNotACrash) {
    // Besides broken structure, the list holds an unknown escape, a byte that is not UTF-8 and a
    // raw line break inside a string. The last entry gives its length, or the string would end at
    // the NUL.
    const std::vector<std::string> bad = {
        "",         " ",   "{",    "[1,2", R"({"a":})", R"({"a" 1})", "[1,]",     "{,}",      "tru",
        "nul",      "01",  "1.",   ".5",   "+1",        "1e",         R"("abc)",  "'a'",      "NaN",
        "Infinity", "1 2", "{} x", "[1]]", "\"\\x\"",   "{\"a\":1,}", "\"\xff\"", "\"a\nb\"", std::string("[1,\0]", 5),
    };
    for (const auto& text : bad) {
        std::string error;
        EXPECT_FALSE(json::parse(text, &error)) << "accepted: " << text;
        // A refusal has to come with a reason; its wording is left open.
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTest, TrailingWhitespaceIsAllowedButTrailingGarbageIsNot) {
    EXPECT_TRUE(json::parse("{\"a\":1} \r\n\t"));
    EXPECT_FALSE(json::parse("{\"a\":1} ,"));
    // A second document after the first is refused, not silently left unread.
    EXPECT_FALSE(json::parse("{\"a\":1}{\"b\":2}"));
    EXPECT_FALSE(json::parse("12 34"));
}

TEST(JsonTest, DeepNestingWithinLimitParsesAndBeyondFailsCleanly) {
    // `nested(2)` gives "[[1]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    const auto ok = json::parse(nested(200));
    ASSERT_TRUE(ok);
    // Points into the tree owned by `ok`. Each step goes down one array, so after 200 steps it
    // stands on the 1.
    const Value* inner = &*ok;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(inner->isArray());
        inner = &inner->array()->front();
    }
    EXPECT_EQ(inner->toInt64(), 1);
    EXPECT_EQ(json::serialize(*ok), nested(200));

    std::string error;
    // The brackets balance, so depth is the only ground for refusal.
    EXPECT_FALSE(json::parse(nested(100000), &error));
    EXPECT_FALSE(error.empty());
    // Never closed either, so the reader meets the depth before it could meet the missing end.
    EXPECT_FALSE(json::parse(std::string(100000, '[')));
}

TEST(JsonTest, DuplicateKeysKeepTheLastValueAtTheFirstPosition) {
    const auto v = json::parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(v);
    EXPECT_EQ(json::serialize(*v), R"({"a":3,"b":2})");
}

TEST(JsonTest, SerializeKeepsKeyOrderAndEscapes) {
    Value v;
    v["zeta"] = "quote\" back\\ slash/ nl\n tab\t ctl\x01 é 中";
    v["alpha"] = Value(Value::Array{Value(1), Value(true), Value(), Value(2.5)});
    v["mid"] = Value(Value::Object{});
    const std::string text = json::serialize(v);
    EXPECT_EQ(text,
              "{\"zeta\":\"quote\\\" back\\\\ slash/ nl\\n tab\\t ctl\\u0001 é 中\","
              "\"alpha\":[1,true,null,2.5],\"mid\":{}}");
    const auto back = json::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);
    // Writing the value read back gives the same bytes, so a round trip neither adds nor drops an
    // escape.
    EXPECT_EQ(json::serialize(*back), text);
}

TEST(JsonTest, PrettyFormIndentsAndStillParses) {
    const auto v =
        json::parse(R"({"event":"sub","params":{"channel":"market_btcusdt_ticker","cb_id":1},"list":[],"o":{}})");
    ASSERT_TRUE(v);
    const std::string pretty = json::serialize(*v, {.pretty = true});
    // Two spaces per level and a space on both sides of the colon; an empty list or object stays
    // on one line.
    EXPECT_EQ(pretty,
              "{\n"
              "  \"event\" : \"sub\",\n"
              "  \"params\" : {\n"
              "    \"channel\" : \"market_btcusdt_ticker\",\n"
              "    \"cb_id\" : 1\n"
              "  },\n"
              "  \"list\" : [],\n"
              "  \"o\" : {}\n"
              "}");
    // Compares optionals: `v` holds a value, so a failed parse of the pretty text counts as
    // unequal.
    EXPECT_EQ(json::parse(pretty), v);
}

TEST(JsonTest, SerializeWritesOnlyValidJsonNumbers) {
    struct Case {
        Value value;
        std::string expected;
    };
    // Text that is not a JSON number is put into shape: "+5" loses its sign, "007" its zeros, and
    // ".5" gains one. NaN and infinity have no JSON form and become null. "1e400" is beyond a
    // double but valid as text, so it is kept.
    const std::vector<Case> cases = {
        {Value(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value::numberFromText("+5"), "5"},
        {Value::numberFromText("007"), "7"},
        {Value::numberFromText(".5"), "0.5"},
        {Value::numberFromText("5."), "5"},
        {Value::numberFromText("inf"), "null"},
        {Value::numberFromText("1e400"), "1e400"},
        {Value::numberFromText("-0.10000000000000001"), "-0.10000000000000001"},
        {Value(1e-7), "1e-07"},
    };
    for (const auto& c : cases) {
        const std::string text = json::serialize(c.value);
        EXPECT_EQ(text, c.expected);
        EXPECT_TRUE(json::parse(text)) << text;
    }
}

TEST(JsonTest, InvalidUtf8InStringsIsReplacedSoTheOutputStaysJson) {
    Value v;
    // 0xc3 opens a two-byte sequence, but "(" cannot continue it. Only the 0xc3 is replaced and
    // the "(" stays, so the damage does not swallow the next character.
    v["k\xff"] = "a\xc3(b";
    const std::string text = json::serialize(v);
    // EF BF BD is U+FFFD in UTF-8, and a key is treated like a value.
    EXPECT_EQ(text, "{\"k\xEF\xBF\xBD\":\"a\xEF\xBF\xBD(b\"}");
    EXPECT_TRUE(json::parse(text));
}

// Every byte at every place of texts of 1 to 40 bytes, alone among plain
// ones, as a value and as a key: the writer reads plain texts a word at a
// time, the last word overlapping the one before, and texts under a word in
// halves or bytes, so each place of each of those ways is met.
TEST(JsonTest, EveryByteAtEveryPlaceOfATextIsWrittenPlainOrEscaped) {
    // Gives the expected text for one byte. A control byte without a short escape comes back as
    // itself, one character long, which the loop below uses to recognize it.
    const auto escaped = [](unsigned char b) -> std::string {
        switch (b) {
            case '"':
                return "\\\"";
            case '\\':
                return "\\\\";
            case '\b':
                return "\\b";
            case '\f':
                return "\\f";
            case '\n':
                return "\\n";
            case '\r':
                return "\\r";
            case '\t':
                return "\\t";
            default:
                break;
        }
        // A lone byte past ASCII is no UTF-8: it becomes U+FFFD.
        if (b >= 0x80) return "\xEF\xBF\xBD";
        return std::string(1, static_cast<char>(b));
    };
    // Pairs of text length and position of the odd byte. Lengths 1 to 40 give 1 + 2 + ... + 40 =
    // 820 pairs.
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) places.emplace_back(length, at);
    }
    // Longer texts are tried at the start, middle and end only, as each pair costs 256 rounds.
    // With their quotes, 253 and 254 make 255 and 256 bytes.
    for (const std::size_t length : {std::size_t{253}, std::size_t{254}, std::size_t{300}}) {
        for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) places.emplace_back(length, at);
    }
    for (const auto& [length, at] : places) {
        // An `int`, since an unsigned char would wrap from 255 to 0 and never reach 256.
        for (int byte = 0; byte < 256; ++byte) {
            std::string text(length, 'a');
            text[at] = static_cast<char>(byte);
            const std::string value = json::serialize(Value(text));
            Value object(Value::Object{});
            // The same text as key and value, so both must be escaped alike.
            object[text] = Value(text);
            const std::string member = json::serialize(object);
            const auto b = static_cast<unsigned char>(byte);
            // Byte 0x01 comes back as one character and takes this branch; a line feed gives two,
            // a backslash and "n", and goes on to the exact comparison.
            if (b < 0x20 && escaped(b).size() == 1) {
                // A six-character escape: read back, as its letters are the escaper's to choose.
                const auto back = json::parse(value);
                ASSERT_TRUE(back && back->string()) << byte << " at " << at << " of " << length;
                EXPECT_EQ(*back->string(), text);
                EXPECT_EQ(json::parse(member), object);
                continue;
            }
            // For length 3 with a quote at 1, this is a, backslash, quote, a, all between quotes.
            const std::string quoted = "\"" + text.substr(0, at) + escaped(b) + text.substr(at + 1) + "\"";
            ASSERT_EQ(value, quoted) << byte << " at " << at << " of " << length;
            ASSERT_EQ(member, "{" + quoted + ":" + quoted + "}") << byte << " at " << at << " of " << length;
        }
    }
}

// Generated texts of plain runs, escapes and UTF-8 of two to four bytes, as
// values, keys and list items in documents of several members, compact and
// pretty, give what escaping them piece by piece gives.
TEST(JsonTest, GeneratedTextsAreWrittenAsTheirPiecesEscaped) {
    // Raw bytes beside what they become inside a JSON string. Order matters: the first six must
    // stay plain, because the generator below picks them by index. 0x7f is among them, as JSON
    // does not require it to be escaped.
    const std::vector<std::pair<std::string, std::string>> pieces = {
        {"a", "a"},
        {"Z", "Z"},
        {"/", "/"},
        {" ", " "},
        {"~", "~"},
        {"\x7f", "\x7f"},
        {"https://ex.example/a?b=1", "https://ex.example/a?b=1"},
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\n", "\\n"},
        {"\t", "\\t"},
        {"\r", "\\r"},
        {"\b", "\\b"},
        {"\f", "\\f"},
        {"\xc3\xa9", "\xc3\xa9"},
        {"\xe2\x82\xac", "\xe2\x82\xac"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}};
    // The engine's sequence for a seed is fixed by the standard, and taking the remainder instead
    // of a library distribution keeps the texts equal on every platform.
    std::mt19937 random(53);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Builds one text twice from the same pieces: raw in `first`, escaped and quoted in `second`.
    // It may be empty, when no piece is drawn.
    const auto text = [&] {
        std::pair<std::string, std::string> out{"", "\""};
        // Mostly plain, as replies are; now and then a piece to escape.
        for (std::size_t i = 0, n = pick(50); i < n; ++i) {
            // One draw in four chooses among all the pieces, the rest among the first six.
            const auto& piece = pieces[pick(4) == 0 ? pick(pieces.size()) : pick(6)];
            out.first += piece.first;
            out.second += piece.second;
        }
        out.second += '"';
        return out;
    };
    for (int round = 0; round < 2000; ++round) {
        Value::Object object;
        Value::Array list;
        std::string compact = "{", pretty = "{";
        std::string compactList = "[", prettyList = "[";
        // At least one round, and the first key cannot be a repeat, so the documents are never
        // empty. An empty one would be written "{}" when pretty, while the text built here would
        // have a line break between the braces.
        for (std::size_t i = 0, n = 1 + pick(6); i < n; ++i) {
            auto key = text();
            auto value = text();
            // A repeated key would replace a value instead of adding a member. Skipping it before
            // anything is recorded keeps the object, the list and the four expected texts in step.
            if (object.contains(key.first)) continue;
            object.set(key.first, Value(value.first));
            list.push_back(Value(value.first));
            // Longer than the opening brace means a member is already there, so the first one gets
            // no comma.
            const std::string comma = compact.size() > 1 ? "," : "";
            compact += comma + key.second + ":" + value.second;
            pretty += comma + "\n  " + key.second + " : " + value.second;
            compactList += (compactList.size() > 1 ? "," : "") + value.second;
            prettyList += (prettyList.size() > 1 ? "," : "") + std::string("\n  ") + value.second;
        }
        compact += "}";
        pretty += "\n}";
        compactList += "]";
        prettyList += "\n]";
        ASSERT_EQ(json::serialize(Value(object)), compact);
        ASSERT_EQ(json::serialize(Value(object), {.pretty = true}), pretty);
        ASSERT_EQ(json::serialize(Value(list)), compactList);
        ASSERT_EQ(json::serialize(Value(list), {.pretty = true}), prettyList);
        ASSERT_EQ(json::parse(compact), Value(object));
    }
}

TEST(JsonTest, AppendedDocumentsFollowTheTextAlreadyThereWhateverItsRoom) {
    // Documents short and long, one member past another's end, escapes on
    // either side of the room the writer keeps ahead.
    std::vector<Value> documents{Value("a"), Value(Value::Array{})};
    // Lengths just below, at and just above 256, one far below and one far above.
    for (const std::size_t length :
         {std::size_t{14}, std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{5000}}) {
        Value object(Value::Object{});
        object[std::string(length, 'k')] = Value(std::string(length, 'v'));
        // Every character here doubles when written: 256 quotes become 512 characters, plus the
        // two around them.
        object["q"] = Value(std::string(length, '"'));
        object["n"] = Value(Value::Array{Value(1), Value(std::string(length, 'w')), Value(nullptr)});
        documents.push_back(object);
    }
    const std::string expectedPretty = "{\n  \"a\" : [\n    1\n  ]\n}";
    for (const std::size_t before :
         {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{16}, std::size_t{300}}) {
        // From no request, through a single spare byte, to plenty of room, so the text must grow
        // at different points of the writing. A request below the present size does not cut the
        // text.
        for (const std::size_t reserved : {std::size_t{0}, before + 1, before + 300, before + 20000}) {
            for (const auto& document : documents) {
                // Made afresh for each document, since appending changes both length and room.
                std::string text(before, 'p');
                text.reserve(reserved);
                const std::string once = json::serialize(document);
                json::serializeAppend(text, document);
                // The second copy starts where the first ended, in whatever room that left, with
                // no separator between them.
                json::serializeAppend(text, document);
                ASSERT_EQ(text, std::string(before, 'p') + once + once) << before << " " << reserved;
                EXPECT_EQ(text.size(), before + 2 * once.size());
            }
            std::string pretty(before, 'p');
            pretty.reserve(reserved);
            // Indentation counts from the document itself: the expected lines are the same after
            // 300 characters as after none.
            json::serializeAppend(pretty, *json::parse(R"({"a":[1]})"), {.pretty = true});
            EXPECT_EQ(pretty, std::string(before, 'p') + expectedPretty);
        }
    }
}

// Bounds keep the first members of the lists of one value as the text is
// read: the page's lists (through objects), every list and every set of rows
// by key below it, and nothing outside it.
TEST(JsonTest, BoundedListsKeepTheirFirstMembersAndNothingOutsideTheirValueIsCut) {
    // Holds a list of rows with a list inside one row, a list one object deeper and a list outside
    // "data", so each reach of a bound shows.
    const std::string paged = R"({"code":"0","data":{"count":5,"list":[{"id":1,"fills":[1,2,3]},{"id":2},{"id":3}],)"
                              R"("page":{"list":[1,2,3]}},"other":[1,2,3]})";
    struct Case {
        std::string name;
        std::string text;
        // The name of the member to cut in, empty for the whole document, then the page bound and
        // the row bound; 0 sets no bound. With 1 and 2, "list" keeps one row while "fills" inside
        // it keeps two items.
        json::ListBounds bounds;
        std::string expected;
    };
    // The page bound stops at the first list it meets on a path, so lists inside rows stay whole.
    // The row bound works at every level and also counts members by key, but only those that are
    // objects: among A, n, B, C and s with a bound of 2, C goes while n and s stay.
    const std::vector<Case> cases = {
        {"the page's lists, not those inside its rows",
         paged,
         {"data", 2, 0},
         R"({"code":"0","data":{"count":5,"list":[{"id":1,"fills":[1,2,3]},{"id":2}],"page":{"list":[1,2]}},)"
         R"("other":[1,2,3]})"},
        {"rows bound every list",
         paged,
         {"data", 0, 2},
         R"({"code":"0","data":{"count":5,"list":[{"id":1,"fills":[1,2]},{"id":2}],"page":{"list":[1,2]}},)"
         R"("other":[1,2,3]})"},
        {"a page and rows",
         paged,
         {"data", 1, 2},
         R"({"code":"0","data":{"count":5,"list":[{"id":1,"fills":[1,2]}],"page":{"list":[1]}},"other":[1,2,3]})"},
        {"rows by key, other members kept",
         R"({"data":{"coins":{"A":{"x":1},"B":{"x":2},"C":{"x":3}},"total":"9"}})",
         {"data", 0, 2},
         R"({"data":{"coins":{"A":{"x":1},"B":{"x":2}},"total":"9"}})"},
        {"only objects count as rows by key",
         R"({"data":{"A":{},"n":1,"B":{},"C":{"d":[1]},"s":"x"}})",
         {"data", 0, 2},
         R"({"data":{"A":{},"n":1,"B":{},"s":"x"}})"},
        {"a page leaves rows by key",
         R"({"data":{"A":{},"B":{},"C":{}}})",
         {"data", 1, 0},
         R"({"data":{"A":{},"B":{},"C":{}}})"},
        {"every kind of member read over",
         R"({"data":[1,"two\n\u00e9",{"a":[1,{"b":2}]},[3],null,true,-1.5e3]})",
         {"data", 1, 0},
         R"({"data":[1]})"},
        {"escaped texts kept whole", R"({"data":["a\nb","c\u00e9"]})", {"data", 1, 0}, R"({"data":["a\nb"]})"},
        {"lists deeper than the page",
         R"({"data":{"a":{"b":{"c":[1,2,3]}}}})",
         {"data", 2, 0},
         R"({"data":{"a":{"b":{"c":[1,2]}}}})"},
        {"another member's lists",
         R"({"list":[1,2,3],"data":{"list":[1,2,3]},"tail":[1,2,3]})",
         {"data", 1, 0},
         R"({"list":[1,2,3],"data":{"list":[1]},"tail":[1,2,3]})"},
        {"no such member", R"({"list":[1,2,3]})", {"data", 1, 1}, R"({"list":[1,2,3]})"},
        {"a top that is a list", R"([{"data":[1,2]},[1,2]])", {"data", 1, 1}, R"([{"data":[1,2]},[1,2]])"},
        {"the whole document", R"([[1,2,3],{"a":[1,2,3]},3])", {"", 2, 0}, R"([[1,2,3],{"a":[1,2,3]}])"},
        {"bounds past the lists", paged, {"data", 10, 10}, paged},
        {"no bounds", paged, {"data", 0, 0}, paged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto value = json::parse(c.text, c.bounds, &error);
        // Shows the parser's reason and ends the test before the value is used.
        ASSERT_TRUE(value) << error;
        EXPECT_EQ(json::serialize(*value), c.expected);
    }
    // What is read over is still read: broken text there fails the parse.
    for (const std::string broken :
         {R"({"data":[1,{"a":]})", R"({"data":[1,"open]})", R"({"data":{"A":{},"B":{,}}})", R"({"data":[1,2]} x)"}) {
        std::string error;
        // With bounds of one, the first three texts break in their second item or row, which is
        // not kept, so skipping it unread would accept them. The last breaks after the document
        // has ended.
        EXPECT_FALSE(json::parse(broken, {"data", 1, 1}, &error)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

// A reply of a million rows costs what its kept rows do: one far past what
// the document may hold whole parses when bounded.
TEST(JsonTest, BoundedListsAreNeverBuiltPastTheirBound) {
    std::string text = R"({"code":"0","data":{"list":[)";
    for (int i = 0; i < 1'000'000; ++i) text += i ? ",0" : "0";
    text += "]}}";
    // Without bounds the text is refused, so the success below is owed to the bounds alone.
    EXPECT_FALSE(json::parse(text)) << "a million tiny values cost more than the text may hold";
    std::size_t held = 0;
    // The last argument receives a figure for what the parse held. A million kept values would
    // pass 4096 even at one byte each.
    const auto bounded = json::parse(text, {"data", 20, 0}, nullptr, &held);
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->find("data")->find("list")->array()->size(), 20u);
    EXPECT_LT(held, 4096u) << "the rows read over were never held";
}

TEST(JsonTest, DataIsWrittenAsBase64Text) {
    // JSON has no type for bytes, so they go out as a string. Three bytes are 24 bits, exactly
    // four base64 digits of six bits, so no padding follows.
    EXPECT_EQ(json::serialize(Value::data({'a', 'b', 'c'})), "\"YWJj\"");
}

}  // namespace
