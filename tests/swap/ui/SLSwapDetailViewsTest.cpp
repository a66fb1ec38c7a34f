#include <gtest/gtest.h>

#include <memory>

#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace {

using platform::CGRect;

class DetailViewsTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    void TearDown() override { window.reset(); }
    void tap(const std::shared_ptr<platform::UIView>& view, platform::CGPoint local) {
        const auto at = view->convertPointToView(local, window.get());
        window->sendTouch(platform::UITouch::Phase::began, at);
        window->sendTouch(platform::UITouch::Phase::ended, at);
    }
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(DetailViewsTest, TapRunsTheActionOnlyWhenTheRowOffersIt) {
    struct Case {
        bool vertical;
        bool dashline;
        bool tip;
        int runs;
    };
    const Case cases[] = {
        {false, false, false, 0}, {false, true, false, 1}, {false, false, true, 1},
        {true, false, false, 0},  {true, true, false, 1},
    };
    for (const auto& c : cases) {
        int runs = 0;
        std::shared_ptr<platform::UIView> view;
        if (c.vertical) {
            auto v = Swap::SLSwapVerDetailView::create();
            v->setShowDashline(c.dashline);
            v->clickMiddleBtnBlock = [&] { ++runs; };
            view = v;
        } else {
            auto h = Swap::SLSwapHorDetailView::create();
            h->showDashline = c.dashline;
            h->setShowTipBtn(c.tip);
            h->clickMiddleBtnBlock = [&] { ++runs; };
            view = h;
        }
        view->setFrame({0, 100, 375, 40});
        window->addSubview(view);
        window->layoutIfNeeded();
        tap(view, {100, 20});
        EXPECT_EQ(runs, c.runs) << "vertical " << c.vertical << " dash " << c.dashline << " tip " << c.tip;
        view->removeFromSuperview();
    }
}

TEST_F(DetailViewsTest, TheTipButtonTakesRoomAfterTheValueAndRunsTheAction) {
    auto row = Swap::SLSwapHorDetailView::create();
    row->setFrame({0, 0, 375, 40});
    window->addSubview(row);
    int runs = 0;
    row->clickMiddleBtnBlock = [&] { ++runs; };
    row->leftLabel()->setText("Equity");
    row->rightLabel()->setText("12.5");
    window->layoutIfNeeded();
    EXPECT_TRUE(row->rightButton()->isHidden());
    EXPECT_EQ(row->leftLabel()->frame().minX(), 15);
    EXPECT_EQ(row->leftLabel()->frame().maxX(), 187.5);
    EXPECT_EQ(row->rightLabel()->frame().maxX(), 360);

    row->setShowTipBtn(true);
    window->layoutIfNeeded();
    EXPECT_FALSE(row->rightButton()->isHidden());
    EXPECT_EQ(row->rightLabel()->frame().maxX(), 341);
    EXPECT_EQ(row->rightButton()->frame(), (CGRect{345, 12.5, 15, 15}));
    row->rightButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(runs, 1);
}

TEST_F(DetailViewsTest, TheUnderlineKeepsOneLayerHoweverOftenItIsLaidOut) {
    auto column = Swap::SLSwapVerDetailView::create();
    column->setFrame({0, 0, 200, 40});
    window->addSubview(column);
    column->setTopText("Return rate");
    column->setBottomText("3.2%");
    column->setShowDashline(true);
    const auto layersBefore = column->dashlineLabel()->layer()->sublayers().size();
    for (int i = 0; i < 100; ++i) {
        column->setNeedsLayout();
        column->layoutIfNeeded();
    }
    EXPECT_LE(column->dashlineLabel()->layer()->sublayers().size(), layersBefore + 1);
    auto line = Keelbase::dashLineLayer(*column->dashlineLabel());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lineDashPattern(), (std::vector<platform::CGFloat>{4, 2}));
    EXPECT_EQ(column->dashlineLabel()->frame().width(), column->topLabel()->frame().width());
    EXPECT_EQ(column->dashlineLabel()->frame().minY(), column->topLabel()->frame().maxY() + 2);
    EXPECT_FALSE(column->dashlineLabel()->isHidden());
    column->setShowDashline(false);
    EXPECT_TRUE(column->dashlineLabel()->isHidden());
}

TEST(DashLineTest, LengthIsTheWidthInWholePointsPlusADashWhenItDoesNotDivide) {
    const std::pair<platform::CGFloat, platform::CGFloat> cases[] = {{40, 40}, {41.7, 45}, {0, 0}, {2, 6}};
    for (const auto& [width, length] : cases) {
        auto view = platform::UIView::create({0, 0, width, 10});
        auto line = Keelbase::drawDashLine(*view, 4, 2, platform::UIColor::blackColor());
        ASSERT_TRUE(line->path());
        EXPECT_EQ(line->path()->boundingBox().width(), length) << width;
        EXPECT_EQ(Keelbase::drawDashLine(*view, 4, 2, platform::UIColor::blackColor()), line);
        EXPECT_EQ(view->layer()->sublayers().size(), 1u);
    }
}

TEST_F(DetailViewsTest, CentreThenLeftKeepsTheCentredPlacesWithLeftText) {
    auto column = Swap::SLSwapVerDetailView::create();
    column->setFrame({0, 0, 200, 40});
    window->addSubview(column);
    column->setTopText("Title");
    column->setBottomText("Value");
    column->setContentAlignment(platform::NSTextAlignment::center);
    window->layoutIfNeeded();
    const auto centred = column->topLabel()->frame();
    EXPECT_EQ(centred.midX(), 100);
    column->setContentAlignment(platform::NSTextAlignment::left);
    window->layoutIfNeeded();
    EXPECT_EQ(column->topLabel()->frame(), centred);
    EXPECT_EQ(column->topLabel()->textAlignment(), platform::NSTextAlignment::left);
    column->setContentAlignment(platform::NSTextAlignment::right);
    window->layoutIfNeeded();
    EXPECT_EQ(column->topLabel()->frame().maxX(), 200);
    EXPECT_EQ(column->bottomLabel()->frame().maxX(), 200);
}

}  // namespace
