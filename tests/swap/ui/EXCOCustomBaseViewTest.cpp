/*
 * Checks the build order and background of the custom base view, and the rule that picks which
 * quarter marks are drawn clear. The first needs a created view, with Built logging its hooks; the
 * second calls a static function with plain numbers and needs no window or fixture.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

class EXCOCustomBaseViewTest : public swapui::SwapUIFixture {};

class Built : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;
    std::vector<std::string> order;

protected:
    void setSubView() override { order.push_back("setSubView"); }
    void setData() override { order.push_back("setData"); }
};

}  // namespace

TEST_F(EXCOCustomBaseViewTest, BuildsThenFillsOnThemeBackground) {
    auto view = EXCOCustomBaseView::create<Built>(platform::CGRect{0, 0, 10, 10});
    // Subviews must exist before setData fills them, so the order matters as much as both hooks
    // having run.
    EXPECT_EQ(view->order, (std::vector<std::string>{"setSubView", "setData"}));
    EXPECT_EQ(*view->backgroundColor(), *Keelbase::ThemeView::bg());
}

// Which quarter marks are drawn clear for the selected quarter.
TEST(EXCOPersentageBottomView, MarksBorderingTheSelectedQuarterAreClear) {
    struct Row {
        int selectIdx;
        bool one, two, three;
    };
    // Quarters count from 0 and marks from 1, so quarter 1 lies between marks 1 and 2 and clears
    // both. The end quarters, 0 and 3, touch one mark each. With -1 no mark is clear, while 7,
    // past the end, gives the same result as 3.
    for (const auto& r : std::vector<Row>{{-1, false, false, false},
                                          {0, true, false, false},
                                          {1, true, true, false},
                                          {2, false, true, true},
                                          {3, false, false, true},
                                          {7, false, false, true}}) {
        EXPECT_EQ(EXCOPersentageBottomView::markIsClear(r.selectIdx, 1), r.one) << r.selectIdx;
        EXPECT_EQ(EXCOPersentageBottomView::markIsClear(r.selectIdx, 2), r.two) << r.selectIdx;
        EXPECT_EQ(EXCOPersentageBottomView::markIsClear(r.selectIdx, 3), r.three) << r.selectIdx;
    }
}
