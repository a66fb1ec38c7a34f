/*
 * Feeds task centre records, built by hand or parsed from JSON, to their own text and state
 * functions and checks the results without an exchange. Expected titles are looked up by the same
 * language keys, so the cases do not depend on the wording of the current language. The tests are
 * independent of one another; the one that swaps the current time zone restores it through a guard
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/rewards/EXMyRewardsViewController.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"
#include "tradehall/rewards/EXTaskSIgnMainView.hpp"

namespace {

using namespace Tradehall;

std::string taskText(const char* key) {
    return LanguageTools::getString(key);
}

EXTaskHomeModel taskHomeOf(const char* json) {
    // The parsed object is dereferenced unchecked, so the text passed in has to be a valid JSON
    // object.
    const auto parsed = platform::json::parse(json);
    return EXTaskHomeModel::fromDictionary(*parsed->object());
}

}  // namespace

// Receive type 0 gives a fixed text for each of novice and daily, 1 gives novice tasks the text
// with the term, and 2 gives none. The list of all tasks has no rule text even with type 0 or 1.
TEST(TaskCentreRecords, RuleTextsFollowTheReceiveTypeAndTerm) {
    struct Case {
        int receiveType;
        TaskType type;
        std::string expected;
    };
    // The "7" matches the rewardReceiveTerm set on each record below.
    const std::string term = Keelbase::formatWithArguments(taskText("rewardCenter_text23"), {"7"});
    const Case cases[] = {{0, TaskType::novice, taskText("rewardCenter_text22")},
                          {1, TaskType::novice, term},
                          {0, TaskType::daily, taskText("rewardCenter_text24")},
                          {2, TaskType::novice, ""},
                          {2, TaskType::daily, ""},
                          {0, TaskType::all, ""},
                          {1, TaskType::all, ""}};
    for (const auto& c : cases) {
        EXTaskHomeModel home;
        home.rewardReceiveType = c.receiveType;
        home.rewardReceiveTerm = 7;
        EXPECT_EQ(home.receiveRuleText(c.type), c.expected) << c.receiveType << " " << rawValue(c.type);
    }
    // If the template lost its placeholder, both sides above would still be equal; this makes sure
    // that the term really appears.
    EXPECT_NE(term.find('7'), std::string::npos);
}

TEST(TaskCentreRecords, TheSignStripIsOverwrittenByWhatWasReceivedAndNeverPastItsDays) {
    // Three planned rewards meet one received detail. Day 1 takes the detail's 5 USDT and counts
    // as signed, while days 2 and 3 keep the planned amount in the strip's own coin, BTC,
    // unsigned.
    auto home = taskHomeOf(R"({"signSwitch": 1, "signInInfo": {"rewardCoin": "BTC", "rewards": ["1", "2", "3"],
        "rewardDetails": [{"reward": "5", "rewardCoin": "USDT"}]}})");
    ASSERT_TRUE(home.signInInfo);
    auto days = home.signInInfo->signShowInfos();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].amount, "5");
    EXPECT_EQ(days[0].coin, "USDT");
    EXPECT_TRUE(days[0].hasSigned);
    EXPECT_EQ(days[1].amount, "2");
    EXPECT_EQ(days[1].coin, "BTC");
    EXPECT_FALSE(days[1].hasSigned);
    // The index is text and counts from 1, so the third tile reads "3".
    EXPECT_EQ(days[2].index, "3");
    // No "rewards": one empty tile; more details than days: no tile beyond the cycle.
    auto bare = taskHomeOf(R"({"signInInfo": {}})");
    days = bare.signInInfo->signShowInfos();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].amount, "");
    EXPECT_EQ(days[0].index, "1");
    auto over = taskHomeOf(R"({"signInInfo": {"rewards": ["1"], "rewardDetails": [{"reward": "1"}, {"reward": "2"}]}})");
    EXPECT_EQ(over.signInInfo->signShowInfos().size(), 1u);
    // With the key missing there is no sign-in record, unlike the empty object above, which gives
    // a record with one blank tile.
    EXPECT_FALSE(taskHomeOf("{}").signInInfo);
}

TEST(TaskCentreRecords, StatusGivesTheTitlesAndTheButtonsState) {
    struct Case {
        int status;
        const char* button;
        const char* time;
        bool enabled;
    };
    // The button can be pressed in states 0 and 4 alone. States 1 and 3 share both titles, so the
    // titles cannot tell them apart.
    const Case cases[] = {{0, "rewardCenter_text32", "rewardCenter_text28", true},
                          {1, "rewardCenter_text35", "rewardCenter_text27", false},
                          {2, "rewardCenter_text33", "rewardCenter_text29", false},
                          {3, "rewardCenter_text35", "rewardCenter_text27", false},
                          {4, "rewardCenter_text31", "rewardCenter_text27", true},
                          {5, "rewardCenter_text36", "rewardCenter_text28", false}};
    for (const auto& c : cases) {
        EXTaskItemModel task;
        task.status = c.status;
        EXPECT_EQ(task.statusButtonTitle(), taskText(c.button)) << c.status;
        EXPECT_EQ(task.statusTimeTitle(), taskText(c.time)) << c.status;
        EXPECT_EQ(task.buttonEnabled(), c.enabled) << c.status;
    }
    // The raw values have a gap: 2 and 3 map to no type and "all" is 4, so a number has to go
    // through this conversion and not a plain cast.
    EXPECT_FALSE(taskTypeFromRaw(2));
    EXPECT_FALSE(taskTypeFromRaw(3));
    EXPECT_EQ(taskTypeFromRaw(4), TaskType::all);
    EXPECT_EQ(taskTypeFromRaw(0), TaskType::daily);
    EXPECT_EQ(rawValue(TaskType::all), 4);
    EXCollectionRewardResultModel collected;
    collected.resultType = "Success";
    EXPECT_TRUE(collected.succeeded());
    // The comparison is exact, capital letter included.
    collected.resultType = "success";
    EXPECT_FALSE(collected.succeeded());
}

TEST(TaskCentreRecords, TheWithdrawGateNeedsTheSwitchAndSomethingLeft) {
    EXTaskHomeModel on;
    on.withdrawSwitch = 1;
    // Left at its defaults, so the case also pins down that an untouched record does not allow
    // withdrawing.
    EXTaskHomeModel off;
    struct Case {
        std::optional<EXTaskHomeModel> home;
        const char* pending;
        bool allowed;
    };
    // An empty amount passes while "0" does not, and 0.0001 passes, so small amounts are not
    // rounded away. Without a home record the gate stays shut whatever the amount.
    const Case cases[] = {{on, "3", true},  {off, "3", false},        {on, "0", false},
                          {on, "", true},   {std::nullopt, "3", false}, {on, "0.0001", true}};
    for (const auto& c : cases)
        EXPECT_EQ(EXRewardsHeaderView::withdrawAllowed(c.home, c.pending), c.allowed) << c.pending;
}

// A page of records runs through one kept formatter: each row must still
// read as a fresh formatter writes it, across midnight, an offset change
// and a change of zone between pages.
TEST(TaskCentreRecords, RecordTimesFollowTheDayAndTheCurrentZone) {
    // The current zone is shared by the whole process. The destructor clears the override on every
    // way out of the test, so later tests do not inherit a zone.
    struct Reset {
        ~Reset() { platform::TimeZone::setCurrent(std::nullopt); }
    } reset;
    // The first two rows lie on either side of midnight UTC. The next two are a millisecond apart
    // around Berlin's change to summer time, where the clock goes from 01:59:59 to 03:00:00. The
    // later ones step back a day and then to before the epoch, so the times do not simply rise.
    const std::vector<std::string> rows = {"1743292799000", "1743292800000", "1743296399999", "1743296400000",
                                           "1743300000500", "1743206400000", "-1000", "1"};
    for (const char* zone : {"Europe/Berlin", "America/New_York", "UTC"}) {
        platform::TimeZone::setCurrent(platform::TimeZone::named(zone));
        // Built after the zone is set, so it serves as the reference for this zone, while the kept
        // formatter has to notice the change by itself.
        const platform::DateFormatter fresh("yyyy-MM-dd HH:mm:ss", platform::Locale::current(),
                                            platform::TimeZone::current());
        for (const auto& ms : rows)
            EXPECT_EQ(rewardTimeText(ms), fresh.string(std::stod(ms) / 1000)) << zone << " " << ms;
    }
}

TEST(TaskCentreRecords, RecordTimesAreMillisecondsAndNoNumberIsTheEpoch) {
    EXPECT_EQ(rewardTimeText("abc"), rewardTimeText("0"));
    // 86400000 milliseconds are 86400 seconds, one day after the epoch; the fraction of a
    // millisecond does not show in the text.
    EXPECT_EQ(rewardTimeText("86400000"), rewardTimeText("86400000.9"));
    EXPECT_NE(rewardTimeText("86400000"), rewardTimeText("0"));
    const auto page = platform::json::parse(R"({"list": [{"amount": "0.5", "coin": "BTC", "receiveTime": "1"}]})");
    const auto records = EXUserRewardRecoardData::fromDictionary(*page->object());
    ASSERT_TRUE(records.list);
    EXPECT_EQ("+" + (*records.list)[0].amount + (*records.list)[0].coin, "+0.5BTC");
    // A reply without the key gives an absent list, which differs from an empty one.
    EXPECT_FALSE(EXUserRewardRecoardData::fromDictionary(platform::Value::Object{}).list);
}

TEST(TaskCentreRecords, ThePanelIsNeverShorterThanItsFloor) {
    EXPECT_GE(EXTaskSIgnMainView::panelHeight(), 237);
}
