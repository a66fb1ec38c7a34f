#include "tradehall/base/kit/views/buttons/EXTitleBarItem.hpp"

#include <algorithm>
#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

std::shared_ptr<EXTitleBarItem> EXTitleBarItem::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXTitleBarItem")) return;
        // The shipped interface file: the button fills the tab above a 15 x 3 indicator centred at the bottom.
        NibBaseView::registerNib("EXTitleBarItem", [](NibBaseView& owner) {
            auto& item = static_cast<EXTitleBarItem&>(owner);
            auto content = platform::UIView::create();
            item.btnItem = EXFlatBtn::create();
            item.indicator = platform::UIView::create();
            for (const auto& view : {std::static_pointer_cast<platform::UIView>(item.btnItem), item.indicator}) {
                view->setTranslatesAutoresizingMaskIntoConstraints(false);
                content->addSubview(view);
            }
            item.indicatorWidth = item.indicator->widthAnchor().constraintEqualToConstant(15);
            item.indicatorHeight = item.indicator->heightAnchor().constraintEqualToConstant(3);
            platform::NSLayoutConstraint::activateConstraints({
                item.btnItem->topAnchor().constraintEqualToAnchor(content->topAnchor()),
                item.btnItem->leftAnchor().constraintEqualToAnchor(content->leftAnchor()),
                item.btnItem->rightAnchor().constraintEqualToAnchor(content->rightAnchor()),
                item.btnItem->bottomAnchor().constraintEqualToAnchor(item.indicator->topAnchor()),
                item.indicator->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor()),
                item.indicator->centerXAnchor().constraintEqualToAnchor(content->centerXAnchor()),
                item.indicatorWidth,
                item.indicatorHeight,
            });
            return content;
        });
    });
    return NibBaseView::create<EXTitleBarItem>();
}

std::shared_ptr<platform::UIColor> EXTitleBarItem::defaultSelectedColor() {
    return Keelbase::ThemeLabel::colorHighlight();
}

void EXTitleBarItem::onCreate() {
    if (btnItem) btnItem->clearColors();
    if (indicator) indicator->layer()->setCornerRadius(2);
}

void EXTitleBarItem::setIsSelected(bool selected) {
    isSelected_ = selected;
    if (btnItem) btnItem->setSelected(selected);
    if (indicator) indicator->setBackgroundColor(selected ? selectedColor : normalColor);
}

platform::CGSize EXTitleBarItem::intrinsicContentSize() const {
    if (!btnItem || !indicatorWidth || !indicatorHeight) return NibBaseView::intrinsicContentSize();
    const auto size = btnItem->intrinsicContentSize();
    return {std::max(size.width, indicatorWidth->constant()), size.height + indicatorHeight->constant()};
}

}  // namespace Tradehall
