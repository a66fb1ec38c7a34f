/*
 * Checks how colours are made, read and resolved. Fixed colours are read through their channels
 * and component lists. Dynamic ones are asked again after the current interface style changes, and
 * must answer for the new style without being rebuilt. That style is shared state, so the tests
 * use a fixture that sets it back to light after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/graphics/UIColor.hpp"

using namespace platform;

namespace {

struct Rgba {
    CGFloat r, g, b, a;
};

Rgba rgba(const UIColor& c) {
    // The start value -1 lies outside the valid range, so a channel that the getter fails to write
    // shows up in the comparison.
    Rgba v{-1, -1, -1, -1};
    EXPECT_TRUE(c.getRed(&v.r, &v.g, &v.b, &v.a));
    return v;
}

class UIColorTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that switched to dark cannot change what later
    // ones see.
    void TearDown() override { UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::light); }
};

}  // namespace

TEST_F(UIColorTest, HexFactoriesSplitChannelsInOrder) {
    struct Case {
        std::shared_ptr<UIColor> color;
        Rgba want;
    };
    // The alpha is a separate argument for `hex` but the lowest byte for `hexRGBA`: 0x11223380
    // ends in 0x80, an alpha of 128 / 255.
    const std::vector<Case> cases = {
        {UIColor::hex(0xFF8000), {1, 128 / 255.0, 0, 1}},
        {UIColor::hex(0x0A141E, 0.5), {10 / 255.0, 20 / 255.0, 30 / 255.0, 0.5}},
        {UIColor::hex(0xFFFFFFFF), {1, 1, 1, 1}},  // only the low 24 bits are colour
        {UIColor::hexRGBA(0x11223380), {0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0, 0x80 / 255.0}},
    };
    for (const auto& c : cases) {
        const Rgba got = rgba(*c.color);
        EXPECT_DOUBLE_EQ(got.r, c.want.r);
        EXPECT_DOUBLE_EQ(got.g, c.want.g);
        EXPECT_DOUBLE_EQ(got.b, c.want.b);
        EXPECT_DOUBLE_EQ(got.a, c.want.a);
    }
}

TEST_F(UIColorTest, ComponentsFollowTheColourModel) {
    EXPECT_EQ(UIColor::rgba(0.1, 0.2, 0.3, 0.4)->components(), (std::vector<CGFloat>{0.1, 0.2, 0.3, 0.4}));
    // A grey colour lists white and alpha, two values; an RGB colour lists four.
    EXPECT_EQ(UIColor::colorWithWhite(0.25, 0.5)->components(), (std::vector<CGFloat>{0.25, 0.5}));
    EXPECT_EQ(UIColor::whiteColor()->numberOfComponents(), 2u);
    EXPECT_EQ(UIColor::redColor()->numberOfComponents(), 4u);

    CGFloat w = -1, a = -1;
    EXPECT_TRUE(UIColor::colorWithWhite(0.25, 0.5)->getWhite(&w, &a));
    EXPECT_DOUBLE_EQ(w, 0.25);
    // An RGB colour has no white value to give, so the call reports false.
    EXPECT_FALSE(UIColor::redColor()->getWhite(&w, &a));
    // A grey colour still answers in RGB.
    const Rgba g = rgba(*UIColor::colorWithWhite(0.25, 0.5));
    EXPECT_DOUBLE_EQ(g.b, 0.25);
}

TEST_F(UIColorTest, OutOfRangeAndNonFiniteComponentsAreClamped) {
    // Infinity becomes 0, not 1, so an infinite alpha gives a clear colour. NaN becomes 0 as well.
    const Rgba c = rgba(*UIColor::rgba(1.5, -0.5, NAN, INFINITY));
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 0);
}

TEST_F(UIColorTest, AlphaReplacementKeepsChannelsAndModel) {
    const auto grey = UIColor::colorWithWhite(0.3, 1)->withAlphaComponent(0.5);
    EXPECT_EQ(grey->components(), (std::vector<CGFloat>{0.3, 0.5}));
    const auto red = UIColor::redColor()->withAlphaComponent(0.25);
    EXPECT_EQ(red->components(), (std::vector<CGFloat>{1, 0, 0, 0.25}));
}

TEST_F(UIColorTest, DynamicColourFollowsTheCurrentInterfaceStyle) {
    // The first colour is for light, the second for dark.
    const auto c = UIColor::dynamic(UIColor::whiteColor(), UIColor::blackColor());
    EXPECT_TRUE(c->isDynamic());
    EXPECT_EQ(rgba(*c).r, 1);
    UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::dark);
    EXPECT_EQ(rgba(*c).r, 0);
    // Explicit traits win over the current ones; unspecified reads as light.
    EXPECT_EQ(rgba(*c->resolved({UIUserInterfaceStyle::light})).r, 1);
    EXPECT_EQ(rgba(*c->resolved({UIUserInterfaceStyle::unspecified})).r, 1);
    EXPECT_FALSE(c->resolved()->isDynamic());
}

TEST_F(UIColorTest, DynamicColourWithNewAlphaStaysDynamic) {
    const auto c = UIColor::dynamic(UIColor::whiteColor(), UIColor::blackColor())->withAlphaComponent(0.5);
    ASSERT_TRUE(c->isDynamic());
    UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::dark);
    // White and black are both grey colours, so the resolved list has two values: the white level
    // follows the style and the new alpha stays.
    EXPECT_EQ(c->components(), (std::vector<CGFloat>{0, 0.5}));
    UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::light);
    EXPECT_EQ(c->components(), (std::vector<CGFloat>{1, 0.5}));
}

TEST_F(UIColorTest, ProviderReturningNothingOrItselfResolvesToClear) {
    const auto none = UIColor::dynamic([](const UITraitCollection&) { return std::shared_ptr<UIColor>(); });
    EXPECT_EQ(none->resolved()->alpha(), 0);
    std::shared_ptr<UIColor> self;
    // The lambda holds `self` by reference because the pointer is assigned only after `dynamic`
    // returns. Holding a copy would capture an empty pointer. When resolved, the provider hands
    // back the very colour being resolved, which must end in clear and not recurse for ever.
    self = UIColor::dynamic([&self](const UITraitCollection&) { return self; });
    EXPECT_EQ(self->resolved()->alpha(), 0);
    self.reset();
}

TEST_F(UIColorTest, StaticColourResolvesToItself) {
    const auto c = UIColor::blueColor();
    // Compares the pointers: resolving a fixed colour gives the same object, not an equal copy.
    EXPECT_EQ(c->resolved().get(), c.get());
    EXPECT_TRUE(*UIColor::hex(0x0000FF) == *c);
    // Equality takes in the colour model, so black as grey differs from black as RGB.
    EXPECT_FALSE(*UIColor::colorWithWhite(0, 1) == *UIColor::rgba(0, 0, 0, 1));  // different models
}
