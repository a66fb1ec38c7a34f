#include "tradehall/profile/EXMyInfoVm.hpp"

#include <optional>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "tests/tradehall/profile/ProfileVmFixture.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall::profiletest {
namespace {

class MyInfoVm : public ProfileVm {};

// Reading the user anew shows what the exchange holds now; a refused read
// leaves the stored user as it was and tells nothing came.
TEST_F(MyInfoVm, TheUserReadAnewIsTheExchangesRecord) {
    struct Case {
        const char* what;
        const char* nickname;
        int status;  // 0: the exchange answers as it does
        const char* shown;
    };
    const Case cases[] = {
        {"a new nickname", "Dana", 0, "Dana"},
        {"another", "Dana Two", 0, "Dana Two"},
        {"a refused read keeps the last", "Dana Three", 503, "Dana Two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(
            exchange.accounts().model().setNickname("tok-5", c.nickname)));
        if (c.status) exchange.api().forceStatus(c.status, "common/user_info");
        const auto asked = requestsTo("common/user_info");
        int done = 0;
        int lost = 0;
        EXMyInfoVm::refreshUser([&] { ++done; }, [&] { ++lost; });
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return requestsTo("common/user_info") == asked + 1; }, 10));
        settle(1);
        EXPECT_EQ(done, c.status ? 0 : 1);
        EXPECT_EQ(lost, c.status ? 1 : 0) << "a refusal is told, for the screen to offer its load again";
        EXPECT_EQ(UserInfoEntity::sharedInstance()->nickName, c.shown);
    }
}

}  // namespace
}  // namespace Tradehall::profiletest
