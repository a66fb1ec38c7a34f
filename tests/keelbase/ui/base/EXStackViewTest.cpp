/*
 * Checks the separator lines that a stack view draws between its visible arranged views, and the
 * typed registration and dequeuing of reusable cells. Most separator tests build a stack inside a
 * parent, change visibility, frame or configuration, run a layout pass, and then compare the
 * stack's own separator list with its real subviews. Separators are subviews but not arranged
 * views, so they take no part in the spacing. The cell tests register a type first and then
 * dequeue it under an identifier derived from that type.
 */
#include "keelbase/ui/base/EXStackView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/ui/base/EXReusableView.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace platform;
using Keelbase::EXStackView;
using Configuration = Keelbase::EXStackView::Configuration;

namespace {

// A stack of `count` 40 x 20 views, 10 apart, inside a parent.
struct Stack {
    std::shared_ptr<UIView> parent = UIView::create({0, 0, 375, 400});
    std::shared_ptr<EXStackView> stack = EXStackView::create();
    std::vector<UIViewPtr> views;

    // Equal filling overrides the views' own 40 x 20 size along the axis. Two views in a vertical
    // stack 100 high get (100 - 10) / 2 = 45 each, which leaves a gap from 45 to 55.
    Stack(std::size_t count, UILayoutConstraintAxis axis, CGRect frame = {0, 0, 200, 100}) {
        stack->setAxis(axis);
        stack->setSpacing(10);
        stack->setDistribution(UIStackViewDistribution::fillEqually);
        stack->setFrame(frame);
        for (std::size_t i = 0; i < count; ++i) {
            views.push_back(UIView::create({0, 0, 40, 20}));
            stack->addArrangedSubview(views.back());
        }
        parent->addSubview(stack);
        layout();
    }
    void layout() {
        // layoutIfNeeded does nothing when no layout is pending, so the stack is marked first to
        // force a pass.
        stack->setNeedsLayout();
        stack->layoutIfNeeded();
    }
    // Separators among the stack's subviews, as the tree holds them.
    std::size_t separatorsInTree() const {
        // Counts the real subviews by type instead of asking the stack, so a separator dropped
        // from its list but left in the tree would be noticed.
        std::size_t n = 0;
        for (const auto& v : stack->subviews()) n += std::dynamic_pointer_cast<EXStackView::Separator>(v) ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(EXStackViewSeparators, OneSeparatorBetweenEachPairOfVisibleViews) {
    struct Case {
        std::string name;
        std::vector<double> alphas;  // negative: hidden
        std::size_t separators;
    };
    // The expected number is the visible views minus one, and never below zero. Hiding the middle
    // of three leaves two neighbours and a single line. An alpha of exactly 0.01 still counts as
    // invisible.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"one", {1}, 0},
        {"three", {1, 1, 1}, 2},
        {"middle hidden", {1, -1, 1}, 1},
        {"alpha 0.01 is invisible", {1, 0.01}, 0},
        {"alpha 0.02 is visible", {1, 0.02}, 1},
        {"all hidden but one", {-1, 1, -1}, 0},
    };
    for (const auto& c : cases) {
        Stack s(c.alphas.size(), UILayoutConstraintAxis::vertical);
        for (std::size_t i = 0; i < c.alphas.size(); ++i) {
            if (c.alphas[i] < 0) {
                s.views[i]->setHidden(true);
            } else {
                s.views[i]->setAlpha(c.alphas[i]);
            }
        }
        // Visibility was changed after the constructor's layout, so another pass is needed before
        // counting.
        s.layout();
        EXPECT_EQ(s.stack->separators().size(), c.separators) << c.name;
        EXPECT_EQ(s.separatorsInTree(), c.separators) << c.name;
    }
}

TEST(EXStackViewSeparators, RepeatedLayoutPassesNeverAccumulateSeparators) {
    Stack s(3, UILayoutConstraintAxis::horizontal);
    const std::size_t subviews = s.stack->subviews().size();
    for (int pass = 0; pass < 5; ++pass) {
        s.layout();
        // The width goes from 220 to 224, so every round brings a real change of bounds besides
        // the forced pass.
        s.stack->setFrame({0, 0, 220.0 + pass, 100});
        s.parent->layoutIfNeeded();
    }
    EXPECT_EQ(s.stack->subviews().size(), subviews);
    EXPECT_EQ(s.separatorsInTree(), 2u);
    // Three arranged views and the two separators between them.
    EXPECT_EQ(s.stack->subviews().size(), 5u);
}

TEST(EXStackViewSeparators, SeparatorsFollowVisibilityChangesAndStayAboveNewRows) {
    Stack s(4, UILayoutConstraintAxis::vertical, {0, 0, 200, 300});
    ASSERT_EQ(s.separatorsInTree(), 3u);
    s.views[1]->setHidden(true);
    s.layout();
    EXPECT_EQ(s.separatorsInTree(), 2u);
    EXPECT_EQ(s.stack->separators().size(), 2u);
    s.views[1]->setHidden(false);
    // The new row is added while separators already exist and would end up above them, so the next
    // pass has to bring the separators back to the top. Five visible rows need four separators.
    s.stack->addArrangedSubview(UIView::create({0, 0, 40, 20}));
    s.layout();
    EXPECT_EQ(s.separatorsInTree(), 4u);
    // The separators are the topmost subviews, one per gap, in order.
    const auto& subs = s.stack->subviews();
    for (std::size_t i = 0; i < 4; ++i) {
        // Five rows and four separators make nine subviews, so the separators are expected at
        // indices 5 to 8.
        EXPECT_EQ(subs[subs.size() - 4 + i], s.stack->separators()[i]);
        const auto& arranged = s.stack->arrangedSubviews();
        // Each of the five rows is (300 - 4 * 10) / 5 = 52 high. The first gap runs from 52 to 62,
        // which puts its separator at 57.
        EXPECT_DOUBLE_EQ(s.stack->separators()[i]->center().y,
                         (arranged[i]->frame().maxY() + arranged[i + 1]->frame().minY()) / 2);
    }
}

TEST(EXStackViewSeparators, DefaultSeparatorsAreOnePixelLinesAcrossTheStack) {
    const CGFloat pixel = Configuration::pixelOfOne();
    {
        Stack s(2, UILayoutConstraintAxis::vertical, {0, 0, 200, 100});
        ASSERT_EQ(s.stack->separators().size(), 1u);
        const auto& sep = s.stack->separators()[0];
        // In a vertical stack the line spans the full width and is one pixel high; in the
        // horizontal stack below the two dimensions swap roles.
        EXPECT_DOUBLE_EQ(sep->bounds().size.width, 200);
        EXPECT_DOUBLE_EQ(sep->bounds().size.height, pixel);
        EXPECT_EQ(sep->layer()->cornerRadius(), 0);
        // In the middle of the gap between the two views.
        const CGFloat gapMiddle = (s.views[0]->frame().maxY() + s.views[1]->frame().minY()) / 2;
        EXPECT_DOUBLE_EQ(sep->center().y, gapMiddle);
        EXPECT_DOUBLE_EQ(sep->center().x, 100);
    }
    {
        Stack s(2, UILayoutConstraintAxis::horizontal, {0, 0, 200, 100});
        ASSERT_EQ(s.stack->separators().size(), 1u);
        const auto& sep = s.stack->separators()[0];
        EXPECT_DOUBLE_EQ(sep->bounds().size.width, pixel);
        EXPECT_DOUBLE_EQ(sep->bounds().size.height, 100);
        EXPECT_DOUBLE_EQ(sep->center().x, (s.views[0]->frame().maxX() + s.views[1]->frame().minX()) / 2);
        EXPECT_DOUBLE_EQ(sep->center().y, 50);
        // Separators lie over the arrangement and never join it.
        EXPECT_EQ(s.stack->arrangedSubviews().size(), 2u);
        EXPECT_EQ(s.stack->subviews().back(), sep);
    }
}

TEST(EXStackViewSeparators, ConfiguredSizesAndRadiusWithTheirDerivedFallbacks) {
    const CGFloat pixel = Configuration::pixelOfOne();
    struct Case {
        std::string name;
        CGFloat width, height, radius;
        CGSize size;
        CGFloat expectedRadius;
    };
    // A negative radius means half the height, here 6 / 2 = 3, but a line of derived size stays
    // square. A width of 0.6 pixel is not rounded up to one pixel: it counts as unset and becomes
    // the stack's width of 200.
    const std::vector<Case> cases = {
        {"capsule from a negative radius", 20, 6, -1, {20, 6}, 3},
        {"explicit radius", 20, 6, 1, {20, 6}, 1},
        {"width below a pixel is derived", pixel * 0.6, 6, 0, {200, 6}, 0},
        {"line gets square corners", -1, -1, -1, {200, pixel}, 0},
    };
    for (const auto& c : cases) {
        Stack s(2, UILayoutConstraintAxis::vertical);
        s.stack->setSeparatorConfiguration(Configuration(UIColor::redColor(), c.width, c.height, c.radius));
        ASSERT_EQ(s.stack->separators().size(), 1u) << c.name;
        const auto& sep = s.stack->separators()[0];
        EXPECT_DOUBLE_EQ(sep->bounds().size.width, c.size.width) << c.name;
        EXPECT_DOUBLE_EQ(sep->bounds().size.height, c.size.height) << c.name;
        EXPECT_DOUBLE_EQ(sep->layer()->cornerRadius(), c.expectedRadius) << c.name;
        // Clipping is switched on only when there are rounded corners to cut.
        EXPECT_EQ(sep->clipsToBounds(), c.expectedRadius > 0) << c.name;
    }
}

TEST(EXStackViewSeparators, EmptyBoundsRemoveSeparatorsShownBefore) {
    Stack s(3, UILayoutConstraintAxis::vertical);
    ASSERT_EQ(s.separatorsInTree(), 2u);
    // A width of 0 makes the bounds empty. The pass must then take away the old separators instead
    // of returning early and leaving them in place.
    s.stack->setFrame({0, 0, 0, 100});
    s.layout();
    EXPECT_EQ(s.separatorsInTree(), 0u);
    EXPECT_TRUE(s.stack->separators().empty());
}

TEST(EXStackViewSeparators, ConfigurationChangesTakeEffectAtOnce) {
    Stack s(3, UILayoutConstraintAxis::vertical);
    // No layout call follows any change in this test, so the setter and the modifier have to
    // update the separators themselves.
    s.stack->setSeparatorConfiguration(std::nullopt);
    EXPECT_EQ(s.separatorsInTree(), 0u);

    s.stack->setSeparatorConfiguration(Configuration::defaultConfiguration());
    EXPECT_EQ(s.separatorsInTree(), 2u);
    // The callback receives the optional itself and dereferences it, so a configuration must be
    // set beforehand; the default one was restored above.
    s.stack->modifySeparatorConfiguration([](std::optional<Configuration>& c) { c->setHidden(true); });
    EXPECT_EQ(s.separatorsInTree(), 0u);
    s.stack->modifySeparatorConfiguration([](std::optional<Configuration>& c) { c->setHidden(false); });
    EXPECT_EQ(s.separatorsInTree(), 2u);
    // The stored configuration knows the stack it belongs to, even after being replaced and
    // modified.
    EXPECT_EQ(s.stack->separatorConfiguration()->stackView(), s.stack);
}

namespace {

class EXStackViewTheme : public themetest::ThemeFixture {};

void expectSeparatorColour(const EXStackView& stack, std::uint32_t hex) {
    auto colour = stack.separators().at(0)->backgroundColor();
    // The background may be a dynamic colour, so it is resolved against the current traits before
    // its components are compared.
    const auto shown = themetest::rgba(colour->resolvedColorWithTraitCollection(UITraitCollection::current()));
    const auto expected = themetest::rgba(UIColor::hex(hex));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], 1e-6) << std::hex << hex;
}

}  // namespace

