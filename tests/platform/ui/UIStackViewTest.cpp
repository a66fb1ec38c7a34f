/*
 * Lays out stack views holding boxes of known natural size and compares the resulting frames with
 * values worked out by hand. The tests set spacing, distribution, alignment or priorities, give
 * the stack a frame and force a layout, because frames are up to date after that pass. Hiding and
 * removing views is checked through the stack's own natural size as well. The last test places a
 * stack in a card by constraints, where a wrapping text must get its height from the width it ends
 * up with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

using namespace platform;

namespace {

// A view with a fixed natural size.
class Box : public UIView {
public:
    explicit Box(CGSize size) : size_(size) {}
    // Stands in for real content: the natural size a stack starts from before it stretches or
    // shrinks a view.
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

std::shared_ptr<Box> box(CGFloat w, CGFloat h) {
    return std::make_shared<Box>(CGSize{w, h});
}

struct DistributionCase {
    std::string name;
    UIStackViewDistribution distribution;
    std::vector<CGRect> frames;  // of boxes 20, 40 and 60 wide in a 200 x 50 stack with spacing 10
};

}  // namespace

TEST(UIStackViewDistribution, PlacesViewsAlongTheAxisByDistribution) {
    // The boxes take 120 and the two gaps 20, so 60 of the 200 is spare. Fill gives all 60 to the
    // first box, 20 + 60 = 80. Equal filling makes each (200 - 20) / 3 = 60. Proportional filling
    // scales by 180 / 120 = 1.5, giving 30, 60 and 90. Equal spacing makes gaps of (200 - 120) / 2
    // = 40. Equal centering puts the centres at 10, 90 and 170, so the middle box starts at 70.
    const std::vector<DistributionCase> cases = {
        {"fill gives the room to the first of equal huggers",
         UIStackViewDistribution::fill,
         {{0, 0, 80, 50}, {90, 0, 40, 50}, {140, 0, 60, 50}}},
        {"fillEqually", UIStackViewDistribution::fillEqually, {{0, 0, 60, 50}, {70, 0, 60, 50}, {140, 0, 60, 50}}},
        {"fillProportionally scales natural widths",
         UIStackViewDistribution::fillProportionally,
         {{0, 0, 30, 50}, {40, 0, 60, 50}, {110, 0, 90, 50}}},
        {"equalSpacing spreads the gaps",
         UIStackViewDistribution::equalSpacing,
         {{0, 0, 20, 50}, {60, 0, 40, 50}, {140, 0, 60, 50}}},
        {"equalCentering spaces the centres",
         UIStackViewDistribution::equalCentering,
         {{0, 0, 20, 50}, {70, 0, 40, 50}, {140, 0, 60, 50}}},
    };
    for (const auto& c : cases) {
        // New boxes and a new stack for each case, so no frame or setting carries over from the
        // distribution before.
        auto a = box(20, 10), b = box(40, 20), d = box(60, 30);
        auto stack = UIStackView::create({a, b, d});
        stack->setSpacing(10);
        stack->setDistribution(c.distribution);
        stack->setFrame({0, 0, 200, 50});
        stack->layoutIfNeeded();
        EXPECT_EQ(a->frame(), c.frames[0]) << c.name;
        EXPECT_EQ(b->frame(), c.frames[1]) << c.name;
        EXPECT_EQ(d->frame(), c.frames[2]) << c.name;
    }
}

TEST(UIStackViewDistribution, FillStretchesTheViewThatHugsLeastAndShrinksTheLeastResistant) {
    auto a = box(50, 10), b = box(50, 10);
    // One step below the default is enough: the 50 spare points of the 150 all go to this box, and
    // the other keeps its natural 50.
    b->setContentHuggingPriority(UILayoutPriorityDefaultLow - 1, UILayoutConstraintAxis::horizontal);
    auto stack = UIStackView::create({a, b});
    stack->setFrame({0, 0, 150, 10});
    stack->layoutIfNeeded();
    EXPECT_EQ(a->frame().size.width, 50);
    EXPECT_EQ(b->frame().size.width, 100);

    // The same stack now has 70 points for 100 points of boxes. The box that resists least gives
    // up all 30 and ends at 20, while the other stays at 50.
    a->setContentCompressionResistancePriority(UILayoutPriorityDefaultHigh - 1, UILayoutConstraintAxis::horizontal);
    stack->setFrame({0, 0, 70, 10});
    stack->layoutIfNeeded();
    EXPECT_EQ(a->frame().size.width, 20);
    EXPECT_EQ(b->frame(), (CGRect{20, 0, 50, 10}));
}

TEST(UIStackViewAlignment, PlacesViewsAcrossTheAxis) {
    struct Case {
        UIStackViewAlignment alignment;
        CGRect frame;  // of a 30 x 20 box in a vertical 100 x 100 stack
    };
    // Across the axis 70 points are spare, so centring starts the box at 70 / 2 = 35 and trailing
    // at 70. Its height stays 20 in each case.
    const std::vector<Case> cases = {
        {UIStackViewAlignment::fill, {0, 0, 100, 20}},
        {UIStackViewAlignment::leading, {0, 0, 30, 20}},
        {UIStackViewAlignment::center, {35, 0, 30, 20}},
        {UIStackViewAlignment::trailing, {70, 0, 30, 20}},
    };
    for (const auto& c : cases) {
        auto a = box(30, 20), filler = box(10, 10);
        // With the weakest hug the filler takes the 80 points of height the first box does not
        // need, so alignment across the axis is what the frames show.
        filler->setContentHuggingPriority(1, UILayoutConstraintAxis::vertical);
        auto stack = UIStackView::create({a, filler});
        stack->setAxis(UILayoutConstraintAxis::vertical);
        stack->setAlignment(c.alignment);
        stack->setFrame({0, 0, 100, 100});
        stack->layoutIfNeeded();
        EXPECT_EQ(a->frame(), c.frame) << static_cast<int>(c.alignment);
    }
}

TEST(UIStackViewHidden, HiddenViewsCollapseWithTheirSpacing) {
    auto a = box(20, 10), b = box(40, 10), d = box(60, 10);
    auto stack = UIStackView::create({a, b, d});
    stack->setSpacing(8);
    // 20 + 40 + 60 and two gaps of 8 make 136. Hiding the middle box takes away its 40 and one
    // gap, which leaves 88.
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{136, 10}));
    b->setHidden(true);
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{88, 10}));
    stack->setFrame({0, 0, 88, 10});
    stack->layoutIfNeeded();
    EXPECT_EQ(d->frame(), (CGRect{28, 0, 60, 10}));
    b->setHidden(false);
    // Showing the view again must mark the stack for layout by itself, before any change of frame
    // could do so.
    EXPECT_TRUE(stack->needsLayout());
    stack->setFrame({0, 0, 136, 10});
    stack->layoutIfNeeded();
    // The last box is pushed back to 20 + 8 + 40 + 8 = 76.
    EXPECT_EQ(d->frame(), (CGRect{76, 0, 60, 10}));
}

TEST(UIStackViewHidden, CustomSpacingAndRemovalChangeTheArrangement) {
    auto a = box(20, 10), b = box(20, 10), d = box(20, 10);
    auto stack = UIStackView::create({a, b, d});
    stack->setSpacing(5);
    // Replaces the common spacing after this one view: 60 of boxes, then 15 and 5, make 80.
    stack->setCustomSpacing(15, a);
    EXPECT_EQ(stack->intrinsicContentSize().width, 80);
    stack->removeArrangedSubview(b);
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(b->superview(), stack);  // still a subview, no longer arranged
    // Unlike removeArrangedSubview, this takes the view out of the tree, and the arranged list
    // must follow. The one view left has nothing after it, so its custom spacing adds nothing and
    // the width is 20.
    d->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
    EXPECT_EQ(stack->intrinsicContentSize().width, 20);
}

// A card shaped like an alert: a vertical stack centred in the card and no
// wider than it, with a message too long for one line, arranged itself or
// held 20 in from each side of a row view. The message takes the height of
// its text wrapped at the width the stack gives it, at each width the card
// gets, so nothing of it is cut.
TEST(UIStackViewWrapping, WrappingTextTakesItsHeightAtTheWidthTheStackGivesIt) {
    const std::string message = "Every open position is closed at the market price right now.";
    for (bool inRow : {false, true}) {
        SCOPED_TRACE(inRow ? "in a row view" : "arranged itself");
        auto label = UILabel::create();
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::center);
        label->setText(message);
        // Read before the label has any width to wrap at, so it is the size of the whole message
        // on one line.
        const CGSize oneLine = label->intrinsicContentSize();
        // Points at the label itself or at the view around it, so the stack below is built in the
        // same way for both variants.
        std::shared_ptr<UIView> row = label;
        const CGFloat inset = inRow ? 20 : 0;
        if (inRow) {
            row = UIView::create();
            row->addSubview(label);
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            NSLayoutConstraint::activateConstraints({
                label->topAnchor().constraintEqualToAnchor(row->topAnchor(), 16),
                label->leadingAnchor().constraintEqualToAnchor(row->leadingAnchor(), inset),
                label->trailingAnchor().constraintEqualToAnchor(row->trailingAnchor(), -inset),
                label->bottomAnchor().constraintEqualToAnchor(row->bottomAnchor()),
            });
        }
        auto head = box(60, 40);
        auto stack = UIStackView::create({head, row});
        stack->setAxis(UILayoutConstraintAxis::vertical);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto card = UIView::create({0, 0, 300, 500});
        card->addSubview(stack);
        // The width is bounded on both sides but not fixed. The long message pushes the stack out
        // to those bounds, so it ends as wide as the card.
        NSLayoutConstraint::activateConstraints({
            stack->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
            stack->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
            stack->leadingAnchor().constraintGreaterThanOrEqualToAnchor(card->leadingAnchor()),
            stack->trailingAnchor().constraintLessThanOrEqualToAnchor(card->trailingAnchor()),
        });
        // Going back to 300 checks that the taller wrap at 200 is not kept once there is more
        // room.
        for (CGFloat width : {300.0, 200.0, 300.0}) {
            SCOPED_TRACE(width);
            card->setFrame({0, 0, width, 500});
            card->layoutIfNeeded();
            const CGFloat room = width - 2 * inset;
            // A precondition: if the message fitted on one line, the checks on wrapping would
            // prove nothing.
            ASSERT_LT(room, oneLine.width);
            // Converted to the card's coordinates because the label may sit directly in the stack
            // or one level deeper.
            const CGRect shown = label->convertRectToView(label->bounds(), card.get());
            EXPECT_EQ(shown.size.width, room);
            const CGFloat wrapped = label->sizeThatFits({room, 0}).height;
            EXPECT_GT(wrapped, oneLine.height);
            EXPECT_EQ(shown.size.height, wrapped) << "the message was cut or padded";
            // The box's 40, the row's top margin of 16 where there is a row, and the wrapped text;
            // no spacing was set on the stack.
            EXPECT_EQ(stack->frame().size, (CGSize{width, 40 + (inRow ? 16 : 0) + wrapped}));
        }
    }
}
