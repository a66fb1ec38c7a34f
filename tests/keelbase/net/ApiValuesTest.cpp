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
using Keelbase::keyedParams;
using Keelbase::nonEmpty;
using Keelbase::onlyIf;
using Keelbase::values;

namespace {

// "account #count !flag note? captcha? scene?": the last two are the kind
// another part of the program fills after the builder.
ApiRow sampleRow() {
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
        if (value.isBool())
            out += *value.boolean() ? "true" : "false";
        else if (value.isNumber())
            out += "#" + value.number()->text;
        else
            out += "\"" + *value.string() + "\"";
    }
    return out;
}

TEST(ApiValues, KeysTheValuesInTheRowsOrder) {
    const struct {
        const char* what;
        ApiValues given;
        const char* sent;
    } cases[] = {
        {"every key", values("a", 3, true, "n", "c", "s"),
         R"(account="a" count=#3 flag=true note="n" captcha="c" scene="s")"},
        {"an empty value leaves its optional key out", values("a", 3, false, std::nullopt, "c"),
         R"(account="a" count=#3 flag=false captcha="c")"},
        {"the keys after the values are left to others", values("a", 3, true), R"(account="a" count=#3 flag=true)"},
        {"an empty text is a value", values("", 0, false, std::string()), R"(account="" count=#0 flag=false note="")"},
        {"a condition the caller's value carries",
         values("a", 3, true, nonEmpty(std::string()), nonEmpty(std::optional<std::string>("")), onlyIf(false, "s")),
         R"(account="a" count=#3 flag=true)"},
        {"an optional value that is there",
         values(std::optional<std::string>("a"), std::optional<long long>(4), std::optional<bool>(true),
                onlyIf(true, "n")),
         R"(account="a" count=#4 flag=true note="n")"},
    };
    const ApiRow row = sampleRow();
    for (const auto& c : cases) EXPECT_EQ(shown(keyedParams(row, c.given)), c.sent) << c.what;
}

TEST(ApiValues, ABuildersFaultStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build sends what fits";
#endif
    const struct {
        const char* what;
        ApiValues given;
    } cases[] = {
        {"a required key given no value", values(std::nullopt, 3, true)},
        {"a required key after the last value", values("a", 3)},
        {"a value past the row's last key", values("a", 3, true, "n", "c", "s", "extra")},
        {"a text for a number", values("a", "3", true)},
        {"a number for a flag", values("a", 3, 1)},
        {"a flag for a text", values(true, 3, true)},
        {"a number for a text", values(5, 3, true)},
    };
    const ApiRow row = sampleRow();
    for (const auto& c : cases) EXPECT_THROW(keyedParams(row, c.given), std::logic_error) << c.what;
    EXPECT_THROW(keyedParams("AppAPIEndPoint", "noSuchCase", 0, values()), std::logic_error);
    EXPECT_THROW(keyedParams("AppAPIEndPoint", "handOpen", 2, values("t", "p")), std::logic_error);
}

TEST(ApiValues, ACaseOfTheTableIsKeyedByItsRow) {
    const auto params = keyedParams("AppAPIEndPoint", "handOpen", 1, values("t", "p"));
    EXPECT_EQ(shown(params), R"(token="t" handPwd="p")");
}

}  // namespace
