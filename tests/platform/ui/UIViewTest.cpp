/*
 * Tests UIView's geometry, hierarchy, coordinate conversion, hit testing, layout passes and
 * associated data, mostly on small trees with no window. The geometry cases work out frames by
 * hand from centre, bounds and transform. The layout cases use subclasses that count their
 * layoutSubviews calls or change the tree from inside one, so both missed and repeated layouts are
 * noticed. Trees are held by shared pointers from parent to child, with no owning link back up.
 */
#include "platform/ui/UIView.hpp"
#include "tests/support/GeometryExpect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

using testsupport::expectRectNear;

// Allows for rounding in transformed coordinates, where exact comparison could fail.
void expectPointNear(CGPoint a, CGPoint b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

}  // namespace

TEST(UIViewGeometry, FrameBoundsAndCenterStayConsistent) {
    auto v = UIView::create({10, 20, 100, 50});
    EXPECT_EQ(v->bounds(), CGRect(0, 0, 100, 50));
    // The centre is the origin plus half the size: 10 + 50 and 20 + 25.
    EXPECT_EQ(v->center(), (CGPoint{60, 45}));

    v->setCenter({100, 100});
    // Moving the centre keeps the size, so the origin becomes 100 - 50 and 100 - 25.
    EXPECT_EQ(v->frame(), CGRect(50, 75, 100, 50));

    // Bounds grow around the centre.
    v->setBounds({0, 0, 200, 10});
    // The centre stays at (100, 100), so the origin is 100 - 100 = 0 across and 100 - 5 = 95 down.
    EXPECT_EQ(v->frame(), CGRect(0, 95, 200, 10));

    // Bounds origin scrolls the content, not the frame.
    v->setBounds({30, 40, 200, 10});
    EXPECT_EQ(v->frame(), CGRect(0, 95, 200, 10));
}

TEST(UIViewGeometry, TransformChangesFrameAroundCentreButNotBounds) {
    auto v = UIView::create({0, 0, 100, 40});
    v->setTransform(CGAffineTransform::scale(2, 0.5));
    // The centre (50, 20) is fixed while 100 x 40 becomes 200 x 20, so the origin is 50 - 100 =
    // -50 and 20 - 10 = 10.
    expectRectNear(v->frame(), {-50, 10, 200, 20}, "scaled about the centre");
    EXPECT_EQ(v->bounds(), CGRect(0, 0, 100, 40));
    EXPECT_EQ(v->center(), (CGPoint{50, 20}));

    v->setTransform(CGAffineTransform::rotation(std::numbers::pi / 2));
    // The new transform replaces the scale and is not added to it. The turn swaps the sides to 40
    // x 100 about the same centre: 50 - 20 = 30 and 20 - 50 = -30.
    expectRectNear(v->frame(), {30, -30, 40, 100}, "quarter turn");
    v->setTransform(CGAffineTransform::identity());
    expectRectNear(v->frame(), {0, 0, 100, 40});
}

TEST(UIViewGeometry, AnchorPointMovesWhereTheLayerIsPinned) {
    auto v = UIView::create({0, 0, 100, 100});
    v->layer()->setAnchorPoint({0, 0});
    // The position stays; the frame now hangs from its top-left corner.
    EXPECT_EQ(v->layer()->position(), (CGPoint{50, 50}));
    EXPECT_EQ(v->frame(), CGRect(50, 50, 100, 100));
    v->setTransform(CGAffineTransform::scale(0.5, 0.5));
    // With the anchor in the top-left corner, scaling leaves that corner at (50, 50). About the
    // middle it would have moved to (75, 75).
    expectRectNear(v->frame(), {50, 50, 50, 50}, "scaled about the anchor");
}

