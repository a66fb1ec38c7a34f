// The blocked users without drawing, against the local exchange: the list
// as the exchange holds it, and a removal sent once while it is out.
#include "tradehall/otc/EXShieldingVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

class BlockedUsersVm : public otcvmtest::OtcOnline {};

}  // namespace

TEST_F(BlockedUsersVm, ARemovalGoesOnceWhileItIsOut) {
    ASSERT_EQ(exchange.otc().block(demoUid(), payeeUid()).code, "");
    auto vm = EXShieldingVm::create();
    std::vector<std::string> listed, removed;
    vm->onList = [&](const std::vector<EXRelationShip>& list) {
        for (const auto& user : list) listed.push_back(user.userId);
    };
    vm->onRemoved = [&](const std::string& id) { removed.push_back(id); };
    vm->loadBlacklist();
    ASSERT_TRUE(waitFor([&] { return !listed.empty(); }));
    EXPECT_EQ(listed, std::vector<std::string>{payeeUid()});
    EXPECT_TRUE(vm->remove(payeeUid()));
    EXPECT_FALSE(vm->remove(payeeUid())) << "a second swipe while the first is out";
    ASSERT_TRUE(waitFor([&] { return !removed.empty(); }));
    EXPECT_EQ(removed, std::vector<std::string>{payeeUid()});
    EXPECT_EQ(api->requestCount("otc/user_contacts_remove"), 1u);
    EXPECT_TRUE(exchange.otc().blacklist(demoUid()).empty());
}
