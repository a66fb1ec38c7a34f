#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/layout/EXMutiColumnView.hpp"

using namespace Tradehall;

namespace {

std::shared_ptr<ExThreeColumnDataModel> entry(std::string title, std::string content,
                                              EXColumnAlignment alignment = EXColumnAlignment::left) {
    auto model = ExThreeColumnDataModel::create(std::move(title), std::move(content));
    model->aliment = alignment;
    return model;
}

class ColumnViews : public ::testing::Test {
protected:
    template <typename View>
    std::shared_ptr<View> place(std::shared_ptr<View> view, double width = 300) {
        view->setFrame({{0, 0}, {width, 60}});
        window->addSubview(view);
        return view;
    }
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
};

TEST_F(ColumnViews, RefillReplacesEveryColumnInTheNewOrder) {
    auto view = place(EXMutiColumnView::create());
    ASSERT_TRUE(view->containerView);
    view->setItems({entry("A", "1"), entry("B", "2"), entry("C", "3")});
    view->setItems({entry("Y", "8"), entry("Z", "9")});
    ASSERT_EQ(view->containers.size(), 2u);
    const auto& arranged = view->containerView->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 2u);
    EXPECT_EQ(arranged[0], view->containers[0]);
    EXPECT_EQ(view->containers[0]->titleLabel->text(), "Y");
    EXPECT_EQ(view->containers[0]->detailLabel->text(), "8");
    EXPECT_EQ(view->containers[1]->titleLabel->text(), "Z");
    EXPECT_EQ(view->containers[1]->detailLabel->text(), "9");

    view->setItems({});
    EXPECT_TRUE(view->containers.empty());
    EXPECT_TRUE(view->containerView->arrangedSubviews().empty());
}

TEST_F(ColumnViews, ColumnAlignmentPlacesTheTextBlock) {
    struct Case {
        EXColumnAlignment alignment;
        platform::NSTextAlignment text;
        double left;   // block's left edge in the column, or negative to skip
        double right;  // block's right edge, or negative to skip
    };
    // One column of 300 points.
    const std::vector<Case> cases{
        {EXColumnAlignment::left, platform::NSTextAlignment::left, 0, -1},
        {EXColumnAlignment::right, platform::NSTextAlignment::right, -1, 300},
        {EXColumnAlignment::center, platform::NSTextAlignment::left, 30, 300},
    };
    for (const auto& c : cases) {
        auto view = place(EXMutiColumnView::create());
        view->setItems({entry("Available", "12.5", c.alignment)});
        window->layoutIfNeeded();
        const auto& item = view->containers.at(0);
        EXPECT_EQ(item->titleLabel->textAlignment(), c.text);
        EXPECT_EQ(item->detailLabel->textAlignment(), c.text);
        const auto block = item->itemContainer->frame();
        if (c.left >= 0) {
            EXPECT_DOUBLE_EQ(block.origin.x, c.left);
        }
        if (c.right >= 0) {
            EXPECT_DOUBLE_EQ(block.origin.x + block.size.width, c.right);
        }
        // Title over value, 9 points apart.
        const auto title = item->titleLabel->frame();
        EXPECT_DOUBLE_EQ(item->detailLabel->frame().origin.y, title.origin.y + title.size.height + 9);
        view->removeFromSuperview();
    }
}

TEST_F(ColumnViews, HorizontalColumnsAppendAndShowIconsOnlyBesideATitle) {
    auto view = place(EXHorizontalColumnView::create());
    ASSERT_TRUE(view->containerStack);
    auto unfinished = entry("KYC", "", EXColumnAlignment::center);
    auto untitled = entry("", "");
    untitled->iconStatus = true;
    view->setItems({unfinished, untitled});
    view->setItems({entry("Email", "")});
    const auto& arranged = view->containerStack->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 3u);
    auto second = std::static_pointer_cast<HorizontalColumnItem>(arranged[1]);
    EXPECT_FALSE(second->icon->image());
    auto first = std::static_pointer_cast<HorizontalColumnItem>(arranged[0]);
    EXPECT_EQ(first->titleLabel->textAlignment(), platform::NSTextAlignment::center);

    // Centre alignment centres the title-and-icon block in its column.
    window->layoutIfNeeded();
    const auto cell = first->bounds();
    const auto block = first->container->frame();
    EXPECT_NEAR(block.origin.x + block.size.width / 2, cell.size.width / 2, 0.01);
    EXPECT_DOUBLE_EQ(block.size.height, 20);
    EXPECT_DOUBLE_EQ(first->icon->frame().size.width, 12);
}

TEST_F(ColumnViews, FourColumnsTakeExactlyTwoEntries) {
    auto view = place(EXFourColumnView::create());
    ASSERT_EQ(view->fourColumnTitles.size(), 2u);
    view->setItems({entry("Price", "1.5"), entry("Amount", "20", EXColumnAlignment::right)});
    EXPECT_EQ(view->fourColumnTitles[0]->text(), "Price");
    EXPECT_EQ(view->forColumnValues[1]->text(), "20");
    EXPECT_EQ(view->forColumnValues[1]->textAlignment(), platform::NSTextAlignment::right);
    EXPECT_EQ(view->fourColumnTitles[0]->textAlignment(), platform::NSTextAlignment::left);

    for (const auto& other :
         std::vector<ColumnEntries>{{entry("X", "9")}, {entry("X", "9"), entry("Y", "8"), entry("Z", "7")}}) {
        view->setItems(other);
        EXPECT_EQ(view->fourColumnTitles[0]->text(), "Price");
        EXPECT_EQ(view->forColumnValues[0]->text(), "1.5");
        EXPECT_EQ(view->fourColumnTitles[1]->text(), "Amount");
        EXPECT_EQ(view->forColumnValues[1]->text(), "20");
    }
}

TEST_F(ColumnViews, SideBySideLabelTakesTheChartBarColourAndSmallFont) {
    auto view = EXSideBySideLabel::create();
    ASSERT_TRUE(view->leftSideLabel && view->rightSideLabel);
    EXPECT_EQ(view->backgroundColor(), Keelbase::ThemekLine::navBg());
    EXPECT_DOUBLE_EQ(view->leftSideLabel->font()->pointSize(), 10);
    EXPECT_DOUBLE_EQ(view->rightSideLabel->font()->pointSize(), 10);
}

}  // namespace
