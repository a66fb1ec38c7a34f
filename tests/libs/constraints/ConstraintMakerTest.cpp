/*
 * Checks the constraint builder by laying out one view in a 375 by 812 root and comparing frames.
 * A block describes lines on a ConstraintMaker; the make, update, remake and prepare calls run it
 * and turn each line into one or more platform constraints. Frames are read only through
 * laidOut(), which forces a layout pass first, so they reflect the constraints installed at that
 * moment. Other checks count constraints, to tell a changed one from an added one.
 */
#include "libs/constraints/ConstraintMaker.hpp"

#include <gtest/gtest.h>

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Compares within a small tolerance, as solved positions are floating-point values. The checks are
// EXPECTs, so one failure reports all the sides that are off, with the case's name.
void expectRectNear(const CGRect& a, const CGRect& b, const std::string& what = "") {
    EXPECT_NEAR(a.origin.x, b.origin.x, 1e-6) << what;
    EXPECT_NEAR(a.origin.y, b.origin.y, 1e-6) << what;
    EXPECT_NEAR(a.size.width, b.size.width, 1e-6) << what;
    EXPECT_NEAR(a.size.height, b.size.height, 1e-6) << what;
}

struct Builder : ::testing::Test {
    UIViewPtr root = UIView::create({0, 0, 375, 812});
    UIViewPtr view = UIView::create();
    void SetUp() override { root->addSubview(view); }
    CGRect laidOut() {
        root->layoutIfNeeded();
        return view->frame();
    }
};

}  // namespace

TEST_F(Builder, EdgesSizeCentreWithInsetsAndOffsets) {
    struct Case {
        const char* name;
        constraints::ConstraintBlock block;
        CGRect expected;
    };
    // A local copy, because a lambda cannot capture the member root by name. It shares ownership
    // of the same view, so the blocks refer to the root that is laid out.
    const UIViewPtr r = root;
    const std::vector<Case> cases = {
        {"edges equal to superview", [r](ConstraintMaker& m) { m.edges().equalTo(r); }, {0, 0, 375, 812}},
        {"edges with insets",
         [r](ConstraintMaker& m) {
             // Insets run top, left, bottom, right, and each moves its edge inwards: x = 20, y =
             // 10, width 375 - 20 - 40 = 315, height 812 - 10 - 30 = 772.
             m.edges().equalTo(r).inset(UIEdgeInsets{10, 20, 30, 40});
         },
         {20, 10, 375 - 60, 812 - 40}},
        {"edges with one inset",
         [r](ConstraintMaker& m) { m.edges().equalToSuperview().inset(15); },
         {15, 15, 345, 782}},
        {"left right inset, top offset, height",
         [r](ConstraintMaker& m) {
             // One inset serves both sides with opposite signs, leaving 375 - 2 * 16 = 343. An
             // offset would move both edges the same way.
             m.left().right().equalTo(r).inset(16);
             m.top().equalTo(r).offset(100);
             m.height().equalTo(44);
         },
         {16, 100, 343, 44}},
        {"size constant, centred with offset",
         [r](ConstraintMaker& m) {
             m.size().equalTo(CGSize{100, 50});
             m.center().equalTo(r).offset(CGPoint{10, -20});
         },
         {137.5 + 10, 381 - 20, 100, 50}},
        {"width as a fraction of the superview, right edge to a constant",
         [r](ConstraintMaker& m) {
             m.width().equalTo(r).multipliedBy(0.4);
             // A bare number for an edge counts from the superview's same edge: the right side
             // lies at 375 - 5 = 370, and with a width of 0.4 * 375 = 150 the left is 220.
             m.right().equalTo(-5);
             m.top().bottom().equalTo(r);
         },
         {375 - 5 - 150, 0, 150, 812}},
        {"size of another view plus an offset",
         [r](ConstraintMaker& m) {
             m.size().equalTo(r).offset(CGSize{-75, -12});
             m.left().top().equalTo(0);
         },
         {0, 0, 300, 800}},
        {"insets relative to the superview as the target",
         [](ConstraintMaker& m) {
             m.edges().equalTo(UIEdgeInsets{1, 2, 3, 4});
         },
         {2, 1, 375 - 6, 812 - 4}},
    };
    // Each case on a fresh view in the root the blocks captured.
    for (const auto& c : cases) {
        // Constraints of the previous case would conflict with the new ones, so the view is
        // replaced and not only moved.
        view->removeFromSuperview();
        view = UIView::create();
        root->addSubview(view);
        constraints::makeConstraints(view, c.block);
        expectRectNear(laidOut(), c.expected, c.name);
    }
}

