/*
 * Checks how a view built from a nib picks its file, by registering small factory functions under
 * class names in the framework bundle. Creating a view looks up the factory by name, takes the
 * root view it returns as a subview and then runs onCreate. When no root view comes back, that
 * hook is skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/base/NibBundle.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSNibBaseView.hpp"

namespace {

std::vector<std::string> createdOrder;

class SwapNibProbe : public Swap::EXSNibBaseView {
public:
    using EXSNibBaseView::EXSNibBaseView;
    std::shared_ptr<platform::UILabel> outlet;
    int created = 0;

protected:
    void onCreate() override {
        ++created;
        // The log spans instances and keeps the name each one loaded under, so a second load under
        // the parent's name would show as an extra entry.
        createdOrder.push_back(nibName());
    }
};

// Adds nothing to its parent, so the class name alone decides which file is loaded.
class SwapNibProbeChild : public SwapNibProbe {
public:
    using SwapNibProbe::SwapNibProbe;
};

class NibBaseViewTest : public testing::Test {
protected:
    // The bundle is shared by the tests, so both names are reset to null here. Otherwise a factory
    // from one test would be found by the next, and the missing-file case would no longer be
    // missing.
    void TearDown() override {
        for (const char* name : {"SwapNibProbe", "SwapNibProbeChild"})
            Swap::EXSNibBaseView::frameworkBundle().registerNib(name, nullptr);
        createdOrder.clear();
    }
};

TEST_F(NibBaseViewTest, LoadsTheFileOfTheMostDerivedClassAndPinsIt) {
    auto& bundle = Swap::EXSNibBaseView::frameworkBundle();
    bundle.registerNib("SwapNibProbe", [](platform::UIView&) { return platform::UIView::create(); });
    bundle.registerNib("SwapNibProbeChild", [](platform::UIView& owner) {
        auto root = platform::UIView::create();
        auto label = platform::UILabel::create();
        root->addSubview(label);
        static_cast<SwapNibProbe&>(owner).outlet = label;  // the file connects the owner's outlet
        return root;
    });
    auto child = Swap::EXSNibBaseView::create<SwapNibProbeChild>(platform::CGRect{0, 0, 120, 40});
    ASSERT_EQ(child->subviews().size(), 1u);
    EXPECT_TRUE(child->outlet);
    EXPECT_EQ(child->created, 1);
    EXPECT_EQ(createdOrder, std::vector<std::string>{"SwapNibProbeChild"});
    child->layoutIfNeeded();
    // The root was created without a frame, so its 120 by 40 comes from being pinned to the owner.
    EXPECT_EQ(child->subviews()[0]->frame(), (platform::CGRect{0, 0, 120, 40}));
}

TEST_F(NibBaseViewTest, AMissingFileOrOneWithoutAViewLeavesTheViewEmpty) {
    auto missing = Swap::EXSNibBaseView::create<SwapNibProbe>();
    EXPECT_TRUE(missing->subviews().empty());
    EXPECT_EQ(missing->created, 0);

    Swap::EXSNibBaseView::frameworkBundle().registerNib("SwapNibProbe",
                                                        [](platform::UIView&) { return nullptr; });
    auto noView = Swap::EXSNibBaseView::create<SwapNibProbe>();
    EXPECT_TRUE(noView->subviews().empty());
    EXPECT_EQ(noView->created, 0);
}

}  // namespace
