#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {

class SegmentedTitleView;

// One item of a title bar: a centred title.
class SegmentedTitleCell : public platform::UIView {
public:
    // Cells are made through `make`, which puts the label in once the cell is shared.
    template <typename T = SegmentedTitleCell>
    static std::shared_ptr<T> make() {
        auto cell = std::make_shared<T>();
        cell->addSubview(cell->titleLabel_);
        return cell;
    }
    explicit SegmentedTitleCell(const CGRect& frame = CGRect{});
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> titleLabel_;
};

// Gives a title bar its items: their titles, looks and widths, and the cells
// that show them. Subclasses change the settings on creation and may
// register and hand out cells of their own.
class SegmentedTitleDataSource {
public:
    static constexpr const char* defaultCellIdentifier = "SegmentedTitleCell";

    virtual ~SegmentedTitleDataSource() = default;

    std::vector<std::string> titles;
    platform::UIColorPtr titleNormalColor = platform::UIColor::blackColor();
    platform::UIColorPtr titleSelectedColor = platform::UIColor::redColor();
    platform::UIFontPtr titleNormalFont = platform::UIFont::systemFontOfSize(15);
    platform::UIFontPtr titleSelectedFont = platform::UIFont::systemFontOfSize(15);
    // Title colours blend from normal to selected while the content scrolls.
    bool isTitleColorGradientEnabled = true;
    // Titles narrower than the bar share the spare room as equal gaps.
    bool isItemSpacingAverageEnabled = true;
    CGFloat itemWidth = SegmentedAutomaticDimension;
    CGFloat itemWidthIncrement = 0;
    CGFloat itemSpacing = 20;

    virtual int numberOfItems() const { return static_cast<int>(titles.size()); }
    // The title's width in the wider of the two fonts.
    virtual CGFloat contentWidthForItem(int index) const;
    virtual CGFloat widthForItem(int index) const;

    // Called when the data source joins a title bar.
    virtual void registerCellClass(SegmentedTitleView& view);
    virtual std::shared_ptr<SegmentedTitleCell> cellForItemAt(SegmentedTitleView& view, int index);
    // Styles a cell for its state; `selectedness` runs from 0 (normal) to 1 (selected).
    virtual void configureCell(SegmentedTitleCell& cell, int index, CGFloat selectedness) const;

private:
    // A title's width as last measured, with the fonts it was measured in.
    struct MeasuredTitle {
        std::string title;
        platform::UIFontPtr normal;
        platform::UIFontPtr selected;
        CGFloat width = 0;
    };
    mutable std::vector<MeasuredTitle> measured_;
};

}  // namespace segmentedtitle
