#include <gtest/gtest.h>

#include "exchange-sim/staking/Staking.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosHistoryVC.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"

using namespace Tradehall;

namespace {

class StakingScreensTouch : public transfertest::TransferOnline {
protected:
    void showOnStack(const std::shared_ptr<platform::UIViewController>& screen) {
        if (!nav) {
            nav = platform::UINavigationController::create(platform::UIViewController::create());
            nav->setNavigationBarHidden(true, false);
            window->setRootViewController(nav);
        }
        nav->pushViewController(screen, false);
        settle(0.3);
    }
    void pullUp(EXPosHistoryVC& screen) {
        auto footer = refresh::footer(*screen.tableView);
        ASSERT_TRUE(footer);
        footer->beginRefreshing();
        settle(0.3);
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

// A next page that fails is asked for again on the next pull, the footer no
// longer spinning; a filter confirmed while a page is coming starts a fresh
// first page of its kind and the late page is never appended to it.
TEST_F(StakingScreensTouch, HistoryPagesRecoverFromAFailureAndDropALatePageAfterAFilter) {
    auto screen = EXPosHistoryVC::create();
    showOnStack(screen);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->dataSoucePostion.size() == 10;
    }));
    exchange.script({.path = "increment/my_pos", .code = "99999", .msg = "Busy"});
    pullUp(*screen);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !screen->isLoadMore;
    }));
    EXPECT_EQ(screen->currentPage, 1);
    EXPECT_EQ(screen->dataSoucePostion.size(), 10u);
    EXPECT_EQ(refresh::footer(*screen->tableView)->state(), refresh::RefreshState::idle);
    pullUp(*screen);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->dataSoucePostion.size() == 20;
    }));
    EXPECT_EQ(api->lastRequest("increment/my_pos")->textParam("page"), "2");

    // Page 3 is slow; the filter comes meanwhile.
    exchange.script({.path = "increment/my_pos", .delay = 3});
    pullUp(*screen);
    ASSERT_TRUE(screen->isLoadMore);
    screen->filterConfirmWithParams({{"projectType", "3"}});
    EXPECT_FALSE(screen->isLoadMore);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->dataSouceProtocol.size() == 1 && api->requestCount("increment/my_pos") == 5;
    }));
    settle(1);
    EXPECT_EQ(screen->postInfoType, "3");
    EXPECT_EQ(screen->currentPage, 1);
    EXPECT_EQ(screen->dataSoucePostion.size(), 20u);
    EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView, 0), 1);
    exchange.resetFaults();

    // A filter without a kind asks for nothing.
    const auto asked = api->requestCount("increment/my_pos");
    screen->filterConfirmWithParams({{"baseCoin", "ETH"}});
    settle(0.5);
    EXPECT_EQ(api->requestCount("increment/my_pos"), asked);
}

// The failed load shows over the categories when the configuration cannot
// be had, and its retry brings the categories and drops it.
TEST_F(StakingScreensTouch, HomeShowsTheFailedLoadOnlyWhenItsConfigurationFails) {
    auto good = EXPosHomeVC::create();
    showOnStack(good);
    settle(1);
    EXPECT_TRUE(good->typeEnity.has_value());
    EXPECT_TRUE(!good->loadFailedView() || good->loadFailedView()->isHidden());
    nav->popViewControllerAnimated(false);
    settle(0.3);

    exchange.script({.path = "increment/index", .code = "99999", .msg = "Busy"});
    auto screen = EXPosHomeVC::create();
    showOnStack(screen);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->loadFailedView() != nullptr;
    }));
    const auto failed = screen->loadFailedView();
    EXPECT_FALSE(failed->isHidden());
    EXPECT_EQ(failed->superview().get(), screen->contentView().get());
    EXPECT_FALSE(screen->typeEnity.has_value());

    exchange.resetFaults();
    screen->loadHome();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->typeEnity.has_value();
    }));
    EXPECT_TRUE(failed->isHidden());
    EXPECT_EQ(screen->loadFailedView(), failed);
}

// Two details of different projects: the one underneath, once back in
// front, applies for its own project with its own amount, whatever the one
// on top left in the shared holder.
TEST_F(StakingScreensTouch, TheFooterAppliesForItsOwnScreensProjectAndAmount) {
    auto first = EXPosProtocolDetailVC::create();
    first->projectID = "101";
    showOnStack(first);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return first->enity.name == "USDT 30-day lock";
    }));
    auto cellOf = [](EXPosProtocolDetailVC& screen) -> std::shared_ptr<EXPosCalculationCell> {
        for (const auto& cell : screen.detailView->tableView->visibleCells())
            if (auto input = std::dynamic_pointer_cast<EXPosCalculationCell>(cell)) return input;
        return nullptr;
    };
    auto input = cellOf(*first);
    ASSERT_TRUE(input);
    type(*input->input, input->input, "120");
    EXPECT_EQ(first->applyState->amount, "120");

    auto second = EXPosProtocolDetailVC::create();
    second->projectID = "104";
    EXPosDetailServer::shared().projectId = "104";
    showOnStack(second);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return second->enity.name == "USDT 7-day lock";
    }));
    EXPosDetailServer::shared().inputValue = "999";
    nav->popViewControllerAnimated(false);
    settle(0.3);

    auto footer = first->detailView->footer();
    ASSERT_TRUE(footer);
    footer->didClickAgreeButton();
    ASSERT_TRUE(footer->agreeButton->isEnabled());
    footer->didClickPosButton();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return api->requestCount("increment/project/apply") == 1;
    }));
    const auto sent = api->lastRequest("increment/project/apply");
    EXPECT_EQ(sent->textParam("projectId"), "101");
    EXPECT_EQ(sent->textParam("amount"), "120");
    settle(1);
}

// The step line sets every dot: a row reused for a lower state keeps none
// of the higher state's highlights.
TEST(StakingStepLine, AReusedLineShowsOnlyItsOwnStateDots) {
    auto line = EXPosStepProgressView::create({"a", "b", "c", "d"}, platform::UIColor::grayColor(),
                                              platform::UIColor::redColor());
    EXPosDetailProtocolEnity project;
    project.stime = "12-01";
    project.iasDate = "01-20";
    const auto lit = [&] {
        int count = 0;
        for (const auto& item : line->titleViewContainer)
            if (item->colorView->backgroundColor() != line->normalColor) ++count;
        return count;
    };
    project.activeStatus = 4;
    line->configure(project);
    EXPECT_EQ(lit(), 4);
    EXPECT_GE(line->progress->progress(), 1.0f);
    project.activeStatus = 1;
    line->configure(project);
    EXPECT_EQ(lit(), 1);
    EXPECT_FLOAT_EQ(line->progress->progress(), 0.165f);
    project.activeStatus = -1;
    line->configure(project);
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(line->titleViewContainer[0]->traiTitle->text(), "12-01");
    EXPECT_EQ(line->titleViewContainer[3]->traiTitle->text(), "01-20");
}