TEST(UIViewHierarchy, OrderInsertionAndLayersFollowSubviews) {
    auto root = UIView::create({0, 0, 100, 100});
    auto a = UIView::create(), b = UIView::create(), c = UIView::create(), d = UIView::create();
    root->addSubview(a);
    root->addSubview(b);
    root->insertSubview(c, 0);
    root->insertSubviewAbove(d, c);
    // Back to front: a, b, then c goes in at index 0, then d directly above c.
    EXPECT_EQ(root->subviews(), (std::vector<UIViewPtr>{c, d, a, b}));
    root->bringSubviewToFront(c);
    root->sendSubviewToBack(b);
    EXPECT_EQ(root->subviews(), (std::vector<UIViewPtr>{b, d, a, c}));
    // The view is already a child, so inserting it again moves it: it leaves its old place and
    // appears once in the list.
    root->insertSubviewBelow(a, d);
    EXPECT_EQ(root->subviews(), (std::vector<UIViewPtr>{b, a, d, c}));

    // An extra layer stays where it was put relative to the view layers.
    auto extra = CALayer::layer();
    root->layer()->insertSublayerAbove(extra, a->layer());
    std::vector<CALayerPtr> expected{b->layer(), a->layer(), extra, d->layer(), c->layer()};
    EXPECT_EQ(root->layer()->sublayers(), expected);

    // Moving a view to another parent takes its layer along.
    auto other = UIView::create();
    other->addSubview(d);
    EXPECT_EQ(d->superview(), other);
    // Adding to a new parent takes the view out of the old one, with no removal call needed.
    EXPECT_EQ(root->subviews(), (std::vector<UIViewPtr>{b, a, c}));
    EXPECT_EQ(d->layer()->superlayer(), other->layer());
    d->removeFromSuperview();
    EXPECT_EQ(d->superview(), nullptr);
    EXPECT_TRUE(other->subviews().empty());

    // A view cannot become its own ancestor.
    a->addSubview(root);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_TRUE(a->subviews().empty());
}

TEST(UIViewHierarchy, SuperviewIsWeakAndViewWithTagSearchesDepthFirst) {
    auto child = UIView::create();
    {
        auto parent = UIView::create();
        parent->addSubview(child);
        EXPECT_TRUE(child->isDescendantOfView(parent.get()));
    }
    // The parent died at the end of the block while the test kept the child alive. Both the view
    // link and the layer link must read as null then, not point to freed objects.
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_EQ(child->layer()->superlayer(), nullptr);

    auto root = UIView::create();
    auto a = UIView::create(), a1 = UIView::create(), b = UIView::create();
    a1->setTag(7);
    b->setTag(7);
    root->addSubview(a);
    a->addSubview(a1);
    root->addSubview(b);
    // Both a1 and b carry the tag, and b is nearer to the root. The search goes down through a
    // before it looks at b, so a1 is found first.
    EXPECT_EQ(root->viewWithTag(7), a1);
    // The search begins with the receiver itself, whose tag is 0 unless set.
    EXPECT_EQ(root->viewWithTag(0), root);
    EXPECT_EQ(root->viewWithTag(99), nullptr);
}

TEST(UIViewConversion, PointsAndRectsCrossNestedTransformedViews) {
    auto root = UIView::create({0, 0, 400, 400});
    auto outer = UIView::create({100, 50, 200, 200});
    auto inner = UIView::create({20, 30, 50, 40});
    root->addSubview(outer);
    outer->addSubview(inner);

    // The origins add up: 100 + 20 and 50 + 30.
    expectPointNear(inner->convertPointToView({0, 0}, root.get()), {120, 80});
    expectPointNear(inner->convertPointToView({0, 0}, nullptr), {120, 80}, "null means the root");
    expectPointNear(root->convertPointToView({120, 80}, inner.get()), {0, 0});

    // Scrolling the outer view shifts its content.
    outer->setBounds({0, 10, 200, 200});
    // The bounds origin is subtracted from the content's position: 80 - 10 = 70.
    expectPointNear(inner->convertPointToView({0, 0}, root.get()), {120, 70});
    outer->setBounds({0, 0, 200, 200});

    // Doubling the outer view about its centre (200, 150).
    outer->setTransform(CGAffineTransform::scale(2, 2));
    const CGPoint p = inner->convertPointToView({0, 0}, root.get());
    // Inside the outer view the point is (-80, -70) from the middle. Doubled and added to (200,
    // 150) this gives (40, 10).
    expectPointNear(p, {200 + (20 - 100) * 2, 150 + (30 - 100) * 2}, "scaled parent");
    expectPointNear(inner->convertPointFromView(p, root.get()), {0, 0}, "round trip");

    const CGRect r = inner->convertRectToView(inner->bounds(), root.get());
    expectRectNear(r, {40, 10, 100, 80}, "rect grows with the scale");
    expectRectNear(root->convertRectToView(r, inner.get()), inner->bounds());

    // Between siblings in different branches.
    auto side = UIView::create({0, 0, 10, 10});
    root->addSubview(side);
    // The side view sits at the root's origin, so its coordinates equal the root's. The path goes
    // up from the inner view through the scaled parent and then down into another branch.
    expectPointNear(side->convertPointFromView({0, 0}, inner.get()), {40, 10});
}

