#include "tradehall/profile/EXMEVm.hpp"

#include <string>
#include <vector>

#include "tests/tradehall/profile/ProfileVmFixture.hpp"
#include "tradehall/base/core/models/EXCurrentAuthResult.hpp"

namespace Tradehall {
namespace {

using profiletest::ProfileVm;

using MEVm = ProfileVm;

// The centre asks again on each appearance: a reply of an appearance before,
// slow to come, never lands after the newer one. Without a login the level
// is not asked for at all.
TEST_F(MEVm, EachAppearancesLatestReplyAloneLands) {
    auto vm = EXMEVm::create();
    std::vector<std::string> counts;
    slowThenQuick(
        "message/get_no_read_message_count", 1,
        [&] { vm->fetchUnread([&](const std::string& n) { counts.push_back(n); }); },
        [&] { vm->fetchUnread([&](const std::string& n) { counts.push_back(n); }); });
    settle();
    int levels = 0;
    slowThenQuick(
        "sumsub/get_max_level", 1, [&] { vm->fetchAuthLevel([&](const EXCurrentAuthResult&) { ++levels; }); },
        [&] { vm->fetchAuthLevel([&](const EXCurrentAuthResult&) { ++levels; }); });
    settle();
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(levels, 1);

    ASSERT_TRUE(XUserDefault::removeObject("token"));
    vm->fetchAuthLevel([&](const EXCurrentAuthResult&) { ++levels; });
    settle(1);
    EXPECT_EQ(requestsTo("sumsub/get_max_level"), 2u) << "signed out: nothing asked";
}

}  // namespace
}  // namespace Tradehall
