#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/layout/EXCollectionCenterFlowLayout.hpp"

using namespace Tradehall;

namespace {

TEST(EXCollectionCenterFlowLayout, SettlesOnOneCardFromWhereTheFingerLifted) {
    auto layout = std::make_shared<EXCollectionCenterFlowLayout>();
    EXPECT_DOUBLE_EQ(layout->itemSize.width, platform::UIScreen::mainScreen().bounds().size.width - 35);
    EXPECT_DOUBLE_EQ(layout->itemSize.height, 120);
    EXPECT_EQ(layout->scrollDirection, platform::UICollectionViewScrollDirection::horizontal);
    auto collection = platform::UICollectionView::create({{0, 0}, {375, 150}}, layout);
    const double pitch = layout->itemSize.width + layout->minimumLineSpacing;

    struct Case {
        const char* name;
        double cards;     // offset where the finger lifts, in cards
        double velocity;  // points per millisecond
        int page;
    };
    const std::vector<Case> cases{
        {"slow drag 40 percent in settles back", 0.4, 0.1, 0},
        {"slow drag 60 percent in goes on", 0.6, -0.1, 1},
        {"flick forward from 1.3", 1.3, 0.5, 2},
        {"flick backward from 1.3", 1.3, -0.5, 1},
        {"velocity 0.2 is not a flick", 1.3, 0.2, 1},
    };
    for (const auto& c : cases) {
        int reported = -1;
        layout->pageCallback = [&](int page) { reported = page; };
        collection->setContentOffset({c.cards * pitch, 0});
        // The proposed horizontal offset is ignored; the vertical one is kept.
        const auto target = layout->targetContentOffsetForProposedContentOffset({9999, 3}, {c.velocity, 0});
        EXPECT_EQ(reported, c.page) << c.name;
        EXPECT_NEAR(target.x, c.page * pitch, 1e-3) << c.name;
        EXPECT_DOUBLE_EQ(target.y, 3) << c.name;
    }
}

}  // namespace
