#include "tradehall/profile/EXAppMailVm.hpp"

#include <set>
#include <string>
#include <vector>

#include "exchange-sim/profile/Profiles.hpp"
#include "tests/tradehall/profile/ProfileVmFixture.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using profiletest::ProfileVm;

using AppMailVm = ProfileVm;

std::set<std::string> typesOf(const EXAppMailAllEntity& all) {
    std::set<std::string> types;
    for (const auto& m : all.userMessageList) types.insert(m.messageType);
    return types;
}

// A filter changed while the list of the type before is slow to come: only
// the list of the type chosen last shows, though the earlier one comes
// after it, and the loss of the earlier one changes nothing either.
TEST_F(AppMailVm, OnlyTheTypeAskedForLastLands) {
    auto vm = EXAppMailVm::create();
    std::vector<EXAppMailAllEntity> every;
    vm->load("0", [&](EXAppMailAllEntity all) { every.push_back(std::move(all)); }, {});
    ASSERT_TRUE(RunLoop::runUntil([&] { return every.size() == 1; }, testsupport::kWait));
    const auto allTypes = typesOf(every.front());
    ASSERT_GE(allTypes.size(), 2u) << "the demo account has messages of more than one type";
    const std::string chosen = *allTypes.begin();

    struct Case {
        const char* name;
        bool firstLost;
    };
    for (const Case c : {Case{"the earlier list comes last", false}, Case{"the earlier reply is lost", true}}) {
        std::vector<EXAppMailAllEntity> landed;
        int failures = 0;
        if (c.firstLost) exchange.script({.path = "message/user_message", .dropReply = true});
        slowThenQuick(
            "message/user_message", 1,
            [&] {
                vm->load(
                    "0", [&](EXAppMailAllEntity all) { landed.push_back(std::move(all)); }, [&] { ++failures; });
            },
            [&] {
                vm->load(
                    chosen, [&](EXAppMailAllEntity all) { landed.push_back(std::move(all)); }, [&] { ++failures; });
            });
        settle(c.firstLost ? 90 : 3);
        ASSERT_EQ(landed.size(), 1u) << c.name;
        EXPECT_EQ(typesOf(landed.front()), std::set<std::string>{chosen}) << c.name;
        EXPECT_EQ(failures, 0) << c.name;
    }
}

// The read mark names the unread messages shown, and nothing is sent when
// every one shown is read already.
TEST_F(AppMailVm, TheReadMarkNamesOnlyWhatIsShownAndUnread) {
    auto vm = EXAppMailVm::create();
    std::vector<EXAppMailEntity> shown;
    vm->load("0", [&](EXAppMailAllEntity all) { shown = all.userMessageList; }, {});
    ASSERT_TRUE(RunLoop::runUntil([&] { return !shown.empty(); }, testsupport::kWait));
    const auto unreadBefore = exchange.profiles().unreadCount("tok-5");
    ASSERT_GT(unreadBefore, 1u);
    // One unread message on screen: only it is marked.
    std::vector<EXAppMailEntity> one;
    for (const auto& m : shown)
        if (!m.isRead() && one.empty()) one.push_back(m);
    vm->markRead(one);
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return requestsTo("message/message_update_status") == 1; }, testsupport::kWait));
    settle(1);
    EXPECT_EQ(exchange.profiles().unreadCount("tok-5"), unreadBefore - 1);
    one.front().status = "2";
    vm->markRead(one);
    vm->markRead({});
    settle(1);
    EXPECT_EQ(requestsTo("message/message_update_status"), 1u) << "nothing unread on screen, nothing sent";
}

}  // namespace
}  // namespace Tradehall
