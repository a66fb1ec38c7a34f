/*
 * Checks the staking code's logic without a screen: texts for states and numbers, category and
 * state filters, JSON mapping, detail page rows, amount limits, income estimates and the rules
 * text. Several tests run a table of cases through one function and print the input of a case that
 * fails. Expected wording is looked up through the same language table that the code reads, so the
 * checks don't depend on one translation. Tests that need a login token or listed coins use a
 * fixture with a fresh data folder and set those up themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"
#include "tradehall/staking/EXPosRulesText.hpp"

using namespace Tradehall;

namespace {

std::string stakingText(const char* key) {
    return LanguageTools::getString(key);
}

// Sets the four fields the filters are tested with and leaves the rest at their defaults. The
// types are a comma-separated list of category serials, and an empty string puts the project in no
// category.
EXPosHomeProjectEntity stakingProject(std::int64_t id, std::int64_t kind, std::int64_t status, std::string types) {
    EXPosHomeProjectEntity p;
    p.id = id;
    p.projectType = kind;
    p.status = status;
    p.configTypes = std::move(types);
    return p;
}

// Keeps the order of the projects, so comparing the ids checks both which projects a filter kept
// and that it did not reorder them.
std::vector<std::int64_t> stakingIdsOf(const std::vector<EXPosHomeProjectEntity>& projects) {
    std::vector<std::int64_t> out;
    for (const auto& p : projects) out.push_back(p.id);
    return out;
}

// Puts a coin straight into the shared market manager's list. The indexes have to be rebuilt after
// the push, as they are derived from the list. The precision is passed as text, which lets a test
// list a coin whose precision is no number.
void listStakingCoin(const std::string& name, const std::string& precision) {
    auto coin = std::make_shared<CoinListEntity>();
    coin->name = name;
    coin->showName = name;
    coin->showPrecision = precision;
    auto vm = EXAppMarketManager::shared()->marketVm;
    vm->coinList.push_back(coin);
    vm->rebuildIndexes();
}

// Being logged in means here that a "token" is stored in the settings. The two helpers return void
// because ASSERT needs that, and a failed ASSERT leaves the helper but not the test that called
// it.
class StakingRecords : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("staking-records"); }
    void logIn() { ASSERT_TRUE(XUserDefault::setObject(platform::Value("t"), "token").ok()); }
    void logOut() { ASSERT_TRUE(XUserDefault::removeObject("token").ok()); }
};

}  // namespace

// The kind picks the table and the status the entry in it: status 1 is "buying" for kind 3 but
// "start" for kind 1. A pair without an entry, such as 1/0, or a kind without a table, such as 2,
// gives an empty text.
TEST(StakingStates, StateTextsFollowTheKindsTables) {
    struct Case {
        std::int64_t kind, status;
        const char* key;  // nullptr: no text at all
    };
    const Case cases[] = {{3, 1, "pos_state_buying"},
                          {1, 1, "pos_state_start"},
                          {3, 0, "pos_state_start"},
                          {1, 2, "pos_state_processing"},
                          {3, 6, "pos_state_fulled"},
                          {1, 0, nullptr},
                          {3, 7, nullptr},
                          {3, -1, nullptr},
                          {2, 1, nullptr}};
    for (const auto& c : cases) {
        const auto text = EXPosInfoServer::stateText(c.kind, c.status);
        if (!c.key) {
            EXPECT_EQ(text, "") << c.kind << "/" << c.status;
        } else {
            // A text that exists is wrapped in corner brackets. The empty case above has no
            // brackets either, so a caller can test for "" alone.
            EXPECT_EQ(text, "\u300C" + stakingText(c.key) + "\u300D") << c.kind << "/" << c.status;
        }
    }
}

// The whole text must be an integer: a sign and leading zeros are accepted, so "+6" and "06" both
// read as 6, while spaces, a decimal point or a hex prefix give no text. "7" is readable but names
// no state, and "-0" reads as 0.
TEST(StakingStates, HistoryStatusTextReadsWholeSignedIntegersOnly) {
    const std::string fulled = stakingText("pos_state_fulled");
    for (const char* status : {"6", "+6", "06"}) EXPECT_EQ(posStateText(status), fulled) << status;
    for (const char* status : {"", " 6", "6.0", "7", "6 ", "0x6"}) EXPECT_EQ(posStateText(status), "") << status;
    EXPECT_EQ(posStateText("-0"), stakingText("pos_state_start"));
}

TEST(StakingCategories, SerialsMatchAsWholeTokensAndOtherKindsOnlyUnderAll) {
    const std::vector<EXPosHomeProjectEntity> all = {stakingProject(1, 3, 1, "1"), stakingProject(2, 3, 0, "12"),
                                                     stakingProject(3, 1, 2, "2,12"), stakingProject(4, 2, 1, ""),
                                                     stakingProject(5, 1, 3, "1, 2")};
    EXPECT_EQ(stakingIdsOf(projectsOfCategory(all, "1")), (std::vector<std::int64_t>{1, 5}));
    // Project 2 has the serial "12", which contains a 2 but is a different token, so it is left
    // out. Project 5 has "1, 2" and is found, so the space after the comma does not count.
    EXPECT_EQ(stakingIdsOf(projectsOfCategory(all, "2")), (std::vector<std::int64_t>{3, 5}));
    EXPECT_EQ(stakingIdsOf(projectsOfCategory(all, "12")), (std::vector<std::int64_t>{2, 3}));
    // An empty serial lists only the projects of no category.
    EXPECT_EQ(stakingIdsOf(projectsOfCategory(all, "")), (std::vector<std::int64_t>{4}));

    // The state filter: 0 ended, 1 in progress, 2 not started, 3 all.
    EXPECT_EQ(stakingIdsOf(filterProjects(all, 0)), (std::vector<std::int64_t>{5}));
    // The kind decides what a status means: project 1 (kind 3) is in progress with status 1,
    // project 3 (kind 1) with status 2. Project 4 also has status 1, but its kind 2 belongs to
    // neither table, so it shows up under filter 3 alone.
    EXPECT_EQ(stakingIdsOf(filterProjects(all, 1)), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(stakingIdsOf(filterProjects(all, 2)), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(stakingIdsOf(filterProjects(all, 3)), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST(StakingCategories, RepliesMapTheirListsAndSkipWhatIsNoRecord) {
    const auto index = makeRecordFromJson<EXPosHomeTypesEntity>(
        R"({"typeConfig": [{"typeName": "A", "typeSn": "1"}, {"typeName": "B"}, {}], "tipMine": "Records"})");
    ASSERT_TRUE(index);
    // An empty object still counts as a record and gets empty fields, so three entries remain. The
    // bare number 5 in the project list below is no object and is skipped, which leaves ids 7 and
    // 8.
    ASSERT_EQ(index->typeConfig.size(), 3u);
    EXPECT_EQ(index->typeConfig[1].typeName, "B");
    EXPECT_EQ(index->typeConfig[2].typeSn, "");
    const auto list = platform::json::parse(R"({"dictAry": [{"id": 7, "gainRate": 10}, 5, {"id": 8}]})");
    ASSERT_TRUE(list && list->object());
    const auto projects = EXPosHomeProjectList::fromDictionary(*list->object()).projects;
    EXPECT_EQ(stakingIdsOf(projects), (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(defaultDoubleText(projects[0].gainRate) + "%", "10.0%");

    const auto detail = makeRecordFromJson<EXPosDetailProtocolEnity>(
        R"({"userGainList": [{"gainAmount": "1.5", "gainTime": "d1"}, {"special": "x"}, {"gainAmount": "2"}]})");
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->userGainList.size(), 3u);
    EXPECT_FALSE(detail->userGainList[0].hasSpecial());
    EXPECT_TRUE(detail->userGainList[1].hasSpecial());
    // A time the reply leaves out stays an empty text, which countdownSeconds takes as no
    // countdown rather than as zero.
    EXPECT_EQ(detail->remainingTimeSeconds, "");
}

TEST(StakingDoubleTexts, BothFormsArePinned) {
    struct Case {
        double value;
        const char* fraction;  // the default form
        const char* object;    // the number-object form
    };
    // The two forms differ for whole numbers, where the default form adds ".0". They also switch
    // to an exponent at different sizes: at 2^53 (9007199254740992) the default form already has
    // one while the object form still writes all digits, and at 1e17 both have one. For small
    // values both switch between 0.0001 and 0.00001.
    const Case cases[] = {{100, "100.0", "100"},
                          {12.5, "12.5", "12.5"},
                          {0.1, "0.1", "0.1"},
                          {0, "0.0", "0"},
                          {-3, "-3.0", "-3"},
                          {0.0001, "0.0001", "0.0001"},
                          {0.00001, "1e-05", "1e-05"},
                          {1.5e-7, "1.5e-07", "1.5e-07"},
                          {123456789, "123456789.0", "123456789"},
                          {9007199254740991.0, "9007199254740991.0", "9007199254740991"},
                          {9007199254740992.0, "9.007199254740992e+15", "9007199254740992"},
                          {1e17, "1e+17", "1e+17"},
                          {0.30000000000000004, "0.30000000000000004", "0.30000000000000004"},
                          {std::numeric_limits<double>::infinity(), "inf", "inf"},
                          {std::nan(""), "nan", "nan"}};
    // Comparing texts also covers NaN, which as a double would not equal even itself.
    for (const auto& c : cases) {
        EXPECT_EQ(defaultDoubleText(c.value), c.fraction) << c.value;
        EXPECT_EQ(numberObjectText(c.value), c.object) << c.value;
    }
}

TEST_F(StakingRecords, RowsFollowTheStateAndTheLogin) {
    EXPosDetailProtocolEnity project;
    // Builds the rows anew on each call, since they depend on the project's fields and on the
    // stored token, and the test changes both between counts.
    const auto count = [&] { return EXPosProjectDetailVM::projectRows(project).size(); };
    logIn();
    project.activeStatus = 0;
    EXPECT_EQ(count(), 5u);
    project.activeStatus = 1;
    project.isShowBuy = 0;
    EXPECT_EQ(count(), 7u);
    logOut();
    // Logging out adds a row in state 1, from seven to eight, and the calculation row is then the
    // seventh.
    EXPECT_EQ(count(), 8u);
    EXPECT_EQ(EXPosProjectDetailVM::cellKeyOf(EXPosProjectDetailVM::projectRows(project)[6]), "calculation");
    logIn();
    project.activeStatus = 4;
    // In state 4 the gains are part of the rows: eight of them give 14 rows in all. With the list
    // cleared, a single "empty" row closes the table instead.
    project.userGainList.resize(8);
    EXPECT_EQ(count(), 14u);
    project.userGainList.clear();
    const auto emptyRows = EXPosProjectDetailVM::projectRows(project);
    EXPECT_EQ(EXPosProjectDetailVM::cellKeyOf(emptyRows.back()), "empty");
    logOut();
    EXPECT_EQ(count(), 7u);
    project.activeStatus = 9;
    EXPECT_EQ(count(), 5u);

    EXPosDetailPostionEnity position;
    EXPECT_EQ(EXPosProjectDetailVM::positionRows(position).size(), 4u);
    logIn();
    // Both the login and the two gains differ from the count of four above, so the eight rows are
    // the result of the two changes together.
    position.userGainList.resize(2);
    EXPECT_EQ(EXPosProjectDetailVM::positionRows(position).size(), 8u);
    // Heights by kind; an unknown kind is a plain 44.
    EXPECT_EQ(EXPosProjectDetailVM::heightOf({{"cellKey", "willicome"}}), 44.5);
    EXPECT_EQ(EXPosProjectDetailVM::heightOf({{"cellKey", "Setp"}}), 44);
}

// A readable limit gives one second more than it says, and a negative one is first raised to zero:
// "5" gives 6, "-3" gives 1. Text that is not wholly an integer gives no value, which is distinct
// from a countdown of zero.
TEST(StakingCountdown, OnlyAReadableLimitCountsDown) {
    struct Case {
        const char* remaining;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {{"5", 6},
                          {"0", 1},
                          {"-3", 1},
                          {"+2", 3},
                          {"abc", std::nullopt},
                          {"", std::nullopt},
                          {"5s", std::nullopt},
                          {" 5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(countdownSeconds(c.remaining), c.seconds) << c.remaining;
}

TEST(StakingChecks, LimitsAndBalanceCompareAsDecimals) {
    EXPosDetailProtocolEnity project;
    project.buyAmountMin = 100;
    project.buyAmountMax = 1000;
    project.balance = 200;
    project.shortName = "ABC";
    struct Case {
        double totalAmount, balance;
        const char* amount;
        const char* key;  // nullptr: passes
        const char* shown;
    };
    // The bounds are inclusive: 100 meets the minimum and 200 the balance. The maximum applies to
    // what is already locked plus the new amount, so with 200 locked, 800 reaches 1000 and passes
    // while 900 makes 1100 and is refused. A refusal for a limit ends with that limit in the
    // default double form and the coin's short name, as in "100.0ABC".
    const Case cases[] = {{0, 200, "150", nullptr, ""},
                          {0, 200, "100", nullptr, ""},
                          {0, 200, "200", nullptr, ""},
                          {0, 200, "50", "pos_string_minquantityperLock", "100.0ABC"},
                          {0, 200, "300", "pos_string_lockNotAvailable", "200.0ABC"},
                          {200, 1000, "800", nullptr, ""},
                          {200, 1000, "900", "pos_string_maxquantityLock", "1000.0ABC"},
                          {0, 200, "abc", "pos_string_amountNotNumber", ""},
                          {0, 200, "1,5", "pos_string_amountNotNumber", ""},
                          {0, 200, "inf", "pos_string_amountNotNumber", ""}};
    for (const auto& c : cases) {
        project.totalAmount = c.totalAmount;
        project.balance = c.balance;
        const auto check = checkApplyAmount(project, c.amount);
        EXPECT_EQ(check.send, c.key == nullptr) << c.amount;
        if (c.key) {
            EXPECT_EQ(check.message, stakingText(c.key) + c.shown) << c.amount;
        }
    }
    // 0.1 + 0.2 meets a limit of 0.3 exactly, which doubles would miss.
    project.buyAmountMin = 0;
    project.buyAmountMax = 0.3;
    project.totalAmount = 0.1;
    // A balance of 1 covers both amounts below, so the maximum alone decides.
    project.balance = 1;
    EXPECT_TRUE(checkApplyAmount(project, "0.2").send);
    // 0.1 + 0.2000000001 is 0.3000000001, just past the limit, so the comparison leaves no
    // tolerance.
    EXPECT_FALSE(checkApplyAmount(project, "0.2000000001").send);
}

TEST_F(StakingRecords, AmountsShowInTheirCoinsPrecision) {
    listStakingCoin("ABC", "4");
    listStakingCoin("WHOLE", "0");
    listStakingCoin("ODD", "x");
    struct Case {
        double amount;
        const char* coin;
        const char* shown;
    };
    // An amount below zero, or no number, is none to show.
    const Case cases[] = {{0.123456789, "ABC", "0.1234"},
                          {2, "ABC", "2.0000"},
                          {-0.98765, "ABC", "--"},
                          {std::numeric_limits<double>::infinity(), "ABC", "--"},
                          {std::numeric_limits<double>::quiet_NaN(), "NOPE", "--"},
                          {7.9, "WHOLE", "7"},
                          {1.5, "ODD", "1.5"},
                          {0.123, "NOPE", "0.123"},
                          {1e-7, "ABC", "0.0000"},
                          {1e-7, "NOPE", "0.0000001"}};
    // Digits past the coin's precision are cut, not rounded: 0.123456789 with four places gives
    // 0.1234, and 7.9 with none gives 7. A coin that is not listed, or whose precision is
    // unreadable, shows the amount in full, and 1e-7 is then written out instead of with an
    // exponent.
    for (const auto& c : cases) EXPECT_EQ(coinAmountText(c.amount, c.coin), c.shown) << c.amount << " " << c.coin;
}

TEST_F(StakingRecords, IncomeIsEstimatedForTheLockedAndTheTypedAmount) {
    listStakingCoin("ABC", "2");
    EXPosDetailProtocolEnity project;
    project.gainRate = 10;
    project.currencyExchangeRate = 1;
    project.lockDay = 30;
    project.gainCoin = "ABC";
    // 365 at 10 percent a year for 30 days is 365 * 0.10 * 30 / 365 = 3, shown with the coin's two
    // places. The locked total is added to the typed amount, so 365 locked and 365 typed give 6.00
    // below.
    EXPECT_EQ(expectedIncome(project, 365), "3.00");
    // "1,5" is no readable amount, so value_or makes it 0 and the income is 0.00 instead of an
    // estimate for 1 or 15.
    EXPECT_EQ(expectedIncome(project, typedAmount("1,5").value_or(0)), "0.00");
    project.totalAmount = 365;
    EXPECT_EQ(expectedIncome(project, 365), "6.00");
    for (const char* text : {"1,5", "", " 1", "1 ", "0x10", "inf", "nan"}) EXPECT_FALSE(typedAmount(text)) << text;
    EXPECT_EQ(typedAmount("12.50"), 12.5);
}

TEST(StakingSteps, EveryStateLightsItsDotsAndBar) {
    struct Case {
        std::int64_t status;
        int lit;
        float bar;
    };
    // States 6 and 5 look like 1 and 4. State -1 lights no dot yet has the full bar, so the bar
    // can't be worked out from the number of dots. From the first dot to the third each step adds
    // 0.33, and the last value goes past 1.
    const Case cases[] = {{0, 0, 0.0f},   {1, 1, 0.165f}, {6, 1, 0.165f}, {2, 2, 0.495f},
                          {3, 3, 0.825f}, {4, 4, 1.056f}, {5, 4, 1.056f}, {-1, 0, 1.056f}};
    for (const auto& c : cases) {
        const auto steps = stepsOf(c.status);
        EXPECT_EQ(steps.lit, c.lit) << c.status;
        EXPECT_FLOAT_EQ(steps.bar, c.bar) << c.status;
    }
}

TEST(StakingRules, HtmlBecomesPlainRunsWithoutFetchingAnything) {
    const auto text = EXPosRulesText::attributedRulesText(
        "<html><head><title>T</title><style>p{color:red}</style></head><body><p><b>Lock</b> period:  30"
        "\n days</p><img src=\"http://127.0.0.1:1/x.png\"><script>alert(1)</script><ul><li>One</li><li>Two<br>lines"
        "</li></ul><a href=\"http://evil\">link</a></body></html>");
    // Title, style and script contents are dropped, runs of spaces and line breaks become one
    // space, and list items and <br> each start a line. The image leaves no text, and the link
    // keeps its words without its address.
    EXPECT_EQ(text->string(), "Lock period: 30 days\nOne\nTwo\nlines\nlink");
    EXPECT_TRUE(text->attributesAtIndex(0).font);
    // Index 0 lies in the bold "Lock" and index 6 in the plain "period".
    EXPECT_NE(text->attributesAtIndex(0).font, text->attributesAtIndex(6).font);
    EXPECT_EQ(EXPosRulesText::attributedRulesText("")->string(), "");
    // One byte over the limit gives an empty text, not a shortened one.
    EXPECT_EQ(EXPosRulesText::attributedRulesText(std::string(EXPosRulesText::kMaxBytes + 1, 'a'))->string(), "");
    EXPECT_EQ(EXPosRulesText::attributedRulesText("plain words")->string(), "plain words");
    // Styled runs end where their text does, past characters of more than one unit.
    const auto wide = EXPosRulesText::attributedRulesText("<p><b>\u00DCnd \U0001F600a</b>b</p>");
    ASSERT_EQ(wide->string(), "\u00DCnd \U0001F600ab");
    const auto bold = wide->attributesAtIndex(0).font;
    // Indexes count UTF-16 units: the first four characters take 0 to 3 and the emoji takes 4 and
    // 5, so the bold "a" is at 6 and the plain "b" at 7. Counting characters or bytes would end
    // the bold run in the wrong place.
    EXPECT_EQ(wide->attributesAtIndex(6).font, bold);
    EXPECT_NE(wide->attributesAtIndex(7).font, bold);
    EXPECT_EQ(wide->length(), 8u);
}