namespace {

// Counts hit-test calls so tests can see the platform's order of search.
class PassThroughView : public UIView {
public:
    using UIView::UIView;
    // Drops a hit on the view itself but passes on a hit on one of its subviews. The null result
    // makes the parent go on to the siblings below.
    std::shared_ptr<UIView> hitTest(CGPoint p, const UIEvent* e) override {
        auto hit = UIView::hitTest(p, e);
        return hit.get() == this ? nullptr : hit;
    }
};

}  // namespace

TEST(UIViewHitTesting, SkipsHiddenDisabledTransparentAndOutsideViews) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the setup lambdas capture nothing.
        void (*setup)(UIView& child);
        bool childHit;
    };
    const std::vector<Case> cases = {
        {"visible child", [](UIView&) {}, true},
        {"hidden child", [](UIView& c) { c.setHidden(true); }, false},
        {"no interaction", [](UIView& c) { c.setUserInteractionEnabled(false); }, false},
        {"alpha below 0.01", [](UIView& c) { c.setAlpha(0.005); }, false},
        {"alpha at 0.01", [](UIView& c) { c.setAlpha(0.01); }, true},
    };
    for (const auto& c : cases) {
        auto root = UIView::create({0, 0, 100, 100});
        auto child = UIView::create({10, 10, 30, 30});
        root->addSubview(child);
        c.setup(*child);
        // The point is inside the root in every case, so a skipped child gives the root and not
        // null.
        EXPECT_EQ(root->hitTest({20, 20}), c.childHit ? child : root) << c.name;
    }

    // A child that sticks out of its parent is not found outside the parent.
    auto root = UIView::create({0, 0, 100, 100});
    auto parent = UIView::create({0, 0, 50, 50});
    auto child = UIView::create({40, 40, 40, 40});
    root->addSubview(parent);
    parent->addSubview(child);
    EXPECT_EQ(root->hitTest({45, 45}), child);
    // The child covers 40 to 80 and so contains (70, 70), but its parent ends at 50. The search
    // does not enter a view that the point misses, so the root answers.
    EXPECT_EQ(root->hitTest({70, 70}), root);
    EXPECT_EQ(root->hitTest({150, 10}), nullptr);
    // Topmost sibling wins where they overlap.
    auto top = UIView::create({0, 0, 50, 50});
    root->addSubview(top);
    EXPECT_EQ(root->hitTest({45, 45}), top);
}

TEST(UIViewHitTesting, OverridesAndTransformsApply) {
    auto root = UIView::create({0, 0, 200, 200});
    auto overlay = std::make_shared<PassThroughView>(CGRect{0, 0, 200, 200});
    auto under = UIView::create({0, 0, 100, 100});
    auto button = UIView::create({150, 150, 20, 20});
    root->addSubview(under);
    root->addSubview(overlay);
    overlay->addSubview(button);
    EXPECT_EQ(root->hitTest({50, 50}), under) << "the pass-through overlay lets touches reach what is below";
    // The button belongs to the overlay, which shows that passing touches through does not cut off
    // the overlay's own children.
    EXPECT_EQ(root->hitTest({155, 155}), button);

    // A view doubled about its centre is hit where it is drawn.
    auto scaled = UIView::create({60, 60, 20, 20});
    root->addSubview(scaled);
    scaled->setTransform(CGAffineTransform::scale(2, 2));
    // Doubling 20 x 20 about (70, 70) makes the view cover 50 to 90. So 52 hits it although the
    // frame it was created with began at 60, and 49 falls through to the view below.
    EXPECT_EQ(root->hitTest({52, 52}), scaled);
    EXPECT_EQ(root->hitTest({49, 49}), under);
}

