#include "tradehall/profile/EXHelpVm.hpp"

#include "tests/tradehall/profile/ProfileVmFixture.hpp"

namespace Tradehall {
namespace {

using profiletest::ProfileVm;

using HelpVm = ProfileVm;

// A pull while the one before is slow: the categories land once, from the
// later pull, and a failure of the earlier one never ends the later pull's spinner.
TEST_F(HelpVm, OnlyTheLatestRefreshLands) {
    struct Case {
        const char* name;
        bool firstFails;
    };
    for (const Case c : {Case{"the earlier reply comes last", false}, Case{"the earlier reply is lost", true}}) {
        auto vm = EXHelpVm::create();
        int landed = 0;
        int failed = 0;
        std::size_t categories = 0;
        const auto onLanded = [&](std::optional<std::vector<EXHelpEntitySession>> sessions) {
            ++landed;
            categories = sessions ? sessions->size() : 0;
        };
        if (c.firstFails) exchange.script({.path = "cms/list", .dropReply = true});
        slowThenQuick(
            "cms/list", 1, [&] { vm->loadHelp(onLanded, [&] { ++failed; }); },
            [&] { vm->loadHelp(onLanded, [&] { ++failed; }); });
        settle(c.firstFails ? 90 : 3);
        EXPECT_EQ(landed, 1) << c.name;
        EXPECT_GT(categories, 0u) << c.name;
        EXPECT_EQ(failed, 0) << c.name;
    }
}

}  // namespace
}  // namespace Tradehall
