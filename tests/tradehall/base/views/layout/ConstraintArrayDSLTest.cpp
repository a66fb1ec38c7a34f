#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/layout/ConstraintArrayDSL.hpp"

using namespace Tradehall;

namespace {

class AxisDistribution : public ::testing::Test {
protected:
    void SetUp() override {
        holder->setFrame({{0, 0}, {200, 100}});
        window->addSubview(holder);
    }
    std::vector<platform::UIViewPtr> views(std::size_t n, double crossSize = 10) {
        std::vector<platform::UIViewPtr> out;
        for (std::size_t i = 0; i < n; ++i) {
            auto view = platform::UIView::create();
            holder->addSubview(view);
            out.push_back(view);
            (void)crossSize;
        }
        return out;
    }
    void layout() { window->layoutIfNeeded(); }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    platform::UIViewPtr holder = platform::UIView::create();
};

TEST_F(AxisDistribution, FixedItemLengthSpreadsEqualGaps) {
    ConstraintArrayDSL dsl{views(3)};
    dsl.makeConstraintsForEachView([](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.height().equalTo(10);
    });
    dsl.distributeWithFixedItemLength(ConstraintAxis::horizontal, 16, 8, 8);
    layout();
    const std::vector<double> rights{24, 108, 192};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto frame = dsl.array[i]->frame();
        EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width, rights[i]) << i;
        EXPECT_DOUBLE_EQ(frame.size.width, 16) << i;
    }
}

TEST_F(AxisDistribution, FixedSpacingSharesTheRestInBothAxes) {
    struct Case {
        ConstraintAxis axis;
        double length;  // holder's length along the axis
        double spacing;
        std::vector<double> starts;
        double itemLength;
    };
    const std::vector<Case> cases{{ConstraintAxis::horizontal, 200, 10, {0, 70, 140}, 60},
                                  {ConstraintAxis::vertical, 100, 5, {0, 35, 70}, 30}};
    for (const auto& c : cases) {
        ConstraintArrayDSL dsl{views(3)};
        dsl.makeConstraintsForEachView([&](constraints::ConstraintMaker& make) {
            if (c.axis == ConstraintAxis::horizontal) {
                make.top().equalToSuperview();
                make.height().equalTo(10);
            } else {
                make.left().equalToSuperview();
                make.width().equalTo(10);
            }
        });
        dsl.distributeWithFixedSpacing(c.axis, c.spacing, 0, 0);
        layout();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto frame = dsl.array[i]->frame();
            const bool h = c.axis == ConstraintAxis::horizontal;
            EXPECT_DOUBLE_EQ(h ? frame.origin.x : frame.origin.y, c.starts[i]) << i;
            EXPECT_DOUBLE_EQ(h ? frame.size.width : frame.size.height, c.itemLength) << i;
        }
        dsl.removeConstraintsForEachView();
        for (const auto& v : dsl.array) v->removeFromSuperview();
    }
}

TEST_F(AxisDistribution, GridsPlaceRowsAndColumns) {
    ConstraintArrayDSL sized{views(5)};
    sized.distributeGridWithFixedItemSize(2, 40, 20, 5, 10, 5, 10);
    layout();
    // 3 rows of 2 in 200 x 100; the fifth sits alone in column 0 of the last row.
    const std::vector<platform::CGPoint> origins{{10, 5}, {150, 5}, {10, 40}, {150, 40}, {10, 75}};
    for (std::size_t i = 0; i < origins.size(); ++i) {
        EXPECT_DOUBLE_EQ(sized.array[i]->frame().origin.x, origins[i].x) << i;
        EXPECT_DOUBLE_EQ(sized.array[i]->frame().origin.y, origins[i].y) << i;
        EXPECT_DOUBLE_EQ(sized.array[i]->frame().size.width, 40) << i;
    }
    for (const auto& v : sized.array) v->removeFromSuperview();

    ConstraintArrayDSL spaced{views(4)};
    spaced.distributeGridWithFixedSpacing(2, 10, 20, 0, 0, 0, 0);
    layout();
    // Items share 200 - 20 across and 100 - 10 down.
    const std::vector<platform::CGRect> frames{
        {{0, 0}, {90, 45}}, {{110, 0}, {90, 45}}, {{0, 55}, {90, 45}}, {{110, 55}, {90, 45}}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(spaced.array[i]->frame(), frames[i]) << i;
    }
}

TEST_F(AxisDistribution, ListsThatCannotBeArrangedGetNoConstraints) {
    auto lone = views(1);
    auto elsewhere = platform::UIView::create();
    auto otherWindow = platform::UIWindow::create({0, 0, 100, 100});
    otherWindow->addSubview(elsewhere);
    const std::vector<std::vector<platform::UIViewPtr>> lists{lone, {lone[0], elsewhere}};
    for (const auto& list : lists) {
        ConstraintArrayDSL dsl{list};
        dsl.distributeWithFixedSpacing(ConstraintAxis::horizontal, 10, 0, 0);
        dsl.distributeWithFixedItemLength(ConstraintAxis::vertical, 10, 0, 0);
        dsl.distributeGridWithFixedItemSize(2, 10, 10, 0, 0, 0, 0);
        dsl.distributeGridWithFixedSpacing(2, 10, 10, 0, 0, 0, 0);
        for (const auto& view : list) EXPECT_TRUE(constraints::installedConstraints(view).empty());
    }
    // A grid of no columns does nothing either.
    ConstraintArrayDSL pair{views(2)};
    pair.distributeGridWithFixedItemSize(0, 10, 10, 0, 0, 0, 0);
    for (const auto& view : pair.array) EXPECT_TRUE(constraints::installedConstraints(view).empty());

    EXPECT_TRUE(ConstraintArrayDSL{}.prepareConstraintsForEachView([](constraints::ConstraintMaker&) {}).empty());
}

TEST_F(AxisDistribution, CommonSuperviewIsTheClosestSharedAncestor) {
    auto inner = platform::UIView::create();
    holder->addSubview(inner);
    auto a = platform::UIView::create();
    auto b = platform::UIView::create();
    auto c = platform::UIView::create();
    inner->addSubview(a);
    inner->addSubview(b);
    holder->addSubview(c);
    EXPECT_EQ((ConstraintArrayDSL{{a, b}}.commonSuperview()), inner);
    EXPECT_EQ((ConstraintArrayDSL{{a, b, c}}.commonSuperview()), holder);
    EXPECT_EQ((ConstraintArrayDSL{{a, inner}}.commonSuperview()), inner);
    auto stray = platform::UIView::create();
    EXPECT_EQ((ConstraintArrayDSL{{a, stray, b}}.commonSuperview()), nullptr);
}

}  // namespace
