/*
 * Measures titles and supplies and styles the cells that a title bar shows. The bar takes one cell
 * per item on reload, asks for widths while it lays out, and has the cells styled again when the
 * selection or the scroll progress changes. Measured widths are kept per index, so repeated
 * layouts don't measure the same text twice.
 */
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"

#include <algorithm>
#include <cmath>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace segmentedtitle {

namespace {

// At either end the given colour itself comes back, and a missing colour yields to the other
// between the ends. Components mix linearly: red 0.2 to 1.0 at t 0.25 gives 0.4. Colours without
// readable components switch over at the halfway point.
platform::UIColorPtr blend(const platform::UIColorPtr& from, const platform::UIColorPtr& to, CGFloat t) {
    if (t <= 0 || !to) return from;
    if (t >= 1 || !from) return to;
    CGFloat a[4], b[4];
    if (!from->getRed(&a[0], &a[1], &a[2], &a[3]) || !to->getRed(&b[0], &b[1], &b[2], &b[3]))
        return t < 0.5 ? from : to;
    const auto mix = [t](CGFloat x, CGFloat y) { return x + (y - x) * t; };
    return platform::UIColor::colorWithRed(mix(a[0], b[0]), mix(a[1], b[1]), mix(a[2], b[2]), mix(a[3], b[3]));
}

// Rounds up so that a fraction of a point doesn't cut the title: 41.2 becomes 42.
CGFloat titleWidth(const std::string& title, const platform::UIFontPtr& font) {
    platform::NSTextAttributes attributes;
    attributes.font = font;
    return std::ceil(platform::sizeWithAttributes(title, attributes).width);
}

}  // namespace

SegmentedTitleCell::SegmentedTitleCell(const CGRect& frame) : UIView(frame), titleLabel_(platform::UILabel::create()) {
    titleLabel_->setTextAlignment(platform::NSTextAlignment::center);
}

void SegmentedTitleCell::layoutSubviews() {
    titleLabel_->setFrame(bounds());
}

CGFloat SegmentedTitleDataSource::contentWidthForItem(int index) const {
    if (index < 0 || index >= static_cast<int>(titles.size())) return 0;
    const auto i = static_cast<std::size_t>(index);
    const auto& title = titles[i];
    // Asked on every selection and layout: a title keeps its width while it and its fonts stay.
    if (measured_.size() != titles.size()) measured_.resize(titles.size());
    auto& kept = measured_[i];
    // A fresh slot has no normal font, which forces its first measurement. The wider result is
    // kept so that an item holds its width when its selection changes.
    if (!kept.normal || kept.normal != titleNormalFont || kept.selected != titleSelectedFont || kept.title != title)
        kept = {title, titleNormalFont, titleSelectedFont,
                std::max(titleWidth(title, titleNormalFont), titleWidth(title, titleSelectedFont))};
    return kept.width;
}

CGFloat SegmentedTitleDataSource::widthForItem(int index) const {
    // The increment also widens a fixed width: 80 with an increment of 10 gives 90.
    const CGFloat base = itemWidth == SegmentedAutomaticDimension ? contentWidthForItem(index) : itemWidth;
    return base + itemWidthIncrement;
}

void SegmentedTitleDataSource::registerCellClass(SegmentedTitleView& view) {
    view.registerCellClass(defaultCellIdentifier, [] { return SegmentedTitleCell::make(); });
}

std::shared_ptr<SegmentedTitleCell> SegmentedTitleDataSource::cellForItemAt(SegmentedTitleView& view, int index) {
    return view.dequeueReusableCell(defaultCellIdentifier, index);
}

void SegmentedTitleDataSource::configureCell(SegmentedTitleCell& cell, int index, CGFloat selectedness) const {
    const auto& label = cell.titleLabel();
    // An index outside the titles leaves the text as it was, while font and colour are still set.
    if (index >= 0 && index < static_cast<int>(titles.size())) label->setText(titles[static_cast<std::size_t>(index)]);
    // A font can't be blended, so it switches at the halfway point even when the colour moves
    // gradually.
    const bool selected = selectedness >= 0.5;
    label->setFont(selected ? titleSelectedFont : titleNormalFont);
    if (isTitleColorGradientEnabled)
        label->setTextColor(blend(titleNormalColor, titleSelectedColor, selectedness));
    else
        label->setTextColor(selected ? titleSelectedColor : titleNormalColor);
}

}  // namespace segmentedtitle
