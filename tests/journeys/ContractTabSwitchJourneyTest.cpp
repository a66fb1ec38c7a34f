#include <string>
#include <vector>

#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

// What the contract page polls for; fetched a moment ago, it is current.
const std::vector<std::string> kPolled{"user/get_user_config",      "position/get_assets_list",
                                       "order/current_order_list",  "order/trigger_order_list",
                                       "common/public_market_info", "common/public_info"};

}  // namespace

// Back on the contracts tab from another one, the page shows what it had and
// asks the exchange for nothing it fetched a moment ago; its poll goes on
// when due.
TEST_F(ContractJourney, SwitchingAwayAndBackFetchesNothingStillCurrent) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    // Right after a turn of the page's poll, so the next is a poll period away.
    // The turn's requests go out together but can reach the exchange apart:
    // wait for all of them, so none of this turn counts as a later fetch.
    mark();
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const char* path : {"user/get_user_config", "position/get_assets_list", "order/current_order_list",
                                     "order/trigger_order_list"})
                if (received(path).empty()) return false;
            return true;
        },
        5));
    mark();
    tap(*tabs()->itemButtons()[1]);
    openContractsTab();
    ASSERT_TRUE(shows("10000.0000 USDT")) << screen();
    for (const auto& path : kPolled) EXPECT_TRUE(received(path).empty()) << path << " was fetched again";

    // The poll's next turn comes as it would have.
    settle(3.5);
    EXPECT_FALSE(received("user/get_user_config").empty()) << "the poll stopped";
    EXPECT_FALSE(received("common/public_market_info").empty()) << "the poll stopped";
}

}  // namespace journey
