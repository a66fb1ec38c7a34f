#include "tradehall/profile/EXAnnouncementVm.hpp"

#include "tests/tradehall/profile/ProfileVmFixture.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using profiletest::ProfileVm;

using AnnouncementVm = ProfileVm;

// A short page is the last: "more" sends nothing after it and only settles
// the pulls. A refresh asked while an earlier one is slow wins: the earlier
// page, coming last, is not put on the rows again.
TEST_F(AnnouncementVm, AShortPageIsTheLastAndAnOvertakenRefreshDoesNotLand) {
    auto vm = EXAnnouncementVm::create();
    int rowsShown = 0;
    int settled = 0;
    vm->onRows = [&] { ++rowsShown; };
    vm->onSettled = [&] { ++settled; };
    vm->loadNotices(true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return settled == 1; }, testsupport::kWait));
    const auto notices = vm->pages.rows.size();
    ASSERT_GT(notices, 0u);
    ASSERT_LT(notices, static_cast<std::size_t>(vm->pages.pageSize()));
    EXPECT_TRUE(vm->pages.lastPageKnown());
    EXPECT_EQ(rowsShown, 1);

    vm->loadNotices(false);
    EXPECT_EQ(settled, 2) << "the pulls settle at once";
    settle(1);
    EXPECT_EQ(requestsTo("notice/notice_info_list"), 1u) << "nothing after the last page";

    slowThenQuick(
        "notice/notice_info_list", 1, [&] { vm->loadNotices(true); }, [&] { vm->loadNotices(true); });
    settle();
    EXPECT_EQ(requestsTo("notice/notice_info_list"), 3u);
    EXPECT_EQ(rowsShown, 2) << "only the refresh asked last is shown";
    EXPECT_EQ(vm->pages.rows.size(), notices);
    EXPECT_EQ(vm->pages.nextPage(), 2);
}

}  // namespace
}  // namespace Tradehall
