/*
 * Checks how locale names are parsed, how system and preferred languages follow from
 * environment-style values, and how the current locale is overridden. The table tests pass their
 * inputs as arguments, so the machine's own settings do not affect them. The override test changes
 * state that outlives a single call and has to undo it.
 */
#include "platform/foundation/Locale.hpp"

#include <gtest/gtest.h>

using platform::Locale;

namespace {

TEST(LocaleTest, NamesInEveryCommonFormReadTheSame) {
    struct Case {
        std::string name;
        std::string identifier;
        std::string language;
        std::string script;
        std::string region;
    };
    // An encoding or "@" suffix is dropped and "-" becomes "_", so "zh_CN.UTF-8" gives identifier
    // "zh_CN". Missing parts read as empty strings.
    const std::vector<Case> cases = {
        {"en_US", "en_US", "en", "", "US"},
        {"zh_CN.UTF-8", "zh_CN", "zh", "", "CN"},
        {"zh-Hant-TW", "zh_Hant_TW", "zh", "Hant", "TW"},
        {"th-TH", "th_TH", "th", "", "TH"},
        {"de_DE@euro", "de_DE", "de", "", "DE"},
        {"ko", "ko", "ko", "", ""},
    };
    for (const auto& c : cases) {
        const Locale l = Locale::named(c.name);
        EXPECT_EQ(l.identifier(), c.identifier) << c.name;
        EXPECT_EQ(l.languageCode(), c.language) << c.name;
        EXPECT_EQ(l.scriptCode(), c.script) << c.name;
        EXPECT_EQ(l.regionCode(), c.region) << c.name;
    }
    EXPECT_EQ(Locale::named("zh_Hans_CN").languageTag(), "zh-Hans-CN");
}

TEST(LocaleTest, SystemLocaleFromEnvironment) {
    struct Case {
        std::optional<std::string> lcAll;
        std::optional<std::string> lang;
        std::string expected;
    };
    // A non-empty first value wins over the second; an empty one counts as unset, so "" with
    // "ko_KR.UTF-8" gives "ko_KR".
    const std::vector<Case> cases = {
        {std::nullopt, "ja_JP.UTF-8", "ja_JP"}, {"vi_VN.UTF-8", "ja_JP.UTF-8", "vi_VN"},
        {"", "ko_KR.UTF-8", "ko_KR"},           {std::nullopt, "C.UTF-8", "en_US_POSIX"},
        {"POSIX", "ja_JP", "en_US_POSIX"},      {std::nullopt, std::nullopt, "en_US_POSIX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Locale::fromEnvironment(c.lcAll, c.lang).identifier(), c.expected) << c.lang.value_or("-");
}

TEST(LocaleTest, PreferredLanguagesAreTagsWithTheChineseScript) {
    struct Case {
        std::optional<std::string> language;
        std::string system;
        std::vector<std::string> expected;
    };
    // Repeats and "C" are dropped, so "ko_KR:ko_KR:C" leaves one tag. With no list, or an empty
    // one, the system locale supplies the language.
    const std::vector<Case> cases = {
        {"zh_CN:en_US:en", "en_US", {"zh-Hans-CN", "en-US", "en"}},
        {"zh_TW", "en_US", {"zh-Hant-TW"}},
        {std::nullopt, "th_TH", {"th-TH"}},
        {"", "id_ID", {"id-ID"}},
        {std::nullopt, "en_US_POSIX", {"en-US"}},
        {"ko_KR:ko_KR:C", "en_US", {"ko-KR"}},
        {std::nullopt, "zh_HK", {"zh-Hant-HK"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Locale::preferredLanguagesFrom(c.language, Locale::named(c.system)), c.expected)
            << c.language.value_or("-");
}

TEST(LocaleTest, CurrentLocaleCanBeOverriddenAndRestored) {
    const Locale system = Locale::system();
    Locale::setCurrent(Locale::named("vi_VN"));
    EXPECT_EQ(Locale::current().identifier(), "vi_VN");
    // Passing nullopt removes the override; otherwise later code in this process would still see
    // vi_VN.
    Locale::setCurrent(std::nullopt);
    EXPECT_EQ(Locale::current(), system);
}

}  // namespace
