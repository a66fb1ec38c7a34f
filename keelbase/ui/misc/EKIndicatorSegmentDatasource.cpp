#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

namespace {

// Colours are read once, on the global scope in its current mode.
platform::UIColorPtr named(const char* name) {
    return UIColorEx().named(name);
}

void applyCommonTitleSettings(segmentedtitle::SegmentedTitleDataSource& source, const platform::UIFontPtr& font) {
    source.titleSelectedColor = named("bText1");
    source.titleNormalColor = named("bText2");
    source.titleNormalFont = font;
    source.titleSelectedFont = font;
    source.isTitleColorGradientEnabled = false;
    source.isItemSpacingAverageEnabled = false;
}

}  // namespace

EKIndicatorSegmentDatasource::EKIndicatorSegmentDatasource() {
    applyCommonTitleSettings(*this, UIFontEx::fontWith(18, platform::UIFontWeight::bold));
}

void EKIndicatorSegmentDatasource::registerCellClass(segmentedtitle::SegmentedTitleView& view) {
    view.registerCellClass(cellIdentifier, [] { return segmentedtitle::SegmentedTitleCell::make<EKIndicatorCell>(); });
}

std::shared_ptr<segmentedtitle::SegmentedTitleCell> EKIndicatorSegmentDatasource::cellForItemAt(
    segmentedtitle::SegmentedTitleView& view, int index) {
    return view.dequeueReusableCell(cellIdentifier, index);
}

EKMaskSegmentDatasource::EKMaskSegmentDatasource() {
    applyCommonTitleSettings(*this, UIFontEx::fontWith(14, platform::UIFontWeight::medium));
    itemWidthIncrement = 12;
    itemSpacing = 12;
}

void EKIndicatorSegmentIndicator::commonInit() {
    // Replaces the line's own set-up; the first height is overridden at once.
    indicatorHeight = 3;
    indicatorColor = named("bText1");
    indicatorHeight = 2;
    indicatorWidth = 30;
    verticalOffset = 0.5;
    indicatorCornerRadius = 0;
}

void EKMaskSegmentIndicator::commonInit() {
    SegmentedIndicatorBackgroundView::commonInit();
    // The chosen tab's own face, which its title reads on: a screen's dimming mask greys it under the title.
    indicatorColor = ThemeView::bgTab();
    indicatorHeight = 32;
    indicatorWidth = segmentedtitle::SegmentedAutomaticDimension;
    indicatorWidthIncrement = 16;
    isIndicatorWidthSameAsItemContent = true;
    indicatorCornerRadius = 4;
}

}  // namespace Keelbase
