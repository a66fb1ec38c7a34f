/*
 * Stacks a button over a small indicator bar and switches both with the selection. The factory
 * makes the parts before returning the tab, layout places them from the current bounds, and the
 * intrinsic size adds the bar to what the button asks for.
 */
#include "tradehall/base/kit/views/buttons/EXTitleBarItem.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

std::shared_ptr<EXTitleBarItem> EXTitleBarItem::create() {
    auto item = std::make_shared<EXTitleBarItem>();
    item->build();
    return item;
}

std::shared_ptr<platform::UIColor> EXTitleBarItem::defaultSelectedColor() {
    return Keelbase::ThemeLabel::colorHighlight();
}

void EXTitleBarItem::build() {
    content_ = platform::UIView::create();
    btnItem = EXFlatBtn::create();
    indicator = platform::UIView::create();
    addSubview(content_);
    content_->addSubview(btnItem);
    content_->addSubview(indicator);
    btnItem->clearColors();
    indicator->layer()->setCornerRadius(2);
}

void EXTitleBarItem::layoutSubviews() {
    NibBaseView::layoutSubviews();
    const auto size = bounds().size;
    content_->setFrame({0, 0, size.width, size.height});
    // A tab 60 by 44 gives the button 41 points of height and puts the indicator at x 22.5, y 41.
    // Below a height of 3 the clamp keeps the button's height from going negative.
    const auto above = std::max<platform::CGFloat>(0, size.height - indicatorHeight);
    btnItem->setFrame({0, 0, size.width, above});
    indicator->setFrame({(size.width - indicatorWidth) / 2, above, indicatorWidth, indicatorHeight});
}

void EXTitleBarItem::setIsSelected(bool selected) {
    isSelected_ = selected;
    if (btnItem) btnItem->setSelected(selected);
    // The colour is picked at this call, so a changed selectedColor or normalColor shows after the
    // next setIsSelected.
    if (indicator) indicator->setBackgroundColor(selected ? selectedColor : normalColor);
}

platform::CGSize EXTitleBarItem::intrinsicContentSize() const {
    if (!btnItem) return NibBaseView::intrinsicContentSize();
    const auto size = btnItem->intrinsicContentSize();
    // A button of 10 by 20 gives 15 by 23: the bar sets the width and adds its 3 points to the
    // height.
    return {std::max(size.width, indicatorWidth), size.height + indicatorHeight};
}

}  // namespace Tradehall
