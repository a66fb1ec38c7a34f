#include <gtest/gtest.h>

#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/staking/EXPosHistoryVm.hpp"

using namespace Tradehall;

namespace {

constexpr const char* kMyPos = "increment/my_pos";

// The demo account's staking history: 25 rows of position income, one locked project.
class PosHistoryVm : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        transfertest::TransferOnline::SetUp();
        vm->onPage = [this](bool more) { pages.push_back(more); };
        vm->onFailed = [this](bool more) { failures.push_back(more); };
    }
    void TearDown() override {
        vm.reset();
        transfertest::TransferOnline::TearDown();
    }
    bool settled(std::size_t shown) {
        return waitFor([&] { return pages.size() + failures.size() == shown; });
    }
    EXPosHistoryVm::More more() { return vm->loadMore("", "", ""); }

    std::shared_ptr<EXPosHistoryVm> vm = EXPosHistoryVm::create();
    std::vector<bool> pages;
    std::vector<bool> failures;
};

// The count in the reply says when the last page is in: a pull after it
// sends nothing. A next page that fails is asked for again, the same page;
// a pull while a page is out sends nothing either.
TEST_F(PosHistoryVm, PagesByTheCountToTheLastAndAFailedPageIsAskedAgain) {
    vm->requestHistory("", "", "");
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(vm->dataSoucePostion.size(), 10u);

    exchange.script({.path = kMyPos, .code = "99999", .msg = "Busy"});
    EXPECT_EQ(more(), EXPosHistoryVm::More::sent);
    EXPECT_EQ(more(), EXPosHistoryVm::More::busy);
    ASSERT_TRUE(settled(2));
    EXPECT_EQ(failures, std::vector<bool>{true});
    EXPECT_EQ(vm->currentPage, 1);
    EXPECT_FALSE(vm->isLoadMore);

    struct Step {
        std::size_t rows;
        const char* page;
    };
    const std::vector<Step> steps = {{20, "2"}, {25, "3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        ASSERT_EQ(more(), EXPosHistoryVm::More::sent);
        ASSERT_TRUE(settled(pages.size() + failures.size() + 1));
        EXPECT_EQ(vm->dataSoucePostion.size(), step.rows);
        EXPECT_EQ(api->lastRequest(kMyPos)->textParam("page"), step.page);
    }
    const auto asked = api->requestCount(kMyPos);
    EXPECT_EQ(more(), EXPosHistoryVm::More::none);
    settle(1);
    EXPECT_EQ(api->requestCount(kMyPos), asked);
}

// A next page still out when a filter starts a first page of another kind
// never lands: neither in its old rows nor as a page of the new kind.
TEST_F(PosHistoryVm, APageStillOutWhenAFilterRestartsIsDropped) {
    vm->requestHistory("", "", "");
    ASSERT_TRUE(settled(1));
    exchange.script({.path = kMyPos, .delay = 3});
    ASSERT_EQ(more(), EXPosHistoryVm::More::sent);
    vm->restart();
    vm->postInfoType = "3";
    vm->requestHistory("", "", "");
    settle(8);
    EXPECT_EQ(pages, (std::vector<bool>{false, false}));
    EXPECT_EQ(vm->dataSoucePostion.size(), 10u);
    EXPECT_EQ(vm->dataSouceProtocol.size(), 1u);
    EXPECT_EQ(vm->currentPage, 1);
    EXPECT_FALSE(vm->isLoadMore);
}

}  // namespace