TEST(UIViewLayout, AutoresizingMaskSharesSizeChanges) {
    struct Case {
        const char* name;
        unsigned mask;
        CGRect expected;
    };
    // Child at x 10, width 30 in a 100-wide parent (right margin 60) that grows to 200.
    const std::vector<Case> cases = {
        {"none", UIViewAutoresizingNone, {10, 10, 30, 30}},
        {"flexible width", UIViewAutoresizingFlexibleWidth, {10, 10, 130, 30}},
        {"flexible left margin", UIViewAutoresizingFlexibleLeftMargin, {110, 10, 30, 30}},
        {"flexible both margins",
         UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin,
         {10 + 100.0 * 10 / 70, 10, 30, 30}},
        {"flexible width and height",
         UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight,
         {10, 10, 130, 130}},
    };
    // The parent grows by 100. A flexible width takes it all, 30 + 100 = 130, and a flexible left
    // margin moves x to 110. With both margins flexible they share it by their old sizes, 10 and
    // 60, so x grows by 100 * 10 / 70, about 14.3. Vertical values change just in the case that
    // has a vertical flag.
    for (const auto& c : cases) {
        auto parent = UIView::create({0, 0, 100, 100});
        auto child = UIView::create({10, 10, 30, 30});
        child->setAutoresizingMask(c.mask);
        parent->addSubview(child);
        // The resize is what triggers the mask, so the child must have been added before it.
        parent->setFrame({0, 0, 200, 200});
        expectRectNear(child->frame(), c.expected, c.name);
    }
}

namespace {

class CountingView : public UIView {
public:
    using UIView::UIView;
    int layouts = 0;
    void layoutSubviews() override {
        ++layouts;
        // Gives subviews half the view's width, so a change at the top can be read off further
        // down: 100 gives 50, then 25.
        for (const auto& s : subviews()) s->setFrame({0, 0, bounds().size.width / 2, 10});
    }
};

}  // namespace

TEST(UIViewLayout, LayoutRunsOnlyForViewsMarkedAndReachesDescendants) {
    auto root = std::make_shared<CountingView>(CGRect{0, 0, 100, 100});
    auto mid = std::make_shared<CountingView>(CGRect{0, 0, 80, 80});
    auto leaf = UIView::create();
    root->addSubview(mid);
    mid->addSubview(leaf);
    // Called on the middle view, yet the root is laid out too. It has to come first, since it sets
    // the width that the middle view then divides.
    mid->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);
    EXPECT_EQ(mid->frame().size.width, 50);
    EXPECT_EQ(leaf->frame().size.width, 25) << "the resized view lays out its own subviews in the same pass";
    const int midLayouts = mid->layouts;

    root->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);
    // No view was marked since the last pass, so neither count moves.
    EXPECT_EQ(mid->layouts, midLayouts);

    root->setFrame({0, 0, 300, 100});
    root->layoutIfNeeded();
    // Resizing the root marks it, and the new width travels down in one pass: 300, 150, 75.
    EXPECT_EQ(root->layouts, 2);
    EXPECT_EQ(leaf->frame().size.width, 75);
}

namespace {

// Runs `onLayout` from its own layoutSubviews, the first time only.
class HookView : public UIView {
public:
    using UIView::UIView;
    int layouts = 0;
    std::function<void()> onLayout;
    void layoutSubviews() override {
        ++layouts;
        // The hook is emptied before it runs. If it starts another pass that comes back to this
        // view, it is not run a second time, and the local copy keeps the closure alive while it
        // executes.
        if (auto hook = std::exchange(onLayout, nullptr)) hook();
    }
};

std::shared_ptr<HookView> hookView() { return std::make_shared<HookView>(CGRect{0, 0, 10, 10}); }

}  // namespace

