// The record filter bar: titles are the choice, reports give their places.
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "swap/orders/EXSwapScreeningView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::RunLoop;

// Drives the three-column filter bar by taps and checks the places it reports. A tap on a column
// opens an action sheet, a picked entry becomes that column's title, and the bar then calls back
// with the places of the name, price and order type titles. The fixture logs those calls in two
// lists: reports holds the numbers, calls the order in which callbacks ran. The run loop has to
// advance after each tap before the sheet or its result is looked at.
class ScreeningBar : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        bar = Swap::EXSwapScreeningView::create({0, 100, 375, 52});
        window->rootViewController()->view()->addSubview(bar);
        // The callback captures the fixture, so the bar is released in TearDown while the lists
        // still exist.
        bar->screeningValueChanged = [this](int name, int price, int order) {
            reports.push_back({name, price, order});
            calls.push_back("report");
        };
    }
    void TearDown() override {
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
        bar.reset();
        SwapUIFixture::TearDown();
    }
    // Opens the column by a tap and picks entry `index` of its sheet.
    void choose(const std::shared_ptr<Swap::EXSDirectionButton>& column, std::size_t index) {
        tapCentre(*column);
        RunLoop::advance(1);
        auto sheet = testsupport::shownView<Swap::EXSActionSheetView>();
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(sheet) << "the column opened its sheet";
        auto item = std::dynamic_pointer_cast<Swap::EXSActionSheetButtonItem>(
            sheet->contentStacks->arrangedSubviews().at(index));
        ASSERT_TRUE(testsupport::tapInItsWindow(*item->actionBtn));
        RunLoop::advance(1);
    }

    std::shared_ptr<Swap::EXSwapScreeningView> bar;
    std::vector<std::array<int, 3>> reports;
    std::vector<std::string> calls;
};

TEST_F(ScreeningBar, AChoiceRetitlesItsColumnAndReportsEveryTitlesPlace) {
    bar->setOrderTypeArray({"All", "In", "Out", "Fee"});
    // Setting a list titles the column with its first entry, while a column that has no list shows
    // "-".
    EXPECT_EQ(bar->orderTypeButton->titleLabel->text(), "All");
    EXPECT_EQ(bar->nameButton->titleLabel->text(), "-");
    choose(bar->orderTypeButton, 2);
    ASSERT_EQ(reports.size(), 1u);
    // The numbers are name, price and order type. "Out" is entry 2 of its list, and the untouched
    // columns report 0.
    EXPECT_EQ(reports.back(), (std::array<int, 3>{0, 0, 2}));
    EXPECT_EQ(bar->orderTypeButton->titleLabel->text(), "Out");

    choose(bar->limitPriceButton, 1);
    EXPECT_EQ(bar->limitPriceButton->titleLabel->text(), "Plan order");
    // The order type stays 2 although only the price column was used, since each report carries
    // all three places.
    EXPECT_EQ(reports.back(), (std::array<int, 3>{0, 1, 2}));

    // A new list without the title reports 0 for it, and reports nothing itself.
    bar->setOrderTypeArray({"Transfer", "Fee"});
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(bar->orderTypeButton->titleLabel->text(), "Transfer");
    bar->setOrderTypeArray({});
    EXPECT_EQ(bar->orderTypeButton->titleLabel->text(), "-");
    // An empty list also gives 0, so the index alone does not tell "no entries" from "first
    // entry".
    EXPECT_EQ(bar->orderTypeIndex(), 0);
}

TEST_F(ScreeningBar, ANameChoiceReportsThenCallsItsOwnCallbackAndCancelReportsNothing) {
    // "BTC" stands at places 0 and 2, so picking the last entry shows that the place is found
    // again from the title.
    bar->swapNameArray = {"BTC", "ETH", "BTC"};
    bar->swapNameValueChanged = [this] { calls.push_back("name"); };
    choose(bar->nameButton, 2);
    // Equal entries report the first.
    EXPECT_EQ(reports.back(), (std::array<int, 3>{0, 0, 0}));
    choose(bar->nameButton, 1);
    EXPECT_EQ(reports.back()[0], 1);
    // For each choice the general report comes first and the name callback second.
    EXPECT_EQ(calls, (std::vector<std::string>{"report", "name", "report", "name"}));

    tapCentre(*bar->limitPriceButton);
    RunLoop::advance(1);
    auto sheet = testsupport::shownView<Swap::EXSActionSheetView>();
    ASSERT_TRUE(sheet);
    // The current title is preselected.
    auto first = std::dynamic_pointer_cast<Swap::EXSActionSheetButtonItem>(sheet->contentStacks->arrangedSubviews().at(0));
    EXPECT_TRUE(first->actionBtn->isSelected());
    sheet->cancelAction();
    RunLoop::advance(1);
    // The two earlier name choices made both reports; cancelling adds none and also unchecks the
    // column.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(bar->limitPriceButton->isChecked);
}

TEST_F(ScreeningBar, HidingThePriceColumnSplitsTheBarInHalves) {
    window->layoutIfNeeded();
    // Three equal columns share the bar: 375 / 3 = 125.
    EXPECT_NEAR(bar->nameButton->frame().size.width, 125, 0.01);
    EXPECT_NEAR(bar->limitPriceButton->frame().size.width, 125, 0.01);
    bar->setIsHiddenPriceType(true);
    window->layoutIfNeeded();
    EXPECT_TRUE(bar->limitPriceButton->isHidden());
    EXPECT_TRUE(bar->verLineView2->isHidden());
    // With the price column gone, two columns share the width: 375 / 2 = 187.5.
    EXPECT_NEAR(bar->nameButton->frame().size.width, 187.5, 0.01);
    EXPECT_NEAR(bar->orderTypeButton->frame().size.width, 187.5, 0.01);
    // The last column must end at the bar's right edge, so hiding leaves no gap where the price
    // column was.
    EXPECT_NEAR(bar->orderTypeButton->frame().maxX(), 375, 0.01);
    bar->setIsHiddenPriceType(false);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar->verLineView2->isHidden());
    EXPECT_NEAR(bar->orderTypeButton->frame().size.width, 125, 0.01);
}

}  // namespace
