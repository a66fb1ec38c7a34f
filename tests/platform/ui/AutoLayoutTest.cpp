/*
 * Lays out small view trees by constraints and compares the resulting frames with numbers worked
 * by hand. A typical test adds views to a 375 by 812 root, activates constraints, asks the root
 * for a layout pass and only then reads frames, since a frame shows a change after the pass that
 * follows it. Views join a common tree before the constraints between them are activated. The
 * later tests do the same work in two ways, in a screen's own solver and in the root's, or in a
 * kept solver and a new one, and expect equal answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIView.hpp"
#include "tests/support/GeometryExpect.hpp"

using namespace platform;

namespace {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

using testsupport::expectRectNear;

// Turning the mask translation off keeps the view's own frame out of the solver, so the
// constraints a test activates decide where it goes. Left on, the frame would act as a pin of its
// own and compete with them.
UIViewPtr autoLayoutView() {
    auto v = UIView::create();
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    return v;
}

// Stands in for a label: its content size is whatever the test says, and setSize reports each new
// value. Its constructor turns the mask translation off, as autoLayoutView does, so that it can be
// placed by constraints straight away.
class FixedIntrinsic : public UIView {
public:
    FixedIntrinsic(CGSize s) : size(s) { setTranslatesAutoresizingMaskIntoConstraints(false); }
    CGSize intrinsicContentSize() const override { return size; }
    // The new size is stored before the invalidation, so whoever asks for the content size because
    // of it reads the new value and not the old one.
    void setSize(CGSize s) {
        size = s;
        invalidateIntrinsicContentSize();
    }
    CGSize size;
};

// A 375 x 812 root, as the program's window.
struct AutoLayout : ::testing::Test {
    // GoogleTest makes a new fixture object for each test, so a test may resize this root or even
    // release it without touching the next one.
    UIViewPtr root = UIView::create({0, 0, 375, 812});
};

}  // namespace

// Covers edges with offsets, centres, a multiplier and constant sizes in one pass. The right edge
// takes a negative constant to move inwards: 375 - 15 - 15 leaves the box 345 wide, and 0.4 of
// that makes the inner view 138 wide.
TEST_F(AutoLayout, EdgesCentreAndSizePlaceViewsInTheirSuperview) {
    auto box = autoLayoutView();
    auto inner = autoLayoutView();
    root->addSubview(box);
    box->addSubview(inner);
    NSLayoutConstraint::activateConstraints({
        box->leftAnchor().constraintEqualToAnchor(root->leftAnchor(), 15),
        box->rightAnchor().constraintEqualToAnchor(root->rightAnchor(), -15),
        box->topAnchor().constraintEqualToAnchor(root->topAnchor(), 100),
        box->heightAnchor().constraintEqualToConstant(200),
        inner->centerXAnchor().constraintEqualToAnchor(box->centerXAnchor()),
        inner->centerYAnchor().constraintEqualToAnchor(box->centerYAnchor(), 10),
        inner->widthAnchor().constraintEqualToAnchor(box->widthAnchor(), 0.4),
        inner->heightAnchor().constraintEqualToConstant(20),
    });
    root->layoutIfNeeded();
    expectRectNear(box->frame(), {15, 100, 345, 200}, "box");
    // Frames are relative to the superview, so the box's own 15 and 100 do not appear here.
    // Across, (345 - 138) / 2 = 103.5; down, half the box is 100, less half the view's 20, plus
    // the centre offset of 10, which is 100 again.
    expectRectNear(inner->frame(), {(345 - 138) / 2.0, 100 - 10 + 10, 138, 20}, "inner, in box coordinates");
}

TEST_F(AutoLayout, ConstantChangeInPlaceMovesViewsOnNextLayout) {
    auto bar = autoLayoutView();
    auto below = autoLayoutView();
    root->addSubview(bar);
    root->addSubview(below);
    // Kept in a variable because the loop below changes its constant while it stays active.
    // Nothing is deactivated or made again between the passes.
    auto height = bar->heightAnchor().constraintEqualToConstant(44);
    NSLayoutConstraint::activateConstraints({
        bar->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        bar->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        bar->widthAnchor().constraintEqualToAnchor(root->widthAnchor()),
        height,
        below->topAnchor().constraintEqualToAnchor(bar->bottomAnchor(), 8),
        below->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        below->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        below->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
    });
    root->layoutIfNeeded();
    // The lower view starts at 44 + 8 = 52 and is pinned to the root's bottom, so it gets the
    // rest: 812 - 52 = 760.
    expectRectNear(below->frame(), {0, 52, 375, 760});

    // The values go up, down to nothing and up again, so a layout that follows changes in one
    // direction alone fails. At 0 the bar collapses and the lower view starts at the gap of 8; at
    // 300 it starts at 308 and is 504 high.
    for (CGFloat h : {88.0, 0.0, 300.0}) {
        height->setConstant(h);
        root->layoutIfNeeded();
        expectRectNear(bar->frame(), {0, 0, 375, h});
        expectRectNear(below->frame(), {0, h + 8, 375, 812 - h - 8});
    }

    // The root's own size is a pin that moves in place too.
    root->setFrame({0, 0, 320, 480});
    root->layoutIfNeeded();
    // The bar still has the 300 of the loop's last round, so the lower view stays at 308 and only
    // its far edges follow the root: 320 wide and 480 - 308 = 172 high.
    expectRectNear(below->frame(), {0, 308, 320, 172});
}

TEST_F(AutoLayout, OptionalConstraintsGiveWayByPriority) {
    // A label-like view wants 300 wide at 750 but must stay within 200 (required);
    // a 250 wish for 50 loses to the 750 one.
    auto v = autoLayoutView();
    root->addSubview(v);
    auto wide = v->widthAnchor().constraintEqualToConstant(300);
    wide->setPriority(UILayoutPriorityDefaultHigh);
    auto narrow = v->widthAnchor().constraintEqualToConstant(50);
    narrow->setPriority(UILayoutPriorityDefaultLow);
    // Created here but left out of the list below, so the first pass has no limit and the stronger
    // wish gets its full 300. Creating a constraint does nothing until it is activated.
    auto cap = v->widthAnchor().constraintLessThanOrEqualToConstant(200);
    NSLayoutConstraint::activateConstraints({
        v->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        v->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        v->heightAnchor().constraintEqualToConstant(10),
        wide,
        narrow,
    });
    root->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, 300, 1e-6);

    cap->setActive(true);
    root->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, 200, 1e-6);

    // This puts the wish for 300 below the one for 50, which now wins. The limit of 200 is still
    // active but 50 is within it, so it has no effect on the result.
    wide->setPriority(100);
    root->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, 50, 1e-6) << "raising the other wish above it flips the outcome";

    narrow->setActive(false);
    cap->setActive(false);
    root->layoutIfNeeded();
    // The wish for 300 still has the priority of 100 it was given above. With no rival and no
    // limit left, even so weak a wish is met in full.
    EXPECT_NEAR(v->frame().size.width, 300, 1e-6);
}

// Walks one view's width through the ways a required constraint can clash and recover. Being
// active and being broken are separate: a broken constraint stays installed, has no effect on the
// layout, and can come back when its rival, its priority or its constant changes.
TEST_F(AutoLayout, ConflictingRequiredConstraintIsIgnoredNotFatal) {
    auto v = autoLayoutView();
    root->addSubview(v);
    auto w100 = v->widthAnchor().constraintEqualToConstant(100);
    auto w200 = v->widthAnchor().constraintEqualToConstant(200);
    w200->setIdentifier("conflict");
    NSLayoutConstraint::activateConstraints({
        v->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        v->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        v->heightAnchor().constraintEqualToConstant(10),
        w100,
        w200,
    });
    root->layoutIfNeeded();
    // Both widths are required and cannot hold together. The one listed first is already in place
    // when the second arrives, so the second is the one set aside and the width is 100.
    EXPECT_NEAR(v->frame().size.width, 100, 1e-6);
    EXPECT_TRUE(w200->isActive());
    EXPECT_TRUE(w200->isBroken());

    // Once the other goes, the ignored one applies.
    w100->setActive(false);
    // Switching the constraint off and on again offers it to the solver a second time, now that
    // the width of 100 is gone and nothing stands against it.
    w200->setActive(false);
    w200->setActive(true);
    root->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, 200, 1e-6);
    EXPECT_FALSE(w200->isBroken());

    // Lowering a conflicting constraint's priority lets it in as a wish.
    auto w150 = v->widthAnchor().constraintEqualToConstant(150);
    // No layout pass comes between the activation and the check: the clash with the required 200
    // shows at once. The same holds for the priority and constant changes below, each of which is
    // checked before any pass.
    w150->setActive(true);
    EXPECT_TRUE(w150->isBroken());
    w150->setPriority(UILayoutPriorityDefaultHigh);
    // An optional constraint that cannot be met is not broken, it merely loses. The width
    // therefore stays at the required 200 in the next pass.
    EXPECT_FALSE(w150->isBroken());
    root->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, 200, 1e-6);
    // A broken constraint whose new constant fits comes back.
    w150->setPriority(UILayoutPriorityRequired);
    EXPECT_TRUE(w150->isBroken());
    // 200 is what the other required width asks for too, so the two agree and both can hold.
    w150->setConstant(200);
    EXPECT_FALSE(w150->isBroken());
    w150->setActive(false);

    // A constant change into conflict keeps the last good layout.
    auto cap = v->widthAnchor().constraintLessThanOrEqualToConstant(250);
    cap->setActive(true);
    // The limit of 250 was fine beside a width of 200 and is not beside 300. The check that
    // follows asks only that the limit still holds, and leaves open which width at or below it the
    // view ends up with.
    w200->setConstant(300);
    root->layoutIfNeeded();
    EXPECT_LE(v->frame().size.width, 250 + 1e-6);
}

// A constraint is held by the nearest view that contains all its items, so activation has to find
// one. The first half shows the refusal when there is none, the second which view is chosen when
// there is.
TEST_F(AutoLayout, ActivationNeedsACommonAncestor) {
    auto inTree = autoLayoutView();
    root->addSubview(inTree);
    auto stranger = autoLayoutView();
    auto c = inTree->widthAnchor().constraintEqualToAnchor(stranger->widthAnchor());
    // The refusal is a layout warning of the log, naming the constraint.
    std::vector<std::string> warnings;
    // The sink writes into a local vector by reference, so the previous one has to be put back
    // before that vector goes. It is in place around a single call, which is why exactly one
    // warning can be expected.
    const auto previous = setLogSink([&](LogLevel level, std::string_view line) {
        // The line arrives as a view of text owned by the caller, which need not outlive the call,
        // so it is copied into a string of its own.
        if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    c->setActive(true);
    setLogSink(previous);
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(c->installedView(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    // The message is compared whole, so a change to how a constraint is described, down to the six
    // decimals of its numbers, has to be made here as well.
    EXPECT_EQ(warnings[0],
              "layout: constraint platform::UIView.width == platform::UIView.width * 1.000000 + 0.000000 @1000 has no "
              "common ancestor for its items; not activated");

    // Installed on the nearest common ancestor.
    auto a = autoLayoutView(), b = autoLayoutView(), a1 = autoLayoutView();
    root->addSubview(a);
    root->addSubview(b);
    a->addSubview(a1);
    auto link = a1->leftAnchor().constraintEqualToAnchor(b->leftAnchor());
    link->setActive(true);
    // One item sits inside the first view and the other directly under the root, so the root is
    // the first view that contains both. A constraint with a single item needs no search and stays
    // on that item, which is why the root ends up holding just one.
    EXPECT_EQ(link->installedView(), root);
    auto own = a1->widthAnchor().constraintEqualToConstant(3);
    own->setActive(true);
    EXPECT_EQ(own->installedView(), a1);
    ASSERT_EQ(root->constraints().size(), 1u);
    EXPECT_EQ(root->constraints()[0], link);
}

// Three constraints cover the cases: one from the removed view itself to the root, one from a view
// deeper inside it to the root, and one that stays within it. The first two lose their common
// ancestor when the card leaves; the third does not.
TEST_F(AutoLayout, RemovingAViewDropsConstraintsThatLeaveIt) {
    auto card = autoLayoutView();
    auto title = autoLayoutView();
    root->addSubview(card);
    card->addSubview(title);
    auto toRoot = card->topAnchor().constraintEqualToAnchor(root->topAnchor(), 20);
    auto titleToRoot = title->leftAnchor().constraintEqualToAnchor(root->leftAnchor());
    auto inside = title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 5);
    NSLayoutConstraint::activateConstraints({toRoot, titleToRoot, inside});
    root->layoutIfNeeded();

    card->removeFromSuperview();
    EXPECT_FALSE(toRoot->isActive());
    EXPECT_FALSE(titleToRoot->isActive());
    EXPECT_TRUE(inside->isActive()) << "constraints within the removed subtree stay";
    EXPECT_TRUE(root->constraints().empty());

    // The subtree lays out on its own, and again once put back.
    card->layoutIfNeeded();
    root->addSubview(card);
    // Adding the card back is not enough, as its removal switched this constraint off, so it is
    // activated again by hand. The title's left edge is not tied to the root again, and only
    // vertical positions are checked: 20 for the card and 5 for the title inside it.
    toRoot->setActive(true);
    root->layoutIfNeeded();
    EXPECT_NEAR(card->frame().origin.y, 20, 1e-6);
    EXPECT_NEAR(title->frame().origin.y, 5, 1e-6);
}

// Spreads three views of 16 evenly over a host of 200 with 8 free at both ends. The outer two are
// pinned to the host's edges, and the middle one gets its place from a fraction of the host's
// right edge plus a constant.
TEST_F(AutoLayout, MultiplierOnEdgesSpreadsViews) {
    // right = superview.right * k + c, as the even-spread arrangement uses.
    const int n = 3;
    const CGFloat L = 16, lead = 8, tail = 8;
    auto host = UIView::create({0, 0, 200, 40});
    root->addSubview(host);
    std::vector<UIViewPtr> items;
    for (int i = 0; i < n; ++i) {
        auto v = autoLayoutView();
        host->addSubview(v);
        items.push_back(v);
        v->widthAnchor().constraintEqualToConstant(L)->setActive(true);
        v->topAnchor().constraintEqualToAnchor(host->topAnchor())->setActive(true);
        v->heightAnchor().constraintEqualToConstant(10)->setActive(true);
        // The cast comes first so that the division is not done in integers, where 1 / 2 would
        // give 0. At least two views are needed, since one alone would divide by zero.
        const CGFloat k = CGFloat(i) / (n - 1);
        if (i == 0)
            v->leftAnchor().constraintEqualToAnchor(host->leftAnchor(), lead)->setActive(true);
        else if (i == n - 1)
            v->rightAnchor().constraintEqualToAnchor(host->rightAnchor(), -tail)->setActive(true);
        else
            NSLayoutConstraint::create(v, A::right, R::equal, host, A::right, k,
                                       (L + lead) * (1 - k) - i * tail / (n - 1))
                ->setActive(true);
    }
    root->layoutIfNeeded();
    // The middle view has k = 0.5 and a constant of (16 + 8) * 0.5 - 1 * 8 / 2 = 8, so its right
    // edge is at 200 * 0.5 + 8 = 108. With 8 + 16 = 24 before it and 200 - 8 = 192 after it, the
    // right edges are 84 apart.
    EXPECT_NEAR(items[0]->frame().maxX(), 24, 1e-6);
    EXPECT_NEAR(items[1]->frame().maxX(), 108, 1e-6);
    EXPECT_NEAR(items[2]->frame().maxX(), 192, 1e-6);
}

// Hugging decides who stretches when there is room to spare, compression resistance who shrinks
// when there is too little. The two views fill the root's width edge to edge, so one of them has
// to give way each time.
TEST_F(AutoLayout, IntrinsicSizeWithHuggingAndCompression) {
    auto a = std::make_shared<FixedIntrinsic>(CGSize{120, 20});
    auto b = std::make_shared<FixedIntrinsic>(CGSize{150, 20});
    root->addSubview(a);
    root->addSubview(b);
    // a | b between the root's edges in 375: someone has to stretch or shrink.
    NSLayoutConstraint::activateConstraints({
        a->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        b->leftAnchor().constraintEqualToAnchor(a->rightAnchor()),
        b->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        a->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        b->topAnchor().constraintEqualToAnchor(root->topAnchor()),
    });
    // One step above the other view's hugging is enough, as priorities are ranked and not weighed.
    // The first view keeps its 120 and the second takes 375 - 120 = 255, well past its own 150.
    a->setContentHuggingPriority(251, UILayoutConstraintAxis::horizontal);
    root->layoutIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 120, 1e-6) << "the view that hugs harder keeps its size";
    EXPECT_NEAR(b->frame().size.width, 255, 1e-6);
    EXPECT_NEAR(a->frame().size.height, 20, 1e-6);

    // Too little room: the lower compression resistance gives way.
    root->setFrame({0, 0, 200, 812});
    // Together the views want 270 in a root of 200. Lowering the second view's resistance below
    // the first's makes it take the whole loss: 200 - 120 = 80.
    b->setContentCompressionResistancePriority(700, UILayoutConstraintAxis::horizontal);
    root->layoutIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 120, 1e-6);
    EXPECT_NEAR(b->frame().size.width, 80, 1e-6);

    // Invalidation feeds the new size in.
    a->setSize({60, 30});
    root->layoutIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 60, 1e-6);
    EXPECT_NEAR(a->frame().size.height, 30, 1e-6);
    // The first view now asks for 60, and the second gets the freed room, 200 - 60 = 140. That is
    // still under its own 150, so it stays compressed and does not stretch.
    EXPECT_NEAR(b->frame().size.width, 140, 1e-6);
}

// Measures a view from what its constraints need and not from its present frame. The cell is only
// 10 high here, far less than its content takes, so an answer that leaned on the frame would be
// wrong.
TEST_F(AutoLayout, FittingSizeFollowsContentConstraints) {
    // A cell-like view: a fixed-height header above a label of intrinsic size, with insets.
    auto cell = UIView::create({0, 0, 375, 10});
    auto header = autoLayoutView();
    auto label = std::make_shared<FixedIntrinsic>(CGSize{100, 34});
    cell->addSubview(header);
    cell->addSubview(label);
    NSLayoutConstraint::activateConstraints({
        header->topAnchor().constraintEqualToAnchor(cell->topAnchor(), 12),
        header->leftAnchor().constraintEqualToAnchor(cell->leftAnchor(), 16),
        header->rightAnchor().constraintEqualToAnchor(cell->rightAnchor(), -16),
        header->heightAnchor().constraintEqualToConstant(20),
        label->topAnchor().constraintEqualToAnchor(header->bottomAnchor(), 8),
        label->leftAnchor().constraintEqualToAnchor(cell->leftAnchor(), 16),
        label->rightAnchor().constraintLessThanOrEqualToAnchor(cell->rightAnchor(), -16),
        label->bottomAnchor().constraintEqualToAnchor(cell->bottomAnchor(), -12),
    });
    // The label alone decides the width, 16 + 100 + 16 = 132, because the header has no width of
    // its own and takes what it is given.
    const CGSize compressed = cell->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize);
    EXPECT_NEAR(compressed.height, 12 + 20 + 8 + 34 + 12, 1e-6);
    EXPECT_NEAR(compressed.width, 16 + 100 + 16, 1e-6);

    // The width is required, so 375 is held. The height of 0 is asked for at the fitting level, so
    // it gives way to the content and comes out at 12 + 20 + 8 + 34 + 12 = 86.
    const CGSize atWidth =
        cell->systemLayoutSizeFittingSize({375, 0}, UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel);
    EXPECT_NEAR(atWidth.width, 375, 1e-6);
    EXPECT_NEAR(atWidth.height, 86, 1e-6);

    // Fitting does not disturb the view's own layout.
    cell->layoutIfNeeded();
    // The cell keeps its height of 10 although it was just measured at 86, so the measured size
    // must not leak into its own layout. Only the header's width is read after that, 375 - 16 - 16
    // = 343, since the height has no room for the content.
    EXPECT_EQ(cell->frame(), CGRect(0, 0, 375, 10));
    EXPECT_NEAR(header->frame().size.width, 343, 1e-6);
}

// A view that keeps the mask translation on is placed by its frame, and others can still be tied
// to its edges. Here the follower starts at 40 + 50 + 10 = 100 and is twice as wide as the view it
// follows.
TEST_F(AutoLayout, TranslatingViewsKeepTheirFramesAndAnchorOthers) {
    auto manual = UIView::create({30, 40, 100, 50});
    auto follower = autoLayoutView();
    root->addSubview(manual);
    root->addSubview(follower);
    NSLayoutConstraint::activateConstraints({
        follower->topAnchor().constraintEqualToAnchor(manual->bottomAnchor(), 10),
        follower->leftAnchor().constraintEqualToAnchor(manual->leftAnchor()),
        follower->widthAnchor().constraintEqualToAnchor(manual->widthAnchor(), 2),
        follower->heightAnchor().constraintEqualToConstant(5),
    });
    root->layoutIfNeeded();
    expectRectNear(manual->frame(), {30, 40, 100, 50});
    expectRectNear(follower->frame(), {30, 100, 200, 5});

    manual->setFrame({0, 0, 60, 20});
    root->layoutIfNeeded();
    expectRectNear(follower->frame(), {0, 30, 120, 5});

    // A frame given again where the view stands announces nothing; any other,
    // moved or resized or both, moves the follower at the next pass.
    struct Case {
        const char* name;
        // The frames are set one after another with no pass between them, so the follower has to
        // end up where the last one puts it, whatever came before.
        std::vector<CGRect> frames;  // given in turn before one pass
    };
    // The cases run on the same view and each starts where the last one ended, so their order
    // matters. From {5, 0, 40, 50} to {-5, -15, 60, 80} the centre stays at (25, 25), so only the
    // size tells of that change. The case after it ends on the frame it started from. In the last
    // one the repeated frame must not cancel the move still waiting for its pass.
    const std::vector<Case> cases{
        {"equal", {{0, 0, 60, 20}}},
        {"moved", {{5, 0, 60, 20}}},
        {"resized", {{5, 0, 40, 50}}},
        {"resized about its centre", {{-5, -15, 60, 80}}},
        {"away and back before the pass", {{90, 90, 5, 5}, {-5, -15, 60, 80}}},
        {"moved, then equal again", {{1, 2, 3, 4}, {1, 2, 3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& frame : c.frames) manual->setFrame(frame);
        root->layoutIfNeeded();
        const CGRect m = c.frames.back();
        expectRectNear(manual->frame(), m, "manual");
        // The expected place is worked out from the frame and not from the view. For {5, 0, 40,
        // 50} the follower is at 5, 0 + 50 + 10 = 60 and is 80 wide.
        expectRectNear(follower->frame(), {m.origin.x, m.maxY() + 10, m.size.width * 2, 5}, "follower");
    }
}

TEST_F(AutoLayout, ConstraintsChangedDuringLayoutSettleInTheSamePass) {
    class Resizing : public UIView {
    public:
        NSLayoutConstraintPtr childWidth;
        // The width this needs is known only once the solver has placed the view, so the constant
        // changes while a pass is under way. Half of the same width gives the same constant if it
        // runs again, so the pass can come to rest.
        void layoutSubviews() override {
            // The constraint is assigned after the view is constructed, so it is null until then
            // and a layout before that has nothing to change.
            if (childWidth) childWidth->setConstant(bounds().size.width / 2);
        }
    };
    auto parent = std::make_shared<Resizing>();
    parent->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto child = autoLayoutView();
    root->addSubview(parent);
    parent->addSubview(child);
    // The starting value of 1 is far from the result, so the 150 checked below can only come from
    // the override, as half of the parent's 300, and only if the new constant is solved before the
    // pass ends.
    parent->childWidth = child->widthAnchor().constraintEqualToConstant(1);
    NSLayoutConstraint::activateConstraints({
        parent->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        parent->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        parent->widthAnchor().constraintEqualToConstant(300),
        parent->heightAnchor().constraintEqualToConstant(100),
        child->leftAnchor().constraintEqualToAnchor(parent->leftAnchor()),
        child->topAnchor().constraintEqualToAnchor(parent->topAnchor()),
        child->heightAnchor().constraintEqualToConstant(10),
        parent->childWidth,
    });
    root->layoutIfNeeded();
    EXPECT_NEAR(child->frame().size.width, 150, 1e-6);
}

// Uses placesAnywhere to ask whether some solver takes account of a view. The marker is placed by
// its frame and has the tip tied to it, the loose view has no constraint, and the answers must
// stay right when a measuring solver comes and goes, when a view leaves, and when the whole tree
// is released.
TEST_F(AutoLayout, AViewMovedByItsFrameReachesEverySolverThatPlacesIt) {
    auto box = UIView::create({0, 100, 375, 200});
    auto marker = UIView::create({10, 10, 20, 20});
    auto tip = autoLayoutView();
    auto loose = UIView::create({0, 0, 50, 50});
    auto header = autoLayoutView();
    root->addSubview(box);
    box->addSubview(marker);
    box->addSubview(tip);
    box->addSubview(loose);
    root->addSubview(header);
    NSLayoutConstraint::activateConstraints({
        tip->leftAnchor().constraintEqualToAnchor(marker->rightAnchor()),
        tip->topAnchor().constraintEqualToAnchor(marker->bottomAnchor()),
        tip->widthAnchor().constraintEqualToConstant(5),
        tip->heightAnchor().constraintEqualToConstant(5),
    });
    // One the root holds: measuring the box then takes a solver of its own.
    NSLayoutConstraint::activateConstraints({
        header->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        header->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        header->widthAnchor().constraintEqualToConstant(10),
        header->heightAnchor().constraintEqualToConstant(10),
    });
    root->layoutIfNeeded();
    // The tip hangs on the marker's far corner, 10 + 20 = 30 both ways.
    expectRectNear(tip->frame(), {30, 30, 5, 5});
    EXPECT_TRUE(LayoutEngine::placesAnywhere(marker.get()));
    EXPECT_FALSE(LayoutEngine::placesAnywhere(loose.get())) << "no constraint reaches it";
    EXPECT_FALSE(LayoutEngine::placesAnywhere(root.get())) << "a root is not placed by its own solver";

    // The measure's solver held the marker too; going, it leaves the tree's.
    (void)box->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize);
    EXPECT_TRUE(LayoutEngine::placesAnywhere(marker.get()));
    // Had the end of the measuring solver taken the marker out of the tree's solver too, this move
    // would go unnoticed and the tip would stay at 30, 30. It has to reach 40 + 20 = 60 and 30 +
    // 20 = 50.
    marker->setFrame({40, 30, 20, 20});
    root->layoutIfNeeded();
    expectRectNear(tip->frame(), {60, 50, 5, 5}, "moved");
    loose->setFrame({5, 5, 50, 50});
    root->layoutIfNeeded();
    expectRectNear(tip->frame(), {60, 50, 5, 5}, "a loose view moved");

    marker->removeFromSuperview();
    EXPECT_FALSE(LayoutEngine::placesAnywhere(marker.get())) << "left the tree";
    const UIView* kept = tip.get();
    // The tip lost its ties to the marker when that left, but its own width and height are still
    // active, so a solver still has it.
    EXPECT_TRUE(LayoutEngine::placesAnywhere(kept));
    // The test holds the box as well as the root, so both references are dropped to let the tree
    // go. The tip stays alive through its own variable, which keeps the pointer valid for the last
    // question.
    root.reset();
    box.reset();
    EXPECT_FALSE(LayoutEngine::placesAnywhere(kept)) << "its solver went with the tree";
}

TEST_F(AutoLayout, TreeChangesAfterTheFirstLayoutAreFollowed) {
    auto header = autoLayoutView();
    root->addSubview(header);
    NSLayoutConstraint::activateConstraints({
        header->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        header->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        header->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        header->heightAnchor().constraintEqualToConstant(50),
    });
    root->layoutIfNeeded();

    // A subtree built apart, with its own constraints, joins later.
    auto card = UIView::create({0, 0, 100, 100});
    auto badge = autoLayoutView();
    card->addSubview(badge);
    NSLayoutConstraint::activateConstraints({
        badge->rightAnchor().constraintEqualToAnchor(card->rightAnchor(), -4),
        badge->topAnchor().constraintEqualToAnchor(card->topAnchor(), 4),
        badge->widthAnchor().constraintEqualToConstant(10),
        badge->heightAnchor().constraintEqualToConstant(10),
    });
    card->layoutIfNeeded();
    // Alone, the card is the root of its own layout and its width of 100 is fixed, so the badge
    // starts at 100 - 4 - 10 = 86.
    expectRectNear(badge->frame(), {86, 4, 10, 10}, "laid out alone");
    header->addSubview(card);
    // The card was placed by its frame until now. The translation goes off before the new
    // constraints come in, because its frame of 100 by 100 would otherwise stand against the 200
    // by 50 they ask for.
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        card->leftAnchor().constraintEqualToAnchor(header->leftAnchor()),
        card->topAnchor().constraintEqualToAnchor(header->topAnchor()),
        card->bottomAnchor().constraintEqualToAnchor(header->bottomAnchor()),
        card->widthAnchor().constraintEqualToAnchor(header->heightAnchor(), 4),
    });
    root->layoutIfNeeded();
    // The card's width comes from the header's height, 4 * 50 = 200. The badge's own constraints
    // were never touched and follow the new width: 200 - 4 - 10 = 186.
    expectRectNear(card->frame(), {0, 0, 200, 50});
    expectRectNear(badge->frame(), {186, 4, 10, 10});

    // Moved to another parent: constraints to the old one go, its own stay.
    auto footer = UIView::create({0, 700, 375, 112});
    root->addSubview(footer);
    // The card moves straight from one parent to the other with no removal in between. Its four
    // constraints to the header were held there and go, so the frame set below can place it, and
    // the badge follows to 60 - 4 - 10 = 46.
    footer->addSubview(card);
    card->setTranslatesAutoresizingMaskIntoConstraints(true);
    card->setFrame({10, 10, 60, 60});
    root->layoutIfNeeded();
    expectRectNear(card->frame(), {10, 10, 60, 60});
    expectRectNear(badge->frame(), {46, 4, 10, 10});
    // The header's top, left and right are tied to the root and held by the root, so they do not
    // count here.
    EXPECT_EQ(header->constraints().size(), 1u) << "only its own height is left";
}

namespace {

// A screen placed by its frame under a 50-point header: a card pinned to
// its edges, a badge of intrinsic size at the card's corner, and a tip
// following a marker placed by its frame, wide by the stronger of two wishes.
struct IslandScreen {
    UIViewPtr screen = UIView::create({0, 50, 375, 700});
    UIViewPtr card = autoLayoutView();
    std::shared_ptr<FixedIntrinsic> badge = std::make_shared<FixedIntrinsic>(CGSize{30, 12});
    // Members are initialised in the order of their declaration, so this has to come after the
    // card and the screen whose anchors it uses. It is a member because the tests change its
    // constant later; the same goes for the tip's wide wish below.
    NSLayoutConstraintPtr cardTop = card->topAnchor().constraintEqualToAnchor(screen->topAnchor(), 20);
    UIViewPtr marker = UIView::create({0, 0, 10, 10});
    UIViewPtr tip = autoLayoutView();
    NSLayoutConstraintPtr tipWide = tip->widthAnchor().constraintEqualToConstant(100);

    // The flag is the one difference between two screens: everything else is built the same, so
    // any difference in their frames comes from the solver that placed them.
    explicit IslandScreen(bool ownsLayout) {
        screen->setOwnsLayout(ownsLayout);
        screen->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        screen->addSubview(card);
        card->addSubview(badge);
        screen->addSubview(marker);
        screen->addSubview(tip);
        // The wide wish of 100 starts below the narrow one of 20, whose priority is 500, so the
        // tip is 20 wide until a test raises the first above 500.
        tipWide->setPriority(UILayoutPriorityDefaultLow);
        auto tipNarrow = tip->widthAnchor().constraintEqualToConstant(20);
        tipNarrow->setPriority(500);
        NSLayoutConstraint::activateConstraints({
            tip->leftAnchor().constraintEqualToAnchor(marker->rightAnchor()),
            tip->topAnchor().constraintEqualToAnchor(marker->bottomAnchor()),
            tip->heightAnchor().constraintEqualToConstant(4),
            tipWide,
            tipNarrow,
        });
        NSLayoutConstraint::activateConstraints({
            cardTop,
            card->leftAnchor().constraintEqualToAnchor(screen->leftAnchor(), 16),
            card->rightAnchor().constraintEqualToAnchor(screen->rightAnchor(), -16),
            card->heightAnchor().constraintEqualToAnchor(screen->heightAnchor(), 0.5),
            badge->rightAnchor().constraintEqualToAnchor(card->rightAnchor(), -8),
            badge->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor(), -8),
        });
    }
};

}  // namespace

TEST_F(AutoLayout, AScreenThatOwnsItsLayoutIsPlacedAsInTheWindowsSolverThroughEveryChange) {
    // Each step happens to both screens; the one with its own solver must
    // place everything as the one laid out by the root's.
    struct Step {
        const char* what;
        std::function<void(IslandScreen&, UIView& root)> change;
    };
    // The steps build on each other: both screens live through the whole list, so a step starts
    // from whatever the earlier ones left. That also tests a solver that is kept and altered and
    // not made anew each time.
    const std::vector<Step> steps{
        {"joined", [](IslandScreen& s, UIView& root) { root.addSubview(s.screen); }},
        {"constant", [](IslandScreen& s, UIView&) { s.cardTop->setConstant(44); }},
        {"intrinsic size",
         [](IslandScreen& s, UIView&) {
             s.badge->setSize({60, 20});
         }},
        {"frame",
         [](IslandScreen& s, UIView&) {
             s.screen->setFrame({0, 50, 320, 600});
         }},
        {"root resized",
         [](IslandScreen&, UIView& root) {
             root.setFrame({0, 0, 414, 896});
         }},
        {"left, changed away, back",
         [](IslandScreen& s, UIView& root) {
             // The constant and the badge's size change while the screen is out of the tree, so no
             // pass of the root sees them happen. They have to be in force once the screen is
             // back.
             s.screen->removeFromSuperview();
             s.cardTop->setConstant(8);
             s.badge->setSize({10, 10});
             root.addSubview(s.screen);
         }},
        {"new constraint inside",
         [](IslandScreen& s, UIView&) {
             // Once the badge asks for 300, this new limit and the pin 8 inside the card's right
             // edge bound it: its width can be at most half the card's, less 8.
             s.badge->leftAnchor().constraintGreaterThanOrEqualToAnchor(s.card->centerXAnchor())->setActive(true);
             s.badge->setSize({300, 10});
         }},
        {"moved under another view",
         [](IslandScreen& s, UIView& root) {
             // The local pointer ends with the step, and the holder lives on as a subview of the
             // root. Its offset of 10, 10 now adds to the screen's position.
             auto holder = UIView::create({10, 10, 300, 300});
             root.addSubview(holder);
             holder->addSubview(s.screen);
         }},
        // Neither marks a view for layout: the solver alone learns of them.
        {"a view placed by its frame only moves",
         [](IslandScreen& s, UIView&) {
             s.marker->setFrame({40, 30, 10, 10});
         }},
        {"priority", [](IslandScreen& s, UIView&) { s.tipWide->setPriority(UILayoutPriorityDefaultHigh); }},
    };
    // Has the size of the fixture's root, so the two trees start equal and the screen's flag is
    // all that differs.
    auto twin = UIView::create({0, 0, 375, 812});
    IslandScreen own(true), shared(false);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(own, *root);
        step.change(shared, *twin);
        root->layoutIfNeeded();
        twin->layoutIfNeeded();
        EXPECT_TRUE(own.screen->ownsLayout());
        // Equal frames alone would also come from two layouts that placed nothing. A badge away
        // from the left edge shows that the constraints really took effect.
        EXPECT_GT(own.badge->frame().origin.x, 0);
        // The rectangles are compared in the coordinates of the whole tree and not of the parent,
        // so an error in the place of the screen or the card around a view shows as well.
        for (const auto& [mine, theirs] : {std::pair<UIViewPtr, UIViewPtr>{own.card, shared.card},
                                           std::pair<UIViewPtr, UIViewPtr>{own.badge, shared.badge},
                                           std::pair<UIViewPtr, UIViewPtr>{own.tip, shared.tip}})
            expectRectNear(mine->convertRectToView(mine->bounds(), nullptr),
                           theirs->convertRectToView(theirs->bounds(), nullptr));
        const CGRect marker = own.marker->frame();
        // 500 is the priority of the narrow wish. The tip is 100 wide once the wide wish beats it,
        // which happens at the last step, and 20 before that.
        const CGFloat width = own.tipWide->priority() > 500 ? 100 : 20;
        expectRectNear(own.tip->frame(), {marker.maxX(), marker.maxY(), width, 4}, "the tip follows the marker");
    }
}

// A solver of the screen's own can cover only what is inside it. A constraint held further up that
// ties an inner view to an outer one cannot be split over two solvers, so the screen gives its own
// up and the root's takes over.
TEST_F(AutoLayout, AConstraintFromOutsideReachingInsideEndsTheScreensOwnLayout) {
    IslandScreen s(true);
    auto header = UIView::create({0, 0, 375, 50});
    root->addSubview(header);
    root->addSubview(s.screen);
    root->layoutIfNeeded();
    ASSERT_TRUE(s.screen->ownsLayout());

    // Held by the root, it needs one solver for the header and the badge.
    auto reach = s.badge->topAnchor().constraintEqualToAnchor(header->bottomAnchor(), 100);
    reach->setActive(true);
    root->layoutIfNeeded();
    EXPECT_FALSE(s.screen->ownsLayout());
    // The header ends at 50 and the constraint adds 100, so the badge's top is at 150 in the
    // root's coordinates. The badge's own height is a wish and gives way between this top and the
    // pin to the card's bottom.
    EXPECT_NEAR(s.badge->convertRectToView(s.badge->bounds(), nullptr).origin.y, 150, 1e-6);
    EXPECT_NEAR(s.card->frame().origin.y, 20, 1e-6) << "what was inside is still honoured";

    // Asked again while the constraint is there, it stays in the root's solver.
    s.screen->setOwnsLayout(true);
    EXPECT_FALSE(s.screen->ownsLayout());
    reach->setActive(false);
    // The constraint has to be off before the question is put again, as the refusal above shows.
    // The changed constant below then proves that the screen's renewed layout still follows its
    // constraints.
    s.screen->setOwnsLayout(true);
    EXPECT_TRUE(s.screen->ownsLayout());
    s.cardTop->setConstant(30);
    root->layoutIfNeeded();
    EXPECT_NEAR(s.card->frame().origin.y, 30, 1e-6);
}

TEST_F(AutoLayout, AScreenPlacedByConstraintsTakesItsSizeFromInsideEvenWhenItOwnsItsLayout) {
    // Its own solver would pin it to its frame; placed by constraints, what
    // it holds may size it, so the root's solver takes it all.
    IslandScreen s(true);
    root->addSubview(s.screen);
    root->layoutIfNeeded();
    s.screen->setTranslatesAutoresizingMaskIntoConstraints(false);
    const std::vector<NSLayoutConstraintPtr> placing{
        s.screen->topAnchor().constraintEqualToAnchor(root->topAnchor(), 60),
        s.screen->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        s.screen->widthAnchor().constraintEqualToConstant(200),
        s.screen->heightAnchor().constraintEqualToAnchor(s.card->heightAnchor(), 1, 100),
    };
    NSLayoutConstraint::activateConstraints(placing);
    root->layoutIfNeeded();
    // The heights depend on each other: the screen is the card's height plus 100, the card is half
    // the screen's. So h = h / 2 + 100 gives 200 for the screen and 100 for the card, which takes
    // both constraints in one solver. The card's width is 200 - 16 - 16 = 168.
    expectRectNear(s.screen->frame(), {0, 60, 200, 200});
    expectRectNear(s.card->frame(), {16, 20, 168, 100});

    // Placed by its frame again, it is solved on its own once more.
    NSLayoutConstraint::deactivateConstraints(placing);
    s.screen->setTranslatesAutoresizingMaskIntoConstraints(true);
    s.screen->setFrame({0, 50, 300, 400});
    s.cardTop->setConstant(10);
    root->layoutIfNeeded();
    // Nothing asked for the screen's own layout again: the wish given at construction was kept
    // while constraints placed it. The card is 300 - 32 = 268 wide and half of 400 high.
    EXPECT_TRUE(s.screen->ownsLayout());
    expectRectNear(s.card->frame(), {16, 10, 268, 200});

    // Not when a constraint from outside reaches inside at that moment.
    s.screen->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints(placing);
    auto reach = s.badge->leftAnchor().constraintEqualToAnchor(root->leftAnchor(), 200);
    reach->setActive(true);
    // The constraint from the badge to the root stays active when the placing ones go. The screen
    // is placed by its frame again, but it is reached from outside at that moment and so has to
    // stay in the root's solver.
    NSLayoutConstraint::deactivateConstraints(placing);
    s.screen->setTranslatesAutoresizingMaskIntoConstraints(true);
    s.screen->setFrame({0, 50, 300, 400});
    root->layoutIfNeeded();
    EXPECT_FALSE(s.screen->ownsLayout());
    const CGRect badge = s.badge->convertRectToView(s.badge->bounds(), nullptr);
    EXPECT_NEAR(badge.origin.x, 200, 1e-6);
    // The badge ends 16 + 8 inside the screen's 300, at 276, and starts at 200, so it is 76 wide
    // and not the 30 it asks for.
    EXPECT_NEAR(badge.size.width, 300 - 16 - 8 - 200, 1e-6);
}

TEST_F(AutoLayout, EveryKindOfIntrinsicChangeReachesTheLayout) {
    // A label-like view between fixed neighbours: new sizes move its
    // constants in place, losing or gaining a metric or a priority remakes them.
    auto label = std::make_shared<FixedIntrinsic>(CGSize{120, 20});
    root->addSubview(label);
    NSLayoutConstraint::activateConstraints({
        label->leftAnchor().constraintEqualToAnchor(root->leftAnchor(), 10),
        label->topAnchor().constraintEqualToAnchor(root->topAnchor(), 10),
        label->widthAnchor().constraintLessThanOrEqualToConstant(200),
    });
    struct Step {
        const char* what;
        std::function<void()> change;
        CGSize want;
    };
    // The steps run in order on one label, so each change is made to a solver that has the earlier
    // sizes and priorities in it.
    const std::vector<Step> steps{
        {"same size",
         [&] {
             label->setSize({120, 20});
         },
         {120, 20}},
        {"wider",
         [&] {
             label->setSize({150, 24});
         },
         {150, 24}},
        {"past the limit",
         [&] {
             label->setSize({260, 24});
         },
         {200, 24}},
        {"no width, taller",
         [&] {
             label->setSize({UIViewNoIntrinsicMetric, 30});
         },
         {-1, 30}},
        {"a width again",
         [&] {
             label->setSize({90, 30});
         },
         {90, 30}},
        {"resists harder, still capped",
         [&] {
             label->setSize({260, 30});
             // 999 is still below required, so the limit of 200 wins over the wish for 260 however
             // hard the label resists.
             label->setContentCompressionResistancePriority(999, UILayoutConstraintAxis::horizontal);
         },
         {200, 30}},
        {"hugs less, same size",
         [&] { label->setContentHuggingPriority(100, UILayoutConstraintAxis::vertical); },
         {200, 30}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        root->layoutIfNeeded();
        // Without a width of its own nothing decides it: only its height is read.
        if (step.want.width >= 0) {
            EXPECT_NEAR(label->frame().size.width, step.want.width, 1e-6);
        }
        // The height is checked at each step, also where the width has gone, so losing one metric
        // must not take the other with it.
        EXPECT_NEAR(label->frame().size.height, step.want.height, 1e-6);
    }
}

namespace {

// A size the view reports without telling anyone it changed, as a stack
// view's follows its arranged views.
class QuietIntrinsic : public UIView {
public:
    explicit QuietIntrinsic(CGSize s) : size(s) { setTranslatesAutoresizingMaskIntoConstraints(false); }
    CGSize intrinsicContentSize() const override { return size; }
    // Tests write this directly, with no call to report it. A measure gets the right answer only
    // by asking for the content size again.
    CGSize size;
};

// A cell-like holder placed by its frame, and the content view inside it
// that is measured: a title of intrinsic size over a block.
struct FittedContent {
    UIViewPtr holder = UIView::create({0, 0, 320, 100});
    UIViewPtr content = UIView::create({0, 0, 320, 100});
    std::shared_ptr<FixedIntrinsic> title = std::make_shared<FixedIntrinsic>(CGSize{100, 20});
    std::shared_ptr<QuietIntrinsic> quiet = std::make_shared<QuietIntrinsic>(CGSize{40, 10});
    UIViewPtr block = autoLayoutView();
    // Ties the block to the title above it, so both have to be declared before this line. It is a
    // member because a step of the test changes it.
    NSLayoutConstraintPtr gap = block->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 8);
    NSLayoutConstraintPtr blockHeight = block->heightAnchor().constraintEqualToConstant(30);

    FittedContent() {
        holder->setOwnsLayout(true);
        // Lets the content fill the holder whenever that is resized; the test compares the
        // content's frame with the holder's bounds after each step.
        content->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        holder->addSubview(content);
        // The list needs one element type, so the two pointers to derived views are converted to
        // plain view pointers.
        for (const auto& v : {UIViewPtr(title), UIViewPtr(quiet), block}) content->addSubview(v);
        NSLayoutConstraint::activateConstraints({
            title->topAnchor().constraintEqualToAnchor(content->topAnchor(), 10),
            title->leftAnchor().constraintEqualToAnchor(content->leftAnchor(), 16),
            quiet->topAnchor().constraintEqualToAnchor(content->topAnchor(), 4),
            quiet->rightAnchor().constraintEqualToAnchor(content->rightAnchor(), -4),
            quiet->bottomAnchor().constraintLessThanOrEqualToAnchor(content->bottomAnchor()),
            gap,
            block->leftAnchor().constraintEqualToAnchor(content->leftAnchor(), 16),
            block->rightAnchor().constraintEqualToAnchor(content->rightAnchor(), -16),
            blockHeight,
            block->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -10),
        });
    }
    // Holds the width at 320 and lets the height follow the content. As built that is 10 + 20 + 8
    // + 30 + 10 = 78, while the quiet view counts only once its 4 + its height is more.
    CGSize fit() const {
        return content->systemLayoutSizeFittingSize({320, 0}, UILayoutPriorityRequired,
                                                    UILayoutPriorityFittingSizeLevel);
    }
};

}  // namespace

TEST_F(AutoLayout, FittingInTheSolverItsHolderKeepsAnswersAsASolverMadeForTheViewAlone) {
    // The holder of one twin keeps a solver (it was laid out), the other's
    // never made one: the content is measured in place in the first and
    // afresh in the second, and both must answer alike at every step.
    struct Step {
        const char* what;
        std::function<void(FittedContent&)> change;
    };
    // The answers follow by hand: a gap of 20 gives 90, the title at 44 gives 114, and the quiet
    // view at 200 needs 4 + 200 = 204 until it shrinks again. A new holder height leaves the
    // answer at 114, as the measure takes the width from its argument. The last step fixes the
    // title at 30, which makes 100.
    const std::vector<Step> steps{
        {"as built", [](FittedContent&) {}},
        {"constant", [](FittedContent& f) { f.gap->setConstant(20); }},
        {"own size, reported",
         [](FittedContent& f) {
             f.title->setSize({100, 44});
         }},
        {"own size, unreported",
         [](FittedContent& f) {
             f.quiet->size = {40, 200};
         }},
        {"back to small",
         [](FittedContent& f) {
             f.quiet->size = {40, 10};
         }},
        {"same question again", [](FittedContent&) {}},
        {"holder resized",
         [](FittedContent& f) {
             f.holder->setFrame({0, 0, 320, 140});
         }},
        {"a chain its pins make redundant",
         [](FittedContent& f) {
             // 10 + 30 + 20 + 30 + 10: the pinned height already implies each
             // constraint, and the title's own size would take 44 if let go.
             f.holder->setFrame({0, 0, 320, 100});
             f.title->heightAnchor().constraintEqualToConstant(30)->setActive(true);
         }},
    };
    FittedContent kept, fresh;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(kept);
        step.change(fresh);
        // Only this twin's holder is laid out. Doing the same for the other would give it a solver
        // to keep, and the comparison would then set two alike against each other.
        kept.holder->layoutIfNeeded();
        const CGSize inPlace = kept.fit();
        EXPECT_EQ(inPlace, fresh.fit());
        // Measuring leaves the kept layout as it was.
        kept.holder->layoutIfNeeded();
        // The measure tried another height in the solver that also holds this layout. The content
        // must be back at the holder's full size, with the title at its insets.
        EXPECT_EQ(kept.content->frame(), kept.holder->bounds());
        EXPECT_EQ(kept.title->frame().origin, (CGPoint{16, 10}));
    }
}

TEST_F(AutoLayout, AConstraintBrokenAtOneSizeOfAKeptSolverHoldsAgainAtASizeItFits) {
    // A holder that owns its layout keeps its solver off screen too; a size
    // its content cannot take breaks a constraint, and a size it can take
    // must bring that constraint back, as a new solver at that size would.
    std::vector<std::string> warnings;
    // Other log lines may pass through while this sink is set, so only those of the layout are
    // kept. It captures a local vector and is taken out again before the test ends.
    const auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) {
        if (line.starts_with("layout:")) warnings.emplace_back(line);
    });
    FittedContent f;
    // Taller than the title's own 20, so a broken one shows in the frames too.
    f.title->heightAnchor().constraintEqualToConstant(24)->setActive(true);
    f.holder->setFrame({0, 0, 320, 40});  // 10 + 24 + 8 + 30 + 10 does not fit
    f.holder->layoutIfNeeded();
    // Read before the holder grows, so that it speaks of the small size alone and a later line
    // cannot make it true.
    const bool brokeOne = !warnings.empty();
    // 82 is exactly what the content takes, 10 + 24 + 8 + 30 + 10, so all the constraints can hold
    // again with nothing to spare.
    f.holder->setFrame({0, 0, 320, 82});
    root->addSubview(f.holder);
    root->layoutIfNeeded();
    platform::setLogSink(previous);
    EXPECT_TRUE(brokeOne);
    // These three views hold the constraints of the content: the two fixed heights sit on the
    // title and the block themselves, and those between views on the content view.
    for (const auto& holder : {f.content, UIViewPtr(f.title), f.block})
        for (const auto& c : holder->constraints()) EXPECT_FALSE(c->isBroken()) << describeConstraint(*c);
    expectRectNear(f.title->frame(), {16, 10, 100, 24});
    // The block starts below the title and the gap, 10 + 24 + 8 = 42, and is 320 - 16 - 16 = 288
    // wide. Without the title's 24 it would start at 38.
    expectRectNear(f.block->frame(), {16, 42, 288, 30});
}
