#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIView.hpp"
#include "tests/support/GeometryExpect.hpp"

namespace testsupport {

// A view's own frame and every view inside it, depth first, each with its
// frame in the view's space.
struct PlacedFrames {
    platform::CGRect own;
    std::vector<std::string> names;
    std::vector<platform::CGRect> frames;
};

inline void collectFramesInside(const platform::UIView& root, const platform::UIView& view, PlacedFrames& into) {
    for (const auto& sub : view.subviews()) {
        into.names.push_back(platform::viewTypeName(sub.get()));
        into.frames.push_back(sub->convertRectToView(sub->bounds(), &root));
        collectFramesInside(root, *sub, into);
    }
}

inline PlacedFrames placedFrames(const platform::UIView& view) {
    PlacedFrames placed{view.frame(), {}, {}};
    collectFramesInside(view, view, placed);
    return placed;
}

// Placed by arithmetic as the solve placed it: the view and each part within 1e-6.
inline void expectPlacedAlike(const PlacedFrames& direct, const PlacedFrames& solved) {
    expectRectNear(direct.own, solved.own, "the view itself");
    ASSERT_EQ(direct.frames.size(), solved.frames.size());
    for (std::size_t i = 0; i < direct.frames.size(); ++i)
        expectRectNear(direct.frames[i], solved.frames[i], "part " + std::to_string(i) + " " + solved.names[i]);
}

}  // namespace testsupport
