#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::Value;
using themetest::rgba;
using Mode = UIColorEx::Color;

namespace {

class EXThemeTest : public themetest::ThemeFixture {
protected:
    void SetUp() override { start(themetest::kLightColors, themetest::kDarkColors); }

    static void storeRecord(const std::string& text) {
        defaults().setData("EXTheme", Value::Data(text.begin(), text.end()));
    }

    // Counts posts of a notification while alive.
    struct PostCounter {
        explicit PostCounter(const char* name)
            : token(platform::NotificationCenter::defaultCenter().addObserver(
                  name, nullptr, [this](const platform::Notification&) { ++count; })) {}
        int count = 0;
        platform::ObserverToken token;
    };
};

const std::string kLightRecord = R"({"configuartion":[0,1,1,1],"version":1})";
const std::string kDarkRecord = R"({"configuartion":[0,2,1,2],"version":1})";
const std::string kDayNightRecord = R"({"configuartion":[0,1,1,2],"version":1})";

}  // namespace

TEST_F(EXThemeTest, InitialThemeComesFromRecordThenLegacyIndexThenBrandFlag) {
    struct Case {
        const char* name;
        std::optional<std::string> record;
        std::optional<Value> legacy;
        bool darkBrand;
        EXTheme expected;
        std::string storedAfter;
    };
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, std::nullopt, false, EXTheme::light(), kLightRecord},
        {"dark brand", std::nullopt, std::nullopt, true, EXTheme::dark(), kDarkRecord},
        {"legacy 2", std::nullopt, Value(2), false, EXTheme::dayKLineNight(), kDayNightRecord},
        {"legacy as text", std::nullopt, Value("1"), false, EXTheme::dark(), kDarkRecord},
        {"legacy 7", std::nullopt, Value(7), false, EXTheme::light(), kLightRecord},
        // A readable record is used as written and not rewritten.
        {"record", R"({"configuartion":[1,2,0,2],"version":1})", Value(0), false, EXTheme::dark(),
         R"({"configuartion":[1,2,0,2],"version":1})"},
        {"odd pairs", R"({"configuartion":[0,2,1],"version":1})", Value(1), false, EXTheme::dark(), kDarkRecord},
        {"scope out of range", R"({"configuartion":[2,1],"version":1})", std::nullopt, false, EXTheme::light(),
         kLightRecord},
        {"mode out of range", R"({"configuartion":[0,3],"version":1})", std::nullopt, true, EXTheme::dark(),
         kDarkRecord},
        {"no version", R"({"configuartion":[0,2,1,2]})", std::nullopt, false, EXTheme::light(), kLightRecord},
        {"not JSON", "dark", std::nullopt, false, EXTheme::light(), kLightRecord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.record) storeRecord(*c.record);
        if (c.legacy) defaults().set("lastedThemeIndex", *c.legacy);
        EXTheme::isDarkConfig() = c.darkBrand;
        EXPECT_EQ(EXTheme::current(), c.expected);
        EXPECT_EQ(storedTheme(), c.storedAfter);
        if (c.legacy) {
            EXPECT_TRUE(defaults().object("lastedThemeIndex"));  // never removed
        }
    }
}

TEST_F(EXThemeTest, RecordsReadAsWrittenWhileBuiltThemesFillScopesFromGlobal) {
    // A scope written twice takes its later pair; a decoded record fills nothing in.
    auto twice = EXTheme::fromRawValue(std::string_view(R"({"configuartion":[0,1,0,2],"version":1})"));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->configuartion(), (EXTheme::Configuration{{UIColorEx::global, Mode::dark}}));
    EXPECT_NE(*twice, EXTheme::dark());

    EXPECT_EQ(EXTheme(EXTheme::Configuration{{UIColorEx::global, Mode::dark}}), EXTheme::dark());
    EXTheme chartOnly(EXTheme::Configuration{{UIColorEx::kLine, Mode::dark}});
    EXPECT_EQ(chartOnly.configuartion().count(UIColorEx::global), 0u);
    EXPECT_NE(EXTheme(EXTheme::dark().configuartion(), 2), EXTheme::dark());

    EXPECT_EQ(EXTheme::dark().rawValue(), kDarkRecord);
    EXPECT_EQ(EXTheme::fromRawValue(EXTheme::dayKLineNight().rawValue()), EXTheme::dayKLineNight());
    EXPECT_FALSE(EXTheme::fromRawValue(std::vector<std::uint8_t>{}));
    EXPECT_EQ(EXTheme::allCases(), (std::vector<EXTheme>{EXTheme::light(), EXTheme::dark(), EXTheme::dayKLineNight()}));
}