TEST_F(Builder, RelationsToOtherViewsAttributesAndPriorities) {
    auto header = UIView::create({0, 0, 375, 64});
    root->addSubview(header);
    of(view).makeConstraints([&](ConstraintMaker& m) {
        m.top().equalTo(of(header).bottom()).offset(8);
        m.left().equalTo(of(header).centerX());
        m.right().lessThanOrEqualTo(root).offset(-10);
        // This width gives way: from the left at 187.5 to the limit at 375 - 10 = 365 there is
        // room for only 177.5.
        m.width().equalTo(400).priority(UILayoutPriorityDefaultHigh);
        m.height().greaterThanOrEqualTo(30);
        // The weak wish for 10 pulls the height down to its required minimum, so it settles at
        // exactly 30. Without it any height from 30 up would satisfy the lines.
        m.height().equalTo(10).priority(UILayoutPriorityDefaultLow);
    });
    expectRectNear(laidOut(), {187.5, 72, 375 - 10 - 187.5, 30});
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(Builder, UpdateChangesMatchingConstantsInPlace) {
    auto lines = constraints::makeConstraints(view, [&](ConstraintMaker& m) {
        m.left().top().equalTo(root);
        m.width().equalTo(100);
        m.height().equalTo(40);
    });
    // Chained attributes make one line, so left and top count once and index 2 is the height.
    ASSERT_EQ(lines.size(), 3u);
    const auto heightLayout = lines[2]->layoutConstraints().at(0);
    expectRectNear(laidOut(), {0, 0, 100, 40});

    constraints::updateConstraints(view, [&](ConstraintMaker& m) {
        m.height().equalTo(90);
        m.left().equalTo(root).offset(12);
    });
    expectRectNear(laidOut(), {12, 0, 100, 90});
    EXPECT_EQ(heightLayout->constant(), 90) << "the same platform constraint moved";
    // The four are left, top, width and height. Both views are counted, since a constraint between
    // them and a constant size are not kept on the same one.
    EXPECT_EQ(root->constraints().size() + view->constraints().size(), 4u) << "nothing was added";

    // A line that matches nothing is installed.
    constraints::updateConstraints(view, [&](ConstraintMaker& m) { m.width().lessThanOrEqualTo(50); });
    expectRectNear(laidOut(), {12, 0, 100, 90}, "required width 100 wins; the new cap is refused");
    constraints::updateConstraints(view, [&](ConstraintMaker& m) { m.width().equalTo(30); });
    expectRectNear(laidOut(), {12, 0, 30, 90});
}

TEST_F(Builder, RemakeReplacesAndRemoveClearsOnlyTheBuildersConstraints) {
    // Made outside the builder and active through the remake and the removal, so the width must
    // stay 7 throughout.
    auto own = view->widthAnchor().constraintEqualToConstant(7);
    constraints::makeConstraints(view, [&](ConstraintMaker& m) {
        m.left().top().equalTo(root);
        m.height().equalTo(40);
    });
    own->setActive(true);
    expectRectNear(laidOut(), {0, 0, 7, 40});

    of(view).remakeConstraints([&](ConstraintMaker& m) {
        m.right().bottom().equalTo(root);
        m.height().equalTo(20);
    });
    // The old left and top are gone, otherwise the view would stretch: x = 375 - 7 = 368 and y =
    // 812 - 20 = 792.
    expectRectNear(laidOut(), {368, 792, 7, 20});
    EXPECT_EQ(constraints::installedConstraints(view).size(), 2u);

    constraints::removeConstraints(view);
    EXPECT_TRUE(constraints::installedConstraints(view).empty());
    EXPECT_TRUE(own->isActive()) << "constraints made elsewhere stay";
    EXPECT_TRUE(root->constraints().empty());
}

TEST_F(Builder, KeptConstraintMovesAndToggles) {
    constraints::ConstraintPtr topLine;
    constraints::makeConstraints(view, [&](ConstraintMaker& m) {
        // The handle is stored from inside the block, which runs before makeConstraints returns,
        // so it can be used right afterwards.
        topLine = m.top().equalTo(root).offset(10).constraint();
        m.left().equalTo(root);
        m.size().equalTo(CGSize{10, 10});
    });
    EXPECT_NEAR(laidOut().origin.y, 10, 1e-6);
    // The new offset replaces the old one and is not added to it: the top goes to 50, not 60. It
    // also survives being switched off and on below.
    topLine->updateOffset(50);
    EXPECT_NEAR(laidOut().origin.y, 50, 1e-6);

    topLine->deactivate();
    EXPECT_FALSE(topLine->isActive());
    topLine->activate();
    EXPECT_TRUE(topLine->isActive());
    EXPECT_NEAR(laidOut().origin.y, 50, 1e-6);
}

TEST_F(Builder, PrepareBuildsWithoutInstallingAndOddInputsAreHarmless) {
    auto prepared = constraints::prepareConstraints(view, [&](ConstraintMaker& m) {
        m.edges().equalTo(root);
        m.width().equalTo(root).dividedBy(0);
    });
    ASSERT_EQ(prepared.size(), 2u);
    // One line over all edges becomes four platform constraints. Until they are activated the root
    // carries none of them.
    EXPECT_EQ(prepared[0]->layoutConstraints().size(), 4u);
    EXPECT_FALSE(prepared[0]->isActive());
    EXPECT_TRUE(root->constraints().empty());
    EXPECT_TRUE(constraints::prepareConstraints(nullptr, [](ConstraintMaker&) {}).empty());

    // A position relative to a superview that is not there makes nothing.
    auto lonely = UIView::create();
    auto lines = constraints::makeConstraints(lonely, [](ConstraintMaker& m) {
        m.left().equalTo(10);
        m.width().equalTo(10);
    });
    // A line that makes nothing still keeps its place in the result, so the indexes follow the
    // block. The width needs no superview and becomes active.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->layoutConstraints().empty());
    EXPECT_TRUE(lines[1]->isActive());
}
