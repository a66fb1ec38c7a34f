// The pages of the user's OTC orders without drawing, against the local
// exchange holding 21 of the demo account's orders: a short page is the
// last, a failed page is asked again, and a refresh supersedes the page out.
#include "tradehall/otc/EXOTCHistoryListVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"

using namespace Tradehall;

namespace {

// Holds 21 orders, so the history is one full page of 20 rows and a second page of one. Both
// callbacks only record what they get, which lets a test compare the whole sequence of pages.
class OrderPagesVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it must be
        // checked here before the exchange is used.
        if (HasFatalFailure()) return;
        const auto advert = std::stoll(payeeAdvert());
        for (int i = 0; i < 21; ++i) {
            // The figures agree with each other: 100 / 6.90 is about 14.4927.
            const auto placed = exchange.otcOrders().place(demoUid(), advert, "buy", "100", "14.4927", "6.90");
            ASSERT_EQ(placed.code, "") << placed.msg;
            ASSERT_TRUE(exchange.otcOrders().cancel(demoUid(), placed.sequence).ok());
        }
        vm = EXOTCHistoryListVm::create();
        vm->onPage = [this](const EXOTCHistoryModel& reply, int page) {
            pages.push_back({page, reply.orderList.size()});
        };
        vm->onPageLost = [this](int page) { lost.push_back(page); };
    }
    // Gives an empty string when no such request was sent, so a comparison fails instead of
    // reading through a null request.
    std::string askedPage() {
        const auto last = api->lastRequest("order/otc/bystatus_v4");
        return last ? last->textParam("page") : std::string();
    }
    struct Page {
        int page;
        std::size_t rows;
        bool operator==(const Page&) const = default;
    };
    std::shared_ptr<EXOTCHistoryListVm> vm;
    std::vector<Page> pages;
    std::vector<int> lost;
};

}  // namespace

TEST_F(OrderPagesVm, AShortPageIsTheLastAndAFailedPageIsAskedAgain) {
    EXPECT_EQ(vm->load(true), 1);
    EXPECT_EQ(vm->load(false), std::nullopt) << "no more while page 1 is out";
    ASSERT_TRUE(waitFor([&] { return pages.size() == 1; }));
    EXPECT_FALSE(vm->pages().lastPageKnown()) << "20 rows: there may be more";

    // The refusal is spent on one request: the second ask for page 2 gets through without a reset.
    exchange.script({.path = "order/otc/bystatus_v4", .code = "500", .msg = "busy"});
    EXPECT_EQ(vm->load(false), 2);
    ASSERT_TRUE(waitFor([&] { return !lost.empty(); }));
    EXPECT_EQ(lost, std::vector<int>{2});
    EXPECT_EQ(vm->load(false), 2) << "the failed page again, not the one after";
    ASSERT_TRUE(waitFor([&] { return pages.size() == 2; }));
    EXPECT_EQ(askedPage(), "2");
    EXPECT_EQ(pages.back(), (Page{2, 1}));
    EXPECT_TRUE(vm->pages().lastPageKnown());
    EXPECT_EQ(vm->load(false), std::nullopt) << "past the last page nothing is sent";
    // The count is compared again after answered(), so a request sent later than load's return
    // would show too.
    const auto sent = api->requestCount("order/otc/bystatus_v4");
    answered();
    EXPECT_EQ(api->requestCount("order/otc/bystatus_v4"), sent);
}

TEST_F(OrderPagesVm, ARefreshSupersedesThePageOut) {
    vm->load(true);
    ASSERT_TRUE(waitFor([&] { return pages.size() == 1; }));
    // Holds page 2 back for half a second, so it is still out when the refresh goes.
    exchange.script({.path = "order/otc/bystatus_v4", .delay = 0.5});
    EXPECT_EQ(vm->load(false), 2);
    vm->filterParam = {{"status", "4"}};
    EXPECT_EQ(vm->load(true), 1);
    ASSERT_TRUE(waitFor([&] { return pages.size() == 2; }));
    answered();
    // Runs past the 0.5 s delay, so page 2's reply has had time to arrive before the pages are
    // compared. Had it landed, the list would also hold {2, 1}.
    platform::RunLoop::runFor(1);
    EXPECT_EQ(pages, (std::vector<Page>{{1, 20}, {1, 20}})) << "page 2 of the old filter never lands";
    EXPECT_EQ(api->lastRequest("order/otc/bystatus_v4")->textParam("status"), "4");
    // A superseded page is not reported as lost either.
    EXPECT_TRUE(lost.empty());
}