// A pass walks only towards marked views, and walks a subview list that its
// own layout code may change: no mark is lost whatever happens during a pass.
TEST(UIViewLayout, EveryMarkedViewIsLaidOutWhateverThePassChangesOnTheWay) {
    struct Tree {
        std::shared_ptr<HookView> root = hookView(), left = hookView(), leftLeaf = hookView(), right = hookView(),
                                  rightLeaf = hookView(), other = hookView();
        Tree() {
            root->addSubview(left);
            left->addSubview(leftLeaf);
            root->addSubview(right);
            right->addSubview(rightLeaf);
            root->addSubview(other);
            // This first pass clears the marks that new views start with, so each case begins from
            // a tree with nothing pending and the root's count at 1.
            root->layoutIfNeeded();
        }
    };
    struct Case {
        const char* what;
        // Prepares the tree and returns the views to check. Changes meant to happen during a pass
        // are stored in onLayout and run later, so they may hold the tree by reference: it
        // outlives both passes.
        std::function<std::vector<std::shared_ptr<HookView>>(Tree&)> act;  // the views that must be laid out
    };
    const std::vector<Case> cases{
        {"a leaf marked after everything was laid out",
         [](Tree& t) {
             t.rightLeaf->setNeedsLayout();
             return std::vector{t.rightLeaf};
         }},
        {"a view removes the sibling after it and adds a new one",
         [](Tree& t) {
             auto added = hookView();
             t.left->setNeedsLayout();
             // Changes the root's subview list while the root's children are being walked. The
             // views behind the removed one must not be skipped, and the new one at the end must
             // be reached.
             t.left->onLayout = [&t, added] {
                 t.right->removeFromSuperview();
                 t.root->addSubview(added);
             };
             t.other->setNeedsLayout();
             return std::vector{t.left, added, t.other};
         }},
        {"a view marks one already passed",
         [](Tree& t) {
             t.right->setNeedsLayout();
             // The left branch comes before the right one, so this mark is set behind the walk. It
             // must still be found by the following pass.
             t.right->onLayout = [&t] { t.leftLeaf->setNeedsLayout(); };
             return std::vector{t.right, t.leftLeaf};
         }},
        {"a view lays the tree out again from inside its own layout",
         [](Tree& t) {
             t.left->setNeedsLayout();
             // Starts a nested pass while this view is in its own layout. One view is marked
             // before that pass and one after it, and the view itself must still be laid out just
             // once.
             t.left->onLayout = [&t] {
                 t.rightLeaf->setNeedsLayout();
                 t.leftLeaf->layoutIfNeeded();
                 t.other->setNeedsLayout();
             };
             return std::vector{t.left, t.rightLeaf, t.other};
         }},
        {"a marked view moved into another tree",
         [](Tree& t) {
             auto elsewhere = hookView();
             elsewhere->layoutIfNeeded();
             // Marked while in the old place and then moved, so the mark has to be noticed through
             // the new ancestors, which knew nothing of it when it was set.
             t.leftLeaf->setNeedsLayout();
             t.leftLeaf->removeFromSuperview();
             elsewhere->addSubview(t.leftLeaf);
             t.root->addSubview(elsewhere);
             return std::vector{t.leftLeaf};
         }},
    };
    for (const auto& c : cases) {
        Tree t;
        std::vector<std::pair<std::shared_ptr<HookView>, int>> before;
        // Counts are taken after the case has set things up but before the passes, so layouts from
        // building the trees do not matter.
        for (const auto& view : c.act(t)) before.emplace_back(view, view->layouts);
        const int untouched = t.rightLeaf->layouts;
        // The first pass may leave a mark made behind it to the next one.
        t.root->layoutIfNeeded();
        t.root->layoutIfNeeded();
        // Exactly one more layout over two passes: a lost mark gives none, and a mark that is not
        // cleared gives two.
        for (const auto& [view, layouts] : before) EXPECT_EQ(view->layouts, layouts + 1) << c.what;
        for (const auto& view : {t.root, t.left, t.leftLeaf, t.right, t.rightLeaf, t.other})
            EXPECT_FALSE(view->needsLayout()) << c.what;
        // The extra checks are picked by the case's text. If that text is changed above and not
        // here, the check is skipped without any failure.
        if (std::string(c.what) == "a leaf marked after everything was laid out") {
            EXPECT_EQ(t.root->layouts, 1) << "its ancestors are walked through, not laid out";
        } else if (std::string(c.what) == "a view removes the sibling after it and adds a new one") {
            // The view's parent was taken out of the tree during the pass, before the walk got to
            // it.
            EXPECT_EQ(t.rightLeaf->layouts, untouched) << "the removed view is not laid out";
        }
    }
}

