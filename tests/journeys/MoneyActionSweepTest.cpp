#include <gtest/gtest.h>

#include <string>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "tests/journeys/MoneySweep.hpp"

namespace journey {

std::map<std::string, MoneyRow>& moneyRows() {
    static std::map<std::string, MoneyRow> rows;
    return rows;
}

std::map<std::string, std::string>& unsentMoneyRows() {
    static std::map<std::string, std::string> rows;
    return rows;
}

MoneyRowsOf::MoneyRowsOf(std::initializer_list<std::pair<std::string, MoneyRow>> rows) {
    for (const auto& [key, row] : rows) moneyRows()[key] = row;
}

UnsentMoneyRowsOf::UnsentMoneyRowsOf(std::initializer_list<std::pair<std::string, std::string>> rows) {
    for (const auto& [key, why] : rows) unsentMoneyRows()[key] = why;
}

namespace {

using Keelbase::ApiRow;
using Keelbase::ApiTable;

std::string keyOf(const ApiRow& row) {
    return row.set + "." + row.name;
}

// Refreshes whose replies are lost as well, in the second pass of every row:
// every request of a refresh path fails until this many have.
constexpr int kLostRefreshes = 4;
constexpr int kEveryRequest = 100000;

// The sweep over every money action the API table declares: a row joins it
// by being declared, and one without a way through the screens fails.
class MoneyActionSweep : public Journey, public ::testing::WithParamInterface<const ApiRow*> {
protected:
    const MoneyRow* rowOrSkip() {
        const std::string key = keyOf(*GetParam());
        const auto found = moneyRows().find(key);
        if (found != moneyRows().end()) return &found->second;
        const auto unsent = unsentMoneyRows().find(key);
        if (unsent == unsentMoneyRows().end())
            ADD_FAILURE() << "no sweep row for the money action " << key
                          << ": write how a person takes it (tests/journeys/sweep/)";
        return nullptr;
    }

    std::string path() const { return ApiTable::normalisedPath(GetParam()->path); }

    std::string unknownText(const MoneyRow& row) const {
        return row.unknownText.empty() ? std::string(kOutcomeUnknownText) : row.unknownText;
    }

    std::size_t refreshesSeen(const MoneyRow& row) const {
        std::size_t seen = 0;
        for (const auto& refresh : row.refreshes) seen += received(refresh).size();
        return seen;
    }

    // The toast gone, so the touch lands on the screen under it.
    void toastGone() {
        ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 15)) << screen();
    }

    // The action sent once with its reply lost: the exchange acted, the
    // screen says the outcome is unknown, and a second touch sends nothing.
    void actWithTheReplyLost(const MoneyRow& row) {
        exchange().script({.path = path(), .dropReply = true});
        mark();
        row.act(*this);
        ASSERT_TRUE(waitUntil([&] { return !received(path()).empty(); }, 30))
            << "the action never reached the exchange:\n"
            << screen();
        EXPECT_EQ(received(path()).front().code, "0") << "the exchange did not act";
        EXPECT_TRUE(showsSoon(unknownText(row), 10, true)) << "the lost reply was silent:\n" << screen();
        toastGone();
        row.act(*this);
        settle(1);
        EXPECT_EQ(received(path()).size(), 1u) << "a second touch sent the action again while its outcome was unknown";
    }

    void expectNoStrays() {
        for (const auto& stray : Keelbase::MoneyGate::current().strays()) ADD_FAILURE() << "stray: " << stray;
    }
};

TEST_P(MoneyActionSweep, ALostReplyIsSaidRefreshedAndNotSentTwice) {
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    // The first refreshes answer late, so the second touch comes while the action is held.
    for (const auto& refresh : row->refreshes) exchange().script({.path = refresh, .count = 3, .delay = 4});
    actWithTheReplyLost(*row);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > 0; }, 60))
        << "nothing the action concerns was refreshed:\n"
        << screen();
    exchange().resetFaults();
    settle(6);
    row->showsOutcome(*this);
    if (row->keptTyping) row->keptTyping(*this);
    expectNoStrays();
}

TEST_P(MoneyActionSweep, WhileTheRefreshesFailTooTheActionStaysHeld) {
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& refresh : row->refreshes)
        exchange().script({.path = refresh, .count = kEveryRequest, .dropReply = true});
    actWithTheReplyLost(*row);
    ASSERT_FALSE(HasFatalFailure());
    // Each failed refresh is tried again; through all of them the action
    // stays held and the screen keeps saying that its outcome is unknown.
    for (int lost = 0; lost < kLostRefreshes; ++lost) {
        const std::size_t seen = refreshesSeen(*row);
        ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > seen; }, 120))
            << "refresh " << lost + 1 << " never came:\n"
            << screen();
        toastGone();
        row->act(*this);
        settle(0.5);
        EXPECT_EQ(received(path()).size(), 1u) << "sent again after " << lost + 1 << " lost refreshes";
    }
    // Once a refresh answers, the screen shows what the exchange did and the
    // action takes a touch again.
    exchange().resetFaults();
    const std::size_t seen = refreshesSeen(*row);
    ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > seen; }, 120)) << screen();
    settle(2);
    row->showsOutcome(*this);
    if (row->keptTyping) row->keptTyping(*this);
    if (row->again) {
        // Freed once its own next refresh comes back, at most the longest
        // wait between tries later; until then a touch sends nothing.
        bool sent = false;
        for (double waited = 0; !sent && waited <= 2 * Keelbase::MoneyAction::kLongestRetry; waited += 5) {
            toastGone();
            row->again(*this);
            sent = waitUntil([&] { return received(path()).size() == 2; }, 5);
        }
        EXPECT_TRUE(sent) << "the action stayed held after the refreshes answered:\n" << screen();
    }
    expectNoStrays();
}

std::string rowName(const ::testing::TestParamInfo<const ApiRow*>& info) {
    std::string name = info.param->set + "_" + info.param->name;
    // Two rows of one case differ by their path.
    for (const auto* other : ApiTable::moneyActionRows())
        if (other != info.param && other->set == info.param->set && other->name == info.param->name)
            name += "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryMoneyAction, MoneyActionSweep, ::testing::ValuesIn(ApiTable::moneyActionRows()),
                         rowName);

TEST(MoneyActionSweepRows, EveryRowNamesAMoneyActionOfTheTable) {
    for (const auto& [key, row] : moneyRows()) {
        const auto dot = key.find('.');
        const auto* declared = ApiTable::row(key.substr(0, dot), key.substr(dot + 1));
        ASSERT_TRUE(declared) << key;
        EXPECT_TRUE(declared->moneyAction) << key << " is no money action";
        EXPECT_FALSE(unsentMoneyRows().contains(key)) << key << " is both swept and unsent";
        EXPECT_FALSE(row.refreshes.empty()) << key << " refreshes nothing";
    }
}

}  // namespace

}  // namespace journey
