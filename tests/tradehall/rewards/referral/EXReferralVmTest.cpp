/*
 * Pulls two paged lists of one invitation model from the local exchange, the same steps for both.
 * A table row holds the path and closures that query, count rows and read the page counter, so the
 * loop needs no branch per list. Replies come later through the model's callbacks, which fill the
 * shared vector and counter that the waits watch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/rewards/referral/EXReferralVm.hpp"

using namespace Tradehall;

namespace {

using InvitationVm = transfertest::TransferOnline;

// The demo account's 25 invitees and 23 rewards: each list takes a page of
// 20, then its short last page, appended; a failed page leaves its count for
// the next pull, and only the short page is called the last.
TEST_F(InvitationVm, EachListAppendsItsPagesAndOnlyAShortPageIsTheLast) {
    auto vm = EXInvitationDetailVm::create();
    std::vector<bool> lasts;
    int failures = 0;
    vm->onPersons = [&](bool last) { lasts.push_back(last); };
    vm->onRewards = [&](bool last) { lasts.push_back(last); };
    vm->onPersonsFailed = [&] { ++failures; };
    vm->onRewardsFailed = [&] { ++failures; };
    struct Row {
        const char* path;
        std::function<void()> query;
        std::function<std::size_t()> rows;
        std::function<int()> page;
        std::size_t total;
    };
    const std::vector<Row> rows = {
        {"app-increment-api/invitation/myInvitations", [&] { vm->queryPersons(); },
         [&] { return vm->personList.size(); }, [&] { return vm->personsCurrentPage; }, 25},
        {"app-increment-api/invitation/myInvitationRewards", [&] { vm->queryRewards(); },
         [&] { return vm->rewardlist.size(); }, [&] { return vm->rewardsCurrentPage; }, 23},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // Both lists report into these two, so what the first list left must go before the second
        // is pulled.
        lasts.clear();
        failures = 0;
        row.query();
        ASSERT_TRUE(waitFor([&] { return lasts.size() == 1; }));
        EXPECT_EQ(row.rows(), 20u);
        EXPECT_EQ(row.page(), 2);

        // The counter already stands at 2 here, and the refusal must neither move it on nor add
        // rows.
        exchange.script({.path = row.path, .code = "99999", .msg = "Busy"});
        row.query();
        ASSERT_TRUE(waitFor([&] { return failures == 1; }));
        EXPECT_EQ(row.page(), 2) << "a failed page is asked for again";
        EXPECT_EQ(row.rows(), 20u);

        row.query();
        ASSERT_TRUE(waitFor([&] { return lasts.size() == 2; }));
        // The exchange saw page 2 asked for, so the refused pull skipped nothing: 20 + 5 = 25
        // invitees, 20 + 3 = 23 rewards.
        EXPECT_EQ(api->lastRequest(row.path)->textParam("page"), "2");
        EXPECT_EQ(row.rows(), row.total);
        EXPECT_EQ(lasts, (std::vector<bool>{false, true}));
    }
}

}  // namespace