// A view that adds its subviews while it is built, before anything owns it,
// leaves them no way back up to it: a mark on one still reaches the pass.
TEST(UIViewLayout, ASubviewAddedWhileItsSuperviewWasBuiltIsLaidOutWhenMarked) {
    class Built : public HookView {
    public:
        // The base and the inner member are ready before this body runs, although the member is
        // declared below. No shared pointer owns the object yet, so a weak link up to it cannot be
        // made here.
        Built() : HookView(CGRect{0, 0, 10, 10}) { addSubview(inner); }
        std::shared_ptr<HookView> inner = hookView();
    };
    auto root = hookView();
    auto built = std::make_shared<Built>();
    root->addSubview(built);
    root->layoutIfNeeded();
    // The second round marks the view again after a pass has cleared it, so a way up that worked
    // just for the first mark would fail here.
    for (int round = 1; round <= 2; ++round) {
        const int before = built->inner->layouts;
        built->inner->setNeedsLayout();
        root->layoutIfNeeded();
        EXPECT_EQ(built->inner->layouts, before + 1) << round;
        EXPECT_FALSE(built->inner->needsLayout()) << round;
    }
}

TEST(UIViewLayout, SizeToFitUsesSizeThatFits) {
    class Fixed : public UIView {
    public:
        using UIView::UIView;
        CGSize sizeThatFits(CGSize) const override { return {42, 17}; }
    };
    auto v = std::make_shared<Fixed>(CGRect{5, 6, 1, 1});
    v->sizeToFit();
    // The size comes from the override and the origin (5, 6) stays.
    EXPECT_EQ(v->frame(), CGRect(5, 6, 42, 17));
    auto plain = UIView::create({0, 0, 12, 13});
    // The plain view answers with its own size and ignores the space it is offered.
    EXPECT_EQ(plain->sizeThatFits({100, 100}), (CGSize{12, 13}));
}

TEST(UIViewSideData, AssociatedObjectsLiveWithTheView) {
    auto token = std::make_shared<int>(5);
    std::weak_ptr<int> watch = token;
    {
        auto v = UIView::create();
        // The call returns a reference to the slot, so assigning to it stores the value under that
        // key.
        v->associatedObject("bag") = token;
        // Leaves the view's copy as the last owner. The weak pointer then tells whether the object
        // lives exactly as long as the view.
        token.reset();
        EXPECT_TRUE(v->hasAssociatedObject("bag"));
        EXPECT_FALSE(v->hasAssociatedObject("other"));
        // The cast must name the stored type exactly, the shared pointer and not the int, or
        // std::any_cast throws.
        EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(v->associatedObject("bag")), 5);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(UIViewHierarchy, MoveHooksRunOncePerMove) {
    class Recorder : public UIView {
    public:
        std::vector<std::string> log;
        // Gets the new parent, or null on removal, and logs its tag so that the moves can be told
        // apart.
        void willMoveToSuperview(UIView* s) override {
            log.push_back(s ? "will:" + std::to_string(s->tag()) : "will:none");
        }
        void didMoveToSuperview() override {
            // Reads the parent from the view itself, so the log is right just when the link has
            // been changed before this hook runs.
            auto s = superview();
            log.push_back(s ? "did:" + std::to_string(s->tag()) : "did:none");
        }
    };
    auto a = UIView::create(), b = UIView::create();
    a->setTag(1);
    b->setTag(2);
    auto v = std::make_shared<Recorder>();
    a->addSubview(v);
    b->addSubview(v);
    v->removeFromSuperview();
    // Going straight from one parent to the other logs one pair, with no "none" in between. A move
    // built from a removal and an addition that each called the hooks would log two pairs.
    EXPECT_EQ(v->log, (std::vector<std::string>{"will:1", "did:1", "will:2", "did:2", "will:none", "did:none"}));
}
