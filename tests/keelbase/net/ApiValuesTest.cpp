/*
 * Checks how request parameters are built from given values and an API row that lists the keys,
 * their forms and which are required. keyedParams puts keyed values into the row's order;
 * inRowOrder first pairs a plain list with the row's keys, and its result goes through keyedParams
 * too. Apart from the lookups in the API table, the tests share one sample row and compare the
 * result as a line of text. Faults are expected as std::logic_error, only in builds without
 * NDEBUG.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ApiValues.hpp"

using Keelbase::ApiForm;
using Keelbase::ApiRow;
using Keelbase::ApiValues;
using Keelbase::inRowOrder;
using Keelbase::keyedParams;
using Keelbase::nonEmpty;
using Keelbase::onlyIf;

namespace {

// "account #count !flag note? captcha? scene?": the last two are the kind
// another part of the program fills after the builder.
ApiRow sampleRow() {
    // The bool marks a required key: account, count and flag must be given, the other three may be
    // absent. The order counts too, since the expected texts and the plain lists below follow it.
    ApiRow row;
    row.set = "Sample";
    row.name = "send";
    row.params = {{"account", true, ApiForm::Text}, {"count", true, ApiForm::Number},  {"flag", true, ApiForm::Flag},
                  {"note", false, ApiForm::Text},   {"captcha", false, ApiForm::Text}, {"scene", false, ApiForm::Text}};
    return row;
}

// Each key with the text of its value and its form, in the order sent.
std::string shown(const platform::ValueObject& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        out += out.empty() ? "" : " ";
        out += key + "=";
        // The form stays visible in the text, so the number 3 prints as #3 and the text "3" in
        // quotes. Whatever is neither bool nor number is read as a string without a check, so no
        // other kind may reach this point.
        if (value.isBool())
            out += *value.boolean() ? "true" : "false";
        else if (value.isNumber())
            out += "#" + value.number()->text;
        else
            out += "\"" + *value.string() + "\"";
    }
    return out;
}

TEST(ApiValues, SendsTheGivenKeysInTheRowsOrder) {
    // A key left out and an optional key given nullopt end alike, unsent, while an empty text is
    // sent. nonEmpty turns "" into no value and onlyIf(false, "s") drops its text, so a condition
    // can stand inside the list.
    const struct {
        const char* what;
        ApiValues given;
        const char* sent;
    } cases[] = {
        {"every key",
         {{"account", "a"}, {"count", 3}, {"flag", true}, {"note", "n"}, {"captcha", "c"}, {"scene", "s"}},
         R"(account="a" count=#3 flag=true note="n" captcha="c" scene="s")"},
        {"given in another order, sent in the row's",
         {{"flag", false}, {"scene", "s"}, {"count", 3}, {"account", "a"}},
         R"(account="a" count=#3 flag=false scene="s")"},
        {"an empty value leaves its optional key out",
         {{"account", "a"}, {"count", 3}, {"flag", false}, {"note", std::nullopt}, {"captcha", "c"}},
         R"(account="a" count=#3 flag=false captcha="c")"},
        {"the optional keys not given are left to others",
         {{"account", "a"}, {"count", 3}, {"flag", true}},
         R"(account="a" count=#3 flag=true)"},
        {"an empty text is a value",
         {{"account", ""}, {"count", 0}, {"flag", false}, {"note", std::string()}},
         R"(account="" count=#0 flag=false note="")"},
        {"a condition the caller's value carries",
         {{"account", "a"},
          {"count", 3},
          {"flag", true},
          {"note", nonEmpty(std::string())},
          {"captcha", nonEmpty(std::optional<std::string>(""))},
          {"scene", onlyIf(false, "s")}},
         R"(account="a" count=#3 flag=true)"},
        {"an optional value that is there",
         {{"account", std::optional<std::string>("a")},
          {"count", std::optional<long long>(4)},
          {"flag", std::optional<bool>(true)},
          {"note", onlyIf(true, "n")}},
         R"(account="a" count=#4 flag=true note="n")"},
    };
    const ApiRow row = sampleRow();
    for (const auto& c : cases) EXPECT_EQ(shown(keyedParams(row, c.given)), c.sent) << c.what;
}

TEST(ApiValues, ABuildersFaultStopsADebugBuild) {
#ifdef NDEBUG
    // GTEST_SKIP returns from the test, so under NDEBUG none of the throws below are expected.
    GTEST_SKIP() << "a release build sends what fits";
#endif
    // Forms are not converted: the text "3" doesn't pass for a number, nor 1 for a flag. A
    // required key given nullopt counts as missing.
    const struct {
        const char* what;
        ApiValues given;
    } cases[] = {
        {"a required key given no value", {{"account", std::nullopt}, {"count", 3}, {"flag", true}}},
        {"a required key left out", {{"account", "a"}, {"count", 3}}},
        {"a key the row lacks", {{"account", "a"}, {"count", 3}, {"flag", true}, {"extra", "e"}}},
        {"a key given twice", {{"account", "a"}, {"count", 3}, {"flag", true}, {"account", "b"}}},
        // Two texts given the wrong way round: each key takes the form the row gives it.
        {"values of two keys swapped", {{"account", 3}, {"count", "a"}, {"flag", true}}},
        {"a text for a number", {{"account", "a"}, {"count", "3"}, {"flag", true}}},
        {"a number for a flag", {{"account", "a"}, {"count", 3}, {"flag", 1}}},
        {"a flag for a text", {{"account", true}, {"count", 3}, {"flag", true}}},
    };
    const ApiRow row = sampleRow();
    for (const auto& c : cases) EXPECT_THROW(keyedParams(row, c.given), std::logic_error) << c.what;
    EXPECT_THROW(keyedParams("AppAPIEndPoint", "noSuchCase", 0, {}), std::logic_error);
    // Variant 1 accepts these same two keys in the last test, so it is the index 2 that makes this
    // throw.
    EXPECT_THROW(keyedParams("AppAPIEndPoint", "handOpen", 2, {{"token", "t"}, {"handPwd", "p"}}), std::logic_error);
    // The key of another variant of the case is not this one's.
    EXPECT_THROW(keyedParams("AppAPIEndPoint", "handOpen", 1, {{"quicktoken", "t"}, {"handPwd", "p"}}),
                 std::logic_error);
}

// Values in the row's order take its first keys; the rules of a keyed
// builder then hold as they do for one.
TEST(ApiValues, ValuesInTheRowsOrderTakeItsFirstKeys) {
    const ApiRow row = sampleRow();
    EXPECT_EQ(shown(keyedParams(row, inRowOrder(row, {"a", 3, true}))), R"(account="a" count=#3 flag=true)");
    // The nullopt holds note's place: without it "c" would be the fourth value and land on note
    // instead of captcha.
    EXPECT_EQ(shown(keyedParams(row, inRowOrder(row, {"a", 3, false, std::nullopt, "c"}))),
              R"(account="a" count=#3 flag=false captcha="c")");
#ifndef NDEBUG
    // Seven values for six keys: inRowOrder itself throws, before keyedParams is involved.
    EXPECT_THROW(inRowOrder(row, {"a", 3, true, "n", "c", "s", "past the last key"}), std::logic_error);
    EXPECT_THROW(keyedParams(row, inRowOrder(row, {3, "a", true})), std::logic_error) << "a number for a text";
    EXPECT_THROW(keyedParams(row, inRowOrder(row, {"a", 3})), std::logic_error) << "a required key left out";
#endif
}

TEST(ApiValues, ACaseOfTheTableIsKeyedByItsRow) {
    const auto params = keyedParams("AppAPIEndPoint", "handOpen", 1, {{"token", "t"}, {"handPwd", "p"}});
    EXPECT_EQ(shown(params), R"(token="t" handPwd="p")");
}

}  // namespace
