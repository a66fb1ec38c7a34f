#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "keelbase/ui/misc/EKTagView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::CGFloat;

namespace {

class EKTagViewTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        start();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }

    std::shared_ptr<EKTagView> boundTags(const std::vector<std::string>& texts, CGFloat maxWidth = 0) {
        auto view = EKTagView::create({16, 100, 343, 200});
        if (maxWidth > 0) view->maxWidth = maxWidth;
        window->addSubview(view);
        view->bindingTags(texts);
        window->layoutIfNeeded();
        return view;
    }

    std::vector<platform::CGRect> tagFrames(const EKTagView& view) {
        std::vector<platform::CGRect> frames;
        for (const auto& sub : view.subviews()) frames.push_back(sub->frame());
        return frames;
    }

    std::shared_ptr<platform::UIWindow> window;
};

// Longer than any row: limited to the maximum width in the row calculation.
const std::string kWide(80, 'W');

}  // namespace

TEST_F(EKTagViewTest, HeightGrowsByOneRowPitchPerBreak) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        CGFloat height;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 22},
        {"one short text", {"BTC"}, 22},
        {"a text wider than the limit first in its row does not break", {kWide}, 22},
        {"three wide texts need three rows", {kWide, kWide, kWide}, 82},
        {"short texts share a row", {"BTC", "ETH", "USDT"}, 22},
        {"a wide text after a short one starts a row", {"BTC", kWide, "ETH"}, 82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EKTagView::heightForTagV(c.texts), c.height);
    }
}

TEST_F(EKTagViewTest, BoundTagsWrapIntoRowsThatMatchTheHeightCalculation) {
    auto view = boundTags({"BTC", kWide, "ETH"});
    const auto frames = tagFrames(*view);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].origin.x, 0);
    EXPECT_EQ(frames[0].origin.y, 0);
    EXPECT_EQ(frames[0].size.height, 22);
    EXPECT_EQ(frames[1].origin.x, 0);
    EXPECT_EQ(frames[1].origin.y, 30);
    EXPECT_EQ(frames[2].origin.y, 60);
    EXPECT_EQ(frames[2].origin.y + frames[2].size.height, EKTagView::heightForTagV({"BTC", kWide, "ETH"}));
    // A tag is as wide as its title plus the 8-point insets.
    const auto& first = std::static_pointer_cast<platform::UIButton>(view->subviews()[0]);
    EXPECT_EQ(first->titleForState(platform::UIControlStateNormal), "BTC");
    EXPECT_EQ(first->tag(), 0);
    EXPECT_GT(frames[0].size.width, 16);
    EXPECT_EQ(first->layer()->cornerRadius(), 2);
    EXPECT_TRUE(first->backgroundImageForState(platform::UIControlStateNormal));
    // A second binding adds a second set.
    view->bindingTags({"X"});
    EXPECT_EQ(view->subviews().size(), 4u);
}

TEST_F(EKTagViewTest, ANarrowerMaximumWidthWrapsEarlierWhileTheHeightKeepsTheDefault) {
    const std::vector<std::string> texts = {"BTC", "ETH", "USDT", "DOGE"};
    auto wide = boundTags(texts);
    auto narrow = boundTags(texts, 60);
    for (const auto& frame : tagFrames(*wide)) EXPECT_EQ(frame.origin.y, 0);
    const auto frames = tagFrames(*narrow);
    EXPECT_EQ(frames.back().origin.y, 90);  // one tag per row
    EXPECT_EQ(EKTagView::heightForTagV(texts), 22);
}

TEST_F(EKTagViewTest, TappingATagReportsItsIndexAndNothingWithoutACallback) {
    auto view = boundTags({"BTC", "ETH", "USDT"});
    const auto third = view->subviews()[2];
    const auto centre = third->convertPointToView({third->bounds().size.width / 2, 11}, nullptr);
    window->tap(centre);  // no callback yet: nothing happens
    std::vector<int> reported;
    view->onTagIdxCallback = [&](int index) { reported.push_back(index); };
    window->tap(centre);
    platform::RunLoop::runPending();
    EXPECT_EQ(reported, std::vector<int>{2});
}

TEST_F(EKTagViewTest, SegmentPresetsCarryTheKitsFontsColoursAndSpacing) {
    auto bold = std::make_shared<EKIndicatorSegmentDatasource>();
    auto mask = std::make_shared<EKMaskSegmentDatasource>();
    for (segmentedtitle::SegmentedTitleDataSource* source :
         std::vector<segmentedtitle::SegmentedTitleDataSource*>{bold.get(), mask.get()}) {
        EXPECT_TRUE(*source->titleSelectedColor == *UIColorEx().named("bText1"));
        EXPECT_TRUE(*source->titleNormalColor == *UIColorEx().named("bText2"));
        EXPECT_FALSE(source->isTitleColorGradientEnabled);
        EXPECT_FALSE(source->isItemSpacingAverageEnabled);
        EXPECT_EQ(source->titleNormalFont, source->titleSelectedFont);
    }
    EXPECT_EQ(bold->titleNormalFont->pointSize(), 18);
    EXPECT_EQ(mask->titleNormalFont->pointSize(), 14);
    EXPECT_EQ(mask->itemSpacing, 12);
    EXPECT_EQ(mask->itemWidthIncrement, 12);

    auto bar = segmentedtitle::SegmentedTitleView::create({0, 0, 375, 44});
    bold->titles = {"Spot", "Futures"};
    bar->setDataSource(bold);
    auto line = EKIndicatorSegmentIndicator::create();
    bar->setIndicators({line});
    bar->reloadData();
    EXPECT_TRUE(std::dynamic_pointer_cast<EKIndicatorCell>(bar->cells()[0]));
    // A 2-point line, 30 wide, 0.5 above the bottom, square-ended.
    EXPECT_EQ(line->frame().size.height, 2);
    EXPECT_EQ(line->frame().size.width, 30);
    EXPECT_EQ(line->frame().origin.y, 44 - 2 - 0.5);
    EXPECT_EQ(line->layer()->cornerRadius(), 0);

    auto pill = EKMaskSegmentIndicator::create();
    mask->titles = {"Hot", "New"};
    bar->setDataSource(mask);
    bar->setIndicators({pill});
    bar->reloadData();
    // The pill follows the title's own width plus 16, not the item's (which adds 12).
    EXPECT_EQ(pill->frame().size.width, mask->contentWidthForItem(0) + 16);
    EXPECT_EQ(pill->frame().size.height, 32);
    EXPECT_EQ(pill->layer()->cornerRadius(), 4);
    EXPECT_TRUE(*pill->indicatorColor == *ThemeView::bgTab());
}
