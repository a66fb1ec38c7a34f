#pragma once

#include <memory>
#include <vector>

#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/graphics/Geometry.hpp"

namespace segmentedtitle {

// A title item with a round badge at the top-right corner of its title.
class SegmentedDotCell : public SegmentedTitleCell {
public:
    SegmentedDotCell();
    const std::shared_ptr<platform::UIView>& dotView() const { return dotView_; }
    void layoutSubviews() override;

private:
    friend class SegmentedDotDataSource;
    std::shared_ptr<platform::UIView> dotView_;
    platform::CGSize dotSize_{10, 10};
    platform::CGPoint dotOffset_{0, 0};
    CGFloat contentWidth_ = 0;
};

// Titles that may each carry a dot badge, shown while its entry in
// `dotStates` is true; missing entries show none.
class SegmentedDotDataSource : public SegmentedTitleDataSource {
public:
    static constexpr const char* dotCellIdentifier = "SegmentedDotCell";

    std::vector<bool> dotStates;
    platform::CGSize dotSize{10, 10};
    // From the top-right corner of the title.
    platform::CGPoint dotOffset{0, 0};
    platform::UIColorPtr dotColor = platform::UIColor::redColor();

    bool hasDot(int index) const;
    void clearDot(int index);

    void registerCellClass(SegmentedTitleView& view) override;
    std::shared_ptr<SegmentedTitleCell> cellForItemAt(SegmentedTitleView& view, int index) override;
    void configureCell(SegmentedTitleCell& cell, int index, CGFloat selectedness) const override;
};

}  // namespace segmentedtitle