TEST_F(EXThemeTest, OpenScopesFollowTheDeviceAppearance) {
    EXTheme chartOnly(EXTheme::Configuration{{UIColorEx::kLine, Mode::dark}});
    EXTheme unspecified(Mode::unspecified);
    EXPECT_EQ(chartOnly.global(), Mode::light);
    EXPECT_EQ(unspecified.kLine(), Mode::light);
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::dark);
    EXPECT_EQ(chartOnly.global(), Mode::dark);
    EXPECT_EQ(chartOnly.kLine(), Mode::dark);
    EXPECT_EQ(unspecified.global(), Mode::dark);
    EXPECT_EQ(EXTheme::light().global(), Mode::light);  // a set mode ignores the device
}

TEST_F(EXThemeTest, ActivationPersistsAndPostsOnlyOnChange) {
    PostCounter posts(EXTheme::didUpdateNotification);
    storeRecord(kDarkRecord);
    ASSERT_EQ(EXTheme::current(), EXTheme::dark());
    storeRecord("marker");  // proves that nothing is written below

    EXPECT_FALSE(EXTheme::dark().active());
    EXPECT_EQ(posts.count, 0);
    EXPECT_EQ(storedTheme(), "marker");
    EXPECT_TRUE(EXTheme::dark().isActive());

    EXPECT_TRUE(EXTheme::light().active());
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(EXTheme::current(), EXTheme::light());
    EXPECT_EQ(storedTheme(), kLightRecord);

    // The next start restores the activated theme.
    platform::AppContext nextStart;
    EXPECT_EQ(EXTheme::current(), EXTheme::light());
}

TEST_F(EXThemeTest, ThemeNotificationCarriesTheTypeAsItsSender) {
    const void* sender = nullptr;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "EXTheme", EXTheme::notificationObject().get(),
        [&](const platform::Notification& n) { sender = n.object.get(); });
    EXTheme::dark().active();
    EXPECT_EQ(sender, EXTheme::notificationObject().get());
}

TEST_F(EXThemeTest, TrendComesFromStoredValueThenLegacyIndexThenDefault) {
    struct Case {
        const char* name;
        std::optional<Value> stored;
        std::optional<Value> legacy;
        EXTheme::KLineTrend expected;
        std::int64_t storedAfter;
    };
    const std::vector<Case> cases = {
        {"nothing", std::nullopt, std::nullopt, EXTheme::KLineTrend::normal, 1},
        {"stored 2", Value(2), Value(0), EXTheme::KLineTrend::reversed, 2},
        {"legacy 1", std::nullopt, Value(1), EXTheme::KLineTrend::reversed, 2},
        {"legacy 0", Value(0), Value(0), EXTheme::KLineTrend::normal, 1},
        {"legacy 5", std::nullopt, Value(5), EXTheme::KLineTrend::normal, 1},
        {"stored 9", Value(9), Value(1), EXTheme::KLineTrend::reversed, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.stored) defaults().set("EXTheme.KLineTrend", *c.stored);
        if (c.legacy) defaults().set("lastedKlineIndex", *c.legacy);
        EXPECT_EQ(EXTheme::KLineTrend::current(), c.expected);
        EXPECT_EQ(defaults().integer("EXTheme.KLineTrend"), c.storedAfter);
    }
}

TEST_F(EXThemeTest, TrendFromIntegerAcceptsOnlyOneAndTwo) {
    for (int raw : {-1, 0, 3}) EXPECT_FALSE(EXTheme::KLineTrend::fromRawValue(raw)) << raw;
    EXPECT_EQ(EXTheme::KLineTrend::fromRawValue(1), EXTheme::KLineTrend::normal);
    EXPECT_EQ(EXTheme::KLineTrend::fromRawValue(2), EXTheme::KLineTrend::reversed);
}

TEST_F(EXThemeTest, ReversedTrendSwapsTheUpAndDownAccessors) {
    defaults().set("lastedKlineIndex", Value(1));
    EXPECT_TRUE(EXTheme::KLineTrend::isReversed());
    EXPECT_TRUE(UIColorEx::kLineTrendReversed());
    EXPECT_EQ(rgba(UIColorEx().up1()), rgba(1, 0, 0));    // reads "fall1"
    EXPECT_EQ(rgba(UIColorEx().down1()), rgba(0, 1, 0));  // reads "rise1"
    EXTheme::KLineTrend(EXTheme::KLineTrend::normal).active();
    EXPECT_EQ(rgba(UIColorEx().up1()), rgba(0, 1, 0));
}

TEST_F(EXThemeTest, TrendActivationOfUnspecifiedAlwaysAnnouncesTheDefault) {
    PostCounter posts(EXTheme::KLineTrend::didUpdateNotification);
    ASSERT_EQ(EXTheme::KLineTrend::current(), EXTheme::KLineTrend::normal);
    EXPECT_FALSE(EXTheme::KLineTrend(EXTheme::KLineTrend::normal).active());
    EXPECT_EQ(posts.count, 0);

    defaults().setInteger("EXTheme.KLineTrend", 7);
    EXPECT_TRUE(EXTheme::KLineTrend(EXTheme::KLineTrend::unspecified).active());
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(defaults().integer("EXTheme.KLineTrend"), 1);
    EXPECT_EQ(EXTheme::KLineTrend::current(), EXTheme::KLineTrend::normal);

    EXPECT_TRUE(EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active());
    EXPECT_EQ(posts.count, 2);
    EXPECT_EQ(EXTheme::KLineTrend(EXTheme::KLineTrend::unspecified).resolved(), EXTheme::KLineTrend::reversed);
}

