#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"

using namespace Tradehall;

namespace {

std::shared_ptr<EXTwoByTwoItemModel> pair(std::string ltitle, std::string lcontent) {
    auto model = EXTwoByTwoItemModel::create();
    model->ltitle = std::move(ltitle);
    model->lcontent = std::move(lcontent);
    return model;
}

class TwoByTwoGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid->setFrame({{0, 0}, {300, 200}});
        window->addSubview(grid);
    }
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXTwoByTwoContainer> grid = EXTwoByTwoContainer::create();
};

TEST_F(TwoByTwoGrid, RefillKeepsOnlyTheNewRowsStackedFromTheTop) {
    grid->setItems({pair("a", "1"), pair("b", "2"), pair("c", "3")}, false);
    grid->setItems({pair("x", "9")}, false);
    ASSERT_EQ(grid->containers.size(), 1u);
    ASSERT_EQ(grid->subviews().size(), 1u);
    window->layoutIfNeeded();
    const auto row = grid->containers[0]->frame();
    EXPECT_DOUBLE_EQ(row.origin.y, 0);
    EXPECT_DOUBLE_EQ(row.size.height, 38);
    EXPECT_DOUBLE_EQ(row.size.width, 300);
    EXPECT_EQ(grid->containers[0]->leftTopLabel->text(), "x");

    grid->setItems({pair("p", "1"), pair("q", "2")}, false);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(grid->containers[1]->frame().origin.y - grid->containers[0]->frame().origin.y, 53);

    grid->setItems({}, false);
    EXPECT_TRUE(grid->containers.empty());
    EXPECT_TRUE(grid->subviews().empty());
}

TEST_F(TwoByTwoGrid, DefaultModelShowsEmptyBoldLabelsWithRightHandTextsRightAligned) {
    grid->setItems({EXTwoByTwoItemModel::create()}, false);
    const auto& row = grid->containers.at(0);
    for (const auto& label : {row->leftTopLabel, row->leftBottomLabel, row->rightTopLabel, row->rightBottomLabel}) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "");
        ASSERT_TRUE(label->font());
        EXPECT_EQ(*label->font(), *Keelbase::ThemeFont::BodyBold());
    }
    EXPECT_EQ(row->rightTopLabel->textAlignment(), platform::NSTextAlignment::right);
    EXPECT_EQ(row->rightBottomLabel->textAlignment(), platform::NSTextAlignment::right);
    EXPECT_EQ(row->leftTopLabel->textColor(), Keelbase::ThemeLabel::colorDark());
    EXPECT_EQ(row->leftBottomLabel->textColor(), Keelbase::ThemeLabel::colorMedium());
    EXPECT_EQ(row->backgroundColor(), Keelbase::ThemeView::bg());
}

TEST_F(TwoByTwoGrid, TapsReachTheBlockOfTheirSideOnlyWhenEnabled) {
    for (const bool enabled : {true, false}) {
        grid->setItems({pair("a", "1")}, enabled);
        int left = 0, right = 0;
        grid->containers[0]->leftViewClickBlock = [&] { ++left; };
        grid->containers[0]->rightViewClickBlock = [&] { ++right; };
        window->layoutIfNeeded();
        for (const platform::CGPoint point : {platform::CGPoint{40, 20}, {260, 20}, {260, 20}}) {
            window->tap(point);
            platform::RunLoop::advance(1);
        }
        EXPECT_EQ(left, enabled ? 1 : 0);
        EXPECT_EQ(right, enabled ? 2 : 0);
    }
}

}  // namespace
