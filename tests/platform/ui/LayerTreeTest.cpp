/*
 * Checks how a layer tree keeps its parent links, converts points between layers and reports
 * damage to the screen. The tests share the pending damage behind ScreenDamage, where take() both
 * returns and clears what has gathered. A check on damage therefore drains it first, makes one
 * change, then takes again to see what that change alone recorded.
 */
#include <gtest/gtest.h>

#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

class LayerTree : public testing::Test {
protected:
    void SetUp() override { ScreenDamage::take(); }
    // The reset comes before the drain, so damage recorded while the application is torn down does
    // not reach the next test.
    void TearDown() override {
        UIApplication::shared().reset();
        ScreenDamage::take();
    }
};

// A layer whose superlayer went away, or which moved to another, reports the
// tree it is in now: neither a dangling parent nor the one it left.
TEST_F(LayerTree, ALayerOutlivingOrLeavingItsSuperlayerSeesOnlyItsCurrentTree) {
    auto child = CALayer::layer();
    auto grandchild = CALayer::layer();
    child->addSublayer(grandchild);
    {
        auto parent = CALayer::layer();
        parent->addSublayer(child);
        EXPECT_EQ(child->superlayer(), parent);
    }
    EXPECT_EQ(child->superlayer(), nullptr) << "the parent died";
    EXPECT_EQ(grandchild->superlayer(), child);

    auto second = CALayer::layer();
    {
        // `first` dies at the end of this block, after the child has moved on, so its destruction
        // must not clear a link that now names `second`.
        auto first = CALayer::layer();
        first->addSublayer(child);
        second->addSublayer(child);
        EXPECT_TRUE(first->sublayers().empty()) << "moving takes the layer out of its old superlayer";
    }
    EXPECT_EQ(child->superlayer(), second) << "the old superlayer's end leaves the new link alone";
    child->removeFromSuperlayer();
    EXPECT_EQ(child->superlayer(), nullptr);
    EXPECT_TRUE(second->sublayers().empty());

    // A cycle is refused from any depth.
    second->addSublayer(child);
    // `second` already holds child, which holds grandchild, so this add would close a loop; it
    // must leave both ends unlinked.
    grandchild->addSublayer(second);
    EXPECT_EQ(second->superlayer(), nullptr);
    EXPECT_TRUE(grandchild->sublayers().empty());
}

TEST_F(LayerTree, ConversionsWalkEveryAncestor) {
    auto root = CALayer::layer();
    auto middle = CALayer::layer();
    auto leaf = CALayer::layer();
    root->addSublayer(middle);
    middle->addSublayer(leaf);
    middle->setFrame({10, 20, 100, 100});
    leaf->setFrame({5, 6, 10, 10});
    // A null target means the top of the tree: x is 1 + 5 + 10 = 16 and y is 1 + 6 + 20 = 27.
    EXPECT_EQ(leaf->convertPointToLayer({1, 1}, nullptr), (CGPoint{16, 27}));
    EXPECT_EQ(leaf->convertPointToLayer({1, 1}, middle.get()), (CGPoint{6, 7}));
    EXPECT_EQ(root->convertPointToLayer({16, 27}, leaf.get()), (CGPoint{1, 1}));
    EXPECT_EQ(leaf->convertPointFromLayer({16, 27}, nullptr), (CGPoint{1, 1}));
}

// Only a layer of a shown window damages the screen, at its place on it; a
// layer that left the window, or lost its superlayer, damages nothing.
TEST_F(LayerTree, ContentChangesDamageTheScreenOnlyThroughAShownWindow) {
    auto window = UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto holder = CALayer::layer();
    auto leaf = CALayer::layer();
    holder->setFrame({100, 200, 50, 50});
    leaf->setFrame({10, 20, 30, 40});
    holder->addSublayer(leaf);
    window->layer()->addSublayer(holder);
    ScreenDamage::take();

    leaf->setNeedsDisplay();
    auto area = ScreenDamage::take();
    EXPECT_TRUE(area.any);
    EXPECT_FALSE(area.full);
    // The origins add up to (110, 220); a margin of 2 on each side gives (108, 218) and grows 30
    // by 40 to 34 by 44.
    EXPECT_EQ(area.rect, (CGRect{108, 218, 34, 44})) << "the leaf's place on the screen, with the edge margin";

    holder->removeFromSuperlayer();
    // Drops the damage from the removal itself, which would otherwise be taken for the leaf's.
    ScreenDamage::take();
    leaf->setNeedsDisplay();
    EXPECT_FALSE(ScreenDamage::take().any) << "out of the window";

    window->layer()->addSublayer(holder);
    EXPECT_TRUE(ScreenDamage::take().full) << "joining a shown tree repaints";
    holder->removeFromSuperlayer();
    // Releases the test's reference to the holder, while `leaf` keeps its own layer alive without
    // a superlayer.
    holder.reset();
    ScreenDamage::take();
    leaf->setNeedsDisplay();
    EXPECT_FALSE(ScreenDamage::take().any) << "its superlayer is gone";
}

}  // namespace