TEST_F(EXStackViewTheme, DefaultSeparatorColourFollowsTheDayAndNightFill) {
    Stack s(2, UILayoutConstraintAxis::vertical);
    expectSeparatorColour(*s.stack, 0xF5F6F8);
    Keelbase::EXTheme::dark().active();
    // The pass after the theme switch lets the existing stack pick up the night colour.
    s.layout();
    expectSeparatorColour(*s.stack, 0x161A1E);
}

namespace {

// The type lives in an unnamed namespace, yet its reuse identifier is expected to be the bare type
// name without any qualification.
struct PriceCell : UITableViewCell {
    using UITableViewCell::UITableViewCell;
};
struct OrderCell : UITableViewCell {
    using UITableViewCell::UITableViewCell;
};

}  // namespace

TEST(EXReusableView, CellsAreRegisteredAndDequeuedUnderTheirOwnName) {
    EXPECT_EQ(Keelbase::EXReusableView<PriceCell>::reuseIdentifier(), "PriceCell");
    auto table = UITableView::create({0, 0, 375, 600});
    Keelbase::registerReusable<PriceCell>(*table);
    auto cell = Keelbase::dequeueReusableCell<PriceCell>(*table, NSIndexPath::indexPathForRow(0, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "PriceCell");
}

namespace {
struct TileCell : UICollectionViewCell {};
struct OtherTile : UICollectionViewCell {};
}  // namespace

// Replaces the identifier derived from the type name for this one type. The specialization has to
// come before the first use that would instantiate the general template.
template <>
struct Keelbase::EXReusableView<OtherTile> {
    static std::string reuseIdentifier() { return "tile.other"; }
};

TEST(EXReusableView, CollectionCellsUseTheirNameOrTheirOwnIdentifier) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    auto grid = UICollectionView::create({0, 0, 375, 600}, layout);
    Keelbase::registerReusable<TileCell>(*grid);
    Keelbase::registerReusable<OtherTile>(*grid);
    EXPECT_NE(Keelbase::dequeueReusableCell<TileCell>(*grid, NSIndexPath::indexPathForItem(0, 0)), nullptr);
    auto other = Keelbase::dequeueReusableCell<OtherTile>(*grid, NSIndexPath::indexPathForItem(1, 0));
    ASSERT_NE(other, nullptr);
    // Registration went through the specialized identifier, so nothing is known under the type's
    // name and the plain dequeue returns null.
    EXPECT_EQ(grid->dequeueReusableCell("OtherTile", NSIndexPath::indexPathForItem(2, 0)), nullptr);
}

// GoogleTest runs suites whose name ends in DeathTest before the others, because such tests start
// child processes.
TEST(EXReusableViewDeathTest, DequeueOfAnUnregisteredTypeStopsTheProgram) {
    auto table = UITableView::create({0, 0, 375, 600});
    Keelbase::registerReusable<PriceCell>(*table);
    // The statement runs in a child process whose error output must match the message. Another
    // cell type is registered on the table, which shows that the lookup goes by type.
    EXPECT_DEATH(Keelbase::dequeueReusableCell<OrderCell>(*table, NSIndexPath::indexPathForRow(0, 0)),
                 "Unable to dequeue cell with identifier: OrderCell");
}
