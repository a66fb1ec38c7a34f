// The leverage and margin tiers page: the simulator's tiers as cards, value
// ranges grouped by thousands, and a title's explanation that only its
// button closes.
#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/positions/EXLeverageAndMarginInfoVc.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsSimulatorFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXLeverageAndMarginCell;
using Swap::EXLeverageAndMarginInfoVc;

using TiersAgainstSimulator = positionstest::PositionsSimulatorFixture;

TEST_F(TiersAgainstSimulator, TheTiersShowAsCardsAndTheirTitlesExplainThemselves) {
    auto page = EXLeverageAndMarginInfoVc::create();
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0) << "an empty record shows no rows";

    auto reply = await<Swap::EXLeverMarginData>(
        [](auto success, auto failure) { Swap::EXContractNetwork::queryLeverMaginInfo(1, success, failure); });
    ASSERT_TRUE(reply.value);
    page->dataModel = *reply.value;
    page->tableView()->reloadData();
    window->layoutIfNeeded();
    const auto items = Swap::EXLeverMarginItem::itemsOf(page->dataModel);
    ASSERT_GE(items.size(), 2u);
    ASSERT_EQ(page->tableView()->numberOfRowsInSection(0), static_cast<int>(items.size()));
    auto first = std::dynamic_pointer_cast<EXLeverageAndMarginCell>(
        page->tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->levelLabel->text(), items[0].level);
    EXPECT_EQ(first->maxLeverageValueLabel->text(), items[0].maxLever);
    EXPECT_EQ(first->maintainMarginRatioVlaueLabel->text(), items[0].minMarginRate);
    EXPECT_EQ(first->positionNominalValueTitleLabel->text(), "Position value (USDT)");
    const auto second = std::dynamic_pointer_cast<EXLeverageAndMarginCell>(
        page->tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(second);
    EXPECT_NE(second->positionNominalValueVlaueLabel->text().find(','), std::string::npos)
        << second->positionNominalValueVlaueLabel->text();

    // The first title explains the value range; a touch outside leaves it open.
    ASSERT_TRUE(testsupport::tapInItsWindow(*first->positionNominalValueTitleLabel));
    RunLoop::advance(1);
    auto alert = testsupport::shownView<Keelbase::EXCommonAlert>();
    ASSERT_TRUE(alert);
    window->tap({5, 5});
    RunLoop::advance(1);
    EXPECT_TRUE(testsupport::shownView<Keelbase::EXCommonAlert>());
}

TEST(EXLeverageAndMarginCellTest, RangesGroupWholeDigitsOnly) {
    Swap::EXLeverMarginItem item{"1", "50000", "1000000", "100", "0.5%"};
    EXPECT_EQ(Swap::showInComma(item.minPositionValue, 3, ',') + " - " + Swap::showInComma(item.maxPositionValue, 3, ','),
              "50,000 - 1,000,000");
    EXPECT_EQ(Swap::showInComma("999", 3, ','), "999");
}

}  // namespace