TEST_F(EXThemeTest, NamedColoursResolveInTheModeOfTheirScope) {
    EXTheme::dayKLineNight().active();
    EXPECT_EQ(rgba(UIColorEx(UIColorEx::global).named("bBg1")), rgba(0x10 / 255.0, 0x10 / 255.0, 0x10 / 255.0));
    EXPECT_EQ(rgba(UIColorEx(UIColorEx::kLine).named("bBg1")), rgba(0xE0 / 255.0, 0xE0 / 255.0, 0xE0 / 255.0));
    EXPECT_EQ(rgba(UIColorEx().bBg1()), rgba(UIColorEx().named("bBg1")));
    EXPECT_TRUE(UIColorEx(UIColorEx::kLine).isDarkMode());
    EXPECT_FALSE(UIColorEx().isDarkMode());
    EXPECT_EQ(Mode::global(), Mode::light);
    EXPECT_EQ(Mode::kLine(), Mode::dark);

    // An explicit unspecified mode reads the device's file.
    EXPECT_EQ(rgba(UIColorEx().named("bBg1", Mode::unspecified)), rgba(UIColorEx().named("bBg1", Mode::light)));
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::dark);
    EXPECT_EQ(rgba(UIColorEx().named("bBg1", Mode::unspecified)), rgba(UIColorEx().named("bBg1", Mode::dark)));

    // Missing names give opaque white, and the same colour object each time.
    EXPECT_EQ(rgba(UIColorEx().named("no.such.name")), rgba(1, 1, 1));
    EXPECT_EQ(UIColorEx().named("bBg1").get(), UIColorEx().named("bBg1").get());
}

TEST_F(EXThemeTest, GradientListsReadTheirScopeMode) {
    auto list = UIColorEx().defaultColors();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(rgba((*list)[0]), rgba(1, 0, 0));
    EXPECT_FALSE(UIColorEx().namedColorList("bBg1"));  // an entry without "colors"
    EXTheme::dayKLineNight().active();
    EXPECT_TRUE(UIColorEx().gradient().colors("gradient.default"));
    EXPECT_FALSE(UIColorEx(UIColorEx::kLine).gradient().colors("gradient.default"));  // the dark file has none
}

TEST_F(EXThemeTest, ManagerNamesTheBuiltInThemes) {
    struct Case {
        EXTheme theme;
        EXThemeManager::Case current;
        bool nightGlobal;
        bool nightChart;
    };
    const std::vector<Case> cases = {
        {EXTheme::light(), EXThemeManager::day, false, false},
        {EXTheme::dark(), EXThemeManager::night, true, true},
        {EXTheme::dayKLineNight(), EXThemeManager::dayKlinenight, false, true},
        {EXTheme(EXTheme::dark().configuartion(), 2), EXThemeManager::day, true, true},  // none equal: day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme.rawValue());
        c.theme.active();
        EXPECT_EQ(EXThemeManager::current(), c.current);
        EXPECT_EQ(EXThemeManager::isNight(UIColorEx::global), c.nightGlobal);
        EXPECT_EQ(EXThemeManager::isNight(UIColorEx::kLine), c.nightChart);
    }
}

TEST_F(EXThemeTest, ThemedBackgroundSwapsOnlyTheExactChartKeys) {
    EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active();
    EXPECT_FALSE(EXKLineManager::isGreen());
    EXPECT_EQ(rgba(themebgColor("kline.up")), rgba(themeColor("kline.down")));
    EXPECT_EQ(rgba(themebgColor("kline.down")), rgba(themeColor("kline.up")));
    EXPECT_EQ(rgba(themeColor("kline.up")), rgba(0, 0xAA / 255.0, 0));  // other bindings: unchanged
    EXPECT_EQ(rgba(themebgColor("kline.up15")), rgba(themeColor("kline.up15")));

    EXTheme::dayKLineNight().active();  // "kline." keys resolve in the chart scope
    EXPECT_EQ(rgba(themeColor("kline.up15")), rgba(0, 0xDD / 255.0, 0));

    EXTheme::KLineTrend::defaultTrend() = EXTheme::KLineTrend::reversed;  // green now means reversed
    EXPECT_TRUE(EXKLineManager::isGreen());
    EXPECT_EQ(rgba(themebgColor("kline.up")), rgba(themeColor("kline.up")));
}
