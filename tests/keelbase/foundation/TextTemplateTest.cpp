#include <gtest/gtest.h>

#include "keelbase/foundation/TextTemplate.hpp"

using namespace Keelbase;

TEST(TextTemplate, NormalisesPrintfStringPlaceholdersAndWrittenLineBreaks) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Price %s, %1$s", "Price %@, %1$@"},
        {"a\\nb", "a\nb"},
        {"%2$s of %1$s", "%2$@ of %1$@"},
        {"100%", "100%"},
        {"%$s stays", "%$s stays"},  // no number: not a placeholder
        {"%12$s", "%12$@"},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& c : cases) EXPECT_EQ(newReplaceString(c.text), c.expected) << c.text;
}

TEST(TextTemplate, CountsNumberedPlaceholdersBeforePlainOnes) {
    EXPECT_EQ(findPlaceholders("%1$@ and %2$@"), 2);
    EXPECT_EQ(findPlaceholders("%@ %@ %@"), 3);
    EXPECT_EQ(findPlaceholders("%@ %1$@"), 1);  // both forms: only the numbered count
    EXPECT_EQ(findPlaceholders("none"), 0);
}

TEST(TextTemplate, FillsOnlyWhenTheArgumentCountMatches) {
    struct Case {
        std::string templ;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Sent %@ to %@", {"5 BTC", "Ann"}, "Sent 5 BTC to Ann"},
        {"%2$@ got %1$@", {"5 BTC", "Ann"}, "Ann got 5 BTC"},
        {"one %@", {"a", "b"}, "one %@"},          // too many arguments: template unchanged
        {"two %@ %@", {"a"}, "two %@ %@"},         // too few
        {"none", {}, "none"},                      // no arguments at all
        {"%@ rises 5%", {"BTC"}, "BTC rises 5%"},  // a lone "%" stays
        {"%d orders, %s", {"3", "done"}, "3 orders, done"},
        {"%3$@ %1$@", {"x", "y"}, "%3$@ x"},  // a number without its argument stays as written
    };
    for (const auto& c : cases) EXPECT_EQ(formatWithArguments(c.templ, c.arguments), c.expected) << c.templ;
}

TEST(TextTemplate, ArgumentsAreNeverReadAsFormatDirectives) {
    // A downloaded template or an argument holding printf directives must come out as text.
    EXPECT_EQ(formatWithArguments("%@ %n %x %%", {"%s%n%@"}), "%s%n%@ %n %x %%");
}
